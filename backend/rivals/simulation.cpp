/*
 * Moves the simulated players forward to the world's current time. SimulateRivals works on the
 * stored rivals, who win levels, answer join requests, and give and ask for lives through the same
 * functions that real players' actions use. PlayRun stands apart: it touches no database and plays
 * out one simulated player's run in an event from a seed.
 */
#include <algorithm>

#include "rivals/dice.h"
#include "rivals/rivals.h"
#include "teams/lives.h"
#include "teams/membership.h"
#include "teams/team.h"
#include "world.h"

namespace kio::backend {
namespace {

constexpr int kLongestSitting = 7;
constexpr Millis kQuickestLevel = 2 * kMinute;
constexpr Millis kSlowestLevel = 6 * kMinute;

/// A rival counts as last seen at their last win, and renews their pass every season.
void AdvanceLevels(World& world) {
    // Wins are counted from the seeding time, not added to the last result, so it does not matter
    // how often this runs. At 4 levels a day, 15 hours give 15 * 4 / 24 = 2 wins, the second of
    // them at hour 12. The last condition leaves rows alone that would not change.
    world.db.Run(R"(
        UPDATE players SET level = reached, saved_level = reached, season = ?2, seen_at = won_at
        FROM (SELECT player_id, first_level + wins AS reached, seeded_at + wins * ?3 / levels_per_day AS won_at
              FROM (SELECT *, MAX(0, ?1 - seeded_at) * levels_per_day / ?3 AS wins FROM rivals))
        WHERE id = player_id AND (level != reached OR season != ?2))",
                 {world.now, SeasonAt(world.now), kDay});
}

void AnswerJoinRequests(World& world) {
    // Grouping leaves one request per player. Someone who asked two such teams would be in the
    // first by the time the second answered, and AcceptJoinRequest would refuse.
    for (const Json& row :
         world.db.Rows(R"(
            SELECT people.*, player_id AS requester_id FROM join_requests
            JOIN people ON people.team_id = join_requests.team_id AND role = ? AND is_rival
            WHERE date <= ? GROUP BY player_id)",
                       {static_cast<int>(Role::Leader), world.now - world.settings.rivals.replyTime})) {
        const Player leader = Player::From(row);
        // Counted anew for each request, since one accepted a moment ago may have taken the last
        // seat.
        const bool hasSeat =
            RequireTeam(world, leader.teamId)["member_count"].integer() < world.settings.teams.capacity;
        (hasSeat ? AcceptJoinRequest : RejectJoinRequest)(world, leader, row["requester_id"].text());
    }
}

/// A real player's request gets one life for each reply time that has passed. A rival's is left to the real
/// players for the length of a cool-down, and then filled.
void DonateLives(World& world) {
    // At least 1, because the setting may be 0 and is a divisor below.
    const Millis replyTime = std::max<Millis>(1, world.settings.rivals.replyTime);
    for (const Json& request : world.db.Rows(R"(
            SELECT player_id, team_id, total, date,
                   (SELECT COUNT(*) FROM donations WHERE requester_id = player_id) AS given
            FROM life_requests JOIN people ON id = player_id WHERE NOT is_rival OR date < ?)",
                                             {world.now - world.settings.teams.lifeRequestCooldown})) {
        // With a reply time of 10 minutes, a request for 5 lives that is 35 minutes old is due 3.
        // If 1 was given, 2 rivals give now.
        const int64_t due = std::min(request["total"].integer(), (world.now - request["date"].integer()) / replyTime);
        // Real team mates may have given more than is due. The limit is then held at 0, as SQLite
        // takes a negative one for no limit.
        for (const Json& donator : world.db.Rows(
                 R"(
                SELECT * FROM people WHERE team_id = ?1 AND is_rival AND id != ?2
                AND id NOT IN (SELECT donator_id FROM donations WHERE requester_id = ?2) ORDER BY random() LIMIT ?3)",
                 {request["team_id"], request["player_id"], std::max<int64_t>(0, due - request["given"].integer())})) {
            DonateLife(world, Player::From(donator), request["player_id"].text());
        }
    }
}

/// In each team with a real player, one rival asks for lives in every cool-down.
void AskForLives(World& world) {
    const Millis expired = world.now - world.settings.teams.lifeRequestCooldown;
    // With MIN, SQLite fills the other columns from the row that holds the minimum, so the rival
    // who asked longest ago is chosen. Null team ids are kept out of the NOT IN list, where one of
    // them would make the condition fail for every team.
    for (const Json& row : world.db.Rows(R"(
            SELECT *, MIN(life_requested_at) FROM people
            WHERE is_rival AND team_id IN (SELECT team_id FROM people WHERE NOT is_rival)
              AND team_id NOT IN (SELECT team_id FROM people
                                  WHERE is_rival AND team_id IS NOT NULL AND life_requested_at >= ?)
            GROUP BY team_id)",
                                         {expired})) {
        RequestLives(world, Player::From(row));
    }
}

}  // namespace

// Lives are given before new ones are asked for, because a new request deletes the rival's old one
// together with its donations.
void SimulateRivals(World& world) {
    AdvanceLevels(world);
    AnswerJoinRequests(world);
    DonateLives(world);
    AskForLives(world);
}

// The limit `until` influences no throw and merely ends the run, so a later one carries the same
// sequence further. The style's levelsPerDay must not be 0.
Run PlayRun(std::string_view seed, const PlayStyle& style, Millis start, Millis until) {
    Dice dice(seed);
    // A sitting has 1 to 7 levels, 4 on average, so 20 levels a day mean a rest of 24 * 4 / 20 =
    // 4.8 hours.
    const Millis meanRest = kDay * (1 + kLongestSitting) / 2 / style.levelsPerDay;
    Run run{.lastWinAt = start};
    // Whoever has just joined is likely to be playing, so the first rest is short.
    for (Millis time = start + dice.Between(0, meanRest / 12);; time += dice.Between(meanRest / 2, meanRest * 3 / 2)) {
        for (int64_t left = dice.Between(1, kLongestSitting); left > 0; --left) {
            time += dice.Between(kQuickestLevel, kSlowestLevel);
            if (time > until) return run;
            run.lost = dice.Chance(style.lossPercent);
            if (run.lost) return run;
            run.lastWinAt = time;
            // Counted before it is compared, so the goal is met on the very win that reaches it.
            if (++run.wins == style.goal) return run;
        }
    }
}

}  // namespace kio::backend
