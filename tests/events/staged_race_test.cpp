/*
 * Plays the staged race against a scripted server and checks what the panel, its claim button, the
 * join popup and the home entry make of a room. A room reaches the code either through Serve,
 * which scripts a reply and loads it with WatersPath::Get, or through WatersPath::SetCachedData,
 * which skips the server. OpenPanel then shows it and keeps the task that ends when the panel
 * closes. The cached room, User::cur(), the snapshots in Prefs and the scripted replies are shared
 * state, so a test sets them up before it opens anything.
 */
#include "events/staged/staged_race.h"

#include <fmt/format.h>

#include "cloud/cloud_test.h"
#include "cloud/social/social_manager.h"
#include "core/utils/geometry.h"
#include "core/utils/texts.h"
#include "data/user/levels/level_kind_data.h"
#include "engine/canvas/drawable.h"
#include "events/common/event_home.h"
#include "events/common/event_popups.h"
#include "events/event_home_flight.h"
#include "home/menu/menu_service_locator.h"
#include "home/rewards/home_buttons/home_button_reward_fx.h"
#include "home/rewards/presenters/general_chest_opener.h"
#include "home/rewards/reward_manager.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/message_boxes/floating_text.h"
#include "ui/message_boxes/message_boxes.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_animator.h"

namespace kio {
namespace {

/// A room of `stage` with the player, "a" and "b"; `scores` are theirs in that order, "a" having set its score first.
WatersPathData Room(int stage, std::array<int, 3> scores, std::string roomId = "r1") {
    WatersPathData room;
    room.roomId = std::move(roomId);
    room.stage = stage;
    room.endDate = DateTime(2026, 3, 16, 0, 0, 0);
    const char* ids[] = {"a", "me/1", "b"};
    // Maps a row to its place in `scores`: row 0 ("a") takes scores[1] and row 1, the player,
    // takes scores[0]. {5, 2, 1} thus gives "a" level 42, the player 45 and "b" 41. The player
    // stands second in the list on purpose of the order tests, which expect the panel to move that
    // row to the front.
    const int order[] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
        WatersPathPlayerData& row = room.players.emplace_back();
        row.id = ids[i];
        row.name = ids[i];
        row.startLevel = 40;
        row.curLevel = 40 + scores[static_cast<std::size_t>(order[i])];
        // Rows are dated an hour apart, "a" at 7:00, the player at 8:00 and "b" at 9:00, so equal
        // scores rank in list order.
        row.setDate = DateTime(2026, 3, 14, 7 + i, 0, 0);
    }
    return room;
}

TEST(StagedRaceShovels, OnlyLevelsWonInTheSameRoomAndStageFly) {
    // Must match the id of the middle row in Room, or no row would count as the player's. The
    // slash in it also shows whether the id is escaped in request paths.
    CloudSave::SetDeviceID("me/1");
    const WatersPathData before = Room(1, {1, 0, 0});
    const struct {
        WatersPathData now;
        int shovels;
    } cases[] = {
        {Room(1, {3, 0, 0}), 2},       {Room(1, {1, 4, 4}), 0},
        {Room(2, {3, 0, 0}), 0},        // the player moved on to the next stage
        {Room(1, {3, 0, 0}, "r2"), 0},  // another room
        {Room(1, {0, 0, 0}), 0},        // never backwards
        {Room(1, {9, 0, 0}), 4},        // up to the stage's goal of 5
    };
    // The baseline is a score of 1. Going to 3 gives 2 shovels, while going to 9 gives 5 - 1 = 4,
    // because the score is capped at the goal before the difference is taken. In the second case
    // only the rivals gain, which counts for nothing.
    for (const auto& [now, shovels] : cases) EXPECT_EQ(ShovelsSince(&before, &now), shovels);
    // With either room absent there is nothing to compare, so the answer is 0.
    EXPECT_EQ(ShovelsSince(nullptr, &before), 0);
    EXPECT_EQ(ShovelsSince(&before, nullptr), 0);
}

// Fixture with a fixed clock, known rewards and helpers that load a room and open its panel. Tests
// compare the player's gold with the amount noted at construction.
class StagedRaceTest : public ScriptedCloudTest {
protected:
    StagedRaceTest() {
        // A Saturday morning, 38 hours before the rooms built here end at midnight on Monday.
        SetServerTime(DateTime(2026, 3, 14, 10, 0, 0));
        // One list of rewards per stage, indexed from 0, so winning stage 1 pays 250.
        WatersPath::ProvideRules(R"({"rewards": [[{"reward": "coin", "value": 100}],
            [{"reward": "coin", "value": 250}], [{"reward": "coin", "value": 500}]]})");
        gold = User::cur().Gold();
    }

    /// The server's room: the player first in its list.
    void Serve(int stage, std::array<int, 3> scores, const std::string& myState = "0") {
        const WatersPathData room = Room(stage, scores);
        std::string players;
        for (const auto& row : room.players) {
            if (!players.empty()) players += ",";
            // Only the player's own state can be varied; rivals are sent as "0". A state of "1" is
            // how the tests below make the player a failed one.
            players +=
                fmt::format(R"({{"id":"{}","name":"{}","startLevel":40,"curLevel":{},"state":{},"setDate":"{}"}})",
                            row.id, row.name, row.curLevel, row.id == "me/1" ? myState : "0", row.setDate.ToIso());
        }
        server.On("/", Reply::Ok(fmt::format(R"({{"roomId":"r1","stage":{},"endDate":"2026-03-16T00:00:00Z",
            "players":[{}]}})",
                                             stage, players)));
        // Reset comes before Get so that a second Serve in the same test loads the new room and
        // not the one already held.
        WatersPath::Reset();
        ASSERT_TRUE(Finish(WatersPath::Get()));
        // From here on an unscripted request fails with 500. A test whose claim or join should
        // succeed has to script that path after calling Serve.
        server.On("/", Reply::Status(500));
    }

    Ref<WatersPathPanel> OpenPanel() {
        const auto panel = Instantiate(BuildWatersPathPanel, SceneRoot());
        // The task stays pending while the panel is open, so tests read `done` to learn whether it
        // has closed.
        done = panel->OpenAsync();
        Settle();
        return panel;
    }

    Ref<WatersPathPanel_PlayerClaimButtonMe> ClaimOf(const Ref<WatersPathPanel>& panel) {
        return panel->object().GetInChildren<WatersPathPanel_PlayerClaimButtonMe>();
    }

    int gold = 0;
    Task<bool> done;
};

