/*
 * Parses level records from JSON to check their defaults and when a second stage counts, then
 * reads a shipped daily level through its date key.
 */
#include "data/levels/level_data.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "platform/json/json_fields.h"

namespace kio {
namespace {

TEST(LevelDataTest, OneDeckIsEnoughForASecondStage) {
    // The second stage is present but empty, so it doesn't count, and its unique tile count takes
    // the default of 2.
    const auto single = FromJsonText<LevelData>(R"({"stages": [{"blockPoses": [{"x": 1, "y": 2}]}, {}]})");
    EXPECT_FALSE(single.HasStage2());
    EXPECT_EQ(single.stages[1].uniqueTileCount, 2);
    EXPECT_FALSE(LevelData().HasStage2());

    const auto two =
        FromJsonText<LevelData>(R"({"stages": [{}, {"decks": [{"dir": 1, "deckCount": 3, "pos": {"x": 2}}]}]})");
    EXPECT_TRUE(two.HasStage2());
    // The missing y of the position becomes 0.
    EXPECT_THAT(two.stages[1].decks.at(0), testing::FieldsAre(DeckDir::Left, 3, Vec2{2, 0}));
}

TEST(LevelDataTest, DateKeysNameTheDailyFiles) {
    EXPECT_EQ(LevelDailyData::GetMonthKeyFromDate(2024, 3), "2024_03");
    // The key holds month and day without the year, so one daily file serves that date in each
    // year.
    const std::string key = LevelDailyData::GetKeyFromDate(2025, 7, 4);
    EXPECT_EQ(key, "07_04");
    const auto stage = FromJsonText<StageDailyData>(Assets::ReadText("LevelsDaily/level_daily_" + key + ".json"));
    EXPECT_GT(stage.duration, 0);
    EXPECT_FALSE(stage.blockPoses.empty());
}

}  // namespace
}  // namespace kio
