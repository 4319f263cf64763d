#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/rules/rule.h"

namespace kio {

/// An attribution event that is sent once, when a count is reached.
struct AdjustEventData {
    /// Minutes of play without which it is not sent.
    int minReq = 0;
    /// The preference that is set to 1 once it was sent.
    std::string playerPrefsKey;
    std::string eventKey;
    std::function<int()> levelReq;
};

namespace Rules {

struct General {
    /// When false, the win panel offers its continue button only on alternate levels.
    bool continueButtonAlwaysShow = false;

    const std::vector<AdjustEventData>& adjustLevelReachEvents() const;
    /// The picture number and the theme of each background, in unlock order.
    const std::vector<int>& gameplayBgs() const;
    const std::vector<int>& bgThemes() const;
    int bonusLevelBgCount() const;
    int maxChallengeLevel() const;
    int maxLevel() const { return std::numeric_limits<int>::max(); }
    /// Whether playing a level needs a connection.
    bool forceInternetConnection() const;
    bool ShowRateUs(int level) const;
};

struct DailyRules {
    /// The daily levels of a month from which its flower is in its second stage.
    int flowerMidPoint = 10;

    /// Seconds of daily-level play between two interstitials.
    int interstitialFreqSec() const;
};

inline General general;
inline DailyRules dailyRules;
extern Rule<std::vector<int>> rateScreenShowLevels;

}  // namespace Rules
}  // namespace kio