// Reaching the goal of 5 wins stage 1. The test then follows the payment from the claim through
// the chest to the offer of stage 2.
TEST_F(StagedRaceTest, AWonStageIsPaidOnceInTheStepOfTheClaimAndOffersTheNext) {
    User::cur().watersPathData.SetCompletedStage(0);
    Serve(1, {5, 2, 1});
    ASSERT_EQ(WatersPath::completeType(), WatersPath::CompleteType::Won);
    const auto panel = OpenPanel();
    const auto claim = ClaimOf(panel);
    ASSERT_TRUE(claim);
    EXPECT_TRUE(claim->button->interactable());

    // One success is scripted for two claims; a further request would meet the 500 left by Serve.
    server.Once("/waters-path/claim/", Reply::Ok(""));
    // Both claims start before the game steps, as with a double tap, so the second meets the first
    // still under way. The gold must rise by 250 and not by 500.
    const auto first = claim->Claim();
    const auto second = claim->Claim();
    StepUntil([&] { return !first.pending() && !second.pending(); });
    // Credited and saved before anything is shown.
    EXPECT_EQ(User::cur().Gold(), gold + 250);
    // The saved copy is read back as well, since a credit held only in memory would be lost if the
    // game quit during the chest animation.
    EXPECT_EQ(User::LoadUserLocal()->Gold(), gold + 250);
    EXPECT_EQ(User::cur().watersPathData.GetNextStage(), 2);
    EXPECT_EQ(User::LoadUserLocal()->watersPathData.GetNextStage(), 2);
    StepFor(6);
    EXPECT_FALSE(done.pending());
    // The chest shows what was paid, and then the next stage is offered.
    Ref<WatersPath_JoinNextStagePopup> join;
    // Allows up to 15 seconds in steps of 1.5, tapping the chest whenever one is there, and stops
    // as soon as the join popup shows.
    for (int i = 0; i < 10 && !join; ++i) {
        if (const auto chest = SceneRoot().GetInChildren<GeneralChestOpener>()) Tap(chest->button);
        StepFor(1.5);
        join = SceneRoot().GetInChildren<WatersPath_JoinNextStagePopup>();
    }
    ASSERT_TRUE(join);
    EXPECT_EQ(join->stage, 2);
    // Checked again after the chest: opening it displays the reward without crediting it a second
    // time.
    EXPECT_EQ(User::cur().Gold(), gold + 250);
}

