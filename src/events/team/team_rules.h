// What the team festival and the team cup decide from their records: who stands where, which chests the player may
// open, and what a claim pays. The popups show these and the claim pays them, so that both always agree.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/events/team_events.h"
#include "data/rewards/reward.h"
#include "events/common/event_entry.h"

namespace kio::inline Pellucor::inline Cloud::inline Teams {
struct MyTeamChatData;
}

namespace kio {

/// The festival shows at most this many chests.
constexpr int kFestivalChests = 3;

enum class ChestState { NotParticipated = 0, Opened = 1, NotOpened = 2, NotClaimable = 3 };

/// The order of a team's contributors: the higher score first, and of equal scores the one set earlier. Former
/// members keep their places, so that the places paid do not move when somebody leaves.
std::vector<const TeamEventPlayer*> ContributorOrder(const std::vector<const TeamEventPlayer*>& contributors);

/// The player's place in that order; none without an own row.
std::optional<int> OwnPlace(const std::vector<const TeamEventPlayer*>& order);

/// A place's reward; none past the end of the table.
std::optional<Reward> PlaceReward(const std::vector<Reward>& rewards, std::optional<int> place);

/// One row of a team's member list: a contributor, a member yet to contribute, or one who may not take part.
struct TeamMemberRow {
    enum class Kind { Contributor, NoReward, NotTakingPart };
    enum class Header { None, NoReward, NotTakingPart };

    Kind kind = Kind::Contributor;
    /// A heading that stands before this row's section, on the first row of it.
    Header header = Header::None;
    int rank = 0;
    std::string nickname;
    int icon = 0;
    int premiumType = 0;
    int score = 0;
    std::optional<Reward> reward;
    bool isMe = false;
};

/// The rows of a team's member list: the present members among the contributors in their order, then the members
/// who have not contributed, then those who may not take part, in the team's own order.
std::vector<TeamMemberRow> TeamMemberRows(const std::vector<const TeamEventPlayer*>& contributors,
                                          const std::vector<std::string>& notContributors, const MyTeamChatData* team,
                                          const std::vector<Reward>& placeRewards);

template <class Player>
std::vector<const TeamEventPlayer*> Rows(const std::vector<Player>& players) {
    std::vector<const TeamEventPlayer*> rows;
    rows.reserve(players.size());
    for (const Player& player : players) rows.push_back(&player);
    return rows;
}

// The festival

/// How each chest the festival shows stands for the player; as many as it has targets, at most three.
std::vector<ChestState> FestivalChestStates(const TeamFestivalData& festival);

/// The chests the player has earned and not opened, in ascending order. None for a player who has claimed.
std::vector<int> ClaimableChests(const TeamFestivalData& festival);

/// What the final claim pays: the claimable chests in order, then the player's place. Nothing for a player without
/// a row or who has claimed already.
std::vector<Reward> FestivalPayout(const TeamFestivalData& festival, const std::vector<std::vector<Reward>>& chests,
                                   const std::vector<Reward>& placeRewards);

/// The place's reward or a chest to take: the claim says "Claim" rather than "Continue".
bool FestivalClaimWins(const TeamFestivalData& festival, const std::vector<Reward>& placeRewards);

// The cup

/// The teams of the cup: the higher total first, and of equal totals the one set earlier.
std::vector<const DojoCupTeam*> TeamOrder(const DojoCupData& cup);

/// The place of the team with that id; none when the cup lacks it.
std::optional<int> TeamPlace(const std::vector<const DojoCupTeam*>& order, const std::string& teamID);

/// The coins of a team's place; 0 past the end of the table.
int TeamPlaceCoins(const std::vector<int>& coins, int place);

/// What the cup's claim pays: the player's place among the team's contributors and, only with a rewarded place,
/// the coins of the team's place. Nothing without a row.
std::vector<Reward> CupPayout(const DojoCupData& cup, const std::string& myTeamID,
                              const std::vector<Reward>& placeRewards, const std::vector<int>& teamCoins);

/// What a team popup shows besides its record: the player's team and the event's phase, which moves with the clock.
struct TeamEventView {
    std::shared_ptr<MyTeamChatData> team;
    std::function<EventPhase()> phase;

    /// The team and the phase that the services have now.
    static TeamEventView Festival();
    static TeamEventView Cup();
};

}  // namespace kio
