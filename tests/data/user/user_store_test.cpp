/*
 * Puts the player's record through saving, restarting and loading, with Prefs as the storage
 * between. A test writes a save by hand or through User::SaveUser, drops the current record, and
 * lets the next access load it again. Load skips Prefs and makes a record straight from JSON.
 * Errors gather in the log, and the tests that provoke them take them out.
 */
#include "core/save/envelope.h"
#include "data/user/user_test.h"
#include "platform/storage/prefs.h"

namespace kio {
namespace {

using Orvel::OrvelLibs::Utils::OpenEnvelope;
using Orvel::OrvelLibs::Utils::SealEnvelope;
using testing::ElementsAre;
using testing::HasSubstr;

class UserStore : public UserTest {
protected:
    // Stands for a new start of the game. Dropping the current record makes user() load again, and
    // Prefs::Reload replaces what is held in memory with what was stored, so a value set by hand
    // needs Prefs::Save first.
    static User& Restart() {
        User::SetUser(nullptr);
        Prefs::Reload();
        return user();
    }
};

// Every member, each unlike its default. Players' saves hold these names: they must never change.
constexpr const char* kFullSave = R"({
  "saveDate": "2026-03-10T08:00:00.1234567Z", "gold": 4200, "lotus": 31, "lifes": 2, "bonusLifes": 3, "level": 57,
  "lastLifeCalculateTime": "2026-03-10T10:50:00+03:00", "completedDailyLevelsOfMonths": {"2026_02": [9, 3]},
  "lastUnlockedBg": 4, "selectedBg": 2, "lastUnlockedTile": 18, "lastUnlockedTileShowUntil": 60,
  "boostersOwned": {"discard": 7, "shuffle": 9}, "removedAds": true,
  "chestProgress": {"levelChestCollected": 6, "journeyChestCollected": 4, "levelChestProgress": 1,
                    "journeyChestProgress": 7},
  "decorationDataV2": {"m_curRoomId": 6, "completedRoomPlacedItems": {"8": {"0": 2, "1": 0}}, "placedItems": {"3": 1},
                       "shareData": {"sharedRooms": [8, 8]}},
  "pathOfSuccessProgress": {"value": 4, "buttonFxShown": true, "claimedRewards": 1, "claimedRewardsTotal": 5,
                            "maxStreak": 11},
  "goldReserveProgress": {"goldReservePurchased": true, "goldReserveCongratsShown": true},
  "tournamentData": {"myName": "Aiko", "myIcon": 3},
  "bunnyRaceData": {"lastClaimDate": "2026-03-01T12:00:00Z", "guided": true},
  "shopData": {"IsStarterPackPurchased": true, "IsKioOffer1Purchased": true, "IsKioOffer2Purchased": true,
               "IsKioOffer3Purchased": true, "shopSale": {"lastSaleStart": "2026-03-01T01:00:00+03:00"},
               "removeAdsSale": {"lastSaleStart": "2026-03-02T01:00:00+03:00"},
               "starterPackSale": {"lastSaleStart": "2026-03-03T01:00:00+03:00"},
               "kioOfferSale": {"lastSaleStart": "0001-01-01T00:00:00"}},
  "starEventData": {"totalStarsCollected": 90, "starsCollected": 12, "claimedRewards": 3},
  "infiniteBoosterData": {"infiniteBoostersLastValues": {"undo": 30}, "infiniteBoostersUntil": {
      "discard": "2026-03-04T00:00:00+03:00", "undo": "2026-03-10T11:00:30+03:00",
      "shuffle": "2026-03-05T00:00:00+03:00"}},
  "infiniteLifeData": {"infiniteBoostersUntil": "2026-03-10T11:01:00+03:00", "infinityLifeLastValue": 60},
  "bonusLevelData": {"playedBonusLevelCount": 5},
  "endlessGiftProgress": {"curIndex": 4, "adsWatchedForCurIndex": 1, "guided": true,
                          "eventData": {"lastSaleStart": "2026-03-06T01:00:00+03:00"}},
  "endlessSaleProgress": {"curIndex": 2, "guided": true, "eventData": {"lastSaleStart": "2026-03-07T01:00:00+03:00"}},
  "kioPassProgressV2": {"premiumType": 2, "isGrandPrizeCollected": true, "rewardsCollectedFree": [0, 1],
                        "rewardsCollectedPremium": [2], "lastPlayedMonth": 24315, "progress": 3, "index": 5,
                        "bonusIndex": 10, "progressToAdd": 6, "guided": true},
  "preboosterData": {"lastPreboosterRewardedWatchLevel": 50, "preboostersOwned": {"yinYang": 2},
      "unlockRewardReceived": {"plusOne": true, "yinYang": true, "tornado": false},
      "infinitePreboosters": {"plusOne": {"infiniteUntil": "2026-03-10T11:00:01+03:00", "lastValue": 1},
                              "yinYang": {"infiniteUntil": "2026-03-10T11:00:02+03:00", "lastValue": 2},
                              "tornado": {"infiniteUntil": "2026-03-10T11:00:03+03:00", "lastValue": 3}}},
  "challengesData": {"tickets": 4, "endTime": "2026-03-11T00:00:00+03:00", "OnChallengesChanged": {},
                     "curChallenges": {"easy": 9, "normal": 4, "hard": 14},
                     "curRewards": {"easy": [{"reward": 4, "value": 30}], "normal": [{"reward": 0, "value": 25}],
                                    "hard": [{"reward": 1, "value": 1}]},
                     "unlockAnimShown": {"hard": true}},
  "watersPathData": {"guided": true, "lastCompletedStage": 1, "lastCompletedStageWeek": 128},
  "dailyRewardData": {"lastClaimDate": "2026-03-09T07:00:00Z", "lastClaimedDay": 3},
  "pearlTileProgress": {"value": 8, "index": 2, "pearlsToAdd": 5, "eventData": {"lastEndDate": "2026-03-09T00:00:00Z"}},
  "goldenTileV2Progress": {"value": 7, "index": 1, "goldenTilesToAdd": 6,
                           "eventData": {"lastEndDate": "2026-03-13T00:00:00Z"}},
  "rewardMultiplierData": {"value": {"infiniteUntil": "2026-03-10T11:15:00+03:00", "lastValue": 900}},
  "challengeLevelData": {"lastLevelPlayedChallenge": 53, "challengeLevelIndex": 6},
  "gameRated": true, "decorationTutShowed": true, "challengeLevelTutShowed": true,
  "firstOpenDate": "2026-01-02T09:00:00+03:00", "lastOpenDateServerTime": "2026-03-10T07:30:00Z",
  "lastGameOverPopupShowLevel": 40, "lastAppVer": 120, "lastPlayedLevel": 56, "totalGameplayPlayDuration": 9000,
  "didShowTeamsTutorial": true, "didShowWeeklyContestTutorial": true, "sessionCount": 44, "madeIAP": true,
  "weeklyContestClaim": {"contestID": "w12", "rewards": [{"reward": 0, "value": 500}]},
  "eventClaims": {"Tournament": {"roomID": "t7", "rewards": [{"reward": 0, "value": 400}], "step": 1}},
  "teamPayouts": [{"kind": 2, "id": "L7"}]
})";

