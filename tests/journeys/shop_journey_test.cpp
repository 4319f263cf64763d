// The shop as a player meets it: short of coins, buying, and coming back to what was bought, by taps alone.
#include <fmt/core.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <tuple>

#include "data/user/user.h"
#include "journeys/player.h"
#include "platform/storage/prefs.h"
#include "support/backend_process.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

using testing::Contains;

constexpr const char* kNow = "2026-03-11T10:00:00";

class ShopJourney : public testing::Test {
protected:
    /// A player with 100 coins and no preboosters, whose unlock gifts were given long ago.
    void SeedPlayer(int level = 30) {
        // Fresh for each test, also when several run in one process.
        User::SetUser(std::make_shared<User>());
        User& user = User::cur();
        user.SetLevel(level);
        user.SetGold(100);
        for (const Prebooster prebooster : {Prebooster::plusOne, Prebooster::yinYang, Prebooster::tornado}) {
            user.preboosterData.unlockRewardReceived[prebooster] = true;
            user.preboosterData.SetPreBoosterAmount(prebooster, 0);
        }
        // The chains, the challenges and the ladder have been shown once already, so that nothing opens by itself.
        user.pathOfSuccessProgress.buttonFxShown = true;
        user.endlessGiftProgress.guided = true;
        user.endlessSaleProgress.guided = true;
        for (const ChallengeType type : {ChallengeType::easy, ChallengeType::normal, ChallengeType::hard}) {
            user.challengesData.unlockAnimShown[type] = true;
        }
        User::SaveUserLocal(user);
        Prefs::Save();
    }

    void Launch(const std::string& now = kNow) {
        player.Launch({"--user-dir", folder.path(), "--offline", "--now", now});
    }

    static int Gold(const Json& record) { return record["gold"].AsInt(); }

    TempUserFolder folder;
    Player player;
};

TEST_F(ShopJourney, ShortOfCoinsForAPreboosterThePlayerBuysCoinsThatStayBought) {
    SeedPlayer();
    Launch();
    player.Tap("PlayButton");
    player.Tap("Slot_tornado");
    player.Tap("BuyPack");
    ASSERT_TRUE(player.Sees("ShopPanel", 3)) << "coins short: the shop";
    player.Tap("ShopPanel/GoldPack1/Buy");
    player.Do("wait 4");
    // The coins land on the shop's own panel.
    EXPECT_THAT(player.Texts(), Contains("175"));
    EXPECT_EQ(Gold(player.Record()), 175);
    player.Quit();

    Launch();
    EXPECT_EQ(Gold(player.Record()), 175);
    EXPECT_THAT(player.Texts(), Contains("175"));
    player.Quit();
}

// The bundle is credited in the frame of the tap: a game killed while its reward screen waits has it once, and
// does not show it again.
TEST_F(ShopJourney, ABundlePaysOnceAlsoWhenTheGameEndsOnItsRewardScreen) {
    SeedPlayer();
    Launch();
    player.Tap("GoldPanel");
    player.Tap("ShopPanel/More");
    player.Tap("ShopPanel/Pack1/Buy");
    ASSERT_TRUE(player.Sees("FullScreenRewardGiver", 5));
    player.Quit();

    Launch();
    const Json record = player.Record();
    EXPECT_EQ(Gold(record), 350);
    EXPECT_TRUE(record["madeIAP"].AsBool());
    EXPECT_FALSE(player.Sees("FullScreenRewardGiver", 2));
    player.Quit();
}

// With the shipped rules the bank holds 15 coins a level past the first, and opens at 600.
TEST_F(ShopJourney, TheBankFillsAsLevelsAreWonAndIsTakenOnce) {
    SeedPlayer(40);
    Launch();
    EXPECT_FALSE(player.Sees("BankPopup", 2)) << "not yet takeable";
    player.Tap("BankButton");
    player.Tap("BankPopup/BuyLater");
    EXPECT_EQ(Gold(player.Record()), 100);
    player.Do("back");

    player.Tap("PlayButton");
    player.Tap("StartButton");
    player.Win();
    player.Tap("ContinueButton");
    player.Do("until PlayButton\nwait 4");
    EXPECT_THAT(player.Texts(), Contains("600<sprite name=coin>"));
    const int before = Gold(player.Record());
    if (player.Sees("QuestionForm/NoButton", 2)) player.Tap("QuestionForm/NoButton");
    player.Tap("BankButton");
    player.Tap("BankPopup/Buy");
    player.Do("wait 4");
    EXPECT_EQ(Gold(player.Record()), before + 600);
    EXPECT_FALSE(player.Sees("BankButton", 1));
    player.Quit();

    Launch();
    EXPECT_EQ(Gold(player.Record()), before + 600);
    EXPECT_FALSE(player.Sees("BankButton", 1));
    EXPECT_FALSE(player.Sees("BankPopup", 2));
    player.Quit();
}

