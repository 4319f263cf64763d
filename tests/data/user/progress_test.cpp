/*
 * Checks the user's progress in themes, level kinds, chests, daily flowers, streaks, the gold
 * bank, decoration rooms and arcade challenges. The tests set the rules they depend on, change the
 * user and read the derived values back. Those about saves push JSON through Load, which has to
 * repair or drop what it cannot use. The room tests share an order of 3, 1, 2, so that a room's
 * place in the order is not mistaken for its number.
 */
#include "data/levels/level_selection.h"
#include "data/rules/challenge_rules.h"
#include "data/rules/decoration_rules.h"
#include "data/rules/level_rules.h"
#include "data/rules/offer_rules.h"
#include "data/user/user_test.h"
#include "services/analytics/analytics_manager.h"
#include "support/stand_ins.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::Pair;

class UserProgress : public UserTest {
protected:
    // Rows are looked up by room number, hence four of them for rooms 1 to 3. Each room has three
    // items, and item 2 waits for items 0 and 1.
    static void UseThreeRooms() {
        auto& rules = *Rules::decorationRules;
        rules.roomOrder = {3, 1, 2};
        rules.decorationCosts.assign(4, {1, 1, 1});
        rules.decorationDependencies.assign(4, {{}, {}, {0, 1}});
    }
};

TEST_F(UserProgress, ABackgroundAnnouncesItsThemeOnlyWhenThatChanges) {
    const Heard background(user().OnSelectedBgChanged);
    const Heard theme(user().OnThemeChanged);
    for (const int index : {0, 3, 4, 4}) user().SetSelectedBg(index);
    EXPECT_EQ(background.times, 2);
    EXPECT_EQ(theme.times, 1);
}

TEST_F(UserProgress, TheLevelLabelFollowsTheMode) {
    EXPECT_EQ(User::GetLevelString(7), "0007");
    LevelSelection::gameMode = GameMode::Daily;
    LevelSelection::dailyYear = 2024;
    LevelSelection::dailyMonth = 3;
    LevelSelection::dailyDay = 5;
    EXPECT_EQ(user().levelString(), "Daily_2024_03_05");
    LevelSelection::gameMode = GameMode::ChallengeLevel;
    EXPECT_EQ(user().levelString(), "");
}

TEST_F(UserProgress, ALevelsKindSetsItsPayout) {
    *Rules::challengeLevelRules = {.enabled = true, .startLevel = 10};
    using enum LevelType;
    // Level 3 lies below startLevel 10 and stays normal. 113 is normal as well, so a last digit of
    // 3 is not enough to make a challenge.
    const std::tuple<int, LevelType, int> cases[] = {
        {3, Normal, 1},     {13, Challenge, 5},  {15, Hard, 2},    {16, Bonus, 1},      {20, SuperHard, 3},
        {93, Challenge, 5}, {103, Challenge, 5}, {113, Normal, 1}, {123, Challenge, 5},
    };
    for (const auto& [level, kind, factor] : cases) {
        EXPECT_EQ(User::GetLevelType(level), kind) << level;
        EXPECT_EQ(UserRewardMultiplierData::GetMultiplier(false, level), factor) << level;
    }

    user().SetLevel(13);
    // Passing true doubles the factor, from 5 for a challenge to 10.
    EXPECT_EQ(UserRewardMultiplierData::GetMultiplier(true), 10);
    user().challengeLevelData.SetLastLevelPlayedChallenge(13);
    // Level 13 is a challenge only until it has been played as one; after that it counts as
    // normal.
    EXPECT_EQ(User::GetLevelType(), Normal);

    for (const auto& [index, id] : {std::pair(1, 2), {55, 56}, {56, 1}}) {
        EXPECT_EQ(UserChallengeLevelData::GetChallengeLevelId(index), id);
    }
    EXPECT_EQ(UserBonusLevelData::GetBonusBgName(12), "bonus_bg2");
}

