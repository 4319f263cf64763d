/*
 * Tells which path levels are challenges, picks the numbered content of special levels, and turns
 * a level's kind into a reward factor. Place and offer are separate questions: the fixed places
 * come from the rules alone, and the level last recorded as a challenge is then taken out. Factors
 * asked for by level number go through `User::GetLevelType`, so once a level is recorded it gives
 * the factor of its ordinary kind.
 */
#include "data/user/levels/level_kind_data.h"

#include "data/rules/general_rules.h"
#include "data/rules/level_rules.h"
#include "data/user/saved_index.h"
#include "data/user/user.h"

namespace kio {
namespace {

/// Challenge levels are 13, 23, … 103, and from there every twentieth.
constexpr int kChallengeOffset = 3;
constexpr int kLastLevelOfShortSteps = 102;

}  // namespace

void UserChallengeLevelData::SetLastLevelPlayedChallenge(int level) {
    lastLevelPlayedChallenge_ = level;
    OnLastLevelPlayedChallengeChanged();
}

bool UserChallengeLevelData::IsChallengeLevelOrder(int level) {
    const auto& rules = *Rules::challengeLevelRules;
    // Level 103 already takes the long step: 103, 123 and 143 leave 3, while 113 leaves 13 and is
    // no challenge.
    const int step = level <= kLastLevelOfShortSteps ? 10 : 20;
    return rules.enabled && level >= rules.startLevel && level % step == kChallengeOffset;
}

bool UserChallengeLevelData::IsChallengeLevel(std::optional<int> level) const {
    if (!level) level = User::cur().level();
    return *level != lastLevelPlayedChallenge_ && IsChallengeLevelOrder(*level);
}

int UserChallengeLevelData::GetChallengeLevelId(int challengeLevelIndex) {
    return challengeLevelIndex % (Rules::general.maxChallengeLevel() + 1) + 1;
}

void UserChallengeLevelData::Fields(JsonFields& f) {
    f("lastLevelPlayedChallenge", lastLevelPlayedChallenge_);
    SavedIndex(f, "challengeLevelIndex", challengeLevelIndex);
}

int UserBonusLevelData::GetBonusBgIndex(int playedBonusLevelCount) {
    // The backgrounds repeat in turn: with 4 of them, a count of 6 gives index 2.
    return playedBonusLevelCount % Rules::general.bonusLevelBgCount();
}

std::string UserBonusLevelData::GetBonusBgName(int playedBonusLevelCount) {
    return "bonus_bg" + std::to_string(GetBonusBgIndex(playedBonusLevelCount));
}

void UserBonusLevelData::Fields(JsonFields& f) { SavedIndex(f, "playedBonusLevelCount", playedBonusLevelCount); }

int UserRewardMultiplierData::GetMultiplier(bool isDoubleRewardsActive, std::optional<int> levelNo) {
    return GetMultiplier(isDoubleRewardsActive, User::GetLevelType(levelNo));
}

int UserRewardMultiplierData::GetMultiplier(bool isDoubleRewardsActive, LevelType levelType) {
    // A super hard level during doubled rewards gives 3 * 2 = 6. `at` throws for a kind that the
    // table lacks, so a new `LevelType` needs an entry there.
    return rewardMultipliers.at(levelType) * (isDoubleRewardsActive ? 2 : 1);
}

void UserRewardMultiplierData::Fields(JsonFields& f) { f("value", value); }

}  // namespace kio