TEST_F(StagedRaceTest, AFailedClaimSaysSoAndLeavesTheRoomToClaimLater) {
    Serve(0, {3, 0, 1});
    const auto panel = OpenPanel();
    Log::TakeErrors();
    // No claim reply is scripted, so the request gets the 500 from Serve.
    Finish(ClaimOf(panel)->Claim());
    Settle();
    EXPECT_EQ(User::cur().Gold(), gold);
    EXPECT_TRUE(panel->popup->isOpen());
    // The room keeps its state and the panel stays open, so the same claim can be tried again;
    // neither the gold nor the next stage has moved.
    EXPECT_EQ(WatersPath::state(), RaceState::CanComplete);
    EXPECT_EQ(User::cur().watersPathData.GetNextStage(), 0);
    const auto toasts = Services::popupManager->object().GetAllInChildren<FloatingText>();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back()->textField->text(), Strings::Get("connection_problem"));
}

// Covers both ways of not winning: "a" reaching 7, the goal of stage 2, and the player's own state
// being failed. Each pass has to set the completed stage again, because the one before left the
// path at its start.
TEST_F(StagedRaceTest, ClosingARoomThatWasNotWonEndsItAndStartsThePathAgain) {
    for (const auto& [scores, state, type] : {std::tuple(std::array{1, 7, 0}, "0", WatersPath::CompleteType::Lost),
                                              std::tuple(std::array{1, 2, 0}, "1", WatersPath::CompleteType::Failed)}) {
        User::cur().watersPathData.SetCompletedStage(1);
        // Writes the progress to the local save first, so that the later read of 0 proves the
        // reset was saved and was not merely the absence of earlier progress.
        Finish(User::SaveUser(true));
        Serve(2, scores, state);
        ASSERT_EQ(WatersPath::completeType(), type);
        const auto panel = OpenPanel();
        EXPECT_FALSE(ClaimOf(panel)->button->interactable());
        // Empties the list of recorded requests, leaving only what closing the panel sends for the
        // check below.
        Sent();
        panel->popup->Close(true);
        Settle();
        EXPECT_FALSE(done.pending());
        EXPECT_EQ(User::cur().watersPathData.GetNextStage(), 0);
        // Kept at once: a quit now must not leave the next stage open.
        EXPECT_EQ(User::LoadUserLocal()->watersPathData.GetNextStage(), 0);
        // Giving up a room also goes through the claim path, with the slash of the id sent as %2F.
        // The reply here is a 500, so the local reset does not wait for the server to agree.
        EXPECT_THAT(Sent(), testing::Contains(testing::StartsWith("GET /waters-path/claim/me%2F1?gameId=r1")));
        EXPECT_EQ(User::cur().Gold(), gold);
    }
}