// With the shipped rules: a free step of 10 coins, then an undo and 20 coins for one ad each; the sale's first steps
// are 15 coins free, then 200 coins and a discard as the pack.
TEST_F(ShopJourney, TheChainsAreWalkedStepByStepAndEachStepPaysOnce) {
    SeedPlayer(80);
    User::cur().endlessGiftProgress.guided = false;
    User::SaveUserLocal(User::cur());
    Prefs::Save();
    Launch();
    ASSERT_TRUE(player.Sees("BankPopup", 5)) << "full enough to be taken, on the first visit";
    player.Do("back");
    ASSERT_TRUE(player.Sees("EndlessGiftPopup", 5)) << "shown once by itself";
    for (int step = 0; step < 3; ++step) {
        player.Tap("EndlessGiftPopup/Watch");
        player.Do("wait 10");
    }
    Json record = player.Record();
    EXPECT_EQ(record["endlessGiftProgress"]["curIndex"].AsInt(), 3);
    EXPECT_EQ(Gold(record), 130);
    player.Do("back\nwait 1");

    player.Tap("EndlessSaleButton");
    player.Tap("EndlessSalePopup/Step/Button");
    player.Do("wait 4");
    player.Tap("EndlessSalePopup/Step/Button");
    player.Tap("FullScreenRewardGiver");
    player.Do("wait 4");
    record = player.Record();
    EXPECT_EQ(record["endlessSaleProgress"]["curIndex"].AsInt(), 2);
    EXPECT_EQ(Gold(record), 130 + 15 + 200);
    player.Quit();

    Launch();
    ASSERT_TRUE(player.Sees("BankPopup", 5)) << "once in every run";
    player.Do("back");
    EXPECT_FALSE(player.Sees("EndlessGiftPopup", 3));
    record = player.Record();
    EXPECT_EQ(Gold(record), 345);
    EXPECT_EQ(record["endlessGiftProgress"]["curIndex"].AsInt(), 3);
    EXPECT_EQ(record["endlessSaleProgress"]["curIndex"].AsInt(), 2);
    player.Quit();
}

// The shipped starter pack runs for 24 hours above level 13 and cools down for 48.
TEST_F(ShopJourney, TheStarterPackLeavesAtItsEndAndComesBackOnlyAfterItsWholeCoolDown) {
    const DateTime now = *DateTime::ParseIso(kNow);
    const DateTime end = now.AddSeconds(3);
    SeedPlayer(14);
    User::cur().shopData.starterPackSale.lastSaleStart = end.AddHours(-24);
    User::SaveUserLocal(User::cur());
    Prefs::Save();
    const auto at = [](DateTime date) { return date.ToIso(); };

    Launch();
    EXPECT_TRUE(player.Sees("StarterPackButton", 1));
    player.Do("wait 5");
    EXPECT_FALSE(player.Sees("StarterPackButton")) << "gone at the end";
    player.Quit();

    // Starting the game takes some seconds of its clock.
    Launch(at(end.AddHours(48).AddSeconds(-60)));
    EXPECT_FALSE(player.Sees("StarterPackButton", 1)) << "still cooling down";
    player.Quit();

    Launch(at(end.AddHours(48).AddSeconds(1)));
    EXPECT_TRUE(player.Sees("StarterPackButton", 1));
    player.Tap("StarterPackButton");
    EXPECT_TRUE(player.Sees("StarterPackPopup", 3));
    player.Quit();
}

/// One kind of take: how a player reaches it from home, the tap that takes it, and what it leaves in the record.
struct Take {
    const char* name;
    int level;
    /// Whether the game is online, for what needs the server's month.
    bool online;
    /// What the save holds besides `SeedPlayer`'s player, if anything.
    std::function<void(User&, const DateTime& now)> seed;
    /// From home, settled, up to the tap that takes: whether a level is lost first, and then the taps.
    bool onTheLosePanel;
    std::vector<std::string> reach;
    std::string tap;
    /// What only the take sets, by its place in the record and the value it is set to.
    std::vector<std::pair<std::string, Json>> marks;
    /// What the take pays, by its place in the record and the amount it adds.
    std::vector<std::pair<std::string, int>> content;
};

std::ostream& operator<<(std::ostream& out, const Take& take) { return out << take.name; }