TEST_F(UserProgress, ChestsGrowWithTheLevelAndDrawFromTheirTables) {
    auto& chests = user().chestProgress;
    // The levels stand on either side of each step. The journey chest asks for 5 more from levels
    // 6, 16 and 31 on, while the level chest is still at 10 by level 31.
    for (const auto& [level, small, large] :
         {std::tuple(5, 5, 5), {6, 10, 10}, {15, 10, 10}, {16, 10, 15}, {30, 10, 15}, {31, 10, 20}}) {
        user().SetLevel(level);
        EXPECT_EQ(chests.levelChestProgressMax(), small) << level;
        EXPECT_EQ(chests.journeyChestProgressMax(), large) << level;
    }

    const auto parts = [](LevelChestRewards c) { return std::tuple(c.gold, c.rewardType, c.rewardAmount); };
    // Passing the two draws in makes the outcome exact, and the ends of the range, 0 and 1, must
    // find a table row too.
    EXPECT_EQ(parts(chests.LevelChestContentFor(0.45f, 0.95f)), std::tuple(25, RewardType::discard, 1));
    EXPECT_EQ(parts(chests.LevelChestContentFor(0.4500001f, 1)), std::tuple(35, RewardType::discard, 2));
    EXPECT_EQ(parts(chests.LevelChestContentFor(1, 0)), std::tuple(100, RewardType::shuffle, 1));

    // With no chest collected yet, the content is fixed at 200 gold and 30 of infLife. Passing
    // true, or having collected a chest, leads to a random draw, so only its upper bound of 100
    // gold can be checked.
    EXPECT_EQ(parts(chests.GenerateLevelChestContent(false)), std::tuple(200, RewardType::infLife, 30));
    EXPECT_LE(chests.GenerateLevelChestContent(true).gold, 100);
    chests.levelChestCollected = 1;
    EXPECT_LE(chests.GenerateLevelChestContent(false).gold, 100);
}

TEST_F(UserProgress, AMonthsFlowerGrowsWithItsDistinctDays) {
    EXPECT_EQ(user().GetFlowerStatusOfMonth(2024, 2), 0);
    EXPECT_TRUE(user().completedDailyLevelsOfMonths.empty());
    for (int day = 1; day <= 29; ++day) {
        user().AddCompletedDailyLevelToMonth(2024, 2, day);
        // The repeated day must not count. Ten distinct days bring status 2, and status 3 needs
        // the whole month, 29 days in this leap year.
        user().AddCompletedDailyLevelToMonth(2024, 2, day);
        EXPECT_EQ(user().GetFlowerStatusOfMonth(2024, 2), day < 10 ? 1 : day < 29 ? 2 : 3) << day;
    }
}

TEST_F(UserProgress, OnlyANewBestStreakIsReported) {
    Finish(AnalyticsManager::Init());
    auto& path = Load(R"({"pathOfSuccessProgress":{"maxStreak":7}})").pathOfSuccessProgress;
    // Only 8 beats the loaded 7: equalling the record reports nothing, and the final 0 leaves it
    // as it was.
    for (const int streak : {4, 7, 8, 0}) path.SetValue(streak);
    EXPECT_EQ(path.GetMaxStreak(), 8);
    EXPECT_THAT(AnalyticsEvents("max_streak"), ElementsAre(R"({"amount":"0008"})"));
}

TEST_F(UserProgress, TheBankFillsWithTheLevel) {
    *Rules::goldReserveRules = {.increaseAmount = 50, .midAmount = 1000, .maxAmount = 3000};
    const auto& bank = user().goldReserveProgress;
    // Level 20 gives 50 * 19 = 950, and level 21 reaches midAmount, from where the bank can be
    // collected. Level 80 would give 3950 and is held at maxAmount. At INT32_MAX the plain product
    // would not fit in 32 bits.
    for (const auto& [level, amount] : {std::pair(20, 950), {21, 1000}, {80, 3000}, {INT32_MAX, 3000}}) {
        user().SetLevel(level);
        EXPECT_EQ(bank.goldReserveAmount(), amount);
        EXPECT_EQ(bank.goldReserveCollectable(), level > 20);
        EXPECT_EQ(bank.isGoldReserveFull(), level > 21);
    }
}

