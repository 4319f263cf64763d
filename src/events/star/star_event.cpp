/*
 * Keeps the player's star progress and tells the attribution service when certain totals are
 * reached. `AddStar` does the whole change in one call: it counts the star, sends a milestone if
 * the new total matches one, pays a completed reward and looks up what comes next. The resulting
 * step goes to the caller and into a single slot in memory, from which `TakeShownStep` can take it
 * once.
 */
#include "events/star/star_event.h"

#include <fmt/core.h>

#include <array>
#include <string>

#include "core/log/jvx_debug.h"
#include "core/services/services.h"
#include "data/user/user.h"
#include "home/rewards/reward_manager.h"
#include "platform/outside/attribution_service.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "services/analytics/analytics_manager.h"

namespace kio::StarEvent {
namespace {

/// The last milestone is not a rule: a thousand stars.
constexpr int kLastMilestoneStars = 1000;

// `stars` points to a field of the rules instead of holding a number, so the threshold is looked
// up when it is needed. `minutes` is the least total play time for the milestone to be sent.
struct MilestoneRow {
    int Rules::StarEventRules::* stars;
    int minutes;
    /// Marks it as sent on this device. Later ones are named after the totals they were first set up with.
    const char* prefsKey;
};

// A row's position is also the index of its token in the settings, so reordering rows pairs them
// with other tokens. A changed `prefsKey` makes devices that already sent the milestone count it
// as unsent.
constexpr std::array<MilestoneRow, 9> kMilestones{{
    {&Rules::StarEventRules::adjustEventSendAtStars_1, 5, "adjustEventSendAtStars_1"},
    {&Rules::StarEventRules::adjustEventSendAtStars_2, 10, "adjustEventSendAtStars_2"},
    {&Rules::StarEventRules::adjustEventSendAtStars_3, 15, "adjustEventSendAtStars_3"},
    {&Rules::StarEventRules::adjustEventSendAtStars_4, 30, "adjustEventSendAtStars_100"},
    {&Rules::StarEventRules::adjustEventSendAtStars_5, 40, "adjustEventSendAtStars_150"},
    {&Rules::StarEventRules::adjustEventSendAtStars_6, 50, "adjustEventSendAtStars_200"},
    {&Rules::StarEventRules::adjustEventSendAtStars_7, 60, "adjustEventSendAtStars_250"},
    {&Rules::StarEventRules::adjustEventSendAtStars_8, 75, "adjustEventSendAtStars_400"},
    {&Rules::StarEventRules::adjustEventSendAtStars_9, 90, "adjustEventSendAtStars_500"},
}};

std::string TokenOf(std::size_t milestone) {
    const std::vector<Json>& tokens = Settings::Get("attribution")["starMilestoneEventTokens"].items();
    return milestone < tokens.size() ? tokens[milestone].AsString() : std::string();
}

/// Each milestone once per device, and only after enough play: one reached too early is reported and lost, since the
/// total has passed it with this star.
void SendMilestones(int total) {
    // Rounds down: a duration of 299 gives 4 minutes, still short of the 5 that the first row asks
    // for.
    const int minutes = User::cur().totalGameplayPlayDuration / 60;
    for (const AdjustEventData& milestone : Milestones()) {
        // The total must equal the threshold. It grows by one a star, so no threshold is jumped
        // over, but one that the rules move below the current total is not made up for.
        if (milestone.levelReq() != total || Prefs::HasKey(milestone.playerPrefsKey)) continue;
        if (minutes < milestone.minReq) {
            JVXDebug::LogError(
                fmt::format("ADJUST EVENT TRIED TO SEND BUT TIME PASSED IS {0}M. WhICH IS LOWER THAN {1}M!", minutes,
                            milestone.minReq));
            continue;
        }
        // Marked and saved before it is tracked, so a stop in between loses the report and does
        // not repeat it.
        Prefs::SetInt(milestone.playerPrefsKey, 1);
        Prefs::Save();
        AnalyticsManager::TrackAdjustEvent({milestone.eventKey});
    }
}

std::optional<StarEventStep>& shownStep() {
    static std::optional<StarEventStep> step;
    return step;
}

}  // namespace

Reward RewardOf(const Rules::StarEventRules::Reward& reward) {
    return {static_cast<RewardType>(static_cast<int>(reward.reward)), reward.amount};
}

std::vector<AdjustEventData> Milestones() {
    std::vector<AdjustEventData> milestones;
    for (std::size_t i = 0; i < kMilestones.size(); ++i) {
        const MilestoneRow row = kMilestones[i];
        milestones.push_back(
            {.minReq = row.minutes, .playerPrefsKey = row.prefsKey, .eventKey = TokenOf(i), .levelReq = [row] {
                 // The row is captured by value because the loop's copy is gone by the time this
                 // runs.
                 return (*Rules::starEventRules).*row.stars;
             }});
    }
    milestones.push_back({.minReq = 90,
                          .playerPrefsKey = "adjustEventSendAtStars_1000",
                          .eventKey = TokenOf(kMilestones.size()),
                          .levelReq = [] { return kLastMilestoneStars; }});
    return milestones;
}

std::optional<StarEventStep> AddStar() {
    // Emptied before the check, so that a win that adds no star cannot show the step of an earlier
    // one.
    shownStep().reset();
    if (!Rules::starEventRules->CanShow()) return std::nullopt;

    UserStarEventData& data = User::cur().starEventData;
    const Rules::StarEventRules::Reward current = data.GetNextReward();
    StarEventStep step{.totalBefore = data.totalStarsCollected,
                       .starsBefore = data.starsCollected,
                       .reward = RewardOf(current),
                       .target = current.target};
    ++data.totalStarsCollected;
    ++data.starsCollected;
    SendMilestones(data.totalStarsCollected);
    AnalyticsManager::LogAdjustS2SStarProgress(data.totalStarsCollected);

    // Also a count beyond the target, as a stored record may hold, reaches it.
    if (data.starsCollected >= current.target) {
        ++data.claimedRewards;
        // Stars beyond the target are not carried over: with a target of 5 and a stored 7, this
        // star makes 8, pays one reward and leaves 0.
        data.starsCollected = 0;
        step.paid = Services::rewardManager->Credit(step.reward);
    }
    // Asked again after `claimedRewards` may have moved; `current` stays the reward that this star
    // counted toward.
    const Rules::StarEventRules::Reward next = data.GetNextReward();
    step.next = RewardOf(next);
    step.nextTarget = next.target;
    shownStep() = step;
    return step;
}

std::optional<StarEventStep> TakeShownStep() { return std::exchange(shownStep(), std::nullopt); }

}  // namespace kio::StarEvent
