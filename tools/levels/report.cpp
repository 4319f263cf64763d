/*
 * Sorts the content's levels into groups by name prefix, has the bot play them and builds one
 * Markdown row per group. WinRateTable drives it: GroupLevels yields pointers into the content,
 * and MeasureGroup turns each group into sorted win rates. The content must therefore outlive the
 * groups.
 */
#include "levels/report.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

#include "levels/parallel.h"
#include "levels/simulation.h"

namespace kio::levels {
namespace {

/// The lowest and highest value among the main stages.
std::string Span(const Group& group, int (*value)(const Stage&)) {
    std::set<int> values;
    for (const Level* level : group.levels) values.insert(value(level->stages.back()));
    return fmt::format("{}-{}", *values.begin(), *values.rbegin());
}

}  // namespace

std::vector<Group> GroupLevels(const Content& content) {
    std::vector<Group> groups{{"opening"}, {"normal"}, {"hard"},  {"superhard"},
                              {"bonus"},   {"arcade"}, {"daily"}, {"challenge"}};
    const auto add = [&](std::string_view name, const Level& level) {
        const auto group = std::ranges::find_if(groups, [&](const Group& g) { return name.starts_with(g.name); });
        if (group == groups.end()) throw std::runtime_error(fmt::format("{} is of no known kind", name));
        // Compares addresses, so a level that recurs in the order counts once in its group, though
        // another group may hold it too.
        if (std::ranges::count(group->levels, &level) == 0) group->levels.push_back(&level);
    };
    // Starts at 1, so order[0] is never read and the index doubles as the level number.
    for (size_t number = 1; number < content.order.size(); ++number) {
        const std::string& id = content.order[number];
        add(number <= 10 ? "opening" : id, content.journey.at(id));
    }
    for (const std::string& id : content.arcade) add("arcade", content.journey.at(id));
    for (const auto& [day, level] : content.daily) add("daily", level);
    for (const auto& [number, level] : content.challenges) add("challenge", level);
    // WinRateTable relies on this: Span and rates.front() need at least one level.
    std::erase_if(groups, [](const Group& group) { return group.levels.empty(); });
    return groups;
}

std::vector<double> MeasureGroup(const Group& group, int games) {
    std::vector<double> rates(group.levels.size());
    ForEachInParallel(rates.size(), [&](size_t index) {
        // Each call has its own dice, built from the index, and writes only its own slot, so
        // neither is shared between parallel calls.
        Dice dice(index);
        rates[index] = MeasureWinRate(*group.levels[index], games, dice);
    });
    // From here on a rate no longer lines up with the level at its index.
    std::ranges::sort(rates);
    return rates;
}

std::string WinRateTable(const Content& content, int games) {
    std::string table = "| Group | Levels | Tiles | Faces | Mean wins | Lowest | Highest |\n|-|-|-|-|-|-|-|\n";
    for (const Group& group : GroupLevels(content)) {
        const std::vector<double> rates = MeasureGroup(group, games);
        table += fmt::format("| {} | {} | {} | {} | {:.0f}% | {:.0f}% | {:.0f}% |\n", group.name, rates.size(),
                             Span(group, [](const Stage& stage) { return stage.layout.tileCount(); }),
                             Span(group, [](const Stage& stage) { return stage.faceCount; }),
                             std::reduce(rates.begin(), rates.end()) / rates.size(), rates.front(), rates.back());
    }
    return table;
}

}  // namespace kio::levels
