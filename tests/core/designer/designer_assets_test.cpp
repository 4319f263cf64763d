/*
 * Checks the shipped designer files against the records that read them, and two lookups of the
 * records themselves. An asset is loaded by name, written back to JSON and compared with its file
 * by member name.
 */
#include "core/designer/motion_assets.h"
#include "core/designer/reward_assets.h"
#include "core/designer/room_assets.h"
#include "core/designer/sprite_tables.h"
#include "core/designer/startup_assets.h"
#include "core/designer/text_assets.h"
#include "engine/assets/assets.h"
#include "engine/base/type_name.h"
#include "platform/json/json_fields.h"
#include "support/engine_test.h"

namespace kio {
namespace {

using DesignerAssetsTest = EngineTest;

/// Reading logs a missing sprite or clip. A misspelt member would be ignored, so look for those too.
template <class Asset>
void ExpectSound(const std::string& name) {
    const Json read = ToJson(Asset::Get(name));
    const Json file = Json::Parse(Assets::ReadText("designer/" + name + ".json"));
    // Compares the names at the top level, not values or nested members. Such a name goes missing
    // when the record has no field of that name.
    for (const auto& member : file.members()) EXPECT_TRUE(read.Has(member.name)) << name << ": " << member.name;
}

// Takes the type's name as the file's name; arrays that share a type pass their names instead.
template <class... Asset>
void ExpectSound() {
    (ExpectSound<Asset>(TypeName(typeid(Asset))), ...);
}

TEST_F(DesignerAssetsTest, TheShippedOnesFitTheirRecordsAndTheArt) {
    ExpectSound<GeneralRulesSO, CustomTileSprites, ChestRewardSO, ChestRewardMovingToTargetSO, ChestRewardTopPanelSO,
                RoomObjectBgDataSO, RoomObjectItemDataSO, PopupSettings, TweenDataPlayerSlideSO, GoldenTextDynamicSO,
                GoldenTextStaticSO, GoldenTextFieldSO, TextWarpConfigSO>();
    for (const char* name : {"tiles", "golden_tiles", "small_backgrounds", "player_icons", "golden_player_icons"}) {
        ExpectSound<SpriteArraySO>(name);
    }
    ExpectSound<SpriteArrayArraySO>("bonus_tiles");
    // A tile added to one list but not to the other fails here.
    EXPECT_EQ(SpriteArraySO::Get("golden_tiles").data.size(), SpriteArraySO::Get("tiles").data.size());
}

TEST_F(DesignerAssetsTest, FlowersFollowTheMonths) {
    DailyFlowerDataSO flowers;
    EXPECT_THROW(flowers.GetFlowersOfMonth(2024, 10), CheckedError);
    flowers.flowersList.resize(12);
    // October 2024 gives entry 0 and January 2025 entry 3, so counting starts in October and runs
    // across the new year.
    EXPECT_EQ(&flowers.GetFlowersOfMonth(2024, 10), &flowers.flowersList[0]);
    EXPECT_EQ(&flowers.GetFlowersOfMonth(2025, 1), &flowers.flowersList[3]);
}

TEST_F(DesignerAssetsTest, DefaultsNeedOneValueForEachKey) {
    // First a repeated key, then two keys with one value.
    EXPECT_THROW((FirebaseDefaultSO{{"a", "a"}, {"1", "2"}}.GetDictionary()), CheckedError);
    EXPECT_THROW((FirebaseDefaultSO{{"a", "b"}, {"1"}}.GetDictionary()), CheckedError);
}

}  // namespace
}  // namespace kio
