/*
 * Keeps a booster button's number and look in step with the stock, the free uses and the boosters
 * still in flight. Every event ends in UpdateVisual, which works everything out afresh from
 * current values.
 */
#include "gameplay/board/boosters/booster_button.h"

#include "core/localization/strings.h"
#include "data/user/user.h"
#include "gameplay/board/boosters/booster_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "ui/widgets/ui_skin.h"

namespace kio {

void Gameplay_BoosterButton::AddFxInBooster(Booster booster, int amount) {
    fxInBoosters_[booster] += amount;
    OnFxInBoostersChanged();
}

void Gameplay_BoosterButton::OnCreate() {
    User::cur().OnBoostersChanged.Add(this, &Gameplay_BoosterButton::UpdateVisual);
    OnFxInBoostersChanged.Add(this, &Gameplay_BoosterButton::UpdateVisual);
    GameplayServices::boosterManager->OnFreeBoostersChanged.Add(this, &Gameplay_BoosterButton::FreeBosterChanged);
    UpdateVisual();
}

void Gameplay_BoosterButton::FreeBosterChanged(Booster changed) {
    if (changed == booster) UpdateVisual();
}

void Gameplay_BoosterButton::UpdateVisual() {
    // A stock of 5 with 2 in flight shows 3, and 5 again once those are removed. A booster with
    // nothing in flight gets a zero entry.
    const int shown = User::cur().GetBoosterAmount(booster) - fxInBoosters_[booster];
    Strings::SetText(amountText, std::to_string(shown));
    skin->Init(GameplayServices::boosterManager->IsFree(booster) ? kFree : shown < 1 ? kEmpty : kInStock);
}

void Gameplay_BoosterButtonPlacer::SetX() {
    constexpr float kOuterEdge = 7;
    // At a width of 2, x is 6: the button's centre goes to -6 or 6.
    const float x = kOuterEdge - object().worldRect().width / 2;
    const Vec3 at = object().position();
    object().SetPosition({isLeft ? -x : x, at.y, at.z});
}

}  // namespace kio