TEST_F(UserStore, EveryMemberSurvivesLoadingAndSavingUnderItsName) {
    // The hand-written save gives local times at +03:00; with the same offset set, they are
    // written back as the same text.
    Clock::SetUtcOffset(Hours(3));
    Prefs::SetString("encryptedUser", SealEnvelope(kFullSave));
    EXPECT_EQ(user().Gold(), 4200);
    EXPECT_EQ(user().pearlTileProgress.pearlsToAdd, 5);
    // Set here but absent from the expected JSON: the selection must not reach the save.
    user().preboosterData.selectedPreboosters[Prebooster::tornado] = true;

    User::SaveUser(true);
    Prefs::Reload();

    const Json saved = Json::Parse(OpenEnvelope(Prefs::GetString("encryptedUser")));
    // Saving stamps its own time, so saveDate is the one value expected to change.
    const Json expected = Json::Parse(kFullSave).Set("saveDate", "2026-03-11T10:00:00Z");
    // The loop walks the expected names only; comparing sizes is what catches an extra top-level
    // member.
    EXPECT_EQ(saved.size(), expected.size());
    for (const auto& [name, value] : expected.members())
        EXPECT_TRUE(saved[name] == value) << name << saved[name].Dump();
}

TEST_F(UserStore, ANewPlayerIsMadeOnFirstUseAndNotBySaving) {
    User::SaveUser(false);
    EXPECT_FALSE(Prefs::HasKey("encryptedUser"));

    const Json fresh = ToJson(user());
    // Only the members listed here are compared. firstOpenDate is the test clock's time, while
    // saveDate stays at the least date because this record has not been saved.
    const Json expected = Json::Parse(R"({"gold":100, "lotus":0, "lifes":5, "level":1, "lastUnlockedTile":14,
        "lastPlayedLevel":-1, "boostersOwned":{"discard":1,"undo":1,"shuffle":1}, "lastAppVer":null,
        "saveDate":"0001-01-01T00:00:00", "firstOpenDate":"2026-03-11T10:00:00+00:00",
        "tournamentData":{"myName":null,"myIcon":-1}})");
    for (const auto& [name, value] : expected.members()) EXPECT_TRUE(fresh[name] == value) << name;
}

