#pragma once

#include <string>

#include "engine/object/object.h"

namespace kio {
class ButtonWithFx;
class HeartIconBreakable;
class JuicyButton;
class LockIcon;
class TickIcon;
class UIFxDoubleIcon;
class UIFxGold;
class UIFxGoldText;

// Templates, for a `Prefab` or `Instantiate`.
/// A burst of sparkles, which removes itself.
Ref<Object> BuildSparkleBurst(Object& parent);
Ref<UIFxGold> BuildCoinFlight(Object& parent);
Ref<UIFxGoldText> BuildFloatingAmount(Object& parent);
Ref<UIFxDoubleIcon> BuildDoubleRewardIcon(Object& parent);
}  // namespace kio

namespace kio::kit {

/// A flight that is ready to start from a point of the world. `parent` is on a canvas.
Ref<UIFxGold> CoinFlight(Object& parent, Vec3 from);

/// 110 across, and hidden until `Show`.
Ref<TickIcon> Tick(Object& parent, std::string name, Placement placement);
/// 130 across, and locked.
Ref<LockIcon> Padlock(Object& parent, std::string name, Placement placement);
/// 320 across, and beating until it breaks.
Ref<HeartIconBreakable> BreakableHeart(Object& parent, std::string name, Placement placement);
/// Hides the button until `Show`.
Ref<ButtonWithFx> PoppingIn(Ref<JuicyButton> button);

}  // namespace kio::kit
