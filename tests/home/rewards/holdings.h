/*
 * Takes a snapshot of the player's balances as a map from kind name to amount, so that tests can
 * add expected rewards and compare everything in one step. Chests have no entry, since they are
 * not held as a balance here.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "data/rewards/reward_kinds.h"
#include "data/user/user.h"
#include "platform/text/enum_names.h"

namespace kio {

/// What a player owns of each kind of reward, by the kind's name. Periods count in whole minutes left.
using Holdings = std::map<std::string, int>;

// Zero amounts get an entry too, so callers can use at() on any kind listed here. A new kind of
// reward has to be added here before such a caller can expect it.
inline Holdings HoldingsOf(User& user) {
    using enum RewardType;
    Holdings all;
    const auto count = [&](RewardType type, int amount) { all[EnumName(type)] = amount; };
    const auto period = [&](RewardType type, TimeSpan left) {
        // Rounds to the nearest minute, so a few seconds of play don't change a snapshot: 3590
        // seconds still give 3620 / 60 = 60. Periods that have run out count as 0.
        count(type, std::max(0, (left.wholeSeconds() + 30) / 60));
    };

    count(coin, user.Gold());
    count(lotus, user.Lotus());
    // Counts bonus lives, not the ordinary ones that refill with time.
    count(life, user.bonusLifes);
    count(ticket, user.challengesData.Tickets());
    period(infLife, user.infiniteLifeData.GetInfiniteLifeDuration());
    period(doubleRewards, user.rewardMultiplierData.value.GetDurationLeft());
    for (const auto& [booster, unlimited] :
         {std::pair{Booster::undo, infUndo}, {Booster::shuffle, infShuffle}, {Booster::discard, infDiscard}}) {
        count(RewardTypeOf(booster), user.GetBoosterAmount(booster));
        period(unlimited, user.infiniteBoosterData.GetInfiniteBoosterDuration(booster));
    }
    for (const auto& [prebooster, unlimited] : {std::pair{Prebooster::plusOne, infPlusOne},
                                                {Prebooster::tornado, infTornado},
                                                {Prebooster::yinYang, infYinYang}}) {
        count(RewardTypeOf(prebooster), user.preboosterData.GetPreBoosterAmount(prebooster));
        period(unlimited, user.preboosterData.infinitePreboosters[prebooster].GetDurationLeft());
    }
    return all;
}

}  // namespace kio
