// The team's payouts that only the server's yes may pay: a team mate's gift, the coins for a life given and a received
// life used. Each is kept on the disk before its request goes out, and paid once: by the answer, or by its news, in
// the run that sent it; or, should that run end first, by what the next fetch of the chat or the profile shows.
#pragma once

#include <optional>
#include <string>

#include "cloud/teams/team_messages.h"
#include "data/user/user.h"
#include "home/rewards/reward_delivery.h"

namespace kio::TeamPayouts {

/// A life request is its requester's only one at a time: it is named by the requester and the date it was made.
std::string LifeRequestId(const TeamLifeRequest& request);

/// Keeps the payout in the save, on the disk, before the request goes out, and holds it as on its way for as long as
/// it lives: no fetch settles it meanwhile. A request that fails leaves it kept, for the server's record to settle.
class OnItsWay {
public:
    OnItsWay(TeamPayoutKind kind, std::string id);
    OnItsWay(const OnItsWay&) = delete;
    OnItsWay& operator=(const OnItsWay&) = delete;
    ~OnItsWay();

private:
    TeamPayoutData payout_;
};

/// Pays a kept payout: credited, forgotten and saved in one step. None when it is not kept, as once it has been paid.
std::optional<RewardDelivery> Pay(TeamPayoutKind kind, const std::string& id);

/// The server has said yes to a payout that its news pays: from now on no fetch forgets it, one only pays it.
void Taken(TeamPayoutKind kind, const std::string& id);

/// Pays what the current chat, or profile, shows the server took, and forgets what it shows open or no longer holds.
/// Payouts on their way are left to their answers.
void SettleFromChat();
void SettleFromProfile();

/// Settles from every fetch of the chat and of the profile, for the rest of the run.
void Follow();

}  // namespace kio::TeamPayouts