TEST_F(UserStore, ThePlainSaveIsConvertedOnceAndNeverBeatsTheEnvelope) {
    Prefs::SetString("user", R"({"gold":777})");
    EXPECT_EQ(user().Gold(), 777);
    EXPECT_FALSE(Prefs::HasKey("user"));

    // A plain save turning up beside the envelope is dropped, not read: gold stays 777 and does
    // not become 1.
    Prefs::SetString("user", R"({"gold":1})");
    Prefs::Save();
    EXPECT_EQ(Restart().Gold(), 777);
    EXPECT_FALSE(Prefs::HasKey("user"));
}

TEST_F(UserStore, AnUnreadableSaveGivesANewPlayerAndIsKeptAside) {
    // The cases share one store, so their order counts. The plain save comes first, since an
    // envelope would win over it. The third text opens as an envelope but holds an array instead
    // of an object; it differs from the copy in slot 1 and goes to slot 2. The fourth repeats the
    // second's text and is expected in slot 1 again.
    const struct {
        const char* key;
        std::string text;
        const char* aside;
    } cases[] = {
        {"user", R"({"gold":5,"lev)", "user.unreadable-1"},
        {"encryptedUser", "garbage!", "encryptedUser.unreadable-1"},
        {"encryptedUser", SealEnvelope(R"([{"gold":5}])"), "encryptedUser.unreadable-2"},
        {"encryptedUser", "garbage!", "encryptedUser.unreadable-1"},
    };
    for (const auto& [key, text, aside] : cases) {
        Prefs::SetString(key, text);
        Prefs::Save();
        EXPECT_EQ(Restart().Gold(), 100);
        EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr(aside)));
        // Writes the new player over the bad save, then restarts: the copy set aside must outlive
        // both.
        User::SaveUser(true);
        Restart();
        EXPECT_EQ(Prefs::GetString(aside), text);
    }
}

