/*
 * Checks how ranked events order their players, pay their prizes and take new players in, mostly
 * through the tournament. RankedEventClaim starts with an ended group waiting to be claimed,
 * RankedEventJoin with a player who has a profile but no group. Both script the server's answers,
 * then drive the entry, its popups or its home button and look at the event's phase, the gold and
 * the store. Several tests close or destroy a popup while its request is still on the way, because
 * the outcome must not depend on the popup.
 */
#include "events/tournament/ranked_events.h"

#include <functional>

#include "cloud/cloud_test.h"
#include "data/rules/collection_rules.h"
#include "data/user/levels/level_kind_data.h"
#include "engine/text/text.h"
#include "events/bunny/bunny_race_entry.h"
#include "events/common/event_home.h"
#include "events/common/event_popups.h"
#include "events/home_button_counters.h"
#include "home/menu/menu_service_locator.h"
#include "home/rewards/home_buttons/home_button_reward_fx.h"
#include "home/rewards/reward_manager.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_animator.h"

namespace kio {
namespace {

using testing::ElementsAre;

// The names from first place to last, so a test can compare a whole ranking at once.
std::vector<std::string> Names(const Standings& standings) {
    std::vector<std::string> names;
    for (const RankedPlayer& player : standings.players) names.push_back(player.name);
    return names;
}

TEST(EventStandings, EqualScoresKeepTheServersOrderUnlessTheEventBreaksTheTie) {
    // "me" and "c" tie at 5, with "me" earlier in the list, so the order between them shows which
    // rule was used.
    const std::vector<RankedPlayer> players = {
        {.name = "a", .score = 3}, {.name = "me", .score = 5, .isMe = true}, {.name = "c", .score = 5}};
    const Standings kept = RankByScore(players);
    EXPECT_THAT(Names(kept), ElementsAre("me", "c", "a"));
    EXPECT_EQ(kept.myPlace, 0);

    // As a race does: of equal scores the one set earlier, here the later in the list, comes first.
    const Standings broken = RankByScore(players, [](std::size_t x, std::size_t y) { return x > y; });
    // The tie rule is given positions in the original list, not scores. It prefers the higher
    // position, so "c" at 2 passes "me" at 1, while "a" with 3 points stays last.
    EXPECT_THAT(Names(broken), ElementsAre("c", "me", "a"));
    EXPECT_EQ(broken.myPlace, 1);

    // Without a row of the player there is no place at all, which is different from place 0, the
    // first.
    EXPECT_EQ(RankByScore({{.name = "a"}, {.name = "b"}}).myPlace, std::nullopt);
}

/// A tournament that ended on Monday, with the player second behind "bo", and coins for two places.
class RankedEventClaim : public ScriptedCloudTest {
protected:
    RankedEventClaim() {
        Tournaments::ProvideRules(R"({"rewards":[500,300]})");
        // The group has to be fetched while this answer stands; further down the same path is made
        // to fail.
        server.On("/", Reply::Ok(R"({"endDate":"2026-03-09T00:00:00Z","_id":"t1",
            "users":[{"id":"me/1","name":"Me","score":4},{"id":"bo","name":"Bo","score":9}]})"));
        // EXPECT and not ASSERT, since GoogleTest's ASSERT macros return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(Finish(Tournaments::GetTournament()));
        EXPECT_EQ(TournamentEntry().phase(), EventPhase::Claim);
        // Only the claim is answered: joining the next group fails, which must not matter.
        server.On("/", Reply::Status(500));
        // Nothing has been paid yet, so prizes are measured from here.
        gold = User::cur().Gold();
    }

    // Reads the gold from the local store, which shows whether a payment was saved and not merely
    // added to the live user.
    int SavedGold() { return User::LoadUserLocal()->Gold(); }

