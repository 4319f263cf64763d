/*
 * Settles what a booster tap costs and slides the row of buttons. Free uses are one flag per
 * booster, cleared before a level starts, and each change is announced so that the button can
 * redraw. The async variants start the same slide and complete after its duration.
 */
#include "gameplay/board/boosters/booster_manager.h"

#include "core/tween/tween_utils.h"
#include "data/user/user.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "ui/offers/booster_buy_popup.h"

namespace kio {

void Gameplay_BoosterManager::OnCreate() {
    Gameplay_GameManager& game = *GameplayServices::gameManager;
    game.OnBeforeLevelStart.Add(this, &Gameplay_BoosterManager::ResetData);
    game.OnShowGameUI.Add(this, &Gameplay_BoosterManager::ShowBoosterButtons);
    game.OnHideGameUI.Add(this, &Gameplay_BoosterManager::HideBoosterButtons);
}

void Gameplay_BoosterManager::IntendToUseBooster(Booster booster, const Action& OnBoosterUsed, bool canUse) {
    // This comes before the test of canUse, so the purchase popup opens even while the board
    // cannot take a booster.
    if (!IsFree(booster) && User::cur().GetBoosterAmount(booster) < 1) {
        buyPopupPrefabs.at(booster).Instantiate()->OpenAsync(boosterButtons.at(booster)->position());
        return;
    }
    if (!canUse) return;
    // A free use goes first and leaves the stock alone: 3 in stock stays 3.
    if (IsFree(booster)) {
        SetFree(booster, false);
    } else {
        User::cur().AddBoosterAmount(booster, -1);
    }
    if (OnBoosterUsed) OnBoosterUsed();
}

void Gameplay_BoosterManager::SetFree(Booster booster, bool free) {
    // The enumerator's value is the index, so it must stay below the size of kBoosters.
    freeBoosters_[static_cast<int>(booster)] = free;
    OnFreeBoostersChanged(booster);
}

void Gameplay_BoosterManager::ResetData() {
    for (const Booster booster : {Booster::discard, Booster::shuffle, Booster::undo}) SetFree(booster, false);
}

Task<> Gameplay_BoosterManager::ShowBoosterButtonsAsync() {
    ShowBoosterButtons();
    return Wait(this, boosterButtonShowTD.dur);
}

Task<> Gameplay_BoosterManager::HideBoosterButtonsAsync() {
    HideBoosterButtons();
    return Wait(this, boosterButtonHideTD.dur);
}

void Gameplay_BoosterManager::Slide(const TweenDataFloat& slide, bool hidden) {
    // Without this, a show and a hide in quick succession would both drive the same y.
    Tweens::Kill(this);
    for (const auto& [booster, button] : boosterButtons) TweenUtils::DOAnchorPosY(button, slide).SetTag(this);
    buttonsHidden_ = hidden;
}

}  // namespace kio
