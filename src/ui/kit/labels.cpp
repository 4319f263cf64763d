/*
 * Builds texts and the pictures that carry them: ribbons, badges, pills and reward icons.
 * `TextLabel` is the base that applies a theme style; `Resized`, `OneLine` and `Dressed` then
 * adjust the same label and answer it, so they can be chained. The carriers scale their margins
 * and fonts from their built height, so one drawn at half size keeps its proportions.
 */
#include "ui/kit/labels.h"

#include "core/localization/strings.h"
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "ui/kit/pictures.h"

namespace kio::kit {
namespace {

/// A sprite that is sliced from left to right only, with its ends scaled to its height.
Ref<Image> Strip(Object& parent, std::string name, std::string_view sprite, const Placement& placement) {
    const auto image = Picture(parent, std::move(name), sprite, placement);
    // The ends keep their proportions whatever the width: a strip 50 high from a sprite 100 high
    // draws them at 0.5. Without a sprite there is no height to divide by, so the scale is left
    // alone.
    if (image->sprite()) image->SetBorderScale(image->object().size().y / image->sprite()->size.y);
    return image;
}

}  // namespace

Ref<Text> Label(Object& parent, std::string name, TextStyle style, Placement placement, std::string_view key) {
    // An empty key is not looked up; the label simply starts blank.
    return TextLabel(parent, std::move(name), style, placement, key.empty() ? std::string() : Strings::Get(key));
}

Ref<Text> TextLabel(Object& parent, std::string name, TextStyle style, Placement placement, std::string text) {
    const Theme::TextTheme theme = Theme::Of(style);
    Object& object = parent.AddChild(std::move(name), placement.OrSized(theme.box));
    const auto label = object.Add<Text>("", theme.format, theme.look);
    label->SetColor(theme.color);
    Strings::SetText(label, std::move(text));
    return label;
}

Ref<Text> Resized(Ref<Text> label, float fontSize) {
    TextFormat format = label->format();
    // Must precede the next line, since it needs the old size. A style of 50 that may shrink to
    // 20, resized to 100, may shrink to 40.
    format.minFontSize *= fontSize / format.fontSize;
    format.fontSize = fontSize;
    label->SetFormat(std::move(format));
    return label;
}

Ref<Text> OneLine(Ref<Text> label) {
    TextFormat format = label->format();
    format.wraps = false;
    format.ellipsis = true;
    label->SetFormat(std::move(format));
    return label;
}

Ref<Text> Dressed(Ref<Text> label, ButtonLook look) {
    label->SetLook(Theme::LettersOn(look));
    label->SetColor(Theme::LetterColorOn(look));
    return label;
}

Labelled Ribbon(Object& parent, std::string name, Placement placement, std::string_view key, ButtonLook look) {
    const auto image = Strip(parent, std::move(name), Theme::SpriteOf("ribbon", look), placement.OrSized({760, 170}));
    Object& root = image->object();
    // 1 at the natural height. A ribbon 85 high gets 0.5, hence side margins of 42 and a font of
    // 34.
    const float scale = root.size().y / 170;
    const auto label =
        Label(root, "Title", TextStyle::Title, Fill({84 * scale, 10 * scale, 84 * scale, 54 * scale}), key);
    // A banner holds one line: a long title shrinks along it rather than break in two at a larger size.
    TextFormat format = label->format();
    format.wraps = false;
    label->SetFormat(std::move(format));
    // `Resized` starts from the label's current format, so the single line set above is kept.
    return {root, image, Dressed(Resized(label, 68 * scale), look)};
}

Labelled Badge(Object& parent, std::string name, Placement placement, ButtonLook look) {
    const auto image = Strip(parent, std::move(name), Theme::SpriteOf("badge", look), placement.OrSized({72, 68}));
    Object& root = image->object();
    const float scale = root.size().y / 68;
    const auto label = Label(root, "Count", TextStyle::Number, Fill({9 * scale, 4 * scale, 9 * scale, 8 * scale}));
    return {root, image, Dressed(Resized(label, 38 * scale), look)};
}

Labelled ExclamationMark(Object& parent, Placement placement) {
    // Filling in 62 x 60 here keeps the 72 x 68 of `Badge` from applying.
    const Labelled mark = Badge(parent, "ExclamationMark", placement.OrSized({62, 60}));
    mark.label->SetText("!");
    // One beat takes 0.5 seconds, then the mark rests until 1.4.
    mark.root->Add<Animator>()
        ->Add("Beat")
        .Animate("", Channel::Scale, {{0, 1}, {0.2f, 1.22f}, {0.5f, 1}})
        .Lasting(1.4f)
        .Loop();
    return mark;
}

Labelled Pill(Object& parent, std::string name, Placement placement, std::string_view icon) {
    const auto image = Strip(parent, std::move(name), "ui/pill_dark", placement.OrSized({300, 76}));
    Object& root = image->object();
    const float height = root.size().y;
    // The icon is 1.3 times as tall as the capsule and sticks out of it on purpose: 98.8 on a pill
    // 76 high.
    if (!icon.empty()) Picture(root, "Icon", icon, AtLeft(height * 0.3f, 2).Sized(height * 1.3f));
    const float margin = height * 0.3f;
    // With an icon the text starts one pill height in, at 76; without one both sides get the
    // margin of 22.8.
    const auto label = Label(root, "Value", TextStyle::Number, Fill({icon.empty() ? margin : height, 0, margin, 0}));
    return {root, image, Resized(label, height * 0.6f)};
}

Labelled RewardIcon(Object& parent, std::string name, std::string_view sprite, Placement placement,
                    std::string amount) {
    Object& root = parent.AddChild(std::move(name), placement.OrSized({180, 180}));
    const auto image = Picture(root, "Icon", sprite, Fill());
    // Anchored by fractions, so it grows with the icon. At 180 x 180 the box is 208.8 wide and 72
    // high and hangs 21.6 below the lower edge, which gives long amounts more room.
    const Placement lowerEdge{.anchorMin = {-0.08f, -0.12f}, .anchorMax = {1.08f, 0.28f}};
    const auto label = TextLabel(root, "Amount", TextStyle::Number, lowerEdge, std::move(amount));
    return {root, image, Resized(label, root.size().y * 0.3f)};
}

}  // namespace kio::kit
