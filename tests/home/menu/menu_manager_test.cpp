/*
 * Checks what the home screen does by itself after it loads, namely giving popup openers their
 * turns and showing an ad with an offer after a level, and what the play button and back key lead
 * to. The fixture tests put scripted openers or rule values in place between Build and the first
 * frame, because the menu starts on that frame. The journeys at the end drive the whole game by
 * text commands instead. Scene, rule and multiplier state is static, so each test sets the values
 * that it depends on.
 */
#include "data/levels/level_selection.h"
#include "data/rules/ad_rules.h"
#include "data/rules/offer_rules.h"
#include "gameplay/board/root/game_manager.h"
#include "home/account/facebook_manager.h"
#include "home/buttons/play_button.h"
#include "home/home_test.h"
#include "platform/storage/prefs.h"
#include "services/ads/ad_manager.h"
#include "shop/offers/offer_popups.h"
#include "support/game_test.h"
#include "ui/dialogs/stock_dialogs.h"
#include "ui/kit/kit.h"
#include "ui/offers/more_lives_popup.h"
#include "ui/popups/automatic_popups.h"

namespace kio {
namespace {

Ref<Popup> BuildSamplePopup(Object& parent) { return kit::Dialog(parent, "Sample").popup; }

// An opener whose turn lasts until the test settles its promise, which lets a test stop the
// sequence at a chosen point.
class ScriptedOpener : public Component, public IHomePopupOpener {
public:
    Promise<> finish;
    bool hadTurn = false;

    Task<> Open() override {
        hadTurn = true;
        // Each turn gets a new promise, so finish must be settled after Open has run; settling an
        // earlier one would not end this turn.
        finish = Promise<>(this);
        return finish.task();
    }
};

class MenuManagerTest : public HomeTest {
protected:
    void ShowWithOpeners() {
        Build();
        first = home.canvas->Add<ScriptedOpener>();
        second = home.canvas->Add<ScriptedOpener>();
        home.menuManager->popupOpeners = {first, second};
        // The flag starts as true so that its fall to false marks the end of the sequence.
        wasDoubled = true;
        Settle();
    }