/// Loses the level until its lose panel offers Kio's Favor.
void LoseUntilKiosFavor(Player& player) {
    player.Tap("PlayButton");
    player.Tap("StartButton");
    for (int attempt = 0; attempt < 4; ++attempt) {
        player.Lose();
        if (player.Sees("LoseOffer", 2) && testing::Value(player.Texts(), Contains("Kio's Favor"))) return;
        player.TryAgain();
    }
    FAIL() << "four lose panels and no Kio's Favor among their offers";
}

const Take kTakes[] = {
    {"GoldPack",
     30,
     false,
     {},
     false,
     {"GoldPanel"},
     "ShopPanel/GoldPack1/Buy",
     {{"madeIAP", Json(true)}},
     {{"gold", 75}}},
    {"Bundle",
     30,
     false,
     {},
     false,
     {"GoldPanel", "ShopPanel/More"},
     "ShopPanel/Pack1/Buy",
     {{"madeIAP", Json(true)}},
     {{"gold", 250}, {"boostersOwned/discard", 1}, {"boostersOwned/undo", 1}, {"boostersOwned/shuffle", 1}}},
    {"RemoveAds",
     30,
     false,
     {},
     false,
     {"GoldPanel"},
     "ShopPanel/RemoveAds/Buy",
     {{"madeIAP", Json(true)}, {"removedAds", Json(true)}},
     {}},
    {"StarterPack",
     14,
     false,
     [](User& user, const DateTime& now) { user.shopData.starterPackSale.lastSaleStart = now.AddHours(-1); },
     false,
     {"StarterPackButton"},
     "StarterPackPopup/Buy",
     {{"madeIAP", Json(true)}, {"removedAds", Json(true)}, {"shopData/IsStarterPackPurchased", Json(true)}},
     {{"gold", 500}, {"boostersOwned/discard", 2}, {"boostersOwned/undo", 2}, {"boostersOwned/shuffle", 2}}},
    {"KioOfferTier",
     40,
     false,
     [](User& user, const DateTime& now) { user.shopData.kioOfferSale.lastSaleStart = now.AddHours(-1); },
     false,
     {"KioOfferButton"},
     "KioOfferPopup/Tier1/Buy",
     {{"madeIAP", Json(true)}, {"shopData/IsKioOffer1Purchased", Json(true)}},
     {{"gold", 300}, {"boostersOwned/discard", 1}, {"boostersOwned/undo", 1}, {"boostersOwned/shuffle", 1}}},
    {"KiosFavor",
     30,
     false,
     [](User& user, const DateTime&) { user.SetGold(10); },
     true,
     {},
     "LoseOffer/Buy",
     {{"madeIAP", Json(true)}},
     {{"gold", 200}, {"boostersOwned/discard", 1}, {"boostersOwned/undo", 1}, {"boostersOwned/shuffle", 1}}},
    {"Bank",
     41,
     false,
     {},
     false,
     {"BankButton"},
     "BankPopup/Buy",
     {{"madeIAP", Json(true)}, {"goldReserveProgress/goldReservePurchased", Json(true)}},
     {{"gold", 600}}},
    {"EndlessGiftStep",
     80,
     false,
     [](User& user, const DateTime& now) {
         // On its second step, within the period that has begun.
         user.endlessGiftProgress.eventData.lastSaleStart = now.AddHours(-1);
         user.endlessGiftProgress.curIndex = 1;
     },
     false,
     {"EndlessGiftButton"},
     "EndlessGiftPopup/Watch",
     {{"endlessGiftProgress/curIndex", Json(2)}},
     {{"boostersOwned/undo", 1}}},
    {"EndlessSaleStep",
     80,
     false,
     [](User& user, const DateTime& now) {
         // On its second step, within the period that has begun.
         user.endlessSaleProgress.eventData.lastSaleStart = now.AddHours(-1);
         user.endlessSaleProgress.curIndex = 1;
     },
     false,
     {"EndlessSaleButton"},
     "EndlessSalePopup/Step/Button",
     {{"madeIAP", Json(true)}, {"endlessSaleProgress/curIndex", Json(2)}},
     {{"gold", 200}, {"boostersOwned/discard", 1}}},
    {"KioPass",
     30,
     true,
     {},
     false,
     {"KioPassButton", "KioPassPanel/ActivateButton"},
     "KioPassPopup/KioPass/BuyButton",
     {{"madeIAP", Json(true)}, {"kioPassProgressV2/premiumType", Json(1)}},
     {}},
    {"PremiumPass",
     30,
     true,
     {},
     false,
     {"KioPassButton", "KioPassPanel/ActivateButton"},
     "KioPassPopup/PremiumPass/BuyButton",
     {{"madeIAP", Json(true)}, {"kioPassProgressV2/premiumType", Json(2)}},
     {}},
};

/// How much of a take a record holds, against the record before it.
struct Held {
    std::size_t paid = 0;
    std::size_t marked = 0;
    /// Amounts that are neither nothing nor the take's.
    std::vector<std::string> odd;
};

