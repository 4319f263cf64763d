/*
 * Decides which losses to warn of when the player may give up, and fills and animates the
 * warnings. The static checks read the level's state before a warning is built; Start then puts
 * its numbers in, and PlayOn runs if the player continues.
 */
#include "gameplay/flow/lose/warnings.h"

#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "data/rules/streak_rules.h"
#include "data/user/user.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/groups.h"
#include "engine/engine.h"
#include "engine/text/text.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/root/gameplay_services.h"
#include "home/rewards/reward_manager.h"
#include "ui/effects/small_effects.h"

namespace kio {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kHeartBreakDelay = 0.25f;
constexpr int kStreakSteps = 3;

// Needs a game manager with its executor in place, so the checks and Starts below may run only
// while a level exists.
const GameModeExecutor& Level() { return *GameplayServices::gameManager->gameModeExecutor; }

}  // namespace

Task<> GameLoseWarningPopup::Close() {
    DestroyObject();
    return {};
}

Task<> GameLoseWarningPopupUseDiscard::PlayOn() {
    // Both move to a canvas that outlives the lose panel.
    for (const Ref<Object>& flying : {fx, Ref<Object>(icon->object())}) {
        flying->SetParent(Services::rewardManager->canvas->object());
        // Destroyed on a timer, since the warning that held them may be gone before the flight
        // ends.
        flying->Destroy(kFlightSeconds);
    }
    TweenUtils::DOScale(icon->object(), iconScaleTD);
    // The setter holds its own reference to the group, not to this warning, which may be destroyed
    // mid-fade.
    TweenUtils::To(icon, [group = icon](float alpha) { group->alpha = alpha; }, iconAlphaTD);
    fx->SetActive(true);
    return {};
}

bool GameLoseWarningPopupLife::CanShow() { return Level().DoesLoseLife(); }

void GameLoseWarningPopupLife::Start() {
    // Breaking it over a continue's animation would leave that continue waiting.
    After(this, kHeartBreakDelay, [this] {
        // The flag is read when the delay ends, so a PlayOn within the first 0.25 seconds still
        // prevents the break.
        if (!mended_) heartIcon->Break();
    });
}

Task<> GameLoseWarningPopupLife::PlayOn() {
    mended_ = true;
    return heartIcon->ComeTogether();
}

bool GameLoseWarningPopupGoldenTile::CanShow() { return Level().GetCollectedGoldenTiles() > 0; }

void GameLoseWarningPopupGoldenTile::Start() {
    goldenTileAmountField->SetText(std::to_string(Level().GetCollectedGoldenTiles()));
}

bool GameLoseWarningPopupPearlTile::CanShow() { return Level().GetCollectedPearlTiles() > 0; }

void GameLoseWarningPopupPearlTile::Start() {
    goldenTileAmountField->SetText(std::to_string(Level().GetCollectedPearlTiles()));
}

bool GameLoseWarningPopupPathOfSuccess::CanShow() {
    return Rules::pathOfSuccessRules->canShow() && Level().GetPathOfSuccessLastValue() > 0;
}

void GameLoseWarningPopupPathOfSuccess::Start() { ShowStreak(Level().GetPathOfSuccessLastValue()); }

// Integer division finds the group's start: a streak of 7 gives 6, so the labels count on from 7
// and only barFill1 shows. A streak of 6 gives the same labels with both bars off; 5 counts from 4
// with only barFill2.
void GameLoseWarningPopupPathOfSuccess::ShowStreak(int streak) const {
    int step = streak / kStreakSteps * kStreakSteps;
    for (const Ref<Text>& label : levelTexts) label->SetText(std::to_string(++step));
    barFill1->SetActive(streak % kStreakSteps == 1);
    barFill2->SetActive(streak % kStreakSteps == 2);
    Strings::SetTextViaKeyFormat(maxStreakText, "path_of_success_max_streak",
                                 User::cur().pathOfSuccessProgress.GetMaxStreak());
}

bool GameLoseWarningPopupWatersPath::CanShow() { return Level().DoesLoseWatersPath(); }

bool GameLoseWarningPopupFirstAttempt::CanShow() { return Level().IsFirstAttemptBonusActive(); }

}  // namespace kio