TEST_F(UserProgress, RoomsFollowTheirOrderAndStopAtTheLast) {
    UseThreeRooms();
    auto& rooms = user().decorationDataV2;
    EXPECT_EQ(rooms.nextRoomId(), 3);
    int number = 0;
    for (const int room : {3, 1, 2}) {
        EXPECT_FALSE(rooms.IsRoomDone());
        EXPECT_EQ(rooms.curRoomId(), room);
        EXPECT_EQ(rooms.curRoomIndex(), ++number);
        rooms.placedItems[0] = 1;
        EXPECT_THAT(rooms.GetPlaceableObjects(), ElementsAre(1));
        // The key alone marks an item as placed, so a value of 0 counts too.
        rooms.placedItems[1] = rooms.placedItems[2] = 0;
        EXPECT_TRUE(rooms.IsRoomDone());

        EXPECT_FALSE(rooms.shareData.IsCurRoomSharedBefore());
        rooms.shareData.CurRoomShared();
        EXPECT_TRUE(rooms.shareData.IsCurRoomSharedBefore());
        // Recording the room as finished is what makes the following one current when the loop
        // comes round. After the last there is none to move to, so room 2 stays current and done.
        rooms.completedRoomPlacedItems[room] = rooms.placedItems;
    }
    EXPECT_EQ(rooms.curRoomId(), 2);
    EXPECT_EQ(rooms.curRoomIndex(), 3);
    EXPECT_EQ(rooms.nextRoomId(), -1);
    EXPECT_TRUE(rooms.IsRoomDone());
}

TEST_F(UserProgress, FinishedRoomsKeepTheOrderTheyWereFinishedIn) {
    UseThreeRooms();
    const auto finished = [] {
        std::vector<int> rooms;
        for (const auto& [room, placed] : user().decorationDataV2.completedRoomPlacedItems) rooms.push_back(room);
        return rooms;
    };
    // Older versions wrote them by identifier. Rooms are finished in the room order, so that stands in for the rest.
    Load(R"({"decorationDataV2":{"completedRoomPlacedItems":{"1":{"0":2},"2":{},"3":{"1":1},"9":{}}}})");
    // Room 9 is not in the room order, so it goes last, and each arrangement stays with its own
    // room.
    EXPECT_THAT(finished(), ElementsAre(3, 1, 2, 9));
    EXPECT_THAT(user().decorationDataV2.completedRoomPlacedItems.at(1), ElementsAre(Pair(0, 2)));
    const auto wild = FromJsonText<UserDecorationDataV2>(
        R"({"completedRoomPlacedItems":{"2":{},"5":"wild","1":{"0":2}}})", JsonMode::Lenient);
    EXPECT_FALSE(wild.completedRoomPlacedItems.contains(5));
    EXPECT_THAT(wild.completedRoomPlacedItems.at(1), ElementsAre(Pair(0, 2)));

    // Against the room order too, as after the order changed.
    user().decorationDataV2.completedRoomPlacedItems = {{2, {}}, {1, {{0, 1}}}};
    user().decorationDataV2.completedRoomPlacedItems.emplace(3, UserDecorationDataV2::Arrangement{});
    EXPECT_THAT(ToJsonText(user().decorationDataV2), testing::HasSubstr(R"({"2":{},"1":{"0":1},"3":{}})"));
    Reload();
    // Saved as 2, 1, 3, the rooms must come back that way and not be put in room order.
    EXPECT_THAT(finished(), ElementsAre(2, 1, 3));
}

TEST_F(UserProgress, ARoomHasTheItemsItsPricesList) {
    UseThreeRooms();
    auto& dependencies = Rules::decorationRules->decorationDependencies[3];
    auto& rooms = Load("{}").decorationDataV2;
    // Three prices make three items, whatever the dependency table holds. With its row missing,
    // item 2 waits for nothing, and a fourth row adds no item.
    for (const auto& rows : {std::vector<std::vector<int>>{{}, {0}}, {{}, {0}, {}, {}}}) {
        dependencies = rows;
        EXPECT_THAT(rooms.GetPlaceableObjects(), ElementsAre(0, 2));
    }
}

TEST_F(UserProgress, ASaveThatNamesNoUsableRoomGetsOne) {
    UseThreeRooms();
    for (const std::string stored : {"null", "-1", "77"}) {
        auto& rooms = Load(R"({"decorationDataV2":{"completedRoomPlacedItems":{"3":{},"1":{},"2":{"0":2}},)"
                           R"("m_curRoomId":)" +
                           stored + "}}")
                          .decorationDataV2;
        // With the whole order finished, the last room becomes current and gets its arrangement
        // back from the finished ones.
        EXPECT_EQ(rooms.curRoomId(), 2) << stored;
        EXPECT_THAT(rooms.placedItems, ElementsAre(Pair(0, 2)));
    }
    auto& rooms = Load(R"({"decorationDataV2":{"m_curRoomId":77,"placedItems":{"9":1}}})").decorationDataV2;
    // With nothing finished, the first room of the order is chosen, and the item stored beside the
    // unknown room does not come along.
    EXPECT_EQ(rooms.curRoomId(), 3);
    EXPECT_TRUE(rooms.placedItems.empty());
}

