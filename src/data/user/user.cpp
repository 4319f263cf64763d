/*
 * Holds the player's record, from balances, level and boosters to the progress of each feature,
 * with one routine for its saved fields. The setters that raise an event store the value first, so
 * listeners see the new state. `Fields` binds the members directly, so loading does not go through
 * those setters or their events. A level's kind and name depend on more than the record: the kind
 * also on the rules, the name on the selected game mode.
 */
#include "data/user/user.h"

#include "core/utils/collections.h"
#include "data/levels/level_selection.h"
#include "data/rules/general_rules.h"
#include "data/rules/rules.h"
#include "data/user/saved_index.h"
#include "engine/math/saturate.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"

namespace kio {

// Lives regenerate from `lastLifeCalculateTime`, so a new record starts with a whole interval
// still to run.
User::User()
    : lastLifeCalculateTime(Clock::Now()),
      boostersOwned{{Booster::discard, 1}, {Booster::undo, 1}, {Booster::shuffle, 1}},
      firstOpenDate(Clock::Now()) {}

User::~User() = default;

void User::SetGold(int gold) {
    gold_ = gold;
    OnGoldChanged();
}

// The sum stops at the limit of int instead of wrapping round.
void User::AddGold(int amount) { SetGold(SaturatingAdd(gold_, amount)); }

void User::SetLotus(int lotus) {
    lotus_ = lotus;
    OnLotusChanged();
}

void User::AddLotus(int amount) { SetLotus(SaturatingAdd(lotus_, amount)); }

void User::SetLevel(int level) {
    level_ = level;
    OnLevelChanged();
}

LevelType User::GetLevelType(std::optional<int> levelNo) {
    const int level = levelNo.value_or(cur().level());
    // Asked before the level's id, because a challenge takes the place of the ordinary kind. Once
    // the level is recorded as played, it falls through to its id.
    if (cur().challengeLevelData.IsChallengeLevel(level)) return LevelType::Challenge;

    const std::string id = Rules::GetLevelId(level);
    if (id.starts_with("bonus")) return LevelType::Bonus;
    // An id that starts with `superhard` does not start with `hard`, so the order of these tests
    // does not matter.
    if (id.starts_with("hard")) return LevelType::Hard;
    return id.starts_with("superhard") ? LevelType::SuperHard : LevelType::Normal;
}

std::string User::GetLevelString(int levelNo) {
    switch (LevelSelection::gameMode) {
        case GameMode::Normal:
        // Level 7 becomes `0007`. A daily level is named by its date instead and ignores
        // `levelNo`.
        case GameMode::Bonus: return Format("{0:D4}", levelNo);
        case GameMode::Daily:
            return Format("Daily_{0}_{1:D2}_{2:D2}", LevelSelection::dailyYear, LevelSelection::dailyMonth,
                          LevelSelection::dailyDay);
        default: return {};
    }
}

int User::GetBoosterAmount(Booster booster) const {
    // Looked up with `contains` first, so asking about a booster that has no entry gives 0 and
    // adds none.
    return boostersOwned.contains(booster) ? boostersOwned.at(booster) : 0;
}

// Raises no event, unlike `AddBoosterAmount`; a caller that sets an amount directly has to
// announce it if anything shows it.
void User::SetBoosterAmount(Booster booster, int value) { boostersOwned[booster] = value; }

void User::AddBoosterAmount(Booster booster, int value) {
    SetBoosterAmount(booster, SaturatingAdd(GetBoosterAmount(booster), value));
    OnBoostersChanged();
}

void User::SetSelectedBg(int bgIndex) {
    if (bgIndex == selectedBg_) return;
    // Has to be compared while `selectedBg_` still holds the old background. The theme event
    // follows only when the two backgrounds differ in theme, and after the background event.
    const bool changesTheme = GetTheme(bgIndex) != theme();
    selectedBg_ = bgIndex;
    OnSelectedBgChanged();
    if (changesTheme) OnThemeChanged();
}

int User::GetTheme(int bgIndex) { return Utils::GetClampled(Rules::general.bgThemes(), bgIndex); }

void User::SetRemovedAds(bool removed) {
    removedAds_ = removed;
    OnRemovedAdsChanged();
}

void User::Fields(JsonFields& f) {
    // The list must not be empty, since `SavedIndex` clamps between 0 and this value and
    // `std::clamp` needs the lower bound not to exceed the upper. With 20 backgrounds, a saved 25
    // is read as 19.
    const int lastBg = Utils::Count(Rules::general.gameplayBgs()) - 1;

    f("saveDate", saveDate);
    f("gold", gold_);
    f("lotus", lotus_);
    f("lifes", lifes_);
    f("lastLifeCalculateTime", lastLifeCalculateTime);
    f("bonusLifes", bonusLifes);
    // Levels count from 1, so a saved 0 or less is read as 1.
    SavedIndex(f, "level", level_, 1);
    f("completedDailyLevelsOfMonths", completedDailyLevelsOfMonths);
    SavedIndex(f, "lastUnlockedBg", lastUnlockedBg, 0, lastBg);
    SavedIndex(f, "selectedBg", selectedBg_, 0, lastBg);
    SavedIndex(f, "lastUnlockedTile", lastUnlockedTile);
    f("lastUnlockedTileShowUntil", lastUnlockedTileShowUntil);
    f.Replace("boostersOwned", boostersOwned);
    f("removedAds", removedAds_);

    f("chestProgress", chestProgress);
    f("decorationDataV2", decorationDataV2);
    f("pathOfSuccessProgress", pathOfSuccessProgress);
    f("goldReserveProgress", goldReserveProgress);
    f("tournamentData", tournamentData);
    f("bunnyRaceData", bunnyRaceData);
    f("shopData", shopData);
    f("starEventData", starEventData);
    f("infiniteBoosterData", infiniteBoosterData);
    f("infiniteLifeData", infiniteLifeData);
    f("bonusLevelData", bonusLevelData);
    f("endlessGiftProgress", endlessGiftProgress);
    f("endlessSaleProgress", endlessSaleProgress);
    f("kioPassProgressV2", kioPassProgressV2);
    f("preboosterData", preboosterData);
    f("challengesData", challengesData);
    f("watersPathData", watersPathData);
    f("dailyRewardData", dailyRewardData);
    f("pearlTileProgress", pearlTileProgress);
    f("goldenTileV2Progress", goldenTileV2Progress);
    f("rewardMultiplierData", rewardMultiplierData);
    f("challengeLevelData", challengeLevelData);

    f("gameRated", gameRated);
    f("decorationTutShowed", decorationTutShowed);
    f("challengeLevelTutShowed", challengeLevelTutShowed);
    f("firstOpenDate", firstOpenDate);
    f("lastOpenDateServerTime", lastOpenDateServerTime);
    f("lastGameOverPopupShowLevel", lastGameOverPopupShowLevel);
    f("lastAppVer", lastAppVer);
    f("lastPlayedLevel", lastPlayedLevel);
    f("totalGameplayPlayDuration", totalGameplayPlayDuration);
    f("didShowTeamsTutorial", didShowTeamsTutorial);
    f("didShowWeeklyContestTutorial", didShowWeeklyContestTutorial);
    f("sessionCount", sessionCount);
    f("madeIAP", madeIAP);
    f("weeklyContestClaim", weeklyContestClaim);
    f.Replace("eventClaims", eventClaims);
    f("teamPayouts", teamPayouts);
}

void TeamPayoutData::Fields(JsonFields& f) {
    f("kind", kind);
    f("id", id);
}

// These values are taken as the save holds them; `step` is not brought into a range here, as the
// indexes above are.
void EventClaimData::Fields(JsonFields& f) {
    f("roomID", roomID);
    f("rewards", rewards);
    f("step", step);
}

void WeeklyContestClaimData::Fields(JsonFields& f) {
    f("contestID", contestID);
    f("rewards", rewards);
}

}  // namespace kio
