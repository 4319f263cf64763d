/*
 * Builds the catalogue entries that show rewards: icons, flying tiles, floating and full-screen
 * rewards, chests and the daily reward popup. RewardEntries pairs each name with a function that
 * sets up sample data and then calls the reward manager or instantiates a popup or opener. Most of
 * the amounts come from one shared sample list, so a change there shows in several entries.
 * Entries that act inside a running level are marked with kInLevel.
 */
#include "app/catalogue/tables.h"
#include "core/localization/strings.h"
#include "core/time/timer_manager.h"
#include "data/user/user.h"
#include "gameplay/flow/chests/journey_chest_opener.h"
#include "gameplay/flow/chests/level_chest_opener.h"
#include "home/daily_reward/daily_reward_popup.h"
#include "home/rewards/home_buttons/home_button_reward_fx.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "platform/text/enum_names.h"
#include "platform/time/clock.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

using enum RewardType;

RewardManager& Rewards() { return *Services::rewardManager; }

// Copies the first `count` of seven samples. `count` must stay between 0 and 7, as a larger one
// would read past the array; ManyChestRewards already asks for all seven.
std::vector<Reward> SampleRewards(std::size_t count) {
    const Reward all[] = {{coin, 250},  {lotus, 20},  {infLife, 60},      {undo, 1},
                          {tornado, 2}, {shuffle, 3}, {doubleRewards, 30}};
    return {all, all + count};
}

void ShowAllIcons() {
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "RewardIcons", {SortingLayer::Popup, 0});
    kit::Dimmer(canvas);
    int index = 0;
    for (const RewardType type : EnumValues<RewardType>()) {
        // Four icons to a row: index 5 lands in row 1, column 1, at height 620 - 310 = 310.
        const int row = index / 4;
        // Every third type gets the amount 1, so that single and larger amounts both show: indexes
        // 0, 1 and 2 give 15, 30 and 1.
        InstantiateRewardVisual(canvas, Reward{type, index % 3 == 2 ? 1 : 15 * (index + 1)})
            ->object()
            .SetAnchoredPosition(InRow(index % 4, 4, 260, 620 - 310 * static_cast<float>(row)).position);
        ++index;
    }
}

void FlyHomeStartRewards() {
    for (const Reward& reward : SampleRewards(4))
        Rewards().GiveContentAndAddHomeStartReward(reward.reward, reward.value);
    Rewards().GiveContentAndAddHomeStartReward(levelChest, 1);
    Rewards().AddHomeStartRewardTile(20);
    // Comes last, after the rewards and the extra tile have been added.
    Rewards().GiveHomeStartRewards();
}

void FlyIntoButton() {
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "Sample", {SortingLayer::Popup, 0});
    const auto button = kit::RoundButton(canvas, "Event", ButtonLook::Purple, "ui/trophy", Centered().Sized(160, 170));
    Instantiate(BuildHomeButtonRewardFx, canvas, "ui/star")->Init(24, true, button->object().Find("Icon"));
}

void OpenDailyReward(int lastClaimedDay) {
    // A time the timer already holds is kept; the clock fills in when there is none.
    if (!Services::timer->Now()) Services::timer->SetFetchedDate(Clock::UtcNow());
    // Clears the date of the player's own last claim, so that it doesn't mix with the sample day
    // set next. Both writes go to the current user's data.
    User::cur().dailyRewardData.lastClaimDate = {};
    User::cur().dailyRewardData.SetLastClaimedDay(lastClaimedDay);
    Instantiate(BuildDailyRewardPopup, SceneRoot())->OpenAsync();
}

/// Where the win panel would have its chest.
const Object& ChestPlace() {
    return kit::ScreenCanvas(SceneRoot(), "Sample").AddChild("Chest", At(300, 200).Sized(150));
}

void OpenJourneyChest(JourneyChestRewards rewards) {
    Instantiate(BuildJourneyChestOpener, SceneRoot())->Open(rewards, ChestPlace());
}

}  // namespace

std::vector<CatalogueEntry> RewardEntries() {
    constexpr auto kInLevel = CatalogueEntry::Needs::Level;
    return {
        {"RewardIcons", ShowAllIcons},
        {"HomeStartRewards", FlyHomeStartRewards},
        {"HomeButtonRewardFx", FlyIntoButton},
        {"SimpleFloatingReward", [] { Rewards().CreateSimpleFloatingReward(undo, 3, {}, 100, 0); }, kInLevel},
        {"FullScreenRewards", [] { Rewards().CreateFullScreenRewards(SampleRewards(3)); }},
        {"ChestRewards", [] { Rewards().OpenChest(SampleRewards(3), Strings::Get("reward")); }},
        {"ManyChestRewards", [] { Rewards().OpenChest(SampleRewards(7), Strings::Get("reward")); }},
        {"DailyReward", [] { OpenDailyReward(1); }},
        {"DailyRewardLastDay", [] { OpenDailyReward(UserDailyRewardData::kLastDay - 1); }},
        {"LevelChest", [] { Instantiate(BuildLevelChestOpener, SceneRoot())->Open({35, shuffle, 2}, ChestPlace()); },
         kInLevel},
        {"JourneyChest", [] { OpenJourneyChest({1, -1, -1}); }, kInLevel},
        {"JourneyChestWithTiles", [] { OpenJourneyChest({2, 21, 22}); }, kInLevel},
    };
}

}  // namespace kio
