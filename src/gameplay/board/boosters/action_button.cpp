/*
 * Carries a tap on a booster button through to its effect, and keeps the button enabled only while
 * a stage is being played. Clicked hands the booster manager a callback along with the subclass's
 * verdict on playability. The manager takes the payment and then runs the callback, which logs the
 * use, plays the sound and applies the effect.
 */
#include "gameplay/board/boosters/action_button.h"

#include "core/audio/audio_manager.h"
#include "gameplay/board/boosters/booster_manager.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/level_completion_tracker.h"
#include "ui/buttons/juicy_button.h"

namespace kio {

void Gameplay_ActionButton::OnCreate() {
    GameplayServices::gameManager->OnGameStateChanged.Add(this, &Gameplay_ActionButton::SetInteractableState);
    button->onClick.Add(this, &Gameplay_ActionButton::Clicked);
    // The event only tells of later changes, so the first state is read here.
    SetInteractableState();
}

bool Gameplay_ActionButton::IsBoardReady() {
    return !GameplayServices::gameManager->preventInput() && !GameplayServices::blocksManager->IsFieldMoving();
}

void Gameplay_ActionButton::Clicked() {
    GameplayServices::boosterManager->IntendToUseBooster(booster_, [this] { UsedViaButton(); }, IsPlayable());
}

void Gameplay_ActionButton::UsedViaButton() {
    AnalyticsManager::LogFirebaseEventWithLevel(analyticsEvent_);
    AnalyticsLevelCompletionEventTracker::AddBoosterUsed(booster_);
    AudioManagerExtension::Play(usedAudio);
    Apply();
}

void Gameplay_ActionButton::SetInteractableState() {
    button->SetInteractable(GameplayServices::gameManager->gameState() == GameState::PlayingStage);
}

}  // namespace kio
