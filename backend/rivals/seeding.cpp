/*
 * Fills a world once with simulated players and with the teams they sit in. SeedRivals first
 * writes the rivals, numbered from 0, then hands out consecutive runs of those numbers to teams
 * until the intended share has a seat. All throws come from one dice object that is passed along,
 * so an added or removed throw shifts whatever is thrown after it.
 */
#include <fmt/core.h>

#include <algorithm>

#include "accounts/player.h"
#include "rivals/dice.h"
#include "rivals/rivals.h"
#include "world.h"

namespace kio::backend {
namespace {

constexpr int kLowestLevel = 21;  // Where teams unlock.
constexpr int kLevelStep = 50;    // The step of a team's required level.
constexpr int kHomeCountryPercent = 30;
constexpr int kInTeamsPercent = 90;

Json PickCountry(World& world, Dice& dice) {
    return dice.Chance(kHomeCountryPercent) ? world.settings.location["country"]
                                            : dice.Pick(world.settings.rivals.countries);
}

// Pads to five digits, so 42 ends in 00042. AddTeam rebuilds the ids from numbers and relies on
// this giving what AddRival stored.
std::string RivalId(int number) { return fmt::format("{}{:05}", kRivalIdPrefix, number); }

void AddRival(World& world, Dice& dice, const std::string& id) {
    const RivalSettings& rivals = world.settings.rivals;
    // The lesser of two throws: most are casual, a few are keen.
    const auto throwPace = [&] { return dice.Between(rivals.slowestLevelsPerDay, rivals.fastestLevelsPerDay); };
    const int64_t levelsPerDay = std::min({throwPace(), throwPace()});
    const int64_t level = kLowestLevel + dice.Between(0, levelsPerDay * 30);
    std::string name = dice.Pick(rivals.names).text();
    if (dice.Chance(70)) name += std::to_string(dice.Between(2, 99));

    // The player's row comes first, because the row in rivals refers to it. Braces evaluate their
    // items from left to right, which fixes the order of the throws.
    world.db.Run(R"(INSERT INTO players (id, nickname, icon, country, level, saved_level, premium_type)
                    VALUES (?1, ?2, ?3, ?4, ?5, ?5, ?6))",
                 {id, name, dice.Between(0, rivals.icons - 1), PickCountry(world, dice), level,
                  dice.Chance(12) ? dice.Between(1, 2) : 0});
    // The starting level and time are the base from which AdvanceLevels works out every later
    // level.
    world.db.Run("INSERT INTO rivals VALUES (?, ?, ?, ?)", {id, levelsPerDay, level, world.now});
}

void AddTeam(World& world, Dice& dice, int number, int firstRival, int size) {
    const RivalSettings& rivals = world.settings.rivals;
    const std::string id = fmt::format("{}team-{:04}", kRivalIdPrefix, number);
    // Two lists whose lengths share no factor give every pairing before one repeats.
    const std::string name = rivals.teamAdjectives[number % rivals.teamAdjectives.size()].text() + ' ' +
                             rivals.teamNouns[number % rivals.teamNouns.size()].text();
    // Teams 4, 9, 14 and so on are closed, and teams 3, 7, 11 and so on require level 50.
    world.db.Run("INSERT INTO teams VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {id, name, dice.Pick(rivals.teamMottos), dice.Between(0, rivals.emblems - 1), number % 5 == 4,
                  number % 4 == 3 ? kLevelStep : 0, PickCountry(world, dice),
                  std::max<Millis>(0, world.now - dice.Between(kDay, 90 * kDay))});

    for (int seat = 0; seat < size; ++seat) {
        const Role role = seat == 0 ? Role::Leader : seat == 1 ? Role::CoLeader : Role::Member;
        world.db.Run("INSERT INTO members VALUES (?, ?, ?, ?)",
                     {RivalId(firstRival + seat), id, static_cast<int>(role), dice.Between(0, 60)});
    }
}

}  // namespace

void SeedRivals(World& world) {
    // A single rival is enough to skip the seeding, so a restart adds none.
    if (world.db.Exists("SELECT 1 FROM rivals LIMIT 1")) return;
    Dice dice("rivals");
    const int count = world.settings.rivals.count;
    for (int number = 0; number < count; ++number) AddRival(world, dice, RivalId(number));

    const int inTeams = count * kInTeamsPercent / 100;
    // Here placed is also the number of the next team's first rival. With 100 rivals 90 get seats;
    // if 86 are placed, the last team has only 4.
    for (int number = 0, placed = 0; placed < inTeams; ++number) {
        const int size =
            std::min({static_cast<int>(dice.Between(6, 26)), world.settings.teams.capacity, inTeams - placed});
        AddTeam(world, dice, number, placed, size);
        placed += size;
    }
}

}  // namespace kio::backend