    int gold = 0;
};

// The player's 4 points against 9 make place 1, counted from 0, which pays 300. The store is read
// with no step in between, so a save left for a later frame would fail here.
TEST_F(RankedEventClaim, AClaimPaysThePlaceAndSavesInTheSameStep) {
    server.Once("/tournaments/claim/", Reply::Ok(""));
    const auto paid = Finish(ClaimEventPrize(TournamentEntry(), TournamentEntry().standings().myPlace));
    // The result has three forms: no value when the claim failed, an empty list when it succeeded
    // without a prize, and otherwise the rewards paid.
    ASSERT_TRUE(paid.has_value());
    // ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(paid->size(), 1u);
    EXPECT_EQ(paid->front().reward(), (Reward{RewardType::coin, 300}));
    EXPECT_EQ(User::cur().Gold(), gold + 300);
    EXPECT_EQ(SavedGold(), gold + 300);
}

// No claim answer is set, so the fixture's error 500 reaches the claim. The phase stays Claim, so
// the prize can still be claimed later.
TEST_F(RankedEventClaim, AFailedClaimPaysNothingAndStaysClaimable) {
    EXPECT_EQ(Finish(ClaimEventPrize(TournamentEntry(), 1)), std::nullopt);
    EXPECT_EQ(User::cur().Gold(), gold);
    EXPECT_EQ(TournamentEntry().phase(), EventPhase::Claim);
}

// The prizes cover places 0 and 1. No place, 2 and -1 all miss them: the claim itself succeeds,
// and what it pays is an empty list instead of a failure.
TEST_F(RankedEventClaim, NoPlaceOrAPlaceBeyondThePrizesPaysNothing) {
    for (const std::optional<int> place : {std::optional<int>(), std::optional(2), std::optional(-1)}) {
        // Set again for each place, as one answer serves one claim.
        server.Once("/tournaments/claim/", Reply::Ok(""));
        const auto paid = Finish(ClaimEventPrize(TournamentEntry(), place));
        ASSERT_TRUE(paid.has_value());
        EXPECT_TRUE(paid->empty());
        EXPECT_EQ(User::cur().Gold(), gold);
    }
}

TEST_F(RankedEventClaim, TheClaimPopupPaysOnceHoweverOftenItIsTappedAndNothingWhenClosed) {
    // Closed without a tap on claim: the prize is not paid, and the same group can be opened for
    // claiming again below.
    const auto closed = Instantiate(BuildEventRankingPopup, SceneRoot(), TournamentEntry(), true);
    closed->Open();
    Settle();
    EXPECT_EQ(closed->myRank(), 1);
    closed->popup->Close(true);
    Settle();
    EXPECT_EQ(User::cur().Gold(), gold);

    server.Once("/tournaments/claim/", Reply::Ok(""));
    const auto popup = Instantiate(BuildEventRankingPopup, SceneRoot(), TournamentEntry(), true);
    const auto done = popup->OpenAsync();
    Settle();
    // Both taps come before the task is awaited, so the second one falls on a claim already begun.
    Tap(popup->claimButton->button);
    Tap(popup->claimButton->button);
    StepUntil([&] { return !done.pending(); });
    StepFor(3);
    // Coins in flight are not in the live gold yet, so they are added to it. The store, checked
    // next, already has the full amount.
    EXPECT_EQ(User::cur().Gold() + Services::rewardManager->GetFloatingRewardAmount(RewardType::coin), gold + 300);
    EXPECT_EQ(SavedGold(), gold + 300);
    // The claimed group is gone and joining the next one failed, so the player is back at Join.
    EXPECT_EQ(TournamentEntry().phase(), EventPhase::Join);
}

TEST_F(RankedEventClaim, AClaimAnsweredAfterThePopupHasGoneIsPaidQuietly) {
    server.Once("/tournaments/claim/", Reply::Ok(""));
    const auto popup = Instantiate(BuildEventRankingPopup, SceneRoot(), TournamentEntry(), true);
    popup->Open();
    Settle();
    Tap(popup->claimButton->button);
    // Destroyed with the claim still unanswered. The payment must not need the popup, and the flow
    // must not touch it once the answer is there.
    popup->object().DestroyNow();
    // Waits on the event's phase, since there is no popup left to watch.
    StepUntil([&] { return TournamentEntry().phase() != EventPhase::Claim; });
    StepFor(3);
    EXPECT_EQ(SavedGold(), gold + 300);
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

TEST_F(RankedEventClaim, ARowDrawsTheNameAsWritten) {
    // Works on a copy of the current group, which then replaces it as a whole; users[1] is "bo",
    // second in the server's list.
    auto group = std::make_shared<TournamentData>(*Tournaments::curTournament());
    group->users[1].name = "<b>Bo</b> & co";
    Tournaments::SetCurTournament(group);
    const auto popup = Instantiate(BuildEventRankingPopup, SceneRoot(), TournamentEntry(), false);
    popup->Open();
    Settle();
    std::vector<std::string> names;
    for (const auto& row : popup->object().GetAllInChildren<EventPlayerRow>()) {
        // The plain text is compared, so a name that looks like markup has to come out character
        // for character.
        names.push_back(row->nameField->object().Get<Text>()->plainText());
    }
    EXPECT_THAT(names, testing::Contains("<b>Bo</b> & co"));
}

// With no group there is no end date to count down to; the timer must still show a text.
TEST_F(RankedEventClaim, ATimerWithoutAGroupShowsTheEndAndStops) {
    Tournaments::SetCurTournament(nullptr);
    const auto popup = Instantiate(BuildEventRankingPopup, SceneRoot(), TournamentEntry(), false);
    popup->Open();
    Settle();
    const auto timer = popup->object().GetInChildren<EventTimer>();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->timeField->text(), "Finished");
}

TEST_F(RankedEventClaim, AClaimOutsideTheWindowHasNoButtonButOpensByItself) {
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "Home");
    const auto column = canvas.AddChild("Column").Add<VerticalSorter>();
    Object& openers = SceneRoot().AddChild("Openers");
    const EventHomeEntry home = BuildEventHomeEntry(TournamentEntry(), *column, openers);
    Settle();
    EXPECT_TRUE(home.button->object().activeSelf());

