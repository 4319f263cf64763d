#pragma once

#include "engine/base/event.h"
#include "platform/time/date_time.h"

namespace kio {

class JsonFields;

/// A course of seven rewards, days 0 to 6, at least 22 hours apart on the server's clock. It never restarts.
class UserDailyRewardData {
public:
    static constexpr int kLastDay = 6;

    DateTime lastClaimDate;
    Event<> OnLastClaimedDayChanged;

    /// -1 before the first claim.
    int LastClaimedDay() const { return lastClaimedDay_; }
    void SetLastClaimedDay(int day);

    /// The day that can be claimed, or else the one last claimed. Without server time no new day comes.
    int CurDay() const;
    bool CanClaimCurDay() const { return lastClaimedDay_ < CurDay(); }
    bool CanShow() const;

    void Fields(JsonFields& f);

private:
    int lastClaimedDay_ = -1;
};

}  // namespace kio
