/*
 * Builds the home screen with its events page in a bare scene, then taps cards, steps frames and
 * moves the clock, and reads the outcome from user data and widgets. Most tests set the level,
 * tickets and rules before ComeHome, so that the new page starts from them. ShowChallenges then
 * brings the cards into view. Rules, services and the current user are reached through statics, so
 * tests that go through several cases set their values again for each one.
 */
#include "data/levels/level_selection.h"
#include "data/rules/ad_rules.h"
#include "data/rules/challenge_rules.h"
#include "engine/object/scene.h"
#include "engine/text/text.h"
#include "gameplay/modes/arcade/arcade.h"
#include "home/challenges/events_page.h"
#include "home/home_test.h"
#include "home/openers/home_popup_opener.h"
#include "home/panels/currency_panels.h"
#include "platform/text/format.h"
#include "services/ads/ad_manager.h"
#include "ui/offers/rewarded_offers.h"
#include "ui/widgets/tabs.h"

namespace kio {
namespace {

using enum ChallengeType;

/// As a claim popup does: it closes, and its prize flies on after it.
class ClaimingOpener : public Component, public IHomePopupOpener {
public:
    static constexpr int kPrize = 150;

    // Returns without waiting for the flight, so the next opener gets its turn while the coins are
    // still in the air.
    Task<> Open() override {
        Services::rewardManager->ShowQuick(Services::rewardManager->Credit({RewardType::coin, kPrize}));
        return {};
    }
};

class ChallengesTest : public HomeTest {
protected:
    // High enough for the easy type to be open, yet too low for the hard one; the card tests need
    // both states.
    static constexpr int kEasyLevel = 30;

    // The gameplay scene is defined with an empty builder, so a card can really change scene
    // without a level being built.
    ChallengesTest() {
        user().SetLevel(kEasyLevel);
        Scenes::Define(2, {"Gameplay", [](Object&) {}});
    }

    /// A visit to the home screen with the events tab, which starts with the next frame.
    void BuildHome() {
        // Loops come home several times in one test; without this, a search from the scene root
        // could find a panel of the visit before.
        if (home.canvas) home.canvas->DestroyNow();
        challenges = Instantiate(
            [this](Object& root) {
                // The page is built from the home screen's references, so these must be filled in
                // first.
                home = BuildHomeScreen(root, {Tab::events});
                return BuildEventsPage(home);
            },
            SceneRoot());
    }
    void ComeHome() {
        BuildHome();
        StepFrame();
    }

    // Tab 0 of the page holds the challenges and tab 1 the calendar. The outer tab change is
    // settled before the inner one is chosen.
    void ShowChallenges() {
        home.tabController->ChangeTab(Tab::events);
        Settle();
        challenges->tabEvents->SetTab(0);
        StepFrame();
    }

    Menu_ChallengeItem& Card(ChallengeType type) const { return *challenges->challengeVisuals.at(type); }

    static UserArcadeData& arcade() { return user().challengesData; }

