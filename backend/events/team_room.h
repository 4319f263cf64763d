#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/room.h"

namespace kio::backend {

/// A room of the team festival or the team cup as one member of a team finds it now. The whole team is in from
/// the moment one member joins; a player becomes a contributor with their first points.
class TeamRoom {
public:
    /// The room that the player has yet to claim, else the one that their team is playing in.
    static std::optional<TeamRoom> Current(World& world, const EventSettings& event, const Player& player);
    /// As `Current`, else the team's last room; refuses when the team never had one.
    static TeamRoom Latest(World& world, const EventSettings& event, const Player& player);
    /// As `Current`, else enters the team.
    static TeamRoom Join(World& world, const EventSettings& event, const Player& player);

    /// Points that arrive after the team reached its goal are not counted, so that claimed places stand.
    void Contribute(int points) const;
    void ClaimChest(int index) const;
    /// Claims all that is left, chests included: after the end, or as a contributor once the goal is reached.
    void Complete() const;

    const Room& room() const { return room_; }
    /// The team's row of `room_teams`.
    Json Team() const;
    std::vector<Entry> Contributors() const;
    /// Members who may not take part, having played this week's event for another team.
    std::vector<Json> Barred() const;

private:
    TeamRoom(World& world, const Room& room, const Player& player);

    bool IsGoalReached() const;
    /// The player's own row of `entries`, or null.
    Json Own() const;

    World& world_;
    Room room_;
    Player player_;
};

}  // namespace kio::backend
