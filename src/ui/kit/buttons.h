#pragma once

#include <string>
#include <string_view>

#include "engine/object/object.h"
#include "ui/kit/theme.h"

namespace kio {
class ButtonExtended;
class ButtonWithLoadingIcon;
class JuicyButton;
class MultipleAdButton;
class Text;
class UISkin;
}  // namespace kio

namespace kio::kit {

/// 520 x 170, and grey while not interactable. Its label is `textField`, which shows the text of `key`.
Ref<JuicyButton> Button(Object& parent, std::string name, ButtonLook look, Placement placement,
                        std::string_view key = {});
/// A wider button, whose label `SetPrice` fills.
Ref<JuicyButton> PriceButton(Object& parent, std::string name, ButtonLook look, Placement placement);
/// Shows the text of `key`, if any, then a coin and the price.
void SetPrice(Text& label, int coins, std::string_view key = {});
/// A blue button with the sign of a rewarded ad, which is a spinner while none is ready.
Ref<JuicyButton> AdButton(Object& parent, std::string name, Placement placement, std::string_view key = {});
/// An ad button that pays out after several ads, with their count on a bar across its lower edge.
Ref<MultipleAdButton> AdSeriesButton(Object& parent, std::string name, Placement placement, std::string_view key = {});
/// A button with a spinner, for a request.
Ref<ButtonWithLoadingIcon> LoadingButton(Object& parent, std::string name, ButtonLook look, Placement placement,
                                         std::string_view key = {});

/// A square button, 130 x 136, with a sprite such as "ui/icon_gear" as its child "Icon".
Ref<JuicyButton> IconButton(Object& parent, std::string name, ButtonLook look, std::string_view icon,
                            Placement placement);
/// The same, round.
Ref<JuicyButton> RoundButton(Object& parent, std::string name, ButtonLook look, std::string_view icon,
                             Placement placement);
/// The coral cross, named "CloseButton".
Ref<JuicyButton> CloseButton(Object& parent, Placement placement);

/// One of a row of buttons of which one is chosen, such as the pages of a screen: all stay interactable, and grey is
/// kept for what cannot be done. Skin 0 is the chosen look, `look` raised; skin 1 the others', ivory.
Ref<UISkin> Choice(Ref<JuicyButton> button, ButtonLook look);

/// Makes a button of anything: a picture, a slot, a bare rectangle.
Ref<JuicyButton> MakeButton(Object& target);
/// Takes taps on `target` without a look or a sound.
Ref<ButtonExtended> MakeTapArea(Object& target);
/// Makes the screen's main button breathe.
Ref<JuicyButton> Pulsing(Ref<JuicyButton> button);

}  // namespace kio::kit
