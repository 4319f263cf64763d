#pragma once

#include <string>
#include <string_view>

#include "engine/object/object.h"
#include "ui/kit/theme.h"

namespace kio {
class Image;
class Text;
}  // namespace kio

namespace kio::kit {

/// Shows the text of `key`; with none it is empty, for the behaviour to fill.
Ref<Text> Label(Object& parent, std::string name, TextStyle style, Placement placement, std::string_view key = {});
/// Shows `text` as it stands: a number or a sign.
Ref<Text> TextLabel(Object& parent, std::string name, TextStyle style, Placement placement, std::string text);
/// Changes a label's font size, and with it how far it may shrink.
Ref<Text> Resized(Ref<Text> label, float fontSize);
/// Keeps a label to one line, which shrinks as far as its style allows and then ends in "…": for a name that comes
/// from outside, which may be of any length.
Ref<Text> OneLine(Ref<Text> label);
/// Dresses a label for a button, ribbon or badge of that look.
Ref<Text> Dressed(Ref<Text> label, ButtonLook look);

/// A picture with a text on it. Hide it through `root`.
struct Labelled {
    Ref<Object> root;
    Ref<Image> image;
    Ref<Text> label;
};

/// A title on a banner, 760 x 170. There are no grey or ivory ones.
Labelled Ribbon(Object& parent, std::string name, Placement placement, std::string_view key = {},
                ButtonLook look = ButtonLook::Coral);
/// A count on a dot, 72 x 68; wider for long counts.
Labelled Badge(Object& parent, std::string name, Placement placement, ButtonLook look = ButtonLook::Coral);
/// A "!" on a dot that beats, 62 x 60: a button has something to take or see.
Labelled ExclamationMark(Object& parent, Placement placement);
/// A value on a dark capsule, 300 x 76, with `icon` over its left end: a countdown, a balance.
Labelled Pill(Object& parent, std::string name, Placement placement, std::string_view icon = "ui/clock");
/// A sprite such as "rewards/coin" with its amount over the lower edge, 180 x 180. The amount scales with the size.
Labelled RewardIcon(Object& parent, std::string name, std::string_view sprite, Placement placement,
                    std::string amount = {});

}  // namespace kio::kit