// A room won or lost early still runs until its time is up; only then does its clock say so.
TEST_F(StagedRaceTest, ThePanelsClockCountsToTheRoomsEndWhateverTheRoomsOutcome) {
    const DateTime end(2026, 3, 16, 0, 0, 0);
    // The time left is 38 hours, 14 hours 30 minutes, 38 hours again, and less than nothing. The
    // last room has no winner and no failure, and can be completed purely because its end date has
    // passed.
    const std::tuple<std::array<int, 3>, const char*, DateTime> cases[] = {
        {{5, 2, 1}, "0", DateTime(2026, 3, 14, 10, 0, 0)},  // won
        {{1, 5, 0}, "0", DateTime(2026, 3, 15, 9, 30, 0)},  // lost
        {{1, 0, 0}, "1", DateTime(2026, 3, 14, 10, 0, 0)},  // failed
        {{1, 0, 0}, "0", DateTime(2026, 3, 16, 0, 0, 5)},   // time over
    };
    for (const auto& [scores, myState, now] : cases) {
        SetServerTime(now);
        Serve(1, scores, myState);
        ASSERT_EQ(WatersPath::state(), RaceState::CanComplete);
        const auto panel = OpenPanel();
        const auto timer = panel->object().GetInChildren<EventTimer>();
        ASSERT_TRUE(timer);
        // Measured from the service's clock rather than from `now`, so the expected text uses the
        // same time source as the game.
        const TimeSpan left = end - *Services::timer->Now();
        EXPECT_EQ(timer->timeField->text(),
                  left > TimeSpan::Zero() ? Utils::ToStringGame(left) : Strings::Get("time_finished"))
            << static_cast<int>(WatersPath::completeType());
        // Takes the panel away before the next case changes the clock and the room.
        panel->object().DestroyNow();
        Settle();
    }
}

// Shovels count the levels won in the room, which double rewards never double: the flight shows them as they are.
TEST_F(StagedRaceTest, ShovelsFlyUndoubledAfterALevelOfDoubleRewards) {
    Serve(1, {1, 0, 0});
    // Has to stand between the two Serve calls: it stores the room at score 1 as the home button's
    // baseline. The second room is at 4, so 4 - 1 = 3 shovels fly. Without a baseline the count
    // would be 0.
    HomeButtonRoomSnapshot().Set(WatersPath::curWatersPath());
    Serve(1, {4, 0, 0});
    EXPECT_EQ(AmountFlownAfterDoubleRewards(StagedRaceEntry()), "+3")
        << "the levels from 1 to 4, not half of them first";
}

// The stage's title and name stand over the text, which says neither again.
TEST_F(StagedRaceTest, TheJoinPopupNamesTheStageOnce) {
    const auto join = Instantiate(BuildWatersPathJoinPopup, SceneRoot(), StagedRaceEntry());
    join->Open(1);
    Settle();
    EXPECT_EQ(join->titleField->text(), Strings::Get("waters_path_title_1"));
    EXPECT_EQ(join->subtitleField->text(), Strings::Get("waters_path_name_1"));
    EXPECT_THAT(join->infoTextField->text(), testing::Not(testing::HasSubstr(Strings::Get("waters_path_title_1"))));
    EXPECT_THAT(join->infoTextField->text(), testing::Not(testing::HasSubstr(Strings::Get("waters_path_name_1"))));
}

// Nobody has reached the goal of 5 and time remains, so closing must send nothing and keep stage 1
// as the next. This is the counterpart of the test where closing ends the room.
TEST_F(StagedRaceTest, ARunningRoomIsLeftAsItIsWhenThePanelCloses) {
    User::cur().watersPathData.SetCompletedStage(0);
    Serve(1, {2, 3, 0});
    const auto panel = OpenPanel();
    EXPECT_FALSE(ClaimOf(panel)->button->interactable());
    Sent();
    panel->popup->Close(true);
    Settle();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(User::cur().watersPathData.GetNextStage(), 1);
}