TEST_F(UserStore, AMemberOfTheWrongTypeStartsAfreshAndTheRestIsKept) {
    Prefs::SetString("encryptedUser", SealEnvelope(R"({"gold":5,"level":"x","lotus":7,"boostersOwned":[1],
        "chestProgress":{"levelChestCollected":"six","journeyChestCollected":4}})"));
    Prefs::Save();
    const User& loaded = Restart();
    EXPECT_EQ(loaded.Gold(), 5);
    EXPECT_EQ(loaded.Lotus(), 7);
    // A wrong type costs no more than the member that has it: level falls back alone, and inside
    // chestProgress just levelChestCollected does, while its neighbour keeps 4.
    EXPECT_EQ(loaded.level(), User().level());
    EXPECT_EQ(loaded.chestProgress.journeyChestCollected, 4);
    EXPECT_EQ(loaded.chestProgress.levelChestCollected, User().chestProgress.levelChestCollected);
    // Three members have the wrong type, yet one message is logged for the load. It names level
    // and mentions no copy set aside, because the save as a whole could be read.
    EXPECT_THAT(Log::TakeErrors(),
                ElementsAre(testing::AllOf(HasSubstr("level"), testing::Not(HasSubstr("unreadable-")))));
    EXPECT_FALSE(Prefs::HasKey("encryptedUser.unreadable-1"));
}

TEST_F(UserStore, AFailedWriteLeavesTheOldSaveOrTheNew) {
    using enum Files::WriteStep;
    for (const auto step : {Open, Write, Sync, Close, Rename, SyncFolder}) {
        user().SetGold(1);
        User::SaveUser(true);
        user().SetGold(2);
        // Waits until gold 1 is written; otherwise the failure set next could hit this write
        // instead of the one for gold 2.
        Prefs::WaitForWrites();
        Files::FailWritesAt(step);
        User::SaveUser(true);
        Prefs::WaitForWrites();
        Files::FailWritesAt(std::nullopt);
        Log::TakeErrors();
        // Renaming puts the new file in place. A failure up to and including that step leaves gold
        // 1, whereas at SyncFolder the rename is already done and gold 2 is read.
        EXPECT_EQ(Restart().Gold(), step == SyncFolder ? 2 : 1);
    }
}

TEST_F(UserStore, SavesReachTheDiskInOrderAndAFailedOneIsTriedAgain) {
    // Twenty saves without waiting in between: ending at 20 means that no earlier write landed
    // after the last.
    for (int gold = 1; gold <= 20; ++gold) {
        user().SetGold(gold);
        User::SaveUser(true);
    }
    EXPECT_EQ(Restart().Gold(), 20);

    user().SetGold(21);
    Files::FailWritesAt(Files::WriteStep::Write);
    User::SaveUser(true);
    Prefs::WaitForWrites();
    Files::FailWritesAt(std::nullopt);
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
    // No SaveUser here: the value of the failed write is still held in memory, and the next
    // Prefs::Save writes it.
    Prefs::Save();
    EXPECT_EQ(Restart().Gold(), 21);
}

