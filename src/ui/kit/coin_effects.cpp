/*
 * Builds the templates for a coin reward: the flight of coins, the glow and sparkles, the floating
 * amount and the badge for a doubled reward. Each builder only creates objects and fills in tween
 * data, clips and further builders. Those nested builders are stored as functions, not run here,
 * so the flight's coins and glows and the amount's badge do not exist until the effect components
 * ask for them.
 */
#include "engine/assets/assets.h"
#include "engine/tween/tweens.h"
#include "ui/effects/coin_flight.h"
#include "ui/effects/floating_amount.h"
#include "ui/effects/spawn.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

// Shared by the glow's fade, its removal and its scale tween, so that the three end together.
constexpr float kGlowSeconds = 0.35f;

Ref<Object> BuildCoin(Object& parent) {
    return kit::Picture(parent, "Coin", "ui/coin", Centered().Sized(104))->object();
}

Ref<Object> BuildArrivalGlow(Object& parent) {
    const auto glow = kit::Picture(parent, "Glow", "fx/glow", Centered().Sized(190));
    glow->SetColor(Theme::kLightGold);
    Tweens::Fade(glow, 0, kGlowSeconds).SetEase(Ease::InQuad);
    // Removal is timed to the end of the fade; a shorter delay would cut the glow off while still
    // visible.
    glow->DestroyObject(kGlowSeconds);
    return glow->object();
}

}  // namespace

Ref<UIFxGold> BuildCoinFlight(Object& parent) {
    const auto flight = parent.AddChild("CoinFlight").Add<UIFxGold>();
    flight->scaleUpTD = TweenDataFloat(1, 0.3f, Ease::OutBack).StartingAt(0);
    flight->moveTD = TweenDataVector3({}, 0.6f, Ease::InBack).Overshooting(1.1f);
    flight->goldPanelScaleTD = TweenDataFloat(1, 0.22f).StartingAt(1.22f);
    flight->glowScaleTD = TweenDataFloat(1.3f, kGlowSeconds).StartingAt(0.4f);
    flight->goldQuantity = 8;
    // With 8 coins there are 7 gaps, so 0.42 seconds lie between the first coin and the last.
    flight->goldDelayBetween = 0.06f;
    flight->fxPosRandomArea = 120;
    flight->glowPrefab = BuildArrivalGlow;
    flight->glowPSPrefab = [](Object& canvas) {
        // Shrinks this one instance, so other users of the shared burst keep its full size.
        const Ref<Object> burst = BuildSparkleBurst(canvas);
        burst->SetLocalScale(0.65f);
        return burst;
    };
    flight->goldPrefab = BuildCoin;
    flight->goldTextPrefab = BuildFloatingAmount;
    flight->appearAudio = LoadClip("rewards/coins");
    flight->reachTargetAudios = {LoadClip("rewards/coin")};
    return flight;
}

Ref<UIFxGoldText> BuildFloatingAmount(Object& parent) {
    Object& root = parent.AddChild("FloatingAmount");
    const auto view = root.Add<UIFxGoldText>();
    view->textField = kit::Resized(kit::Label(root, "Amount", TextStyle::Title, Centered().Sized(460, 130)), 92);
    view->rectTransform = view->textField->object();
    view->appearTD = TweenDataFloat(1, 0.3f, Ease::OutBack).StartingAt(0);
    view->moveUpTD = TweenDataFloat(170, 1.3f, Ease::OutSine);
    // The fade waits 0.9 seconds and lasts 0.4, ending at 1.3 together with the rise.
    view->alphaFadeTD = TweenDataFloat(0, 0.4f).Delayed(0.9f);
    view->doubleRewardIconPrefab = BuildDoubleRewardIcon;
    view->fontMaterialDouble = Theme::Of(TextStyle::Display).look;
    return view;
}

Ref<UIFxDoubleIcon> BuildDoubleRewardIcon(Object& parent) {
    Object& root = parent.AddChild("DoubleReward");
    const auto view = root.Add<UIFxDoubleIcon>();
    const auto badge = kit::Badge(root, "Icon", Centered().Sized(110, 72), ButtonLook::Purple);
    // Set directly, not through a key, because `Badge` leaves its label empty.
    badge.label->SetText("x2");
    view->icon = badge.root;
    view->iconStartX = 230;
    view->appearTD = TweenDataFloat(1.4f, 0.4f, Ease::OutBack).StartingAt(0);
    view->disappearTD = TweenDataFloat(0.7f, 0.4f, Ease::InQuad);
    view->moveXTD = TweenDataFloat(0, 0.4f, Ease::Linear);
    view->moveYTD = TweenDataFloat(130, 0.2f);
    view->fxPrefab = BuildSparkleBurst;
    view->appearAudio = LoadClip("rewards/appear");
    view->reachAudio = LoadClip("rewards/collect");
    return view;
}

Ref<UIFxGold> kit::CoinFlight(Object& parent, Vec3 from) { return SpawnAt<UIFxGold>(BuildCoinFlight, parent, from); }

}  // namespace kio
