/*
 * Builds the game's rule records from shipped defaults and served remote values, and checks both
 * the parsing and the behaviour that depends on them. A typical test calls Serve with raw JSON,
 * then BuildRules, and reads the global rule objects; a value that can't be used is logged under
 * its key and replaced by the shipped one. Two tests also guard the shipped data itself, its
 * completeness and the pace of its economy, so editing the defaults can fail them. Rules about the
 * player also need the current user's state, which the tests set directly.
 */
#include <set>

#include "cloud/events/score_events.h"
#include "cloud/events/team_events.h"
#include "cloud/events/waters_path.h"
#include "core/localization/strings.h"
#include "data/rules/ad_rules.h"
#include "data/rules/challenge_rules.h"
#include "data/rules/collection_rules.h"
#include "data/rules/decoration_rules.h"
#include "data/rules/economy_rules.h"
#include "data/rules/general_rules.h"
#include "data/rules/kio_pass_rules.h"
#include "data/rules/level_rules.h"
#include "data/rules/offer_rules.h"
#include "data/rules/retention_rules.h"
#include "data/rules/rule_reader.h"
#include "data/rules/shop_rules.h"
#include "data/rules/streak_rules.h"
#include "data/user/user.h"
#include "support/remote_config_test.h"

namespace kio::Rules {
namespace {

using namespace testing;
using RulesTest = RemoteConfigTest;

// Reads the default as raw JSON, before any rule parsing. The lookup throws when the key has no
// default.
Json Shipped(const std::string& key) { return Json::Parse(sources().firebaseDefaults.at(key)); }

// Changes a single member of an otherwise valid record, so a rejection can only come from that
// member.
JsonMember ShippedWith(const std::string& key, std::string_view member, std::string_view json) {
    return {key, Shipped(key).Set(member, Json::Parse(json))};
}

TEST_F(RulesTest, TheShippedDefaultsAreAllUsable) {
    EXPECT_EQ(gameEconomy->MaxLifes(), 5) << "before the rules are built";
    int raised = 0;
    // Adds 1 only if the flag is already set when the event is raised, so a total of 1 proves both
    // the order and a single call.
    OnInitialized.Add(kForever, [&] { raised += isInitialized; });
    BuildRules();
    EXPECT_EQ(raised, 1);
    EXPECT_THAT(TeamFestivals::rules.chestRewards, SizeIs(3));

    std::set<std::string> tokens;
    // The set merges equal tokens, so its size of 30 also shows that no two events share one.
    for (const auto& row : general.adjustLevelReachEvents()) tokens.insert(row.eventKey);
    EXPECT_THAT(tokens, AllOf(SizeIs(30), Each(MatchesRegex("[a-z0-9]{6}"))));
}

TEST_F(RulesTest, EveryKeyHasAShippedDefaultOfItsKind) {
    using namespace RemoteConfigManager;
    const auto& defaults = sources().firebaseDefaults;
    const auto shipped = [&](std::string_view key) {
        const auto found = defaults.find(std::string(key));
        // Gives an empty optional for a missing key, so the loops below can name the key in their
        // failure message.
        return found == defaults.end() ? std::optional<std::string>() : found->second;
    };
    // Rules whose values are JSON text. A new key of this kind has to be added by hand to be
    // covered; score events are appended from their own list.
    std::vector<TextKey> texts = {bunny_race_rules,
                                  gold_reserve_rules,
                                  path_of_success_rules,
                                  rate_screen_show,
                                  tile_reduction_on_lose,
                                  tournament_rules,
                                  star_event_rules,
                                  shop_remove_ads_popup_rules,
                                  shop_starter_pack_offer_rules,
                                  shop_kio_offer_rules,
                                  game_economy,
                                  level_chest_rules,
                                  shop_rules,
                                  decoration_completion_rewards,
                                  welcome_back_gift,
                                  endless_gift_rules,
                                  local_notification_rules,
                                  mid_game_interstitial_feature_rules,
                                  endless_sale_rules,
                                  kio_pass_rules,
                                  prebooster_rules,
                                  update_reward_rules,
                                  challenge_rules,
                                  waters_path_rules,
                                  daily_reward_rules,
                                  prebooster_rules_v2,
                                  pearl_tile_rules,
                                  golden_tile_rules_v2,
                                  badge_run_rules,
                                  forward_to_challenges_tab,
                                  first_attempt_rules,
                                  challenge_level_rules,
                                  interstitial_gold_reward_rules,
                                  weekly_contest_rules,
                                  team_festival_rules,
                                  dojo_cup_rules,
                                  interstitial_first_install_cap_values,
                                  interstitial_normal_cap_values,
                                  interstitial_on_level_end_cap_values,
                                  rewarded_rules,
                                  banner_cap_values,
                                  level_durations,
                                  level_duration_rules,
                                  interstitial_watched_event_networks,
                                  rc_adj_lvl_comp_networks,
                                  shop_rewarded_coin_offer_rules,
                                  golden_tile_rules,
                                  prebooster_adcloud_rules,
                                  decoration_room_order,
                                  decoration_costs};
    // A score event's client declares its own key.
    for (const auto& event : ScoreEvents::All()) texts.push_back(event.rulesKey);
    for (const TextKey key : texts) {
        const auto value = shipped(key.name);
        // Must stop the test here, because the next line dereferences the value.
        ASSERT_TRUE(value) << key.name;
        EXPECT_TRUE(Json::TryParse(*value).has_value()) << key.name;
    }
    for (const Key<bool> key : {continue_button_always_show, show_offer_on_game_lose_always, is_adjust_network_set,
                                force_internet_connection, return_home_after_every_level}) {
        // The text must be exactly one of these two words, not merely something that could be read
        // as a boolean.
        EXPECT_THAT(shipped(key.name), Optional(AnyOf("true", "false"))) << key.name;
    }
    EXPECT_THAT(shipped(decoration_animation_speed.name), Optional(MatchesRegex("[0-9.]+")));
}

TEST_F(RulesTest, TheRoomsLastThroughEveryLevelAtAPaceThatSettlesButNeverStalls) {
    const double perWin = gameEconomy->winRewardLotus;
    const auto& order = decorationRules->roomOrder;
    // Every figure below is a cost divided by this reward, so it must not be zero.
    ASSERT_GT(perWin, 0);
    ASSERT_THAT(order, SizeIs(decorationRules->supportedRooms.size()));
    // The win panel first leads home after level 2, where the first decoration opens.
    EXPECT_LE(decorationRules->decorationCosts.at(order.front()).front(), 2 * perWin);

    // Entry 0 of the order is no level, so 1801 entries make 1800 levels.
    const double levels = static_cast<double>(LevelOrder().size() - 1);
    double doneBy = 0, pace = 0;
    for (const int room : order) {
        SCOPED_TRACE(room);
        const auto& costs = decorationRules->decorationCosts.at(room);
        EXPECT_THAT(decorationRules->decorationDependencies.at(room), SizeIs(costs.size()));
        double wins = 0;
        for (const double cost : costs) {
            // Costs are measured in wins, so changing the reward for a win shifts all these bounds
            // as well.
            EXPECT_THAT(cost / perWin, AllOf(Ge(2), Le(5))) << "wins for one object";
            wins += cost / perWin;
        }
        EXPECT_THAT(wins, AllOf(Ge(20), Le(80))) << "levels for the room";
        const double roomPace = wins / static_cast<double>(costs.size());
        // A room may ask at most one more win per object than the room before it. It may ask
        // fewer, and the first room has nothing to be compared with.
        if (pace > 0) EXPECT_LE(roomPace, pace + 1) << "wins an object, after " << pace << " in the room before";
        pace = roomPace;
        doneBy += wins;
    }
    // With 1800 levels the last room must be finished between level 1710 and level 1800:
    // decorations neither run out early nor outlast the levels.
    EXPECT_THAT(doneBy, AllOf(Ge(levels * .95), Le(levels))) << "the level by which the last room is done";
}

TEST_F(RulesTest, AnUnusableValueIsLoggedAndItsShippedDefaultUsed) {
    // In the order in which the rules are built and handed on.
    const std::vector<JsonMember> unusable = {
        ShippedWith("game_economy_android", "minutesRequiredForNewLife", "0"),
        ShippedWith("shop_rules_v2", "gold_pack_contents", "{}"),
        {"banner_cap_values", ""},
        {"level_durations", "[60]"},
        {"decoration_completion_rewards_android", R"([{"reward": 99, "value": 1}])"},
        {"tile_reduction_on_lose_android", "null"},
        ShippedWith("star_event_rules_android", "rewards_repeating", "[]"),
        ShippedWith("endless_gift_rules_android", "rewards", "[]"),
        ShippedWith("local_notification_rules_android", "weeklyNotificationDay", "7"),
        ShippedWith("kio_pass_rules_android", "rewardsPremium", "[{}]"),
        ShippedWith("prebooster_rules_v2_android", "preboosters", R"({"plusOne": {}})"),
        ShippedWith("challenge_rules_android", "challenges", R"({"easy": [3], "1": ["KioPairs"], "hard": [0]})"),
        {"waters_path_rules_android", R"({"rewards": [[]]})"},
        ShippedWith("pearl_tile_rules_android", "targets", "[3, 0]"),
        {"first_attempt_rules", "{\"enabled\": fal"},
        {"challenge_level_rules", "null"},
        {"tournament_rules_android", "["},
    };
    Serve(unusable);
    BuildRules();

    std::vector<Matcher<std::string>> errors;
    for (const auto& value : unusable) errors.push_back(HasSubstr(value.name));
    // Exactly one error for each row, naming its key. The checks after it sample records to show
    // that the shipped values took over.
    EXPECT_THAT(Log::TakeErrors(), ElementsAreArray(errors));
    EXPECT_TRUE(isInitialized);
    EXPECT_EQ(gameEconomy->MinutesRequiredForNewLife(), 30);
    EXPECT_TRUE(bannerCapValues->banner_cap_enabled);
    EXPECT_THAT(WatersPath::rules.rewards, SizeIs(3));
    EXPECT_THAT(tileReductionOnLoseRules->reduceAtFailCount, Not(IsEmpty()));
    EXPECT_THAT(decorationRules->completionRewards, Contains(Field(&Reward::reward, RewardType::coin)));
}

TEST_F(RulesTest, ALevelWithoutAUsableDurationIsUntimedAndTheRestStays) {
    Serve({{"level_durations",
            R"({"normal_001": 60, "hard_030": null, "hard_031": 0, "hard_032": -5, "hard_033": "soon",
                "hard_034": 1.5, "hard_035": [], "normal_002": "90"})"}});
    BuildRules();
    EXPECT_THAT(*levelDurations, ElementsAre(Pair("normal_001", 60), Pair("normal_002", 90)));
    // All bad levels share one log entry, and the good ones must not appear in it. An array in
    // place of the object, as in the table of unusable values, discards the whole record instead.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(AllOf(HasSubstr("level_durations"), HasSubstr("hard_030"),
                                                     HasSubstr("hard_035"), Not(HasSubstr("normal_00")))));
}