TEST_F(UserStore, GapsAndWildValuesInASaveAreHarmless) {
    // Booster keys may be numbers: "1" is undo. The given map replaces the starting one, so
    // discard reads 0 and not the 1 of a new player.
    User& odd = Load(R"({"unknown":1, "gold":2147483647, "level":-4, "selectedBg":9999, "shopData":null,
        "boostersOwned":{"1":2147483647}, "chestProgress":{"levelChestProgress":2},
        "preboosterData":{"preboostersOwned":{}, "infinitePreboosters":{"tornado":null}},
        "infiniteBoosterData":{"infiniteBoostersLastValues":{}}, "challengeLevelData":{"challengeLevelIndex":-9},
        "kioPassProgressV2":{"index":2147483647,"bonusIndex":10}, "pearlTileProgress":{"index":-1},
        "dailyRewardData":{"lastClaimedDay":-7}, "challengesData":{"curChallenges":{"easy":99}}})");

    // Both amounts are already at 2147483647, so adding 1 has to stop there and not wrap to a
    // negative number.
    odd.AddGold(1);
    odd.AddBoosterAmount(Booster::undo, 1);
    EXPECT_EQ(odd.Gold(), INT32_MAX);
    EXPECT_EQ(odd.GetBoosterAmount(Booster::undo), INT32_MAX);
    EXPECT_EQ(odd.GetBoosterAmount(Booster::discard), 0);
    EXPECT_EQ(odd.preboosterData.GetPreBoosterAmount(Prebooster::plusOne), 0);
    // The save lists only tornado, as null; entries for all three kinds exist after loading.
    EXPECT_EQ(odd.preboosterData.infinitePreboosters.size(), 3u);
    EXPECT_FALSE(odd.infiniteBoosterData.HasAnyInfiniteBoosters());
    // Values out of range are brought back into it: level -4 becomes 1, background 9999 becomes
    // 27, challengeLevelIndex -9 becomes 0 and lastClaimedDay -7 becomes -1.
    EXPECT_EQ(odd.level(), 1);
    EXPECT_EQ(odd.SelectedBg(), 27);
    EXPECT_EQ(odd.challengeLevelData.challengeLevelIndex, 0);
    EXPECT_EQ(odd.kioPassProgressV2.GetProgressToAdd(), 0);
    EXPECT_FALSE(odd.pearlTileProgress.HasRewardsToGive());
    EXPECT_EQ(odd.dailyRewardData.LastClaimedDay(), -1);
    EXPECT_FALSE(odd.challengesData.curChallenges);
}

TEST_F(UserStore, ThePassAndTheChainsReadTheirCountsInRange) {
    const User& odd = Load(R"({"kioPassProgressV2":{"index":0,"progress":-5,"progressToAdd":-3,"bonusIndex":-2},
        "endlessGiftProgress":{"curIndex":-1,"adsWatchedForCurIndex":-4}, "endlessSaleProgress":{"curIndex":-3}})");
    const auto& pass = odd.kioPassProgressV2;
    // The pass index counts from 1, so 0 becomes 1; the other three start at 0, and their negative
    // values become 0.
    EXPECT_EQ(std::tuple(pass.index, pass.progress, pass.progressToAdd, pass.bonusIndex), std::tuple(1, 0, 0, 0));
    EXPECT_EQ(odd.endlessGiftProgress.curIndex, 0);
    EXPECT_EQ(odd.endlessGiftProgress.adsWatchedForCurIndex, 0);
    EXPECT_EQ(odd.endlessSaleProgress.curIndex, 0);
}

TEST_F(UserStore, AReplacedRecordStaysUsableButFallsSilent) {
    User::Init();
    User::Init();
    User& old = user();
    old.rewardMultiplierData.value.AddDuration(10);
    old.preboosterData.infinitePreboosters[Prebooster::tornado].AddDuration(10);
    old.infiniteLifeData.AddInfiniteLifeDuration(10);
    // OnGoldChanged belongs to one record and OnRemovedAdsChanged to the class, so after the swap
    // the first listener hears nothing and the second hears the new record.
    const Heard goldChanged(old.OnGoldChanged);
    const Heard adsChanged(User::OnRemovedAdsChanged);

    User& next = Reload();
    StepFor(3.5);
    next.AddGold(5);
    next.SetRemovedAds(false);

    // The replaced record is no longer counted down and stays at 10. In the new one 6.5 of the 10
    // seconds remain, which reads as 7.
    EXPECT_EQ(old.rewardMultiplierData.value.lastValue, 10);
    EXPECT_EQ(old.preboosterData.infinitePreboosters[Prebooster::tornado].lastValue, 10);
    EXPECT_EQ(old.infiniteLifeData.infinityLifeLastValue, 10);
    EXPECT_EQ(next.rewardMultiplierData.value.lastValue, 7);
    EXPECT_EQ(next.infiniteLifeData.infinityLifeLastValue, 7);
    EXPECT_EQ(goldChanged.times, 0);
    EXPECT_EQ(adsChanged.times, 1);
}

}  // namespace
}  // namespace kio
