/*
 * Pays out and records what a won level earns beyond the mode's own rewards. Progress is kept in
 * the user's data, while the panel receives a copy of the figures to show, taken before a filled
 * chest starts again from zero. Event scores are sent off without waiting for an answer.
 */
#include "gameplay/modes/shared/win_rewards.h"

#include <algorithm>

#include "cloud/events/score_events.h"
#include "cloud/events/team_events.h"
#include "core/utils/collections.h"
#include "data/remote_config/remote_keys.h"
#include "data/rules/general_rules.h"
#include "data/user/user.h"
#include "events/home_button_counters.h"
#include "home/rewards/reward_manager.h"

namespace kio::WinRewards {
namespace {

/// For how many levels after the won one new faces stay on show.
constexpr int kFirstFacesShowFor = 11;
constexpr int kLaterFacesShowFor = 21;

void AdvanceLevelChest(GameWinPanel::GameWinPanelSettings& panel) {
    UserChestProgress& chests = User::cur().chestProgress;
    panel.levelChestProgressMax = chests.levelChestProgressMax();
    // The stored progress moves first, and the panel shows it capped. With a maximum of 10, a step
    // from 9 shows 10 of 10 and pays; a step from 4 shows 5 and returns below.
    panel.levelChestProgress = std::min(++chests.levelChestProgress, panel.levelChestProgressMax);
    if (panel.levelChestProgress < panel.levelChestProgressMax) return;

    const LevelChestRewards& content = panel.levelChestRewards.emplace(chests.GenerateLevelChestContent(false));
    ++chests.levelChestCollected;
    Give(RewardType::coin, content.gold);
    Give(content.rewardType, content.rewardAmount);
    // Only the stored progress restarts; the panel keeps the full bar. Progress beyond the maximum
    // is not carried over.
    chests.levelChestProgress = 0;
}

int UnlockFace() {
    const int face = ++User::cur().lastUnlockedTile;
    Services::rewardManager->AddHomeStartRewardTile(face);
    return face;
}

void AdvanceJourneyChest(GameWinPanel::GameWinPanelSettings& panel) {
    User& user = User::cur();
    // No background is left to give. With 10 themes the last index is 9, so from there on the
    // chest stands still and the panel gets -1 for both figures.
    if (user.lastUnlockedBg >= Utils::Count(Rules::general.bgThemes()) - 1) {
        panel.journeyChestProgress = panel.journeyChestProgressMax = -1;
        return;
    }
    UserChestProgress& chests = user.chestProgress;
    panel.journeyChestProgressMax = chests.journeyChestProgressMax();
    panel.journeyChestProgress = std::min(++chests.journeyChestProgress, panel.journeyChestProgressMax);
    if (panel.journeyChestProgress < panel.journeyChestProgressMax) return;

    // The next background is unlocked here. The two -1 stay in place as face indexes when this
    // chest brings no faces.
    JourneyChestRewards content{++user.lastUnlockedBg, -1, -1};
    // The number before the increment, so the first chest is 0. Chest 0 brings faces, chest 1 does
    // not (1 / 2 % 2 is 0), chests 2 and 3 do (1 % 2 is 1), and chests 4 and 5 do not.
    const int number = chests.journeyChestCollected++;
    if (JourneyChestBringsFaces(number)) {
        content.tile0Index = UnlockFace();
        content.tile1Index = UnlockFace();
        // The last level, itself included, at which the stage pools must hold the two newest
        // faces. At level 20, chest 0 gives 31 and a later one gives 41.
        user.lastUnlockedTileShowUntil = user.level() + (number == 0 ? kFirstFacesShowFor : kLaterFacesShowFor);
    }
    panel.journeyChestRewards = content;
    chests.journeyChestProgress = 0;
}

template <class TeamEvent, int& homeButtonCounter>
Task<> Contribute(int points) {
    // The home button's counter grows only after the event has accepted the points, so a refused
    // contribution shows nothing there.
    if (TeamEvent::state() != TeamEvent::State::CanSetScore) co_return;
    if (co_await TeamEvent::Contribute(points)) homeButtonCounter += points;
}

constexpr auto GiveTeamFestivalReward =
    Contribute<TeamFestivals, HomeButtonRewardCalculator_TeamFestivals::blossomsToAdd>;
constexpr auto GiveDojoCupReward = Contribute<DojoCups, HomeButtonRewardCalculator_DojoCup::beltsToAdd>;

}  // namespace

// Chests 0, 2, 3, 6, 7, 10, 11 and so on.
bool JourneyChestBringsFaces(int chest) { return chest == 0 || chest / 2 % 2 == 1; }

void Give(RewardType type, int amount) { Services::rewardManager->GiveContentAndAddHomeStartReward(type, amount); }

bool LatchDoubleRewards() {
    const bool active = User::cur().rewardMultiplierData.value.IsActive();
    if (active) UserRewardMultiplierData::wasDoubleRewardsEnabled = true;
    return active;
}

void AdvanceKioPass(int multiplier) {
    UserKioPassProgressV2& pass = User::cur().kioPassProgressV2;
    if (pass.IsEnabled()) pass.AddProgress(multiplier);
}

void AdvanceChests(GameWinPanel::GameWinPanelSettings& panel) {
    AdvanceLevelChest(panel);
    AdvanceJourneyChest(panel);
}

void ScoreInEvents(int multiplier) {
    // The badge run, and any other score event that counts a won level.
    for (const auto& event : ScoreEvents::All()) event.scoreWin(multiplier);

    using Weekly = WeeklyContests::State;
    // The weekly contest counts one for a win whatever the multiplier, unlike the other events
    // here.
    if (const Weekly state = WeeklyContests::state(); state == Weekly::CanSetScore) {
        WeeklyContests::SetAccumulatedScore(WeeklyContests::AccumulatedScore() + 1);
        WeeklyContests::AddScore();
    } else if (state == Weekly::CanJoin || state == Weekly::NoInternet) {
        WeeklyContests::Join();
    }

    GiveTeamFestivalReward(multiplier);
    GiveDojoCupReward(multiplier);
}

bool OffersContinue() {
    const int level = User::cur().level();
    // Unless the button is set to show always, the odd levels lead on: 13 offers the next level,
    // 14 goes home. At the highest level there is nothing to lead on to.
    return level < Rules::general.maxLevel() && !RemoteConfigManager::return_home_after_every_level() &&
           (Rules::general.continueButtonAlwaysShow || level % 2 == 1);
}

}  // namespace kio::WinRewards