TEST_F(RulesTest, AChallengeTypeWithoutRewardsIsNotDrawn) {
    Serve({ShippedWith("challenge_rules_android", "challenges",
                       R"({"easy": ["KioRun"], "normal": ["KioPairs"], "hard": ["KioFives"], "3": ["KioDemons"]})")});
    BuildRules();
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("challenge_rules_android")));
    User::cur().challengesData.RefreshChallenges();
    // Four lists are served but only three challenges are drawn: the type without rewards is
    // skipped and the rest stay usable.
    EXPECT_THAT(*User::cur().challengesData.curChallenges, SizeIs(3));
}

TEST_F(RulesTest, AServedRecordIsNotMergedWithTheShippedOne) {
    // Makes sure the shipped value isn't zero; otherwise the zero expected below could not tell a
    // merge from a fresh record.
    EXPECT_GT(pathOfSuccessRules->showAfterLevel, 0);
    Serve({{"path_of_success_rules_android", R"({"firstGoldReward": 7, "unknown": 1})"},
           {"rewarded_rules", "{}"},
           {"interstitial_normal_cap_values",
            R"({"interstitialTimeCapEnabled": true, "daily_interstital_freq_sec": 9})"}});
    BuildRules();
    // Members missing from the served JSON take the record's built-in defaults, not the shipped
    // values, and unknown members are ignored. Whoever serves a record has to serve it whole.
    EXPECT_THAT(*pathOfSuccessRules, FieldsAre(true, 0, 0, false, 7, 0));
    // Even an empty record has an entry for this booster, switched off, so the lookup doesn't
    // throw.
    EXPECT_FALSE(rewardedRules->buy_prebooster_with_rewarded.at(Prebooster::tornado).enabled);
    EXPECT_FALSE(interstitialNormalCapValues->interstitialTimeCapEnabled);
    // The served member is matched by this exact spelling, which is therefore part of the format.
    EXPECT_EQ(dailyRules.interstitialFreqSec(), 9);
}