Held HeldOf(const Take& take, const Json& before, const Json& after) {
    Held held;
    for (const auto& [path, amount] : take.content) {
        const int gained = RecordAt(after, path).AsInt() - RecordAt(before, path).AsInt();
        if (gained == amount) ++held.paid;
        if (gained != 0 && gained != amount) held.odd.push_back(fmt::format("{} +{}", path, gained));
    }
    for (const auto& [path, value] : take.marks) held.marked += RecordAt(after, path) == value;
    return held;
}

/// When the game is ended: in the frame after the tap that takes, or once the running game holds the take, while
/// its screen or its flying coins are still on the way.
enum class KillAt { theTap, thePayment };

class TakeThroughAKill : public ShopJourney, public testing::WithParamInterface<std::tuple<Take, KillAt>> {
protected:
    const Take& take() const { return std::get<0>(GetParam()); }

    void Launch() {
        if (!take().online) return ShopJourney::Launch();
        if (!backend) backend.emplace();
        backend->SetNow(std::string(kNow) + "Z");
        player.Launch({"--user-dir", folder.path(), "--now", kNow, "--server", backend->address()});
    }

    bool Whole(const Held& held) const {
        return held.paid == take().content.size() && held.marked == take().marks.size();
    }

    std::optional<BackendProcess> backend;
};

// The game ends with no save on the way out, after the tap that takes. Started again, the record holds all of the
// take or none of it: its content once or not at all, never twice, and never its marks without its content. Once
// the running game has paid, the take is already saved and holds whole.
TEST_P(TakeThroughAKill, LeavesTheWholeTakeOrNoneOfIt) {
    const auto& [take, killAt] = GetParam();
    SeedPlayer(take.level);
    if (take.seed) {
        take.seed(User::cur(), *DateTime::ParseIso(kNow));
        User::SaveUserLocal(User::cur());
        Prefs::Save();
    }
    Launch();
    player.SettleAtHome();
    // Online, the day's gift comes first.
    if (take.online && player.Sees("DailyRewardPopup/CloseButton", 3)) player.Tap("DailyRewardPopup/CloseButton");
    const Json before = player.Record();
    if (take.onTheLosePanel) {
        LoseUntilKiosFavor(player);
        if (HasFatalFailure()) return;
    }
    // What home opens by itself may show a later step already, as the pass panel does the first time over its button.
    for (std::size_t step = 0; step < take.reach.size(); ++step) {
        const std::string& next = step + 1 < take.reach.size() ? take.reach[step + 1] : take.tap;
        if (!player.Sees(next, 2)) player.Tap(take.reach[step]);
    }
    player.Tap(take.tap);
    if (killAt == KillAt::thePayment) {
        // An ad plays before a gift step pays.
        for (int frame = 0; frame < 300 && !Whole(HeldOf(take, before, player.Record())); ++frame) {
            player.Do("wait 0.05");
        }
        ASSERT_TRUE(Whole(HeldOf(take, before, player.Record()))) << "the take never pays";
        // The disk is written beside the game, which stands still meanwhile: the save begun with the take reaches it.
        bool saved = false;
        for (int poll = 0; poll < 300 && !(saved = Whole(HeldOf(take, before, SavedRecord()))); ++poll) usleep(10'000);
        EXPECT_TRUE(saved) << "paid, but not saved with the take";
    }
    player.Kill();

    Launch();
    const Held held = HeldOf(take, before, player.Record());
    EXPECT_THAT(held.odd, testing::IsEmpty()) << "paid in part, or more than once";
    if (killAt == KillAt::thePayment) {
        EXPECT_TRUE(Whole(held)) << "lost: " << held.paid << " of " << take.content.size() << " rewards paid, "
                                 << held.marked << " of " << take.marks.size() << " marks set";
    } else {
        EXPECT_TRUE(Whole(held) || (held.paid == 0 && held.marked == 0))
            << held.paid << " of " << take.content.size() << " rewards paid, " << held.marked << " of "
            << take.marks.size() << " marks set";
    }
    // A take's screen does not come back for a second round.
    EXPECT_FALSE(player.Sees("FullScreenRewardGiver", 2));
    RecordProperty("taken", Whole(held) ? "once" : "not at all");
    player.Quit();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TakeThroughAKill,
                         testing::Combine(testing::ValuesIn(kTakes),
                                          testing::Values(KillAt::theTap, KillAt::thePayment)),
                         [](const testing::TestParamInfo<std::tuple<Take, KillAt>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == KillAt::theTap ? "_AtTheTap" : "_OncePaid");
                         });

}  // namespace
}  // namespace kio
