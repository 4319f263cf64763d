/*
 * Searches at random for a level that the bot wins about as often as a recipe asks. TuneLevel
 * builds a layout, FitFaceCount bisects its face count, and Judge plays each candidate to steer
 * the bisection. A layout that fits no count is dropped for a new one. Everything draws from the
 * one Dice passed in, so changing the order of calls changes the levels that come out.
 */
#include "levels/tuner.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "levels/simulation.h"

namespace kio::levels {
namespace {

constexpr int kAttempts = 600;
constexpr int kAttemptsPerFamily = 12;

constexpr int kBatchGames = 20;
constexpr int kTrialGames = 400;
constexpr double kTolerance = 3.5;
constexpr int kWarmUpGames = 40;

/// A stage that the bot practically never loses, so that the main stage alone sets the difficulty.
Stage WarmUp(const Recipe& recipe, Dice& dice) {
    const bool gentle = recipe.size.maxTiles < 78;
    const LayoutSize size = gentle ? LayoutSize{21, 27} : LayoutSize{24, 36};
    for (;;) {
        const auto layout = BuildLayout(SmallFigure(dice), size, dice);
        if (!layout) continue;
        const Stage stage{*layout, gentle ? 4 : dice.Between(4, 5)};
        // A single loss in the 40 games discards the stage and draws a new layout.
        if (MeasureWinRate({{stage}}, kWarmUpGames, dice) == 100) return stage;
    }
}

enum class Verdict { TooHard, Right, TooEasy };

/// Plays in batches, and stops as soon as the stage is plainly off the wanted rate.
Verdict Judge(const Stage& stage, double wanted, Dice& dice) {
    const Level level{{stage}};
    const double deviation = std::sqrt(wanted * (100 - wanted));
    double sum = 0;
    for (int games = kBatchGames; games <= kTrialGames; games += kBatchGames) {
        sum += MeasureWinRate(level, kBatchGames, dice) * kBatchGames;
        const double excess = sum / games - wanted;
        // The margin narrows as games add up. For a wanted rate of 50, luck is about 8.7 after 20
        // games, so only a rate more than 16.5 points off ends the trial; at 400 games luck is 0
        // and the bare tolerance remains.
        const double luck = deviation * (1 / std::sqrt(games) - 1 / std::sqrt(kTrialGames));
        if (std::abs(excess) > kTolerance + 1.5 * luck) return excess > 0 ? Verdict::TooEasy : Verdict::TooHard;
    }
    return Verdict::Right;
}

/// Bisects for the face count that gives the wanted rate: more faces make a stage harder.
std::optional<Stage> FitFaceCount(const Layout& layout, const Recipe& recipe, Dice& dice) {
    int low = recipe.minFaces;
    // With 60 tiles the cap is 12 faces, so 20 triples give 8 of them a second one. If the cap
    // falls below minFaces, the loop never runs and the layout is rejected unplayed.
    int high = std::min(recipe.maxFaces, layout.tileCount() / 5);  // most faces get a second triple
    while (low <= high) {
        const Stage stage{layout, (low + high + 1) / 2};
        switch (Judge(stage, recipe.winRate, dice)) {
            case Verdict::Right: return stage;
            case Verdict::TooEasy: low = stage.faceCount + 1; break;
            case Verdict::TooHard: high = stage.faceCount - 1; break;
        }
    }
    return std::nullopt;
}

}  // namespace

Level TuneLevel(const Recipe& recipe, Dice& dice) {
    int family = recipe.family;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        // The recipe's own family gets attempts 1 to 11; a new one is drawn at 12, 24 and so on.
        if (attempt % kAttemptsPerFamily == 0) family = dice.Between(0, 999);
        const auto layout = BuildLayout(LargeFigure(family, dice), recipe.size, dice);
        const auto stage = layout ? FitFaceCount(*layout, recipe, dice) : std::nullopt;
        if (!stage) continue;

        Level level;
        if (recipe.hasWarmUp) level.stages.push_back(WarmUp(recipe, dice));
        level.stages.push_back(*stage);
        // Must follow both pushes, since the countdown sums the tiles of every stage.
        if (recipe.isTimed) level.seconds = SecondsFor(level);
        return level;
    }
    throw std::runtime_error(fmt::format("No level of {} to {} tiles and {} to {} faces is won {}% of the time",
                                         recipe.size.minTiles, recipe.size.maxTiles, recipe.minFaces, recipe.maxFaces,
                                         recipe.winRate));
}

int SecondsFor(const Level& level) {
    constexpr int kGrace = 60, kPerTile = 2, kStep = 30;
    int seconds = kGrace;
    for (const Stage& stage : level.stages) seconds += kPerTile * stage.layout.tileCount();
    // Rounds up to a multiple of 30: stages of 24 and 60 tiles need 228 seconds and get 240.
    return (seconds + kStep - 1) / kStep * kStep;
}

}  // namespace kio::levels