TEST_F(UserProgress, TheDaysChallengesDifferFromYesterdaysWhereTheyCan) {
    using enum ChallengeType;
    auto& rules = *Rules::challengeRules;
    rules.challenges = {{easy, {GameMode::KioRun, GameMode::KioPairs}}, {hard, {GameMode::KioTreasures}}};
    auto& arcade = user().challengesData;
    const Heard changed(arcade.OnChallengesChanged);

    // Normal is not among the easy modes, so the comparison holds on day 0 too. Two easy modes
    // force a switch on each draw, while hard has a single mode and must repeat it.
    GameMode previous = GameMode::Normal;
    for (int day = 0; day < 20; ++day) {
        arcade.RefreshChallenges();
        EXPECT_NE(arcade.curChallenges->at(easy), previous);
        previous = arcade.curChallenges->at(easy);
        EXPECT_THAT(rules.rewards[easy], testing::Contains(arcade.curRewards->at(easy)));
        EXPECT_THAT(arcade.curRewards->at(hard),
                    ElementsAre(Reward{RewardType::coin, 15}, Reward{RewardType::undo, 1}));
    }
    EXPECT_EQ(arcade.endTime, DateTime(2026, 3, 12));
    EXPECT_EQ(changed.times, 20);

    arcade.AddTickets(INT32_MAX);
    EXPECT_EQ(arcade.Tickets(), rules.maxTickets);
}

TEST_F(UserProgress, ASavedDrawIsKeptOnlyWithAnArcadeModeAndRewardsForEveryCard) {
    const std::string rewards = R"({"reward":0,"value":5})";
    const auto draw = [&](const std::string& modes, const std::string& sets) {
        return Load(R"({"challengesData":{"curChallenges":)" + modes + R"(,"curRewards":)" + sets + "}}")
            .challengesData.curChallenges.has_value();
    };
    const std::string everySet =
        R"({"easy":[)" + rewards + R"(],"normal":[)" + rewards + R"(],"hard":[)" + rewards + "]}";
    EXPECT_TRUE(draw(R"({"easy":3,"normal":8,"hard":14})", everySet));
    EXPECT_FALSE(draw(R"({"easy":3,"normal":8})", everySet));
    EXPECT_FALSE(draw(R"({"easy":3,"normal":8,"hard":0})", everySet));
    EXPECT_FALSE(draw(R"({"easy":3,"normal":8,"hard":14})", R"({"easy":[)" + rewards + R"(],"normal":[]})"));
    EXPECT_FALSE(draw(R"({"easy":3,"normal":8,"hard":14})", "null"));
    const std::string unknownKind = R"({"reward":77,"value":5})";
    // Kind 77 is unknown and the only reward listed for hard, so that card would have nothing to
    // give.
    EXPECT_FALSE(draw(R"({"easy":3,"normal":8,"hard":14})",
                      R"({"easy":[)" + rewards + R"(],"normal":[)" + rewards + R"(],"hard":[)" + unknownKind + "]}"));
}

TEST_F(UserProgress, ADrawEndsAtMidnightOrWhenItEndsBeyondTheNextOne) {
    auto& arcade = user().challengesData;
    EXPECT_TRUE(arcade.IsExpired(kNow));
    arcade.RefreshChallenges();
    const DateTime midnight(2026, 3, 12);
    // A draw holds from one day before its end up to the end itself, both included. An earlier
    // time means the clock went back, and without that bound the draw would last longer than a
    // day.
    for (const auto& [now, expired] : {std::pair(kNow, false),
                                       {midnight, false},
                                       {midnight.AddSeconds(1), true},
                                       {kNow.AddDays(-1), true},
                                       {midnight.AddDays(-1), false},
                                       {midnight.AddDays(-1).AddSeconds(-1), true}}) {
        EXPECT_EQ(arcade.IsExpired(now), expired) << now.ToIso();
    }
}

}  // namespace
}  // namespace kio