    Ref<ScriptedOpener> first;
    Ref<ScriptedOpener> second;
    bool& wasDoubled = UserRewardMultiplierData::wasDoubleRewardsEnabled;
};

TEST_F(MenuManagerTest, OpenersTakeTurnsAfterTheLoadAndOnlyWithFocus) {
    LevelSelection::gameMode = GameMode::Daily;
    // With no scene fully loaded the openers must wait, although the menu has already started and
    // put the game mode back to Normal.
    SceneTransitionManager::curFullyLoadedScene.reset();
    ShowWithOpeners();
    EXPECT_EQ(LevelSelection::gameMode, GameMode::Normal);
    EXPECT_FALSE(first->hadTurn);

    SceneTransitionManager::curFullyLoadedScene = Scene::Home;
    Settle();
    EXPECT_TRUE(first->hadTurn);
    // The popup takes the focus before the first opener finishes, so the second must not get its
    // turn until Back closes it.
    Instantiate(BuildSamplePopup, SceneRoot())->Open();
    first->finish.Resolve();
    Settle();
    EXPECT_FALSE(second->hadTurn);

    Back();
    EXPECT_FALSE(Shown<PopupYesNo>());
    EXPECT_TRUE(second->hadTurn);
    EXPECT_TRUE(wasDoubled);
    second->finish.Resolve();
    // No Settle comes between the resolve and this check: the sequence has to end within Resolve
    // itself.
    EXPECT_FALSE(wasDoubled);
}

TEST_F(MenuManagerTest, TheSequenceEndsAtAFailureOrOnLeavingAndCanBeHeld) {
    ShowWithOpeners();
    // A failed opener stops the sequence before the second one and leaves the doubling flag set,
    // while leaving the screen, tested next, clears it even with a turn unfinished.
    first->finish.Reject(std::make_exception_ptr(std::runtime_error("broken opener")));
    Settle();
    EXPECT_FALSE(second->hadTurn);
    EXPECT_TRUE(wasDoubled);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken opener")));

    ShowWithOpeners();
    home.canvas->Destroy();
    Settle();
    EXPECT_FALSE(wasDoubled);
    EXPECT_FALSE(MenuServiceLocator::instance);

    AutomaticPopups::held = true;
    ShowWithOpeners();
    EXPECT_FALSE(first->hadTurn);
}

TEST_F(MenuManagerTest, AnAdAndThenTheOfferFollowALevelWhenTheSwitchForLeavingItIsOn) {
    using Source = GameplayLeaveSource;
    using Switches = Rules::InterstitialOnLevelEndCapValues;
    // Pointers to members let each row turn on one switch by name while the rest of the values are
    // reset.
    const auto onFail = &Switches::interstitial_cap_on_fail_home_return_enabled;
    const auto onSettings = &Switches::interstitial_cap_on_settings_home_return_enabled;
    const auto onWin = &Switches::interstitial_cap_on_success_home_return_enabled;
    // The first three rows pair each way of leaving with its own switch. The others each spoil one
    // condition: a switch for another way, a session cap, and a last scene that was not a level.
    const struct {
        Scene from;
        Source source;
        bool Switches::* on;
        bool capped;
        bool shown;
    } cases[] = {
        {Scene::Gameplay, Source::Fail, onFail, false, true},
        {Scene::Gameplay, Source::Settings, onSettings, false, true},
        {Scene::Gameplay, Source::Win, onWin, false, true},
        {Scene::Gameplay, Source::Win, onFail, false, false},
        {Scene::Gameplay, Source::Win, onWin, true, false},
        {Scene::Splash, Source::Win, onWin, false, false},
    };
    *Rules::interstitialNormalCapValues = {};
    Rules::shopRemoveAdsPopupRules->showFirstAtInterstitial = 1;
    Rules::shopRemoveAdsPopupRules->showPerInterstitial = 1;
    Services::adManager->Init();

    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        StepFor(5);
        SceneTransitionManager::lastScene = row.from;
        Gameplay_GameManager::gameplayLeaveSource = row.source;
        *Rules::interstitialOnLevelEndCapValues = {};
        (*Rules::interstitialOnLevelEndCapValues).*row.on = true;
        *Rules::interstitialFirstInstallCapValues = {.interstitialCapSessionEnabled = row.capped};
        const int adsBefore = Services::adManager->totalInterstitalsShownThisSession;

        Build();
        home.menuManager->removeAdsPopupPrefab = BuildRemoveAdsPopup;
        const auto offer = Shown<Shop_RemoveAdsPopup>();
        // The bool counts as 0 or 1, so a shown row must add exactly one ad to the session's
        // total.
        EXPECT_EQ(Services::adManager->totalInterstitalsShownThisSession - adsBefore, row.shown);
        EXPECT_EQ(static_cast<bool>(offer), row.shown);
        // An offer left open would still be found by the next row.
        if (offer) offer->popup->Close();
    }
}

TEST_F(MenuManagerTest, PlayWithoutLivesOffersMore) {
    user().SetLifes(0);
    Show();
    Tap(MenuServiceLocator::playButton());
    EXPECT_TRUE(Shown<MoreLivesPopup>());
    EXPECT_EQ(SceneTransitionManager::curScene, Scene::Home);
}

using HomeJourney = GameTest;

TEST_F(HomeJourney, ANewPlayerTapsPlayAndIsInALevel) {
    Start();
    Do("until PlayButton");
    EXPECT_TRUE(FacebookManager::isInitialized);
    Do("tap PlayButton\nwait 3");
    EXPECT_EQ(SceneTransitionManager::curFullyLoadedScene, SceneTransitionManager::Scene::Gameplay);
}

TEST_F(HomeJourney, TheBackKeyAsksThenSavesAndQuits) {
    Start();
    Do("until PlayButton\nback\nwait 1\ntap No\nwait 3");
    EXPECT_FALSE(driver->quit());

    User::cur().SetGold(4321);
    Do("back\nwait 1\ntap Yes\nwait 3");
    EXPECT_TRUE(driver->quit());
    // Reloading makes the check read what quitting stored, not the values still in memory.
    Prefs::Reload();
    EXPECT_EQ(User::LoadUserLocal()->Gold(), 4321);
}

}  // namespace
}  // namespace kio