TEST_F(RulesTest, AFeatureCanBeSwitchedOffWithoutItsTables) {
    const char* off = R"({"enabled": false})";
    // None of these records carries its reward or target tables. Once a feature is off their
    // absence is no fault, whereas broken tables without the switch are rejected.
    Serve({{"kio_pass_rules_android", off}, {"pearl_tile_rules_android", off}, {"waters_path_rules_android", off}});
    BuildRules();
    EXPECT_FALSE(kioPassRules->enabled);
    EXPECT_FALSE(pearlTileRules->enabled);
    EXPECT_FALSE(WatersPath::rules.enabled);
}

TEST_F(RulesTest, ARefetchReplacesOnlyTheSoundAdvertisingRecords) {
    Serve({ShippedWith("banner_cap_values", "banner_cap_first_level", "77")});
    BuildRules();
    // Taken after the first build, to show later that a refetch leaves the economy alone during a
    // session.
    const int refillCost = gameEconomy->refillCost;

    Serve({{"banner_cap_values", "["},
           ShippedWith("rewarded_rules", "shop_rewarded_coin_amount", "123"),
           ShippedWith("game_economy_android", "refillCost", "1")});
    FetchAgain();
    EXPECT_EQ(rewardedRules->shop_rewarded_coin_amount, 123);
    // The broken banner record keeps the 77 served earlier; it does not go back to the shipped
    // value.
    EXPECT_EQ(bannerCapValues->banner_cap_first_level, 77);
    EXPECT_EQ(gameEconomy->refillCost, refillCost);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("banner_cap_values")));
}

