/*
 * Takes the event strips from a server's record through joining, running and claiming. A test
 * scripts the server with Answer(), lets the event fetch the record, moves the server's time if
 * the race should be over, and then calls Open(), which brings up the strip that is due. That
 * order matters, because the strip depends on the event's state at that moment. Claims are checked
 * in User::cur() and, through SavedGold(), in the saved copy, so that a payment which was not
 * saved is noticed.
 */
#include <string>
#include <tuple>
#include <vector>

#include "cloud/cloud_test.h"
#include "cloud/social/social_manager.h"
#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "events/bunny/bunny_race_entry.h"
#include "events/staged/staged_race.h"
#include "gameplay/flow/preboosters/panels/race_panels.h"
#include "platform/storage/prefs.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/popups/popup.h"
#include "ui/sorters/horizontal_sorters.h"

namespace kio {
namespace {

/// The strips of the events, against a server that answers what the test tells it to, in a popup of their own.
class EventStripsTest : public ScriptedCloudTest {
protected:
    EventStripsTest() {
        Object& host = SceneRoot().AddChild("Popup", Fill());
        const auto canvas = host.Add<Canvas>();
        popup = host.Add<Popup>();
        popup->canvas = canvas;
        StepFrame();
    }

    /// From here on the server answers a record with these members, which ends on Friday.
    void Answer(const std::string& members) {
        // The members come without outer braces, since they are put between the end date and the
        // closing brace.
        server.On("/", Reply::Ok(R"({"endDate":"2026-03-13T00:00:00Z",)" + members + "}"));
    }

    /// The strip that the popup would show now, opened.
    template <class Panel>
    Ref<Panel> Open() {
        // The first template in the list that can be shown wins, so the order of the templates
        // decides when several could be. The result is empty if none can, or if the one opened is
        // of another kind than Panel; tests therefore check it before they use it.
        for (const auto& strip : RaceStripTemplates()) {
            if (!strip.CanShow()) continue;
            const auto panel = strip.prefab.Instantiate(popup->object());
            panel->Open(popup);
            StepFor(0.7);
            return panel->object().template Get<Panel>();
        }
        return {};
    }

    template <class Panel>
    static void Click(const Ref<Panel>& panel) {
        // Held apart from the panel, which a click may destroy. A button that is gone counts as
        // finished, so the wait ends in either case.
        const Ref<ButtonWithLoadingIcon> button = panel->button;
        panel->OnClick();
        StepUntil([&] { return !button || !button->IsLoading(); });
    }

    static int SavedGold() {
        // Pending writes have to be finished first, or an older copy could be read. The gold then
        // comes from storage and not from the user in memory.
        Prefs::WaitForWrites();
        return User::LoadUserLocal()->Gold();
    }

    Ref<Popup> popup;
};

TEST_F(EventStripsTest, ATournamentClaimPaysItsPlaceOnceAndSavesItBeforeAnythingFlies) {
    // The player is me/1. The tie with b at 30 is decided by the server's order, so the player is
    // at index 1, behind a, and is due the second reward.
    Answer(R"("users":[{"id":"a","score":50},{"id":"me/1","score":30},{"id":"b","score":30}])");
    ASSERT_TRUE(Finish(Tournaments::GetTournament()));
    // One hour after the record's end, which turns the running tournament into one to claim.
    SetServerTime(DateTime(2026, 3, 13, 1, 0, 0));
    const int prize = Tournaments::rewards().at(1);
    const int gold = User::cur().Gold();
    const auto claim = Open<EventClaimPanel>();
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->myIndex, 1) << "an equal score keeps the server's order";
    EXPECT_EQ(claim->label->text(), Strings::Get("tournament_label_2nd"));

    // One failure, for the claim alone. The strip has to survive it with its button usable,
    // because the same strip claims again below.
    server.Once("/tournaments/claim/", Reply::Status(500));
    Click(claim);
    ASSERT_TRUE(claim);
    EXPECT_EQ(User::cur().Gold(), gold) << "a failed claim pays nothing and may be tried again";

