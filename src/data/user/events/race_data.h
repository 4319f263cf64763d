#pragma once

#include <optional>
#include <string>

#include "platform/time/date_time.h"

namespace kio {

class JsonFields;

/// The race across water, whose three stages start over each week.
struct UserWatersPathData {
    static constexpr int kLastStage = 2;

    bool guided = false;
    int lastCompletedStage = -1;
    int lastCompletedStageWeek = -1;

    /// Weeks begin on Mondays.
    static int GetWeekNo(DateTime date);

    /// These three need the server's time: a checked error without it.
    void SetCompletedStage(int stage);
    /// -1 unless one was completed this week.
    int GetLastCompletedStage() const;
    int GetNextStage() const;

    void Fields(JsonFields& f);
};

struct UserBunnyRaceData {
    /// On the server's clock.
    DateTime lastClaimDate;
    bool guided = false;

    void Fields(JsonFields& f);
};

/// Left by an earlier tournament feature. It only seeds the social profile of a player who has none.
struct UserTournamentData {
    std::optional<std::string> myName;
    int myIcon = -1;

    void Fields(JsonFields& f);
};

}  // namespace kio
