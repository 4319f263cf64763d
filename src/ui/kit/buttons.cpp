/*
 * Builds buttons in layers on a single object. `Slab` draws a sliced sprite and hands it to
 * `MakeButton`, which adds touch handling and tints; `Button` then lays a dressed label on top,
 * and the price, ad and loading variants extend its result, while the icon variants finish in
 * `WithIcon`. Margins, fonts and icons are computed from the size read back from the built object,
 * so they follow whatever placement the caller gave. A variant applies its own default size before
 * it calls the inner builder, whose default then no longer takes effect.
 */
#include "ui/kit/buttons.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/localization/strings.h"
#include "engine/assets/assets.h"
#include "ui/buttons/ad_buttons.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_bar.h"
#include "ui/widgets/ui_skin.h"

namespace kio::kit {
namespace {

// Multiplied into the button's own colour, so a tinted picture darkens in its own hue; the 1
// leaves alpha alone.
constexpr Color kPressedTint{0.86f, 0.86f, 0.86f, 1};
/// The size of the button sprites. Their face is centred `kLift` above their middle, over the lip and shadow.
constexpr float kSpriteSide = 150;
constexpr float kLift = 11;

/// How large the corners and the lip of a button of this size are drawn.
float RimScale(const Object& button) { return std::min({button.size().x, button.size().y, 165.f}) / kSpriteSide; }

// Reuses the graphic that is already there, so a picture takes touches itself; a bare object gets
// one in `kClear`.
Ref<Graphic> MakeTouchable(Object& target) {
    Ref<Graphic> graphic = target.Get<Graphic>();
    if (!graphic) {
        graphic = target.Add<Graphic>();
        graphic->SetColor(kClear);
    }
    graphic->raycastTarget = true;
    // Padding is negative where the target is smaller than `kTouchSize` and 0 where it is not: 40
    // units too narrow gives -20 on the left and on the right. A target of zero size is skipped
    // and keeps the padding it had.
    if (target.size() != Vec2{}) {
        const float x = std::min(0.f, (target.size().x - Theme::kTouchSize) / 2);
        const float y = std::min(0.f, (target.size().y - Theme::kTouchSize) / 2);
        graphic->raycastPadding = {x, y, x, y};
    }
    return graphic;
}

Ref<JuicyButton> Slab(Object& parent, std::string name, std::string_view shape, ButtonLook look, Placement placement) {
    const auto image = Picture(parent, std::move(name), Theme::SpriteOf(shape, look), placement);
    // Needs the size that the placement produced, so it follows the creation of the picture. A 520
    // x 170 button gives 165 / 150 = 1.1.
    image->SetBorderScale(RimScale(image->object()));
    const auto button = MakeButton(image->object());
    // Being disabled shows as a swap to the grey sprite of the same shape, so the disabled tint
    // that `MakeButton` prepared is switched off.
    button->changeColorOnDisabled = false;
    button->changeSpriteOnDisabled = true;
    button->originalSprite = image->sprite();
    button->disabledSprite = LoadSprite(Theme::SpriteOf(shape, ButtonLook::Grey));
    return button;
}

Ref<JuicyButton> WithIcon(Ref<JuicyButton> button, std::string_view icon) {
    Object& root = button->object();
    const float side = std::min(root.size().x, root.size().y);
    // Raised with the face of the sprite, not centred on the whole of it. On a 130 x 136 button
    // the icon is 80.6 across and sits about 9.5 above the middle.
    Picture(root, "Icon", icon, At(0, kLift * RimScale(root)).Sized(side * 0.62f));
    // Replaces the 1.06 that `MakeButton` set.
    button->bounceSize = 1.15f;
    return button;
}

}  // namespace

Ref<JuicyButton> Button(Object& parent, std::string name, ButtonLook look, Placement placement, std::string_view key) {
    const auto button = Slab(parent, std::move(name), "button", look, placement.OrSized({520, 170}));
    Object& root = button->object();
    const float rim = RimScale(root);
    // The unequal margins of 10 and 34 move the label's centre by 12 * rim, close to the lift of
    // the face. At 170 high, rim is 1.1 and the side margins are 33.
    const auto label = Label(root, "Label", TextStyle::Title, Fill({30 * rim, 10 * rim, 30 * rim, 34 * rim}), key);
    // The font follows the height: 170 gives 68.
    button->textField = Dressed(Resized(label, root.size().y * 0.4f), look);
    button->changeTextMaterialOnDisabled = look != ButtonLook::Ivory;
    // Read after `Dressed`, which sets the look; taken earlier, it would hold the plain title look
    // instead.
    button->originalTextMaterial = label->look();
    button->disabledTextMaterial = Theme::LettersOn(ButtonLook::Grey);
    return button;
}

// Expects a button made by `Button`: the sprites are those of the "button" shape, and the text
// entry uses `textField`, which the icon builders here do not set. It fills the skin's lists but
// picks neither entry.
Ref<UISkin> Choice(Ref<JuicyButton> button, ButtonLook look) {
    const auto face = button->object().Get<Image>();
    const auto skin = button->object().Add<UISkin>();
    skin->images = {
        {face,
         {LoadSprite(Theme::SpriteOf("button", look)), LoadSprite(Theme::SpriteOf("button", ButtonLook::Ivory))}}};
    skin->textFields = {{button->textField,
                         {Theme::LetterColorOn(look), Theme::LetterColorOn(ButtonLook::Ivory)},
                         {Theme::LettersOn(look), Theme::LettersOn(ButtonLook::Ivory)}}};
    return skin;
}

Ref<JuicyButton> PriceButton(Object& parent, std::string name, ButtonLook look, Placement placement) {
    // No key is passed on, so the label starts empty. The 620 is put in first, which leaves
    // nothing for the 520 in `Button` to fill.
    return Button(parent, std::move(name), look, placement.OrSized({620, 170}));
}

void SetPrice(Text& label, int coins, std::string_view key) {
    // 900 coins become "<sprite name=coin>900", and a key whose text is "Play" makes it "Play
    // <sprite name=coin>900".
    const std::string price = fmt::format("<sprite name=coin>{}", coins);
    Strings::SetText(label, key.empty() ? price : Strings::Get(key) + " " + price);
}

Ref<JuicyButton> AdButton(Object& parent, std::string name, Placement placement, std::string_view key) {
    const auto button = Button(parent, std::move(name), ButtonLook::Blue, placement.OrSized({620, 170}), key);
    Object& root = button->object();
    const float height = root.size().y;
    Object& label = button->textField->object();
    // Moves only the left edge, to make room for the sign, and keeps the lower offset that
    // `Button` chose. At 170 high the label starts 153 from the left.
    label.SetOffsetMin({height * 0.9f, label.offsetMin().y});

    Object& sign = root.AddChild("AdIcon", AtLeft(height * 0.56f, kLift * RimScale(root)).Sized(height * 0.58f));
    const auto icon = sign.Add<AdIcon>();
    // Both states are built up front as children of the sign, and `AdIcon` holds one object for
    // each.
    icon->readyGO = Picture(sign, "Ready", "ui/icon_ad", Fill())->object();
    icon->loadingGO = Spinner(sign, Fill(6))->object();
    return button;
}

Ref<MultipleAdButton> AdSeriesButton(Object& parent, std::string name, Placement placement, std::string_view key) {
    const auto button = AdButton(parent, std::move(name), placement, key);
    Object& root = button->object();
    const auto series = root.Add<MultipleAdButton>();
    series->button = button;
    series->bar = Bar(root, "Progress", AtBottom(6).Sized(root.size().x * 0.55f, 56), ButtonLook::Gold);
    series->skin = root.Add<UISkin>();
    // The bar is on in skin 0 and off in skin 1.
    series->skin->objectEnables = {{series->bar->object(), {true, false}}};
    return series;
}

Ref<ButtonWithLoadingIcon> LoadingButton(Object& parent, std::string name, ButtonLook look, Placement placement,
                                         std::string_view key) {
    const auto button = Button(parent, std::move(name), look, placement, key);
    Object& root = button->object();
    const auto loading = root.Add<ButtonWithLoadingIcon>();
    loading->button = button;
    loading->textField = button->textField;
    loading->loadingIcon = Spinner(root, At(0, kLift * RimScale(root)).Sized(root.size().y * 0.58f))->object();
    // Comes after the label and the spinner are assigned, and leaves the button in its idle state.
    loading->ToggleLoading(false);
    return loading;
}

Ref<JuicyButton> IconButton(Object& parent, std::string name, ButtonLook look, std::string_view icon,
                            Placement placement) {
    return WithIcon(Slab(parent, std::move(name), "button", look, placement.OrSized({130, 136})), icon);
}

Ref<JuicyButton> RoundButton(Object& parent, std::string name, ButtonLook look, std::string_view icon,
                             Placement placement) {
    return WithIcon(Slab(parent, std::move(name), "round", look, placement.OrSized({126, 136})), icon);
}

Ref<JuicyButton> CloseButton(Object& parent, Placement placement) {
    return RoundButton(parent, "CloseButton", ButtonLook::Coral, "ui/icon_close", placement.OrSized({116, 126}));
}

Ref<JuicyButton> MakeButton(Object& target) {
    // The colour at this moment becomes the base of the normal, pressed and disabled colours, so
    // colour a picture before making it a button.
    const Color color = MakeTouchable(target)->color();
    const auto button = target.Add<JuicyButton>();
    // Known from the start, so that a tap during an entrance does not fix the button at half its size.
    button->SetStartScale(target.localScale().x, target.localScale().y);
    button->pressedSize = 0.93f;
    button->bounceSize = 1.06f;
    button->originalColor = color;
    button->pressedColor = color * kPressedTint;
    button->disabledColor = color * Color{0.7f, 0.7f, 0.7f, 1};
    return button;
}

Ref<ButtonExtended> MakeTapArea(Object& target) {
    MakeTouchable(target);
    return target.Add<ButtonExtended>();
}

Ref<JuicyButton> Pulsing(Ref<JuicyButton> button) {
    const BuildScope scope;
    const auto bouncer = button->object().Add<JuicyButtonBouncer>();
    bouncer->button = button;
    // Swells from 1 to 1.05 in 0.7 seconds.
    bouncer->bounceTD = TweenDataFloat(1.05f, 0.7f, Ease::InOutSine).StartingAt(1);
    return button;
}

}  // namespace kio::kit