    Ref<Menu_TabChallenges> challenges;
};

TEST_F(ChallengesTest, ACardPlaysItsModeForItsTicketsAndHandsOverItsRewards) {
    ComeHome();
    ShowChallenges();
    const Menu_ChallengeItem& card = Card(easy);
    EXPECT_EQ(card.mode(), arcade().curChallenges->at(easy));
    EXPECT_FALSE(card.isLocked());
    EXPECT_TRUE(Card(hard).isLocked());

    Tap(card.button);
    // The loading screen takes a second tap.
    StepFrame();
    Tap(card.button);
    // Two taps cost a single price: the count is 10 less one fee, not less two.
    EXPECT_EQ(arcade().Tickets(), 10 - Rules::challengeRules->ticketsRequired.at(easy));
    EXPECT_EQ(LevelSelection::gameMode, card.mode());
    EXPECT_EQ(GameModeExecutor_Arcade::rewards, arcade().curRewards->at(easy));
    StepFor(1);
    EXPECT_EQ(SceneTransitionManager::curScene, Scene::Gameplay);
}

TEST_F(ChallengesTest, WithoutItsTicketsOrWhileLockedACardSpendsAndStartsNothing) {
    struct Case {
        int tickets;
        bool offerOn;
        bool offers;
    };
    // Without tickets the card never starts. The rule only decides whether the offer for more
    // comes up instead.
    for (const auto& [tickets, offerOn, offers] : {Case{0, true, true}, {0, false, false}}) {
        SCOPED_TRACE(offerOn);
        Rules::rewardedRules->more_tickets_rewarded_enabled = offerOn;
        arcade().SetTickets(tickets);
        ComeHome();
        ShowChallenges();
        // Calls the handler itself, so it is the card's own check that has to refuse, whatever
        // state its button is in.
        Card(easy).OnClick();
        StepFrame();
        EXPECT_EQ(arcade().Tickets(), tickets);
        EXPECT_EQ(SceneTransitionManager::curScene, Scene::Home);
        EXPECT_EQ(static_cast<bool>(Shown<MoreTicketsRewwardedOffer>()), offers);
        // An offer left open would still be found by Shown in the next pass, where none is
        // expected.
        if (offers) Shown<MoreTicketsRewwardedOffer>()->popup->Close();
        Settle();
    }

    // With tickets in plenty, the lock is the only thing left to stop the card.
    arcade().SetTickets(10);
    Card(hard).OnClick();
    EXPECT_EQ(arcade().Tickets(), 10);
    EXPECT_EQ(SceneTransitionManager::curScene, Scene::Home);
}

TEST_F(ChallengesTest, AWatchedAdTopsTheTicketsUpToTheirMaximum) {
    const Rules::ChallengeRules& rules = *Rules::challengeRules;
    // One below the maximum leaves the ad something to give, while the final count shows that it
    // stops at the maximum.
    arcade().SetTickets(rules.maxTickets - 1);
    Services::adManager->Init();
    StepFor(1.5);
    ComeHome();
    ShowChallenges();
    // The task stays pending while the popup is open, so it is held here and finished only after
    // the ad has been watched.
    const Task<> offer = challenges->OpenMoreTicketsOffer();
    Tap(Shown<MoreTicketsRewwardedOffer>()->watchButton);
    StepFor(3);
    Finish(offer);
    EXPECT_EQ(arcade().Tickets(), rules.maxTickets);
    // With full tickets there is nothing to offer, and the task comes back already done.
    EXPECT_TRUE(challenges->OpenMoreTicketsOffer().done());
}

TEST_F(ChallengesTest, TheTicketCounterOffersMoreOnlyWhileATapBringsSome) {
    const int most = Rules::challengeRules->maxTickets;
    for (const bool offerOn : {true, false}) {
        SCOPED_TRACE(offerOn);
        Rules::rewardedRules->more_tickets_rewarded_enabled = offerOn;
        arcade().SetTickets(most);
        ComeHome();
        ShowChallenges();
        const auto counter = SceneRoot().GetInChildren<TicketPanel>();
        EXPECT_EQ(counter->valueField->text(), Format("{0}/{0}", most));
        EXPECT_FALSE(counter->plusIcon->activeSelf());

        // The page is already up and no frame is stepped before the check: the plus icon has to
        // follow the ticket count at once.
        arcade().SetTickets(most - 1);
        EXPECT_EQ(counter->plusIcon->activeSelf(), offerOn);
        Tap(counter->button);
        StepFrame();
        EXPECT_EQ(static_cast<bool>(Shown<MoreTicketsRewwardedOffer>()), offerOn);
        if (offerOn) Shown<MoreTicketsRewwardedOffer>()->popup->Close();
        Settle();
    }
}

TEST_F(ChallengesTest, MidnightRefillsTheTicketsWithTheNewDrawEvenIfThePageIsNeverSeen) {
    arcade().SetTickets(3);
    ComeHome();
    const GameMode yesterdays = arcade().curChallenges->at(easy);
    EXPECT_EQ(arcade().endTime, DateTime(2026, 3, 12));

    // The first draw ends at the midnight that begins 12 March. This step carries the clock past
    // it, and the new draw ends one day later, on the 13th.
    Clock::Advance(TimeSpan::FromHours(14) + TimeSpan::FromSeconds(1));
    StepFor(1);
    EXPECT_EQ(arcade().endTime, DateTime(2026, 3, 13));
    EXPECT_NE(arcade().curChallenges->at(easy), yesterdays);
    EXPECT_EQ(arcade().Tickets(), Rules::challengeRules->maxTickets);
    EXPECT_TRUE(challenges->dot->activeSelf());

    // Looking at the page lands the tickets, which a visit that ends first has already kept.
    ShowChallenges();
    // The refill was credited with the draw, so the flight only shows it: afterwards nothing
    // floats and the count is the same.
    StepFor(3);
    EXPECT_FALSE(challenges->dot->activeSelf());
    EXPECT_EQ(Services::rewardManager->GetFloatingRewardAmount(RewardType::ticket), 0);
    EXPECT_EQ(arcade().Tickets(), Rules::challengeRules->maxTickets);
}

TEST_F(ChallengesTest, ADrawThatEndsBeyondTomorrowIsDrawnAgain) {
    // A proper draw is made first, so that its end time is the only thing wrong with it. Tomorrow
    // is 12 March, so an end on the 20th cannot stand.
    arcade().RefreshChallenges();
    arcade().endTime = DateTime(2026, 3, 20);
    arcade().SetTickets(1);
    ComeHome();
    EXPECT_EQ(arcade().endTime, DateTime(2026, 3, 12));
    EXPECT_EQ(arcade().Tickets(), Rules::challengeRules->maxTickets);
}

TEST_F(ChallengesTest, ATypeThatOpensIsShownOnceOnItsPage) {
    // A type opens one level after its entry in the rules; at the entry itself it is still locked,
    // as the last test shows.
    user().SetLevel(Rules::challengeRules->unlocksAfterLevel.at(easy) + 1);
    ComeHome();
    EXPECT_EQ(home.tabController->curTab(), Tab::home);

    const Task<> opened = challenges->Open();
    StepFrame();
    EXPECT_EQ(home.tabController->curTab(), Tab::events);
    EXPECT_EQ(challenges->tabEvents->currentTab(), 0);
    // The level already suffices, but the card stays locked until its opening has been played.
    EXPECT_TRUE(Card(easy).isLocked());
    StepFor(1.5);
    Finish(opened);
    EXPECT_FALSE(Card(easy).isLocked());
    EXPECT_TRUE(Card(normal).isLocked());
    EXPECT_THAT(arcade().unlockAnimShown, testing::ElementsAre(testing::Pair(easy, true)));
    // The mark in unlockAnimShown makes a second call end at once.
    EXPECT_TRUE(challenges->Open().done());
}

TEST_F(ChallengesTest, TheMoveToItsPageWaitsForAPrizeOfTheVisitToLandOnTheCoins) {
    user().SetLevel(Rules::challengeRules->unlocksAfterLevel.at(easy) + 1);
    user().SetGold(100);
    // Not ComeHome, which would step the first frame and start the visit before the openers are
    // replaced.
    BuildHome();
    home.menuManager->popupOpeners = {home.canvas->Add<ClaimingOpener>(), challenges};
    const Ref<Text> coins = MenuServiceLocator::coinPanel()->valueField;
    // Stops on the very frame the tab changes, so the checks see whether the coins had landed by
    // then. The limit of 600 frames keeps a move that never comes from hanging the test.
    for (int frame = 0; home.tabController->curTab() == Tab::home && frame < 600; ++frame) StepFrame();

    EXPECT_EQ(home.tabController->curTab(), Tab::events);
    // 100 coins at the start and the prize of 150.
    EXPECT_EQ(coins->text(), "250");
    EXPECT_EQ(Services::rewardManager->GetFloatingRewardAmount(RewardType::coin), 0);
}

TEST_F(ChallengesTest, AfterALevelTheHomeScreenMovesToTheChallengesEverySoManyLevels) {
    auto& rules = *Rules::forwardToChallengesTabRules;
    const int unlock = Rules::challengeRules->unlocksAfterLevel.at(easy);
    struct Case {
        int level;
        int perLevel;
        Scene from;
        bool moves;
    };
    // With a step of 4, the fourth level past the unlock moves and the fifth does not. Coming from
    // anywhere but gameplay prevents the move, and a step of 0 turns it off.
    for (const auto& [level, perLevel, from, moves] : {Case{unlock + 4, 4, Scene::Gameplay, true},
                                                       {unlock + 5, 4, Scene::Gameplay, false},
                                                       {unlock + 4, 4, Scene::Home, false},
                                                       {unlock + 4, 0, Scene::Gameplay, false}}) {
        SCOPED_TRACE(level);
        rules.perLevel = perLevel;
        SceneTransitionManager::lastScene = from;
        user().SetLevel(level);
        ComeHome();
        Finish(challenges->ForwardToChallengesTabIfRequired());
        EXPECT_EQ(challenges->IsShowing(), moves);
    }
}

TEST_F(ChallengesTest, BeforeAnyTypeOpensTheEventsTabShowsTheCalendar) {
    user().SetLevel(Rules::challengeRules->unlocksAfterLevel.at(easy));
    ComeHome();
    // No draw is made while every type is locked, so curChallenges is empty here and must not be
    // dereferenced.
    EXPECT_FALSE(arcade().curChallenges);
    EXPECT_EQ(challenges->tabEvents->currentTab(), 1);
    EXPECT_FALSE(challenges->newChallengesPanel->activeSelf());
    for (const ChallengeType type : {easy, normal, hard}) EXPECT_TRUE(Card(type).isLocked());
    EXPECT_TRUE(challenges->Open().done());
}

}  // namespace
}  // namespace kio