TEST_F(StagedRaceTest, TheLanesFollowTheRoomAndMoveOnlyWhatChangedSinceTheLastOpening) {
    Serve(2, {1, 1, 0});
    auto panel = OpenPanel();
    const auto& lanes = panel->players->players;
    // Three players in five lanes: the lanes at 1/6, 3/6 and 5/6, stones at 1/3 and 2/3.
    std::vector<float> shown;
    // Unused lanes stay in the list but are switched off, so they are left out before positions
    // are compared.
    for (const auto& lane : lanes) {
        if (lane->object().activeSelf()) shown.push_back(lane->object().anchorMin().x);
    }
    EXPECT_THAT(shown,
                testing::ElementsAre(testing::FloatEq(1.f / 6), testing::FloatEq(0.5f), testing::FloatEq(5.f / 6)));
    std::vector<float> rocks;
    for (const auto& rock : panel->rocks->rocks) {
        if (rock->activeSelf()) rocks.push_back(rock->anchorMin().x);
    }
    EXPECT_THAT(rocks, testing::ElementsAre(testing::FloatEq(1.f / 3), testing::FloatEq(2.f / 3)));
    // The player's lane comes first; "a", who reached the same score earlier, leads and wears the flag.
    const auto me = lanes[0]->boat;
    // Kept for the second opening, which must begin at exactly this height.
    const float start = me->boat->anchoredPosition().y;
    EXPECT_GT(start, me->startY);
    // The flag is shown or hidden by scale, 1 for the leader and 0 for the rest. Both stand at 1
    // here, so the earlier date decides.
    EXPECT_EQ(lanes[1]->claimButton->badgeRt->localScale().x, 1);
    EXPECT_EQ(lanes[0]->claimButton->badgeRt->localScale().x, 0);
    panel->popup->Close(true);
    Settle();

    // Two levels later the boat starts where it stood, rows on, and the flag passes to the player.
    Serve(2, {3, 1, 0});
    // `lanes` still refers to the first panel, so the new panel's lanes are read afresh below.
    panel = Instantiate(BuildWatersPathPanel, SceneRoot());
    // Opened without the Settle of OpenPanel, so that the boat can be caught before it starts
    // rowing.
    panel->Open();
    const auto again = panel->players->players[0]->boat;
    EXPECT_FLOAT_EQ(again->boat->anchoredPosition().y, start);
    StepFor(4);
    // The height is mapped from the score within 0 to the goal of 7, so a score of 3 puts the boat
    // 3/7 of the way from startY to endY.
    EXPECT_FLOAT_EQ(again->boat->anchoredPosition().y, Utils::Map(3, 0, 7, again->startY, again->endY));
    EXPECT_EQ(panel->players->players[0]->claimButton->badgeRt->localScale().x, 1);
    EXPECT_EQ(panel->players->players[1]->claimButton->badgeRt->localScale().x, 0);
}

TEST_F(StagedRaceTest, ARoomOfMoreRowsThanLanesShowsTheFirstFiveWithThePlayersOwnFirst) {
    // The three usual rows plus four copies of "a" make seven: a, me/1, b, x0, x1, x2, x3.
    auto room = std::make_shared<WatersPathData>(Room(0, {1, 2, 0}));
    for (int i = 0; i < 4; ++i) {
        WatersPathPlayerData extra = room->players.front();
        extra.id = extra.name = "x" + std::to_string(i);
        room->players.push_back(extra);
    }
    // Names are shown as they were written.
    room->players.back().name = "<i>x3</i>";
    // Index 7 - 3 = 4, which is "x1", the last row that still gets a lane. The tagged "x3" falls
    // outside the five.
    room->players[room->players.size() - 3].name = "<i>x1</i>";
    WatersPath::SetCachedData(room);
    const auto panel = OpenPanel();
    std::vector<std::string> names;
    for (const auto& lane : panel->players->players) {
        if (lane->object().activeSelf()) names.push_back(lane->nameField->object().Get<Text>()->plainText());
    }
    ASSERT_EQ(names.size(), 5u);
    // The first name is skipped because that lane is the player's own. The others keep their list
    // order, and the tags must appear as literal text.
    EXPECT_THAT(std::vector(names.begin() + 1, names.end()), testing::ElementsAre("a", "b", "x0", "<i>x1</i>"));
    EXPECT_TRUE(panel->room()->players.front().isMe());
    EXPECT_EQ(panel->players->LaneCount(*panel->room()), 5);
}

