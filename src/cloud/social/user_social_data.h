#pragma once

#include <optional>
#include <string>

#include "cloud/teams/team_members.h"
#include "core/utils/observable.h"
#include "engine/base/event.h"
#include "platform/time/date_time.h"

namespace kio::inline Pellucor::inline Cloud::inline Social {

using UserLastPremiumData = PremiumData;

/// A life that a team mate gave, and that the player has not used yet.
struct UserReceivedLife {
    std::string lifeID;
    TeamMessageSender sender;
    DateTime date;

    void Fields(JsonFields& f);
    friend bool operator==(const UserReceivedLife& a, const UserReceivedLife& b) { return a.lifeID == b.lifeID; }
};

class UserTeamData {
public:
    std::optional<std::string> teamID;
    ObservableList<UserReceivedLife> receivedLifes;
    /// Closed teams that have not answered the player's request yet.
    ObservableList<std::string> teamIDsOfJoinRequested;

    Event<> OnLastLifeRequestDateChanged;

    DateTime LastLifeRequestDate() const { return lastLifeRequestDate_; }
    void SetLastLifeRequestDate(DateTime date);
    DateTime nextLifeRequestDate() const;
    /// False while the server's time is unknown.
    bool canRequestLife() const;
    /// Negative once it has passed; the whole cool-down while the server's time is unknown.
    TimeSpan timeLeftForNextLifeRequest() const;

    void Fields(JsonFields& f);

private:
    DateTime lastLifeRequestDate_;
};

/// The player's profile on the server.
struct UserSocialData {
    std::string nickname;
    int icon = 0;
    UserLastPremiumData lastPremiumData;
    UserTeamData teamData;
    int nicknameChangeCount = 0;
    std::optional<std::string> country;

    void Fields(JsonFields& f);
};

}  // namespace kio::inline Pellucor::inline Cloud::inline Social
