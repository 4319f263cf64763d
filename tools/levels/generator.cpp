#include "levels/generator.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "levels/parallel.h"
#include "levels/tuner.h"

namespace kio::levels {
namespace {

// Past the last designed level the journey replays from `kReplayFrom`, as the game does past the end of the order.
// Both loops are whole bars of the rhythm, so it never skips a beat.
constexpr int kDesignedLevels = 720;
constexpr int kOrderLength = 1801;
constexpr int kReplayFrom = 161;
constexpr int kOpeningLevels = 10;
constexpr int kChallengeLevels = 56;

constexpr int kStartingFaces = 14;
/// A level that is often lost with fewer faces is lost to blind luck in its last piles, which feels unfair.
constexpr int kMinFaces = 9;
constexpr int kBonusSeconds = 60;

enum class Kind { Normal, Hard, SuperHard, Bonus };

/// A bar of twenty: every fifth level is hard and the last super-hard, and a bonus follows two of the hard ones.
Kind KindOf(int number) {
    if (number <= kOpeningLevels) return Kind::Normal;
    if (number % 20 == 0) return Kind::SuperHard;
    if (number % 5 == 0) return Kind::Hard;
    return number % 10 == 6 ? Kind::Bonus : Kind::Normal;
}

std::string IdOf(int number) {
    constexpr const char* kPrefixes[] = {"normal", "hard", "superhard", "bonus"};
    return fmt::format("{}_{:03}", kPrefixes[static_cast<int>(KindOf(number))], number);
}

/// Journey chests unlock two faces each after levels 5, 30 and 50. Later ones bring more than a board can use.
int FacesAllowedAt(int number) { return kStartingFaces + 2 * ((number > 5) + (number > 30) + (number > 50)); }

Recipe JourneyRecipe(int number) {
    Recipe recipe{.family = number - 2, .minFaces = kMinFaces, .maxFaces = FacesAllowedAt(number)};
    if (number <= kOpeningLevels) {
        recipe.size = {30 + 3 * number, 42 + 3 * number, number >= 7 ? 100 : 0};
        recipe.maxFaces = 3 + number;
        recipe.minFaces = recipe.maxFaces / 2 + 2;
        recipe.winRate = number <= 4 ? 99 : 96 - 0.5 * number;
        return recipe;
    }
    // The figures shift against the rhythm, so that each is met in every kind of level.
    recipe.family += number / 50;
    const int growth = std::min(number, 180) / 6;
    switch (KindOf(number)) {
        case Kind::Normal:
            recipe.size = {57 + growth / 2, 78 + growth, 55};
            // Easiest just after a hard level, and a little tighter as the journey goes on.
            recipe.winRate = 81 - 1.5 * (number % 5) - growth / 8.0;
            break;
        case Kind::Hard:
            recipe.size = {78 + growth / 2, 105 + growth, 70};
            recipe.winRate = 48 - growth / 7.0;
            break;
        case Kind::SuperHard:
            recipe.size = {96 + growth / 2, 126 + growth, 85};
            recipe.winRate = 28 - growth / 7.0;
            break;
        case Kind::Bonus:
            recipe.size = {66, 90, 30};
            recipe.minFaces = 5;
            recipe.maxFaces = 6;
            recipe.winRate = 98;
            recipe.hasWarmUp = false;
            break;
    }
    return recipe;
}

// A daily or challenge level can meet a player at any point of the journey, so it asks for the starting faces only.
Recipe DailyRecipe(int day) {
    return {.family = 7 * day,
            .size = {84, 126, 70},
            .minFaces = kMinFaces,
            .maxFaces = kStartingFaces - 1,  // the three-stage arcade mode adds one
            .winRate = 70.0 + day % 7,
            .hasWarmUp = false};
}

Recipe ChallengeRecipe(int number) {
    return {.family = 3 * number,
            .size = {96, 141, 85},
            .minFaces = kMinFaces,
            .maxFaces = kStartingFaces,
            .winRate = 45,
            .isTimed = false};
}

/// Three faces, so it cannot be lost. The tutorial points at tiles 0, 1 and 11: the row on top.
Level FirstLevel() {
    Stage stage{.faceCount = 3, .customFaces = {0, 0, 1, 2, 0, 2, 0, 1, 0, 1, 2, 0, 2, 1, 2, 2, 1, 1}};
    stage.layout.singles = {{-2, 4}, {0, 4},  {-2, 1}, {0, 1},  {2, 1}, {-2, -1}, {0, -1}, {2, -1}, {-2, -3},
                            {0, -3}, {2, -3}, {2, 4},  {-1, 0}, {1, 0}, {-1, -2}, {1, -2}, {0, 0},  {0, -2}};
    Level level{{stage}};
    level.seconds = SecondsFor(level);
    return level;
}

/// The arcade modes add twists of their own, so they get the gentler levels, with few enough faces for any player.
bool SuitsArcade(int number, const Level& level) {
    return number > kOpeningLevels && KindOf(number) == Kind::Normal && number % 5 <= 2 &&
           level.stages.back().faceCount < kStartingFaces;
}

struct Job {
    Recipe recipe;
    Level* level;
    Dice dice;

    void Run() { *level = TuneLevel(recipe, dice); }
};

std::vector<Job> PlanJobs(Content& content, uint64_t seed) {
    std::vector<Job> jobs;
    Dice seeds(seed);
    const auto plan = [&](const Recipe& recipe, Level& level) { jobs.push_back({recipe, &level, Dice(seeds.Next())}); };

    for (int number = 2; number <= kDesignedLevels; ++number) {
        plan(JourneyRecipe(number), content.journey[IdOf(number)]);
    }
    constexpr int kMonthLengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1, dayOfYear = 0; month <= 12; ++month) {
        for (int day = 1; day <= kMonthLengths[month - 1]; ++day) {
            plan(DailyRecipe(dayOfYear++), content.daily[fmt::format("{:02}_{:02}", month, day)]);
        }
    }
    for (int number = 1; number <= kChallengeLevels; ++number) {
        plan(ChallengeRecipe(number), content.challenges[std::to_string(number)]);
    }
    return jobs;
}

/// Runs the jobs, and again those whose main layout an earlier one has taken.
void RunUntilDistinct(std::vector<Job> jobs) {
    std::set<Layout> taken;
    while (!jobs.empty()) {
        ForEachInParallel(jobs.size(), [&](size_t index) { jobs[index].Run(); });
        std::vector<Job> repeats;
        for (Job& job : jobs) {
            if (taken.insert(job.level->stages.back().layout).second) continue;
            if (job.dice.Chance(25)) job.recipe.family += 17;  // its figure may have no new layout left
            repeats.push_back(job);
        }
        jobs = std::move(repeats);
    }
}

}  // namespace

Content GenerateContent(uint64_t seed) {
    Content content;
    content.journey[IdOf(1)] = FirstLevel();
    RunUntilDistinct(PlanJobs(content, seed));

    content.order = {IdOf(1)};
    for (int number = 1; number <= kDesignedLevels; ++number) {
        const std::string& id = content.order.emplace_back(IdOf(number));
        Level& level = content.journey.at(id);
        if (KindOf(number) == Kind::Bonus) level.seconds = kBonusSeconds;
        if (SuitsArcade(number, level)) content.arcade.push_back(id);
    }
    for (int replayed = kReplayFrom; content.order.size() < kOrderLength; ++replayed) {
        content.order.push_back(content.order[replayed]);
    }
    return content;
}

}  // namespace kio::levels