// A name too long for its lane ends in an ellipsis rather than shrinking far below the others.
TEST_F(StagedRaceTest, ALongNameIsCutNearTheSizeOfTheOthers) {
    auto room = std::make_shared<WatersPathData>(Room(2, {1, 1, 0}));
    room->players[0].name = "Wunderbarer Hasenkönig";
    WatersPath::SetCachedData(room);
    const auto panel = OpenPanel();
    std::map<std::string, float> sizes;
    for (const auto& lane : panel->players->players) {
        if (!lane->object().activeSelf()) continue;
        const auto name = lane->nameField->object().Get<Text>();
        sizes[name->plainText()] = name->layout().fontSize;
    }
    // Has to come before the loop: sizes["b"] on a missing name would insert 0, and every size
    // would then pass the comparison.
    ASSERT_TRUE(sizes.contains("b"));
    ASSERT_EQ(sizes.size(), 3u);
    // A name may shrink to 85% of the size of "b"; the extra 0.01 absorbs rounding. If "b" were
    // drawn at 40, the floor would be 33.99.
    for (const auto& [name, size] : sizes) EXPECT_GE(size, 0.85f * sizes["b"] - 0.01f) << name;
}

/// How a full room of its stage stands: running, won by the player, lost to the rightmost lane, or failed by the
/// player.
enum class Ending { Running, Won, Lost, Failed };

/// A room as full as its stage, the player first and each after one level further down the water, but for the last,
/// who leads unless someone has won.
std::shared_ptr<WatersPathData> FullRoom(int stage, Ending ending) {
    auto room = std::make_shared<WatersPathData>();
    room->roomId = "full";
    room->stage = stage;
    room->endDate = DateTime(2026, 3, 16, 0, 0, 0);
    const int goal = WatersPathRules::scoreRequiredToWin.at(static_cast<std::size_t>(stage));
    const int count = WatersPathRules::playerCountPerStage.at(static_cast<std::size_t>(stage));
    for (int i = 0; i < count; ++i) {
        WatersPathPlayerData& row = room->players.emplace_back();
        row.id = row.name = i == 0 ? "me/1" : "p" + std::to_string(i);
        row.startLevel = 40;
        // With a goal of 5 and four players the scores are 3, 2, 1 and then 4 for the last. The
        // clamp matters in low stages: a goal of 3 with five players would otherwise give -1 and
        // -2 for the third and fourth.
        int score = std::max(0, goal - 2 - i);
        if (i == count - 1) score = ending == Ending::Lost ? goal : goal - 1;
        // Comes after the last row's rule and leaves that row at goal - 1, so a won room has
        // exactly one player at the goal.
        if (ending == Ending::Won && i == 0) score = goal;
        row.curLevel = 40 + score;
        row.setDate = DateTime(2026, 3, 14, 7 + i, 0, 0);
        if (ending == Ending::Failed && i == 0) row.state = WatersPathPlayerData::PlayerState::Failed;
    }
    return room;
}

/// Each drawing in the object that is switched on and not see-through, where it shows on the screen.
std::vector<Rect> Drawn(const Object& object) {
    std::vector<Rect> drawn;
    for (const Ref<Drawable>& drawable : object.GetAllInChildren<Drawable>()) {
        // Checks the whole chain of parents, since a drawing inside a switched-off object is not
        // visible even if it is on itself.
        if (!drawable->object().activeInHierarchy() || drawable->alpha() <= 0) continue;
        if (const Rect bounds = drawable->bounds(); !bounds.empty()) drawn.push_back(bounds);
    }
    return drawn;
}

/// All of them together.
Rect Seen(const Object& object) {
    Rect seen;
    // The first rect is taken as it is instead of being joined to the empty starting one. If
    // nothing is drawn the result stays empty, which the caller reads as nothing to test.
    for (const Rect& drawn : Drawn(object)) seen = seen.empty() ? drawn : seen.Union(drawn);
    return seen;
}

