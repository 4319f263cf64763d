/*
 * Answers general questions about the game by passing on values from the rules asset, the settings
 * and the ad rules. Only the level-reach events are converted and kept; the other getters look
 * their value up at each call.
 */
#include "data/rules/general_rules.h"

#include "data/rules/ad_rules.h"
#include "data/rules/rule_reader.h"
#include "engine/base/immortal.h"
#include "platform/storage/settings.h"

namespace kio::Rules {

constinit Rule<std::vector<int>> rateScreenShowLevels(RemoteConfigManager::rate_screen_show);

const std::vector<AdjustEventData>& General::adjustLevelReachEvents() const {
    auto& events = Immortal<std::vector<AdjustEventData>>();
    // An empty result is not final: while the settings yield no rows, each call reads them again.
    // Once filled, the list stays unchanged.
    if (!events.empty()) return events;
    for (const Json& row : Settings::Get("level_reach_events")["events"].items()) {
        // Level 20 gets the preference AdjustSent_20. That name records what was sent, so a
        // changed prefix would forget it.
        const int level = row["level"].AsInt();
        events.push_back({.minReq = row["minutes"].AsInt(),
                          .playerPrefsKey = "AdjustSent_" + std::to_string(level),
                          .eventKey = row["token"].AsString(),
                          .levelReq = [level] { return level; }});
    }
    return events;
}

const std::vector<int>& General::gameplayBgs() const { return sources().generalRulesSO.gameplayBgs; }

const std::vector<int>& General::bgThemes() const { return sources().generalRulesSO.bgThemes; }

int General::bonusLevelBgCount() const { return sources().generalRulesSO.bonusLevelBgCount; }

int General::maxChallengeLevel() const { return sources().generalRulesSO.maxChallengeLevel; }

int DailyRules::interstitialFreqSec() const { return interstitialNormalCapValues->dailyInterstitialFreqSec; }

}  // namespace kio::Rules