    server.On("/", Reply::Ok(""));
    // Pressed twice before the server has answered the first time. The gold after five more
    // seconds shows that one prize was paid.
    claim->OnClick();
    claim->OnClick();
    // Stops as soon as the gold changes, so the saved copy is read before the coins have finished
    // flying.
    StepUntil([&] { return User::cur().Gold() != gold || !claim; });
    EXPECT_EQ(SavedGold(), gold + prize) << "saved in the step that claimed";
    StepFor(5);
    EXPECT_EQ(User::cur().Gold(), gold + prize);
    EXPECT_FALSE(claim) << "gone once it has shown the coins";
}

TEST_F(EventStripsTest, AClaimAnsweredAfterThePopupHasGoneIsPaidAllTheSame) {
    Answer(R"("users":[{"id":"me/1","score":30},{"id":"a","score":20}])");
    ASSERT_TRUE(Finish(Tournaments::GetTournament()));
    SetServerTime(DateTime(2026, 3, 13, 1, 0, 0));
    const int gold = User::cur().Gold();
    const auto claim = Open<EventClaimPanel>();
    ASSERT_TRUE(claim);
    server.On("/", Reply::Ok(""));
    claim->OnClick();
    // The answer is still to come when the strip and its popup go. The payment must therefore not
    // depend on either of them, and the rest of the strip's work must end without an error.
    popup->object().DestroyNow();
    StepUntil([&] { return User::cur().Gold() != gold; });
    EXPECT_EQ(SavedGold(), gold + Tournaments::rewards().at(0));
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

TEST_F(EventStripsTest, ABunnyRaceClaimTakesThePlaceOfTheRaceAndPaysNothingToThoseWhoDidNotWin) {
    const auto racer = [](const std::string& id, int level, int hour) {
        // The hour is written after a fixed 0, so it has to be a single digit.
        return fmt::format(R"({{"id":"{}","start_level":60,"cur_level":{},"set_date":"2026-03-11T0{}:00:00Z"}})", id,
                           level, hour);
    };
    // All four have won the ten levels, so the time of finishing decides. With c at 4, b at 5 and
    // a at 7, the player at 6 is at index 2 and gets the third prize; at 9 they are at index 3,
    // have no reward, and the button offers the results instead.
    for (const auto [myHour, place, paid] : {std::tuple(6, 2, true), std::tuple(9, 3, false)}) {
        // Four finishers: the player's own row counts from the level on this device, 70.
        Answer(R"("users":[)" +
               Join({racer("me/1", 70, myHour), racer("a", 70, 7), racer("b", 70, 5), racer("c", 70, 4)}, ",") + "]");
        ASSERT_TRUE(Finish(BunnyRace::SetCurLevel()));
        const auto claim = Open<EventClaimPanel>();
        ASSERT_TRUE(claim);
        EXPECT_EQ(claim->myIndex, place);
        EXPECT_EQ(claim->myRewards().empty(), !paid);
        EXPECT_EQ(claim->label->text(), Strings::Get(paid ? "tournament_label_3rd" : "bunny_race_ended"));
        EXPECT_EQ(claim->button->textField->text(), Strings::Get(paid ? "tournament_claim" : "tournament_see_results"));
        claim->object().DestroyNow();
    }
}

TEST_F(EventStripsTest, ABunnyRaceOverBeforeThePlayerFinishedPaysNothingThoughTheyLead) {
    // Ahead of everyone on 5, but the race ran out on Friday before anyone reached the goal.
    Answer(R"("users":[{"id":"a","start_level":60,"cur_level":62},{"id":"me/1","start_level":65,"cur_level":70}])");
    ASSERT_TRUE(Finish(BunnyRace::SetCurLevel()));
    SetServerTime(DateTime(2026, 3, 13, 1, 0, 0));
    ASSERT_EQ(BunnyRace::state(), RaceState::CanComplete);
    const int gold = User::cur().Gold();
    const auto claim = Open<EventClaimPanel>();
    ASSERT_TRUE(claim);
    // Five levels won against two puts the player first, but the goal is ten. The place alone
    // earns nothing, so the rewards are empty and the label says that the race has ended.
    EXPECT_EQ(claim->myIndex, 0);
    EXPECT_TRUE(claim->myRewards().empty());
    EXPECT_EQ(claim->label->text(), Strings::Get("bunny_race_ended"));

    server.On("/", Reply::Ok(""));
    Click(claim);
    StepFor(3);
    EXPECT_EQ(SavedGold(), gold);
    EXPECT_EQ(BunnyRace::curBunnyRace(), nullptr) << "the race is ended all the same";
}

TEST_F(EventStripsTest, AJoinedBunnyRaceRunsOnInItsStripWithTheFinishLineAfterThoseAtTheGoal) {
    // Joining asks for a profile when there is none, so the player is given one beforehand.
    SocialManager::ShowOffline(std::make_shared<UserSocialData>());
    // A record of null means that there is no race yet, which is the state in which joining is
    // offered.
    server.On("/", Reply::Ok("null"));
    ASSERT_TRUE(Finish(BunnyRace::GetBunnyRace()));
    ASSERT_EQ(BunnyRaceEntry().phase(), EventPhase::Join);
    const int level = User::cur().level();
    std::string users = fmt::format(R"({{"id":"me/1","start_level":{}}})", level);
    // With the player's own 0 the wins are 10, 4, 10, 2 and 0. Sorted, the two at the goal come
    // first, then the finish line, then 4, 2 and 0.
    for (const auto& [id, won] : {std::pair("a", 10), std::pair("b", 4), std::pair("c", 10), std::pair("d", 2)}) {
        users += fmt::format(R"(,{{"id":"{}","start_level":60,"cur_level":{}}})", id, 60 + won);
    }
    // Set before the click, so that the request to join is answered with a race that has the
    // player in it.
    Answer(R"("users":[)" + users + "]");

    Click(Open<EventJoinPanel>());
    StepFor(1);
    const auto running = popup->object().GetInChildren<EventRunningPanel>();
    ASSERT_TRUE(running);
    std::vector<std::string> children;
    // Player cards are noted by their score and the other children by their name, so one list
    // shows where the finish line stands among the cards.
    for (const Ref<Object>& child : running->playerVisualsSorter->object().children()) {
        children.push_back(child->name == "Player" ? child->Find("Score")->Get<Text>()->text() : child->name);
    }
    EXPECT_EQ(children, (std::vector<std::string>{"10", "10", "FinishLine", "4", "2", "0"}));

    // Answered once the popup has gone: the player is in, and nothing is touched of what went.
    running->object().DestroyNow();
    // Forgets the race on this device, which brings the strip for joining back for a second try.
    BunnyRace::SetCurBunnyRace(nullptr);
    ASSERT_EQ(BunnyRaceEntry().phase(), EventPhase::Join);
    Open<EventJoinPanel>()->OnClick();
    popup->object().DestroyNow();
    StepUntil([] { return BunnyRaceEntry().phase() == EventPhase::Running; });
    StepFor(1);
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

// The profile popup opens above the strip, which spins behind it, and again while the server is asked. A profile left
// unmade leaves the strip as it was.
TEST_F(EventStripsTest, TheJoinButtonSpinsWhileTheProfileIsMade) {
    server.On("/", Reply::Ok("null"));
    ASSERT_TRUE(Finish(BunnyRace::GetBunnyRace()));
    ASSERT_EQ(BunnyRaceEntry().phase(), EventPhase::Join);
    SocialManager::ResetData();
    const auto join = Open<EventJoinPanel>();
    ASSERT_TRUE(join);
    // Empty until the profile is asked for, so the check below also fails if that never happens.
    std::optional<bool> spinningWhileAsked;
    SocialManager::instance->askForProfile = [&] {
        spinningWhileAsked = join->button->IsLoading();
        // An empty choice stands for a player who closed the profile popup without making one.
        return Completed(std::optional<SocialManager::ProfileChoice>());
    };
    join->OnClick();
    Settle();
    EXPECT_EQ(spinningWhileAsked, true);
    EXPECT_FALSE(join->button->IsLoading());
    EXPECT_TRUE(join->button->button->interactable());
}

// The coins are paid as the server answers and fly on the reward manager's canvas: a popup closed while they fly takes
// the strip with it, and the strip's part ends without a word.
TEST_F(EventStripsTest, AClaimStripClosedWhileItsRewardFliesEndsQuietly) {
    Answer(R"("users":[{"id":"me/1","start_level":60,"cur_level":70,"set_date":"2026-03-11T06:00:00Z"},
        {"id":"a","start_level":60,"cur_level":64,"set_date":"2026-03-11T07:00:00Z"}])");
    ASSERT_TRUE(Finish(BunnyRace::SetCurLevel()));
    const int gold = User::cur().Gold();
    const auto claim = Open<EventClaimPanel>();
    ASSERT_TRUE(claim);
    ASSERT_FALSE(claim->myRewards().empty());
    server.On("/", Reply::Ok(""));
    claim->OnClick();
    // The payment is in. One more frame lets the strip go on to showing the reward before the
    // popup is destroyed under it.
    StepUntil([&] { return User::cur().Gold() != gold; });
    StepFrame();
    popup->object().DestroyNow();
    StepFor(5);
    EXPECT_EQ(SavedGold(), gold + BunnyRace::rewards().at(0));
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

TEST_F(EventStripsTest, TheRunningStripShowsFivePlacesAroundThePlayer) {
    std::string users;
    // Scores run from 100 down to 91 and the player is ninth with 92. Five places with the player
    // in the middle would need an eleventh racer, so the window moves up by one and shows the
    // sixth to the tenth, 95 to 91.
    for (int i = 0; i < 10; ++i) {
        users +=
            fmt::format(R"({}{{"id":"{}","score":{}}})", i ? "," : "", i == 8 ? "me/1" : std::to_string(i), 100 - i);
    }
    Answer(R"("users":[)" + users + "]");
    ASSERT_TRUE(Finish(Tournaments::GetTournament()));
    const auto running = Open<EventRunningPanel>();
    ASSERT_TRUE(running);
    std::vector<std::string> scores;
    for (const Ref<Object>& card : running->playerVisualsSorter->object().children()) {
        if (card->name == "Player") scores.push_back(card->Find("Score")->Get<Text>()->text());
    }
    EXPECT_EQ(scores, (std::vector<std::string>{"95", "94", "93", "92", "91"}));
}

TEST_F(EventStripsTest, ARacersNameIsDrawnAsWritten) {
    Answer(R"("users":[{"id":"me/1","score":3},{"id":"a","name":"<b>Bo</b>","score":5}])");
    ASSERT_TRUE(Finish(Tournaments::GetTournament()));
    const auto running = Open<EventRunningPanel>();
    ASSERT_TRUE(running);
    // The leader's card comes first, and that is a, with 5 against the player's 3.
    const Ref<Object> first = running->playerVisualsSorter->object().Find("Player");
    ASSERT_TRUE(first);
    // The tags have to come out as plain characters; a name that was read as markup would leave
    // just Bo.
    EXPECT_EQ(first->Find("Name")->Get<Text>()->plainText(), "<b>Bo</b>");
}

TEST_F(EventStripsTest, ARecordWithoutTheOwnRowShowsNoRanking) {
    Answer(R"("users":[{"id":"a","score":50}])");
    EXPECT_FALSE(Finish(Tournaments::GetTournament()));
    // Taken from the list by its position instead of through Open(), so that CanShow() is not
    // asked first. The position has to be that of a running strip for tournaments: if the
    // templates are put in another order, this number has to follow.
    const auto running =
        RaceStripTemplates().at(7).prefab.Instantiate(popup->object())->object().Get<EventRunningPanel>();
    running->Open(popup);
    StepFor(0.7);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre("My index not found in tournament!"));
    // The strip did not slide into place, and no player's card was made.
    EXPECT_NE(running->rt->anchoredPosition().y, running->showTD.value);
    EXPECT_FALSE(running->object().Find("Players/Player"));
}

// Each strip of the staged race shows the stage's picture, its title and, on a line of its own, its name, and the
// text under them says neither again.
TEST_F(EventStripsTest, TheStagedRacesStripsShowTheStagesPictureTitleAndName) {
    SetServerTime(DateTime(2026, 3, 14, 10, 0, 0));
    User::cur().watersPathData.SetCompletedStage(0);
    // With no record from the server, the stage to join follows from the completed stage, here 0,
    // so stage 1 is offered.
    server.On("/", Reply::Ok("null"));
    ASSERT_TRUE(Finish(WatersPath::Get()));
    const auto join = Open<EventJoinPanel>();
    ASSERT_TRUE(join);
    EXPECT_EQ(join->titleField->text(), Strings::Get("waters_path_title_1"));
    EXPECT_TRUE(join->subtitleField->object().activeSelf());
    EXPECT_EQ(join->subtitleField->text(), Strings::Get("waters_path_name_1"));
    EXPECT_THAT(join->infoTextField->text(), testing::Not(testing::HasSubstr(Strings::Get("waters_path_name_1"))));
    EXPECT_EQ(join->artworkRenderer->sprite(), LoadSprite("events/stage_1"));
    join->object().DestroyNow();

    // The player has won five levels and a one, so this record leads to the claim strip of the
    // same stage.
    Answer(R"("stage":1,"roomId":"r1","players":[
        {"id":"me/1","startLevel":60,"curLevel":65,"setDate":"2026-03-14T08:00:00Z"},
        {"id":"a","startLevel":20,"curLevel":21,"setDate":"2026-03-14T07:00:00Z"}])");
    ASSERT_TRUE(Finish(WatersPath::Get()));
    const auto claim = Open<EventClaimPanel>();
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->titleField->text(), Strings::Get("waters_path_title_1"));
    EXPECT_TRUE(claim->subtitleField->object().activeSelf());
    EXPECT_EQ(claim->subtitleField->text(), Strings::Get("waters_path_name_1"));
    ASSERT_TRUE(claim->artworkRenderer->object().activeSelf());
    EXPECT_EQ(claim->artworkRenderer->sprite(), LoadSprite("events/stage_1"));
    EXPECT_TRUE(claim->chestIcon->object().activeSelf());
    claim->object().DestroyNow();

