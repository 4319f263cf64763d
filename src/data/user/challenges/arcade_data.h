#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/levels/level_kinds.h"
#include "data/rewards/reward.h"
#include "engine/base/event.h"
#include "platform/time/date_time.h"

namespace kio {

class JsonFields;

/// The challenges tab: the tickets, and the day's offer of one arcade level of each type.
class UserArcadeData {
public:
    /// The end of the offer, on the device's clock.
    DateTime endTime;
    /// None before the first draw.
    std::optional<std::map<ChallengeType, GameMode>> curChallenges;
    std::optional<std::map<ChallengeType, std::vector<Reward>>> curRewards;
    std::map<ChallengeType, bool> unlockAnimShown;
    Event<> OnTicketsChanged;
    Event<> OnChallengesChanged;

    int Tickets() const { return tickets_; }
    /// Both keep to the rules' maximum, and do not stop at 0.
    void SetTickets(int tickets);
    void AddTickets(int amount);

    /// Draws the offer that lasts until midnight. No type repeats its mode if it has another.
    void RefreshChallenges();
    /// Whether the offer is due to be drawn again at `now`: there is none, it has ended, or it ends later than the
    /// coming midnight, which happens when the clock was put back.
    bool IsExpired(DateTime now) const;

    void Fields(JsonFields& f);

private:
    int tickets_ = 10;
};

}  // namespace kio