TEST_F(RulesTest, LevelsPastTheEndReplayTheLaterOnes) {
    ASSERT_THAT(LevelOrder(), SizeIs(1801));
    // Past level 1800 the entries 161 to 1800 repeat, a cycle of 1640. Level 3440 is 1639 steps
    // after 1801 and lands on 1800; level 3441 starts again at 161.
    for (const auto [level, entry] : {std::pair{1, 1}, {1800, 1800}, {1801, 161}, {3440, 1800}, {3441, 161}}) {
        EXPECT_EQ(GetLevelId(level), LevelOrder()[entry]) << level;
    }
}

TEST_F(RulesTest, ContinuesGrowDearerAndThePassImprovesLives) {
    gameEconomy->boosterCosts[Booster::discard] = 5;
    // The price climbs from 5 through 7 to 10 and stays there, so the ninth continue costs no more
    // than the second. The 7 fits one and a half times 5 with the half dropped.
    for (const auto [used, cost] : {std::pair{0, 5}, {1, 7}, {2, 10}, {9, 10}})
        EXPECT_EQ(gameEconomy->PlayOnCost(used), cost);

    SetServerTime();
    // The pass is only open from this level on; below it the premium type could not be expected to
    // matter.
    User::cur().SetLevel(kioPassRules->showFirstAtLevel);
    // Type 1 raises the lives from 5 to 8, and type 2 also shortens the wait for a new one from 30
    // to 20 minutes.
    for (const auto [type, lifes, minutes] : {std::tuple{0, 5, 30}, {1, 8, 30}, {2, 8, 20}}) {
        User::cur().kioPassProgressV2.SetPremiumType(type);
        EXPECT_EQ(gameEconomy->MaxLifes(), lifes);
        EXPECT_EQ(gameEconomy->MinutesRequiredForNewLife(), minutes);
    }
}

