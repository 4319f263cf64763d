#pragma once

#include <string>
#include <string_view>

#include "engine/object/object.h"
#include "ui/kit/theme.h"

namespace kio {
class Image;
}

namespace kio::kit {

/// The sprite "atlas/name". One with a border is sliced to fill its rectangle; any other keeps its shape inside it.
Ref<Image> Picture(Object& parent, std::string name, std::string_view sprite, Placement placement = {});
/// Covers `parent` at any shape of screen, keeping its own shape and cropping the rest.
Ref<Image> Backdrop(Object& parent, std::string name, std::string_view sprite);

// Surfaces, to put other pieces on.

/// Ivory in a frame; also "ui/panel_gold", "_blue" and "_purple". It catches touches.
Object& Panel(Object& parent, std::string name, Placement placement, std::string_view sprite = "ui/panel");
/// A hollow in a panel, to group things.
Object& Inset(Object& parent, std::string name, Placement placement);
/// A raised square for one item, 200 x 210; also "ui/slot_selected" and "_locked".
Object& Slot(Object& parent, std::string name, Placement placement, std::string_view sprite = "ui/slot");
/// A line of a list, 820 x 150; also "ui/row_green", "_gold" and "_blue".
Object& Row(Object& parent, std::string name, Placement placement, std::string_view sprite = "ui/row");

/// Darkens all of `parent` and catches its touches. With `kClear` it only catches them.
Ref<Image> Dimmer(Object& parent, Color color = Theme::kDim);

/// What a list shows while it holds nothing: a picture over a line of text on a card sized to the two, 760 x 540.
/// Put the picture on `stage`, and hide the card through `root`.
struct EmptyCard {
    Ref<Object> root;
    Ref<Object> stage;
};
EmptyCard EmptyState(Object& parent, std::string name, Placement placement, std::string_view textKey,
                     std::string_view surface = "ui/panel");

// Things that move by themselves.

/// Slowly turning rays over a glow, 640 across, to go behind a prize.
Ref<Image> Rays(Object& parent, Placement placement, Color color = Theme::kLightGold);
Ref<Image> Glow(Object& parent, Placement placement, Color color = Theme::kLightGold);
/// The sign of waiting, 120 across.
Ref<Image> Spinner(Object& parent, Placement placement);
/// Kio, breathing, 400 tall. Poses: idle, wave, point, cheer, sad, think, gift, meditate, sleep.
Ref<Image> Mascot(Object& parent, std::string_view pose, Placement placement);

}  // namespace kio::kit