    // The other events' claim strips show their chest or cup alone.
    Answer(R"("users":[{"id":"me/1","score":30},{"id":"a","score":20}])");
    ASSERT_TRUE(Finish(Tournaments::GetTournament()));
    SetServerTime(DateTime(2026, 3, 13, 1, 0, 0));
    const auto other = Open<EventClaimPanel>();
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->artworkRenderer->object().activeSelf());
    EXPECT_FALSE(other->subtitleField->object().activeSelf());
}

TEST_F(EventStripsTest, AWonStageOpensTheNextAndALostOneStartsThePathAgain) {
    SetServerTime(DateTime(2026, 3, 14, 10, 0, 0));
    // Five levels win the stage. In the first round the player goes from 60 to 65 while a has one
    // level; in the second a goes from 20 to 25 and the player has one. A win at stage 1 makes 2
    // the next stage and pays gold, a loss puts the next stage back to 0 and pays none.
    for (const auto [winner, next] : {std::tuple("me/1", 2), std::tuple("a", 0)}) {
        User::cur().watersPathData.SetCompletedStage(0);
        Answer(fmt::format(R"("stage":1,"players":[
            {{"id":"me/1","startLevel":60,"curLevel":{},"setDate":"2026-03-14T08:00:00Z"}},
            {{"id":"a","startLevel":20,"curLevel":{},"setDate":"2026-03-14T07:00:00Z"}}])",
                           std::string(winner) == "me/1" ? 65 : 61, std::string(winner) == "a" ? 25 : 21));
        ASSERT_TRUE(Finish(WatersPath::Get()));
        // Read anew in each round, because the first one has added its prize.
        const int gold = User::cur().Gold();
        const auto claim = Open<EventClaimPanel>();
        ASSERT_TRUE(claim);
        server.On("/", Reply::Ok(""));
        Click(claim);
        EXPECT_EQ(User::cur().watersPathData.GetNextStage(), next);
        EXPECT_EQ(User::cur().Gold() > gold, next == 2);
        // Lets the claimed strip finish its reward before the next round sets up its own record.
        StepFor(5);
    }
}

}  // namespace
}  // namespace kio