// The box of the stage's rewards opens with the panel, under its chest. Neither it, nor a lane's chest or flag, hides
// a chest, a flag or a score, in rooms of five, four and three, however the room stands; nor does the box hide the
// stage's texts or its time.
TEST_F(StagedRaceTest, TheRewardsBoxChestsFlagsAndScoresHideNoneOfEachOther) {
    WatersPath::ProvideRules(R"({"rewards": [
        [{"reward": "coin", "value": 100}, {"reward": "undo", "value": 1}, {"reward": "lotus", "value": 2}],
        [{"reward": "coin", "value": 250}, {"reward": "shuffle", "value": 1}, {"reward": "infLife", "value": 15}],
        [{"reward": "coin", "value": 500}, {"reward": "discard", "value": 1}, {"reward": "tornado", "value": 1}]]})");
    for (int stage = 0; stage < WatersPathRules::kStageCount; ++stage) {
        for (const Ending ending : {Ending::Running, Ending::Won, Ending::Lost, Ending::Failed}) {
            SCOPED_TRACE(fmt::format("stage {}, ending {}", stage, static_cast<int>(ending)));
            WatersPath::SetCachedData(FullRoom(stage, ending));
            const auto panel = OpenPanel();
            // Lets the opening animations run out, so that positions are measured at rest.
            StepFor(3);
            std::vector<std::pair<std::string, Rect>> marks;
            for (const auto& lane : panel->players->players) {
                if (!lane->object().activeSelf()) continue;
                const std::string name = lane->object().name;
                if (const Rect chest = Seen(*lane->claimButton->rt); !chest.empty()) {
                    marks.emplace_back(name + " chest or flag", chest);
                }
                if (lane->boat->scoreField->bubble->activeSelf()) {
                    marks.emplace_back(name + " score", Seen(*lane->boat->scoreField->bubble));
                }
            }
            // Guards against an empty result: with fewer than two marks the pairwise loop below
            // would pass without comparing anything.
            EXPECT_GE(marks.size(), 2u);
            for (std::size_t i = 0; i < marks.size(); ++i) {
                for (std::size_t j = i + 1; j < marks.size(); ++j) {
                    EXPECT_TRUE(marks[i].second.Intersection(marks[j].second).empty())
                        << marks[i].first << " and " << marks[j].first;
                }
            }
            // The titles join the marks only after the pairwise check, so they are tested against
            // the rewards box but not against the lanes.
            for (const Ref<Text>& text : panel->titlePanel->object().GetAllInChildren<Text>()) {
                marks.emplace_back(text->object().name, Seen(text->object()));
            }
            const auto box = panel->object().GetInChildren<RewardMessageBox>();
            ASSERT_TRUE(box);
            // The box is kept as separate drawings, because one rect around them all would also
            // count the gaps between its parts as covered.
            const std::vector<Rect> covered = Drawn(box->object());
            for (const auto& [what, rect] : marks) {
                EXPECT_TRUE(
                    std::ranges::none_of(covered, [&](const Rect& part) { return !part.Intersection(rect).empty(); }))
                    << "the rewards box covers " << what;
            }
            panel->object().DestroyNow();
            Settle();
        }
    }
}

TEST_F(StagedRaceTest, AnUnreadableSnapshotCountsAsNone) {
    // This value is well-formed JSON and the next one is not; both must read as no snapshot.
    Prefs::SetString("_lastProcessedData", R"({"roomId":"r1","stage":9})");
    EXPECT_EQ(PanelRoomSnapshot().Get(), nullptr);
    Prefs::SetString("_lastProcessedData", "{{");
    EXPECT_EQ(PanelRoomSnapshot().Get(), nullptr);
    Serve(0, {1, 0, 0});
    // Opening the panel must cope with the broken value still stored, and replaces it with the
    // room shown.
    OpenPanel();
    const auto kept = PanelRoomSnapshot().Get();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->roomId, "r1");
}

