/*
 * Reads the real level assets and checks them against limits on time, faces, board size and
 * difficulty. The structural tests look at the stages directly, while the last one has the bot
 * play them and compares its win rates with a band for each kind of level. The fixture loads the
 * content anew for each test, and failures inside the loops are traced to a level by its key or
 * id.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <set>

#include "levels/layout_builder.h"
#include "levels/report.h"

namespace kio::levels {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kStartingFaces = 14;
constexpr int kFacesLostToRetries = 2;

class ShippedLevels : public testing::Test {
protected:
    // Visits the stages of the journey, daily and challenge shelves, and tells the check whether a
    // stage comes after the first of its level. The loop variable must stay a reference, because
    // that flag comes from comparing addresses within the vector.
    void ForEachStage(const auto& check) const {
        for (const auto* shelf : {&content.journey, &content.daily, &content.challenges}) {
            for (const auto& [key, level] : *shelf) {
                for (const Stage& stage : level.stages) {
                    SCOPED_TRACE(key);
                    check(stage, &stage != &level.stages.front());
                }
            }
        }
    }

    const Content content = ReadContent(KIO_LEVEL_ASSETS);
};

/// The faces unlocked on reaching a level, as far as the fourth journey chest.
int UnlockedFaces(size_t number) { return number <= 5 ? kStartingFaces : number <= 30 ? 16 : number <= 50 ? 18 : 20; }

TEST_F(ShippedLevels, JourneyIsLongVariedAndKeepsItsRhythm) {
    // Numbering starts at 1 and entry 0 is skipped, so 1801 entries mean at least 1800 levels.
    ASSERT_GE(content.order.size(), 1801u);
    std::set<Layout> layouts;
    for (size_t number = 1; number < content.order.size(); ++number) {
        const std::string& id = content.order[number];
        SCOPED_TRACE(id);
        const Level& level = content.journey.at(id);
        layouts.insert(level.stages.back().layout);
        EXPECT_GE(level.seconds, 60);
        EXPECT_LE(level.stages.front().faceCount, 8);
        EXPECT_LE(level.stages.back().faceCount, UnlockedFaces(number));
        if (id.starts_with("bonus")) EXPECT_EQ(level.stages.size(), 1u);
        // From level 31 on, the start of the id repeats with a period of 20: level 31 is compared
        // with level 11.
        if (number > 30) EXPECT_EQ(id.substr(0, 4), content.order[number - 20].substr(0, 4));
    }
    EXPECT_GE(layouts.size(), 600u);
}

TEST_F(ShippedLevels, EveryDayAndChallengeHasALevelForAnyPlayer) {
    using namespace std::chrono;
    // 2024 is a leap year, so the walk also asks for the key 02_29.
    for (sys_days day = 2024y / 1 / 1; day < sys_days(2025y / 1 / 1); day += days(1)) {
        const year_month_day date = day;
        const Level& level = content.daily.at(fmt::format("{:02}_{:02}", unsigned(date.month()), unsigned(date.day())));
        EXPECT_GE(level.seconds, 2 * level.stages[0].layout.tileCount());
        EXPECT_LE(level.stages[0].faceCount, kStartingFaces);
    }
    for (int number = 1; number <= 56; ++number) {
        const Level& level = content.challenges.at(std::to_string(number));
        EXPECT_LE(level.stages.front().faceCount, 8);
        EXPECT_LE(level.stages.back().faceCount, kStartingFaces);
    }
}

TEST_F(ShippedLevels, StagesAreSymmetricAndFitTheBoard) {
    ForEachStage([](const Stage& stage, bool) {
        // The height comes first in each pair, so after sorting the front and back spots also give
        // the vertical extent. Comparing sorted lists rather than sets makes stacked tiles count:
        // two at (y, x) need two at (y, -x).
        std::vector<std::pair<float, float>> spots, mirrored;
        for (const bot::Tile& tile : stage.layout.Tiles()) {
            spots.emplace_back(tile.y, tile.x);
            mirrored.emplace_back(tile.y, -tile.x);
            ASSERT_LE(std::abs(tile.x), kMaxX);
        }
        std::ranges::sort(spots);
        std::ranges::sort(mirrored);
        EXPECT_EQ(spots, mirrored);
        EXPECT_LE(spots.back().first - spots.front().first, kMaxHeight);
    });
}

TEST_F(ShippedLevels, StagesAreWholeTriplesAndKeepTwoFacesAfterTheTornado) {
    ForEachStage([](const Stage& stage, bool isSecond) {
        EXPECT_EQ(stage.layout.tileCount() % 3, 0);
        // Triples go round the faces, and the tornado wipes out only faces that got a single one.
        const int triples = stage.layout.tileCount() / 3;
        for (int lost = 0; lost <= (isSecond ? kFacesLostToRetries : 0); ++lost) {
            const int dealt = std::min(triples, stage.faceCount - lost);
            // With 10 triples and 8 faces, two faces get a second triple and 2 * 8 - 10 = 6 keep a
            // single one, of which at most 2, or 3 in a later stage, are wiped out. With two
            // rounds or more the difference is zero or negative, and the clamp makes it 0.
            const int wipedOut = std::clamp(2 * dealt - triples, 0, isSecond ? 3 : 2);
            EXPECT_GE(dealt - wipedOut, 2);
        }
    });
}

TEST_F(ShippedLevels, ArcadeLevelsSurviveEveryModesChanges) {
    ASSERT_FALSE(content.arcade.empty());
    for (const std::string& id : content.arcade) {
        SCOPED_TRACE(id);
        const Level& level = content.journey.at(id);
        ASSERT_EQ(level.stages.size(), 2u);
        // Trimming to sets of 2, 4 or 5 takes up to four single tiles; quadruplets drop two faces, another adds one.
        for (const Stage& stage : level.stages) EXPECT_GE(stage.layout.singles.size(), 4u + 5u);
        // Four faces still leave two after quadruplets drop two, and 13 leave room for the added
        // one within the starting 14.
        EXPECT_THAT(level.stages[1].faceCount, AllOf(Ge(4), Le(kStartingFaces - 1)));
    }
}

TEST_F(ShippedLevels, FirstLevelOffersTheTutorialsMatch) {
    const Stage& stage = content.journey.at(content.order[1]).stages[0];
    bot::Field field(stage.layout.Tiles());
    ASSERT_EQ(std::ssize(stage.customFaces), field.size());
    for (int face : stage.customFaces) EXPECT_EQ(std::ranges::count(stage.customFaces, face) % 3, 0);
    // These three tiles are free before any tap and share a face, so they form a match at once.
    for (int tile : {0, 1, 11}) {
        EXPECT_TRUE(field.IsTappable(tile));
        EXPECT_EQ(stage.customFaces[tile], stage.customFaces[0]);
    }
}

TEST_F(ShippedLevels, TheBotWinsEachKindAsOftenAsIntended) {
    const std::map<std::string, std::pair<double, double>> bands{
        {"opening", {92, 99}}, {"normal", {60, 85}}, {"hard", {35, 55}},  {"superhard", {15, 35}},
        {"bonus", {90, 100}},  {"arcade", {70, 85}}, {"daily", {60, 85}}, {"challenge", {35, 55}},
    };
    const std::vector<Group> groups = GroupLevels(content);
    // Together with the at() lookup below, this catches a kind of level that has no band.
    ASSERT_EQ(groups.size(), bands.size());
    for (const Group& group : groups) {
        // The runs are shared out among the levels of a group: 300 levels get 2000 / 300 + 1 = 7
        // each. The added one keeps a group of more than 2000 levels from getting none.
        const std::vector<double> rates = MeasureGroup(group, 2000 / static_cast<int>(group.levels.size()) + 1);
        const auto [low, high] = bands.at(group.name);
        EXPECT_THAT(std::reduce(rates.begin(), rates.end()) / rates.size(), AllOf(Ge(low), Le(high))) << group.name;
    }
}

}  // namespace
}  // namespace kio::levels