    // Friday, past the time in which home shows the tournament's button, while the ended group is
    // still unclaimed.
    SetServerTime(DateTime(2026, 3, 13, 10, 0, 0));
    // Announces a change so that the button looks at the new time; the group itself is the same.
    Tournaments::OnCurTournamentChanged();
    EXPECT_FALSE(home.button->object().activeSelf());
    const auto opened = home.manager->Open();
    Settle();
    const auto claim = Shown<EventRankingPopup>();
    ASSERT_TRUE(claim);
    EXPECT_TRUE(claim->claim);
    // Closing an automatically opened claim pays nothing either, and it ends the manager's task.
    claim->popup->Close(true);
    Settle();
    EXPECT_FALSE(opened.pending());
    EXPECT_EQ(User::cur().Gold(), gold);
}

/// On Monday, with a profile and not yet in a group; a join puts the player second behind "bo".
class RankedEventJoin : public ScriptedCloudTest {
protected:
    RankedEventJoin() {
        // Gives the player a profile, so a join goes straight to the server instead of asking for
        // a name first.
        SocialManager::ShowOffline(std::make_shared<UserSocialData>());
        server.On("/tournaments/join/", Reply::Ok(R"({"endDate":"2026-03-13T00:00:00Z","_id":"t1",
            "users":[{"id":"me/1","name":"Me","score":0},{"id":"bo","name":"Bo","score":9}]})"));
    }

    /// Taps join, lets `meanwhile` happen before the server has answered, and waits for the answer.
    static Task<bool> JoinAnd(const std::function<void(EventJoinPopup&)>& meanwhile) {
        // Leaves any group from an earlier call, so that the helper can be used twice in one test.
        Tournaments::SetTournament(nullptr);
        EXPECT_EQ(TournamentEntry().phase(), EventPhase::Join);
        const auto popup = Instantiate(BuildEventJoinPopup, SceneRoot(), TournamentEntry());
        Task<bool> done = popup->OpenAsync();
        Settle();
        Tap(popup->button->button);
        // Checked first because calling an empty std::function throws, and JoinAnd({}) passes one.
        if (meanwhile) meanwhile(*popup);
        // Watches the event and not the popup, which `meanwhile` may have closed or destroyed.
        StepUntil([] { return TournamentEntry().phase() == EventPhase::Running; });
        StepFor(1);
        // Handed back unfinished or finished, so the caller can check whether the popup's flow has
        // ended.
        return done;
    }
};

// The join popup's task goes on for as long as the ranking it led to is open, and ends when that
// is closed.
TEST_F(RankedEventJoin, AJoinLeadsToTheRankingWhichEndsThePopupsTask) {
    const auto done = JoinAnd({});
    const auto ranking = Shown<EventRankingPopup>();
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->myRank(), 1);
    EXPECT_TRUE(done.pending());
    ranking->popup->Close(true);
    Settle();
    EXPECT_FALSE(done.pending());
}

// The player types a name while the button waits behind it: the badge run's and the bunny race's spin meanwhile, the
// tournament's only once the server is asked. A profile left unmade leaves the popup as it was.
TEST_F(RankedEventJoin, TheJoinButtonSpinsWhileTheProfileIsMadeWhereTheEventSaysSo) {
    // Drops the profile the fixture made, and the server knows none either, so each tap on join
    // has to ask for one.
    SocialManager::ResetData();
    server.On("/social/get/", Reply::Ok("null"));
    Tournaments::SetTournament(nullptr);
    // The badge run is joined at the weekend, the others in the week.
    const std::tuple<const EventEntry*, DateTime, bool> cases[] = {
        {&BadgeRunEntry(), DateTime(2026, 3, 14, 10, 0, 0), true},
        {&BunnyRaceEntry(), kNow, true},
        {&TournamentEntry(), kNow, false},
    };
    for (const auto& [entry, now, spins] : cases) {
        SCOPED_TRACE(entry->name);
        SetServerTime(now);
        const auto popup = Instantiate(BuildEventJoinPopup, SceneRoot(), *entry);
        const Task<bool> done = popup->OpenAsync();
        Settle();
        // Stays empty if the profile is never asked for. The tournament's expected false then
        // fails too, instead of passing by accident.
        std::optional<bool> spinningWhileAsked;
        // Notes the button's state at the moment of asking and answers with no choice, as a player
        // who makes no profile. It refers to locals of this pass, so each pass sets its own.
        SocialManager::instance->askForProfile = [&] {
            spinningWhileAsked = popup->button->IsLoading();
            return Completed(std::optional<SocialManager::ProfileChoice>());
        };
        Tap(popup->button->button);
        Settle();
        EXPECT_EQ(spinningWhileAsked, spins);
        EXPECT_FALSE(popup->button->IsLoading());
        EXPECT_TRUE(popup->popup->isOpen());
        popup->popup->Close(true);
        Settle();
    }

    const auto popup = Instantiate(BuildEventJoinPopup, SceneRoot(), TournamentEntry());
    const Task<bool> done = popup->OpenAsync();
    Settle();

    // With a profile there is nothing to ask, so the tap goes on to the server and even the
    // tournament's button spins, in the same step.
    SocialManager::ShowOffline(std::make_shared<UserSocialData>());
    Tap(popup->button->button);
    EXPECT_TRUE(popup->button->IsLoading());
    // Lets the join be answered before the test ends, so no request is left on the way.
    StepUntil([] { return TournamentEntry().phase() == EventPhase::Running; });
}