TEST_F(StagedRaceTest, HomeOffersTheFirstStageByItselfOnceAndTheClaimOfAnEndedRoom) {
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "Home");
    const auto column = canvas.AddChild("Column").Add<VerticalSorter>();
    Object& openers = SceneRoot().AddChild("Openers");
    // A reply of null means the player has no room yet, which puts the event in its Join phase.
    server.On("/", Reply::Ok("null"));
    ASSERT_TRUE(Finish(WatersPath::Get()));
    const EventHomeEntry home = BuildEventHomeEntry(StagedRaceEntry(), *column, openers);
    Settle();
    ASSERT_EQ(StagedRaceEntry().phase(), EventPhase::Join);

    auto opened = home.manager->Open();
    const auto join = Shown<WatersPath_JoinNextStagePopup>();
    ASSERT_TRUE(join);
    EXPECT_EQ(join->stage, 0);
    EXPECT_EQ(join->infoTextField->text(), Strings::Get("water_path_info_3"));
    join->popup->Close(true);
    Settle();
    EXPECT_FALSE(opened.pending());
    // The flag set by the first showing is what makes the next Open finish at once without a
    // popup.
    EXPECT_TRUE(User::cur().watersPathData.guided);
    opened = home.manager->Open();
    EXPECT_FALSE(opened.pending());
    EXPECT_FALSE(Shown<WatersPath_JoinNextStagePopup>());

    // An ended room outside the weekend shows no button, but its panel comes by itself.
    SetServerTime(DateTime(2026, 3, 16, 10, 0, 0));
    Serve(0, {1, 3, 0});
    EXPECT_FALSE(home.button->object().activeSelf());
    opened = home.manager->Open();
    const auto panel = Shown<WatersPathPanel>();
    ASSERT_TRUE(panel);
    // The panel must wait for the player: after five seconds it is still open and the manager's
    // task still pending, until it is closed.
    StepFor(5);
    EXPECT_TRUE(panel->popup->isOpen());
    EXPECT_TRUE(opened.pending());
    panel->popup->Close(true);
    Settle();
    EXPECT_FALSE(opened.pending());
}

// Closed before the server answers: the player is in the room all the same, and no race opens over what they went on
// to.
TEST_F(StagedRaceTest, AJoinPopupClosedWhileItsJoinIsOnItsWayOpensNoRace) {
    SocialManager::ShowOffline(std::make_shared<UserSocialData>());
    server.On("/", Reply::Ok("null"));
    ASSERT_TRUE(Finish(WatersPath::Get()));
    ASSERT_EQ(StagedRaceEntry().phase(), EventPhase::Join);
    server.On("/waters-path/join/", Reply::Ok(R"({"roomId":"r1","stage":0,"endDate":"2026-03-16T00:00:00Z",
        "players":[{"id":"me/1","name":"me","startLevel":40,"curLevel":40,"state":0,"setDate":"2026-03-14T10:00:00Z"}]})"));
    const auto join = Instantiate(BuildWatersPathJoinPopup, SceneRoot(), StagedRaceEntry());
    // This local task hides the fixture's `done` and follows the join popup instead of a panel.
    const Task<bool> done = join->OpenAsync(0);
    Settle();
    // Tap and close happen with no step between them, so the join's reply arrives when the popup
    // is already closing.
    Tap(join->button->button);
    join->popup->Close(true);
    // The Running phase proves that the reply was still taken in. The second that follows gives a
    // panel time to appear, if one were going to.
    StepUntil([] { return StagedRaceEntry().phase() == EventPhase::Running; });
    StepFor(1);
    EXPECT_FALSE(done.pending());
    EXPECT_FALSE(Shown<WatersPathPanel>());
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

TEST(StagedRaceArtwork, ItsHeightFollowsThePanelsWidth) {
    WatersPath_ArtworkResizer resizer;
    // 903.5 is exactly halfway between 775 and 1032, although 1603 is not halfway between 1000 and
    // 2000, so the three heights do not lie on one straight line.
    EXPECT_FLOAT_EQ(resizer.HeightFor(1603), 903.5f);
    EXPECT_FLOAT_EQ(resizer.HeightFor(1000), 775);
    EXPECT_FLOAT_EQ(resizer.HeightFor(2000), 1032);
}

}  // namespace
}  // namespace kio