TEST_F(RulesTest, AnOfferPackFollowsItsRulesAndTheWayItWasOpened) {
    // Only the full identifier finds a pack. A short one gives null, while the lookup by index
    // returns a reference to the same object.
    EXPECT_EQ(shop->GetPackInfo("kiooffer2"), nullptr);
    const auto* pack = shop->GetPackInfo("com.zedarivuzar.tilemorn.kiooffer2");
    ASSERT_EQ(pack, &shop->GetPackInfo(8));
    EXPECT_TRUE(pack->removesAds());
    // The pack was fetched before this change and still gives the new answer, so it consults the
    // rules at each call instead of keeping a copy.
    shopKioOfferRules->doesKioOffer2RemoveAds = false;
    EXPECT_FALSE(pack->removesAds());
    Shop::kioOfferOpenType = Shop::OpenType::HomeForced;
    // The way the shop was opened is appended for this offer only; the bundle below keeps its
    // plain name with the same open type set.
    EXPECT_EQ(pack->GetEventName(), "c_Kio_Offer_2HomeForced");
    EXPECT_EQ(shop->GetPackInfo(3).GetEventName(), "c_Sensie_Bundle");
}

TEST_F(RulesTest, AServedShopRecordChangesContentsButKeepsThePackRows) {
    Json served = Shipped("shop_rules_v2");
    // The served rows are well formed but must be ignored: names and identifiers stay as built in,
    // so "x" is never found.
    served.Set("packInfos", Json::Parse(R"([{"packId": "x", "nameKey": "served", "eventName": "e"}])"));
    Json coins = served["gold_pack_contents"];
    // Changes one amount and leaves the other packs' contents in place, since a record with empty
    // contents is rejected.
    coins.Set("com.zedarivuzar.tilemorn.pack1", 5);
    served.Set("gold_pack_contents", coins);
    Serve({{"shop_rules_v2", served}});
    BuildRules();
    EXPECT_EQ(shop->GetGoldPackInfo(0).GetContent(), 5);
    const auto& starter = shop->GetPackInfo(6);
    EXPECT_EQ(starter.packId, "com.zedarivuzar.tilemorn.starterpack");
    EXPECT_EQ(starter.nameKey, "starter_pack_title");
    EXPECT_TRUE(starter.removesAds());
    EXPECT_EQ(shop->GetPackInfo("x"), nullptr);
}

TEST_F(RulesTest, TheFirstAttemptBonusKeepsItsCadence) {
    const auto offeredAt = [](int period) {
        std::vector<int> levels;
        for (int level = 9; level < 20; ++level) {
            User::cur().SetLevel(level);
            // Arguments are enabled, first level and period. The level is set on the user
            // beforehand, because the rule reads it from there.
            if (FirstAttemptRules{true, 10, period}.IsEnabled()) levels.push_back(level);
        }
        return levels;
    };
    // Counting starts after level 10 in steps of 3, which gives 13, 16 and 19; 16 drops out as a
    // bonus level.
    EXPECT_THAT(offeredAt(3), ElementsAre(13, 19)) << "16 is a bonus level";
    // A period of 0 offers nothing and must not end in a division by zero.
    EXPECT_THAT(offeredAt(0), IsEmpty());
    User::cur().lastPlayedLevel = 17;
    // A negative period offers the bonus at each level above the last one played, here 17.
    EXPECT_THAT(offeredAt(-1), ElementsAre(18, 19));
}

TEST_F(RulesTest, StarRewardsCycleOnAllClaims) {
    const StarEventRules rules{{{1}, {2}}, {{10}, {11}, {12}}};
    std::vector<int> targets;
    for (int claimed = 0; claimed < 6; ++claimed) targets.push_back(rules.RewardAfter(claimed).target);
    // The first two claims use the one-time rewards. After that the index is the total number of
    // claims modulo 3, so claim count 2 gives 12, not 10, and 3 gives 10.
    EXPECT_THAT(targets, ElementsAre(1, 2, 12, 10, 11, 12));
}

TEST_F(RulesTest, AReminderFallsBackToEnglish) {
    // Languages may be keyed by name or by number, and 3 is German. Japanese has no entry here, so
    // it gets the English text.
    const auto text = FromJsonText<LocalizedText>(R"({"EN": "Gift", "3": "Geschenk"})");
    Strings::SetCurLang(Strings::Language::DE);
    EXPECT_EQ(text.Current(), "Geschenk");
    Strings::SetCurLang(Strings::Language::JP);
    EXPECT_EQ(text.Current(), "Gift");
}

}  // namespace
}  // namespace kio::Rules