// Closed by the player, or already gone, before the server answers: the player is in, nothing opens over home, and
// the flow ends without touching what has gone.
TEST_F(RankedEventJoin, APopupClosedWhileItsJoinIsInFlightOpensNothing) {
    // Closing ends the popup's task even though the join itself still goes through: JoinAnd()
    // returns only once the event is running.
    const auto closed = JoinAnd([](EventJoinPopup& popup) { popup.popup->Close(true); });
    EXPECT_FALSE(closed.pending());
    EXPECT_FALSE(Shown<EventRankingPopup>());

    // The harder case: the popup's object no longer exists when the answer comes, so the flow must
    // end without an error in the log.
    JoinAnd([](EventJoinPopup& popup) { popup.object().DestroyNow(); });
    EXPECT_FALSE(Shown<EventRankingPopup>());
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

// Once every golden tier of the week is paid the bar leaves the tiles' count as it is: a visit home flies in only
// what the last levels won, and the next visit nothing.
TEST_F(RankedEventJoin, TilesLeftOverOnceEveryGoldenTierIsPaidFlyIntoTheTournamentOnce) {
    ASSERT_TRUE(Finish(Tournaments::JoinTournament()));
    // The window's first reading starts the week's ladder afresh.
    ASSERT_GT(TournamentEntry().windowTimeLeft(), TimeSpan::Zero());
    UserGoldenTileV2Progress& golden = User::cur().goldenTileV2Progress;
    // One past the last tier, which means every tier is paid and no target is left to take tiles
    // from the count.
    golden.index = static_cast<int>(Rules::goldenTileRulesV2->targets.size());
    // 30 tiles left over from before and 6 from the last levels. The flight has its own counter,
    // set to 6 next, and must show that and not 36.
    golden.goldenTilesToAdd = 30 + 6;
    HomeButtonRewardCalculator_Tournaments::goldenTilesToAdd = 6;
    UserRewardMultiplierData::wasDoubleRewardsEnabled = false;

    Object& canvas = kit::ScreenCanvas(SceneRoot(), "Home");
    canvas.Add<MenuServiceLocator>()->references.homeCanvas = canvas;
    // Plays one visit home: builds the button anew, flies what is due and removes it all again.
    // Answers the amount shown, or an empty text when nothing was due.
    const auto visit = [&canvas] {
        Object& home = canvas.AddChild("Visit");
        const auto column = home.AddChild("Column").Add<VerticalSorter>();
        const EventHomeEntry entry = BuildEventHomeEntry(TournamentEntry(), *column, home.AddChild("Openers"));
        Settle();
        EXPECT_TRUE(entry.button->object().activeSelf());
        entry.calculator->Prepare();
        std::string shown;
        if (entry.calculator->ShouldPlay()) {
            const Task<> flight = entry.calculator->Play();
            // The flight's amount is read one frame after the start, while the effect is still on
            // the canvas; only then is the flight played to its end.
            StepFrame();
            shown = canvas.GetInChildren<HomeButtonRewardFx>()->amountTextField->text();
            Finish(flight);
        }
        home.DestroyNow();
        return shown;
    };
    EXPECT_EQ(visit(), "+6");
    // The first flight used up its counter, so a second visit has nothing to show although the 36
    // tiles are still there.
    EXPECT_EQ(visit(), "");
    EXPECT_EQ(golden.goldenTilesToAdd, 36) << "the bar's count is not the flight's to change";
}

}  // namespace
}  // namespace kio
