/*
 * Checks the weekly contest, from ranking to claiming its reward, and the ranking lists of players
 * and teams. The contest tests hand a made-up contest to WeeklyContests, build the panel from it
 * and let time run; the claim tests add a scripted server and the manager that settles claims left
 * from before. The list tests build a list from a source, then either let it fetch or fill it by
 * hand, and look at its rows. Contest, rules, language and player are shared statics, so each test
 * sets what it needs before it builds.
 */
#include "cloud/cloud_test.h"
#include "cloud/cloudsave/cloud_save.h"
#include "core/localization/strings.h"
#include "core/time/timer_manager.h"
#include "core/utils/rects.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "home/openers/weekly_contest_manager.h"
#include "platform/time/clock.h"
#include "social/leaderboards/leaderboard_lists.h"
#include "social/leaderboards/leaderboards_page.h"
#include "social/leaderboards/weekly_contest_panel.h"
#include "social/teams/team_emblem.h"
#include "support/ui_test.h"
#include "ui/buttons/button_extended.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/message_boxes/floating_text.h"
#include "ui/message_boxes/message_boxes.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/scroll_rect_simple.h"

namespace kio {
namespace {

class WeeklyContestPanelTest : public UiTest {
protected:
    WeeklyContestPanelTest() {
        // The contests are dated from the timer, whose time may be empty until a date has been
        // fetched. Give reads it unchecked, so one is supplied here, and a date that is already
        // there is left alone.
        if (!Services::timer->Now()) Services::timer->SetFetchedDate(Clock::UtcNow());
    }

    /// Players by (id, score, minutes after the start that they reached it).
    static void Give(const std::vector<std::tuple<std::string, int, int>>& players, bool over) {
        auto contest = std::make_shared<WeeklyContestData>();
        const DateTime now = *Services::timer->Now();
        // A contest that is over ended a minute ago; a running one has 30 seconds left, which a
        // test can step through.
        contest->endDate = now + (over ? TimeSpan(0, -1, 0) : TimeSpan(0, 0, 30));
        for (const auto& [id, score, minutes] : players) {
            WeeklyContestUser user;
            // "me" is replaced by the id of this device, which is how the panel knows the player's
            // own entry.
            user.id = id == "me" ? CloudSave::GetDeviceID() : id;
            user.score = score;
            // Taking off 1000 minutes puts the times in the past while keeping their order: 10
            // becomes 990 minutes ago and 30 becomes 970, so 10 is still the earlier one.
            user.set_date = now + TimeSpan::FromMinutes(minutes - 1000);
            contest->users.push_back(user);
        }
        WeeklyContests::SetWeeklyContestData(contest);
    }

    // Each panel gets its own canvas, so a test that wants a fresh one destroys the parent of the
    // old panel.
    Ref<WeeklyContestPanel> Show() {
        const auto panel = Instantiate(BuildWeeklyContestPanel, kit::ScreenCanvas(SceneRoot(), "Canvas"));
        StepFrame();
        return panel;
    }
};

TEST_F(WeeklyContestPanelTest, RanksByScoreThenByWhoGotThereFirst) {
    // The later of the two players with 5 points is listed first, so an order that ignored the
    // time on a tie would leave "late" ahead of "early".
    Give({{"late", 5, 30}, {"early", 5, 10}, {"best", 9, 50}, {"me", 1, 0}}, false);
    const auto ranked = WeeklyContestPanel::Rank(*WeeklyContests::curWeeklyContest());
    std::vector<std::string> ids;
    for (const auto& user : ranked) ids.push_back(user.isMe() ? "me" : user.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"best", "early", "late", "me"}));
}

TEST_F(WeeklyContestPanelTest, ShowsTheClaimOnlyOnceOverAndLabelsItByPlace) {
    Give({{"a", 9, 0}, {"me", 8, 0}}, false);
    auto panel = Show();
    EXPECT_FALSE(panel->bottomPanel->activeSelf());
    // The podium takes the first three places. With two players its third place is switched off
    // and the list under it has no rows.
    EXPECT_FALSE(panel->topPlayerVisuals[2]->IsEnabled());
    EXPECT_TRUE(panel->instantiatedPlayerVisuals.empty());

    // The end passes while the panel is open.
    StepFor(31);
    EXPECT_TRUE(panel->bottomPanel->activeSelf());
    EXPECT_EQ(panel->continueButton->textField->text(), Strings::Get("tournament_claim"));

    panel->object().parent()->DestroyNow();
    Give({{"a", 9, 0}, {"b", 8, 0}, {"c", 7, 0}, {"d", 6, 0}, {"me", 5, 0}}, true);
    panel = Show();
    // Ranks count from 0, so 4 is the fifth place. It lies below the podium, hence the player's
    // own row, and the button says continue in place of claim.
    EXPECT_EQ(panel->MyRank, 4);
    EXPECT_TRUE(panel->meVisual);
    EXPECT_EQ(panel->continueButton->textField->text(), Strings::Get("tournament_continue"));
}

TEST_F(WeeklyContestPanelTest, OverItsListEndsAboveTheClaimSoThatNoRowLiesUnderIt) {
    std::vector<std::tuple<std::string, int, int>> players{{"me", 1, 0}};
    // Twelve others with 50 down to 39 points and the player with 1 make thirteen, ten of them
    // below the podium, enough rows to run past the visible part of the list.
    for (int i = 0; i < 12; ++i) players.emplace_back("p" + std::to_string(i), 50 - i, 0);
    Give(players, true);
    const auto panel = Show();
    const Rect button = panel->continueButton->object().worldRect();
    EXPECT_FALSE(panel->scroll->object().worldRect().Overlaps(button));
    for (const auto& row : panel->instantiatedPlayerVisuals) {
        // A row may reach beyond the scrolled area, where it is not drawn. Just the part inside
        // the area is compared with the button, and a row with no such part is passed over.
        const Rect shown = row->object().worldRect().Intersection(panel->scroll->object().worldRect());
        EXPECT_FALSE(!shown.empty() && shown.Overlaps(button));
    }
}

TEST_F(WeeklyContestPanelTest, AContestThatEndedOutOfSightShowsItsClaimWhenThePanelIsShownAgain) {
    Give({{"me", 8, 0}}, false);
    const auto panel = Show();
    panel->object().SetActive(false);
    // The end passes while the panel is inactive, so it has to compare the time again when it is
    // shown and cannot rely on a countdown that ran on.
    StepFor(31);
    panel->object().SetActive(true);
    StepFrame();
    EXPECT_TRUE(panel->bottomPanel->activeSelf());

    // And one still running when shown again ends on time.
    panel->object().parent()->DestroyNow();
    Give({{"me", 8, 0}}, false);
    const auto again = Show();
    again->object().SetActive(false);
    // 10 seconds hidden and 21 shown make 31, one more than the contest had left. A countdown that
    // stood still or began anew while hidden would still have time to go.
    StepFor(10);
    again->object().SetActive(true);
    StepFor(21);
    EXPECT_TRUE(again->bottomPanel->activeSelf());
}

TEST_F(WeeklyContestPanelTest, ShowsATeamsEmblemBesideItsNameAndNeitherForAPlayerWithoutATeam) {
    Give({{"a", 9, 0}, {"b", 8, 0}, {"c", 7, 0}, {"d", 6, 0}, {"e", 5, 0}}, false);
    // The scores fall from 9 to 5, so the order of the list is also the ranking: users 0 to 2 are
    // on the podium, and users 3 and 4 are the two rows below it. One team is set in each of the
    // two places.
    auto& users = WeeklyContests::curWeeklyContest()->users;
    users[0].teamName = users[3].teamName = "<i>Koi</i>";
    users[0].teamEmblem = users[3].teamEmblem = 2;
    users[4].teamName = "Reeds";
    const auto panel = Show();
    // Pairs whether the emblem is drawn with whether the name is active, so each check covers both
    // and prints both when it fails.
    const auto shows = [](const TeamEmblemRenderer& emblem, const Text& name) {
        return std::pair(emblem.emblemRenderer->enabled(), name.object().activeSelf());
    };
    const auto& podium = *panel->topPlayerVisuals[0];
    EXPECT_EQ(shows(*podium.teamEmblemRenderer, *podium.teamNameField), std::pair(true, true));
    EXPECT_EQ(podium.teamEmblemRenderer->emblem, 2);
    EXPECT_EQ(podium.teamNameField->plainText(), "<i>Koi</i>");
    const auto& teamless = *panel->topPlayerVisuals[1];
    // This player has no team. The emblem must be hidden and not fall back to the first one, which
    // is kept for a team whose emblem is missing.
    EXPECT_EQ(shows(*teamless.teamEmblemRenderer, *teamless.teamNameField), std::pair(false, false));

    ASSERT_EQ(panel->instantiatedPlayerVisuals.size(), 2u);
    const auto& row = *panel->instantiatedPlayerVisuals[0];
    EXPECT_EQ(shows(*row.teamEmblemRenderer, *row.teamNameField), std::pair(true, true));
    // A team whose emblem did not come shows the first.
    const auto& noEmblem = *panel->instantiatedPlayerVisuals[1];
    EXPECT_EQ(shows(*noEmblem.teamEmblemRenderer, *noEmblem.teamNameField), std::pair(true, true));
    EXPECT_EQ(noEmblem.teamEmblemRenderer->emblem, 0);
}

TEST_F(WeeklyContestPanelTest, TheFirstPlacesChestShowsWhatItHoldsAndTheOthersTheirIcons) {
    // The first place gets two rewards, the second one and the third an empty list, so each podium
    // place can be told from the others by its count.
    WeeklyContests::ProvideRules(
        R"({"rewards":[[{"reward":0,"value":500},{"reward":1,"value":3}],[{"reward":0,"value":200}],[]]})");
    Give({{"a", 9, 0}, {"b", 8, 0}, {"me", 7, 0}}, false);
    const auto panel = Show();
    EXPECT_EQ(panel->topPlayerVisuals[1]->rewardVisuals.size(), 1u);
    EXPECT_TRUE(panel->topPlayerVisuals[2]->rewardVisuals.empty());

    // The first place shows a chest in place of separate icons, and a tap on it opens a box that
    // lists both rewards.
    panel->firstPlayerChestButton->onClick();
    StepFrame();
    const auto box = panel->object().GetInChildren<RewardMessageBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->content.size(), 2u);
}

TEST_F(WeeklyContestPanelTest, AShortRewardTableGivesNothingPastItsEnd) {
    WeeklyContests::ProvideRules(R"({"rewards":[[{"reward":0,"value":50}]]})");
    EXPECT_EQ(WeeklyContestPanel::RewardsOf(0).size(), 1u);
    // Places past the table get an empty list and not an error. So does -1, which must be caught
    // before it is used as an index.
    EXPECT_TRUE(WeeklyContestPanel::RewardsOf(1).empty());
    EXPECT_TRUE(WeeklyContestPanel::RewardsOf(-1).empty());
}

TEST(LeaderboardRows, KnowTheirOwnTeamlessPlayerAndCountMembers) {
    LeaderboardPlayerData me;
    me.deviceID = CloudSave::GetDeviceID();
    LeaderboardPlayerData other;
    other.deviceID = "other";
    other.socialData.teamData = {.teamID = "T", .teamName = "Tigers", .emblem = 3};
    // The rank follows from the position in the given list, starting at 0. The second player has
    // no team, and its emblem stays unset instead of being 0, which is a real emblem.
    const auto records = PlayerRecords({other, me});
    const auto& first = dynamic_cast<const LeaderboardPlayerVisualData&>(*records[0]);
    const auto& second = dynamic_cast<const LeaderboardPlayerVisualData&>(*records[1]);
    EXPECT_EQ(first.rank, 0);
    EXPECT_FALSE(first.isMe);
    EXPECT_EQ(first.teamEmblem, 3);
    EXPECT_EQ(second.rank, 1);
    EXPECT_TRUE(second.isMe);
    EXPECT_FALSE(second.teamEmblem.has_value());
}

TEST_F(WeeklyContestPanelTest, AClaimLeftUnsavedIsPaidOnceTheServerHasMovedOnAndDroppedWhileItHasNot) {
    const auto contestWith = [](std::string id) {
        auto contest = std::make_shared<WeeklyContestData>();
        contest->_id = std::move(id);
        contest->endDate = *Services::timer->Now() + TimeSpan(0, 0, 30);
        return contest;
    };
    User& user = User::cur();
    const int gold = user.Gold();
    // The saved claim is for the contest "old". If the server still shows "old", the claim was not
    // taken: it is dropped and pays nothing.
    user.weeklyContestClaim = WeeklyContestClaimData{"old", {{RewardType::coin, 300}}};
    WeeklyContests::SetWeeklyContestData(contestWith("old"));
    WeeklyContestManager::SettleUnsavedClaim();
    EXPECT_FALSE(user.weeklyContestClaim);
    EXPECT_EQ(user.Gold(), gold);

    user.weeklyContestClaim = WeeklyContestClaimData{"old", {{RewardType::coin, 300}}};
    // Another contest id means that the server has moved on, so the saved claim had been accepted
    // and its 300 coins are due. Settling a second time finds no claim and adds nothing.
    WeeklyContests::SetWeeklyContestData(contestWith("next"));
    WeeklyContestManager::SettleUnsavedClaim();
    WeeklyContestManager::SettleUnsavedClaim();
    EXPECT_EQ(user.Gold(), gold + 300);
    EXPECT_FALSE(user.weeklyContestClaim);
}

// Builds a contest that ended a minute ago and that the player, with 7 points against 3, has won,
// so the claim is worth 50 coins. Rules and contest are set before the manager and the panel are
// made.
class WeeklyContestClaim : public ScriptedCloudTest {
protected:
    WeeklyContestClaim() {
        WeeklyContests::ProvideRules(R"({"rewards":[[{"reward":0,"value":50}],[{"reward":0,"value":20}]]})");
        auto contest = std::make_shared<WeeklyContestData>();
        contest->_id = "c1";
        contest->endDate = *Services::timer->Now() - TimeSpan(0, 1, 0);
        for (const char* id : {"me/1", "bo"}) {
            WeeklyContestUser user;
            user.id = id;
            // One side is made a std::string so that the text is compared; two plain character
            // pointers would compare addresses.
            user.score = id == std::string("me/1") ? 7 : 3;
            contest->users.push_back(user);
        }
        WeeklyContests::SetWeeklyContestData(contest);
        // It pays claims of earlier runs, and must not pay this one again.
        Instantiate(BuildWeeklyContestManager, SceneRoot());
        panel = Instantiate(BuildWeeklyContestPanel, kit::ScreenCanvas(SceneRoot(), "Canvas"));
        StepFrame();
    }

    // Steps three seconds, so that the answer has come and the panel has dealt with it before the
    // test looks.
    void Claim() {
        panel->Continue();
        StepFor(3);
    }

    Ref<WeeklyContestPanel> panel;
};

TEST_F(WeeklyContestClaim, PaysThePlaceOnceAndShowsTheNextContest) {
    ASSERT_TRUE(panel->bottomPanel->activeSelf());
    const int gold = User::cur().Gold();
    server.On("/", Reply::Ok(R"({"_id":"c2","endDate":"2099-03-13T00:00:00Z","users":[{"id":"me/1"}]})"));
    panel->Continue();
    // Taps while the claim is on its way are not claims of their own.
    panel->Continue();
    StepFor(3);
    EXPECT_EQ(User::cur().Gold(), gold + 50);
    // The next contest ends far in the future, so it is still running and the panel has nothing to
    // claim.
    EXPECT_FALSE(panel->bottomPanel->activeSelf());
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(WeeklyContestClaim, AnswersWithoutANextContestOrAFailureLeaveNothingToClaimTwice) {
    const int gold = User::cur().Gold();
    // A refused claim pays nothing and leaves the button, so that the player can try again.
    server.On("/", Reply::Status(500));
    Claim();
    EXPECT_EQ(User::cur().Gold(), gold);
    EXPECT_TRUE(panel->bottomPanel->activeSelf());

    // "null" is a successful answer that brings no next contest. The place is paid all the same,
    // and the button has to go although there is no new contest to replace the old one, or the
    // reward could be claimed again.
    server.On("/", Reply::Ok("null"));
    Claim();
    EXPECT_EQ(User::cur().Gold(), gold + 50);
    EXPECT_FALSE(panel->bottomPanel->activeSelf());
}

TEST_F(WeeklyContestClaim, AClaimWhoseAnswerWasLostIsPaidOnceTheServerShowsTheNextContestAndNeverForTheSameOne) {
    const int gold = User::cur().Gold();
    const auto contest = [](std::string id) {
        auto record = std::make_shared<WeeklyContestData>();
        record->_id = std::move(id);
        record->endDate = *Services::timer->Now() + TimeSpan(7, 0, 0, 0);
        return record;
    };
    // Refused, and then the same contest comes again: nothing was taken.
    server.On("/", Reply::Status(500));
    Claim();
    // Nobody calls for settling by hand in this test: setting the contest data is enough, with the
    // manager from the fixture in the scene. The same id returns, so the kept claim is cleared
    // without payment.
    WeeklyContests::SetWeeklyContestData(contest("c1"));
    EXPECT_EQ(User::cur().Gold(), gold);
    EXPECT_FALSE(User::cur().weeklyContestClaim);

    // Taken, but the answer broke off on its way: a later fetch brings the next contest.
    server.On("/", Reply::CutOff(R"({"_id":"c2","endDate":"2099-03-13T00:00:00Z","users":[{"id":"me/1"}]})"));
    Claim();
    EXPECT_EQ(User::cur().Gold(), gold);
    WeeklyContests::SetWeeklyContestData(contest("c2"));
    WeeklyContests::SetWeeklyContestData(contest("c3"));
    EXPECT_EQ(User::cur().Gold(), gold + 50);
}

class LeaderboardsPageTest : public ScriptedCloudTest {};

TEST_F(LeaderboardsPageTest, ThePageShownHasTheChosenButtonAndEveryButtonOfABarReadsAtOneSize) {
    // The German labels are long enough to force a smaller size, which the last check on the font
    // depends on.
    Strings::SetCurLang(Strings::Language::DE);
    if (!Services::timer->Now()) Services::timer->SetFetchedDate(Clock::UtcNow());
    auto contest = std::make_shared<WeeklyContestData>();
    contest->endDate = *Services::timer->Now() + TimeSpan(1, 0, 0, 0);
    contest->users.emplace_back().id = CloudSave::GetDeviceID();
    WeeklyContests::SetWeeklyContestData(contest);
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "Canvas");
    Object& badgeSpot = canvas.AddChild("BadgeSpot", Centered().Sized(64));
    // Built while inactive, as home builds it.
    Object& page = canvas.AddChild("Page", Fill());
    page.SetActive(false);
    const LeaderboardsPage built = BuildLeaderboardsPage(page, badgeSpot);
    page.SetActive(true);
    built.tab->Show(TabLeaderboards::players);
    StepFrame();
    const auto& buttons = built.tab->buttons3;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Grey is for what cannot be done: the chosen page's button is raised in its colour, the others ivory.
        EXPECT_TRUE(buttons[i]->interactable());
        const auto face = buttons[i]->object().Get<Image>();
        const std::string_view look = i == TabLeaderboards::players ? "ui/button_blue" : "ui/button_ivory";
        EXPECT_EQ(face->sprite()->name, LoadSprite(look)->name);
        // Each label is compared with the first, so all are drawn at one size, that of the label
        // that needs the smallest.
        EXPECT_EQ(buttons[i]->textField->layout().fontSize, buttons[0]->textField->layout().fontSize);
    }
    // The size drawn is below the size asked for. Without this the equal sizes above could simply
    // mean that no label had to shrink.
    EXPECT_LT(buttons[0]->textField->layout().fontSize, buttons[0]->textField->fontSize()) << "Wochenwettbewerb";
    // The language is a shared static, and tests that run later in the same process expect English
    // texts.
    Strings::SetCurLang(Strings::Language::EN);
}

class LeaderboardListTest : public ScriptedCloudTest {
protected:
    Ref<LeaderboardList> Build(LeaderboardSource source) {
        Object& canvas = kit::ScreenCanvas(SceneRoot(), "Canvas");
        const auto list = Instantiate(BuildLeaderboardList, canvas, "Ranking", std::move(source));
        StepFrame();
        return list;
    }

    // Switches the list off and on within one frame, as leaving its page and coming back does, and
    // gives it a frame to react to being active.
    static void Reactivate(const Ref<LeaderboardList>& list) {
        list->object().SetActive(false);
        list->object().SetActive(true);
        StepFrame();
    }

    // Moves the clock and runs frames for the same number of seconds, since the pause between
    // fetches is measured on the clock while the list itself works frame by frame.
    static void PassSeconds(int seconds) {
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        StepFor(seconds);
    }
};

TEST_F(LeaderboardListTest, FetchesOnActivationAtMostOnceInThirtySecondsAndPinsThePlayer) {
    // The player is second in the answer, so the pinned row has index 1.
    server.On("/leaderboards/", Reply::Ok(R"([{"deviceID":"bo"},{"deviceID":"me/1"},{"deviceID":"al"}])"));
    const auto list = Build(PlayersGlobal());
    StepFor(1);
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(list->recordCount(), 3);
    ASSERT_TRUE(list->ownRow());
    EXPECT_EQ(list->ownRow()->index, 1);

    PassSeconds(20);
    Reactivate(list);
    EXPECT_TRUE(Sent().empty());
    // 20 and 11 seconds make 31, just past the thirty. The activation after 20 seconds sent
    // nothing and must not have started the pause anew, or this one would send nothing either.
    PassSeconds(11);
    Reactivate(list);
    StepFor(1);
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(LeaderboardListTest, KeepsThePlayersRowInViewAlsoWhenFilledOutOfSight) {
    std::vector<LeaderboardPlayerData> rows(40);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].deviceID = "p" + std::to_string(i);
    rows[1].deviceID = CloudSave::GetDeviceID();
    const auto list = Build(PlayersGlobal());
    // Marks the list as just fetched, so that activating it again does not start a fetch that
    // could replace the rows given by hand.
    list->lastFetchTime = Clock::Now();
    // Filled while its page is away, as a fetch that ends after the player moved on is.
    list->object().SetActive(false);
    list->Show(PlayerRecords(rows));
    StepFor(0.5);
    list->object().SetActive(true);
    StepFor(0.5);

    // The player is second of 40, so at the end of the list the row itself would be far above the
    // view. It has to be held at the edge instead, and the comparison leaves one unit for
    // rounding.
    list->scroll->SetPos(list->scroll->GetMaxPos());
    StepFrame();
    ASSERT_TRUE(list->ownRow());
    const Rect shown = Utils::GetWorldRect(list->ownRow()->object());
    const Rect frame = Utils::GetWorldRect(*list->scroll->rt);
    EXPECT_GE(shown.y, frame.y - 1);
    EXPECT_LE(shown.yMax(), frame.yMax() + 1);
}

TEST_F(LeaderboardListTest, RetriesAFailedFetchAfterAPauseAndOnlyWhileActive) {
    server.On("/leaderboards/", Reply::Status(500));
    const auto list = Build(TeamsGlobal());
    StepFor(1);
    EXPECT_EQ(Sent().size(), 1u);
    // One delay brings exactly one more request, so the list neither gives up nor asks in every
    // frame.
    StepFor(LeaderboardList::kRetryDelay);
    EXPECT_EQ(Sent().size(), 1u);
    list->object().SetActive(false);
    // Three more delays pass while the list is inactive, and a retry that was already planned must
    // not go out.
    StepFor(LeaderboardList::kRetryDelay * 3);
    EXPECT_TRUE(Sent().empty());
}

class LeaderboardTeamRow : public UiTest {
protected:
    // The name is wrapped in tags, so a label that read them as markup would show the bare id.
    static LeaderboardTeamVisualData Team(std::string id, int members) {
        LeaderboardTeamVisualData team;
        team.teamID = std::move(id);
        team.teamName = "<b>" + team.teamID + "</b>";
        team.memberCount = members;
        return team;
    }
};

TEST_F(LeaderboardTeamRow, CountsMembersShowsItsNameAsWrittenAndTellsALockedPlayerWhenTeamsOpen) {
    // Level 2 is below the level at which teams open, so a tap on the row gives a text with that
    // level, 21.
    User::cur().SetLevel(2);
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "Canvas");
    const auto list = Instantiate(BuildLeaderboardList, canvas, "Ranking", TeamsGlobal());
    list->lastFetchTime = Clock::Now();
    list->Show({std::make_shared<LeaderboardTeamVisualData>(Team("T1", 23))});
    StepFrame();
    const auto row = list->scroll->content->GetInChildren<LeaderboardTeamVisual>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->memberCountText->text(), "23 / 50");
    EXPECT_EQ(row->teamNameText->plainText(), "<b>T1</b>");

    row->OnClick();
    const auto texts = Popups().object().GetAllInChildren<FloatingText>();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back()->textField->text(), Strings::Format("team_reach_level2", 21));
}

using LeaderboardTeamBox = ScriptedCloudTest;

TEST_F(LeaderboardTeamBox, ATapOpensTheTeamsBoxAndARowReusedForAnotherTeamClosesIt) {
    // The login gives the player a team, and the check before the tap makes sure of it, as a
    // player for whom teams are locked gets a text and no box.
    LogIn();
    const auto team = [](std::string id, int emblem) {
        auto record = std::make_shared<LeaderboardTeamVisualData>();
        record->teamID = id;
        record->teamName = "<b>" + id + "</b>";
        record->emblem = emblem;
        return record;
    };
    const auto list =
        Instantiate(BuildLeaderboardList, kit::ScreenCanvas(SceneRoot(), "Canvas"), "Ranking", TeamsGlobal());
    list->lastFetchTime = Clock::Now();
    list->Show({team("T1", 99)});
    StepFrame();
    const auto row = list->scroll->content->GetInChildren<LeaderboardTeamVisual>();
    ASSERT_TRUE(row);
    // An emblem outside the table shows the first.
    EXPECT_EQ(row->emblemRenderer->emblem, 0);
    ASSERT_EQ(TeamsManager::state(), TeamsManager::State::HasTeam);
    row->OnClick();
    ASSERT_TRUE(row->instantiatedActionBox);

    // Rows are used again for other records. The open box belongs to T1, so it has to close when
    // the row turns to T2, or its actions would apply to a team that the row no longer shows.
    row->Init(*team("T2", 3));
    EXPECT_FALSE(row->instantiatedActionBox);
    EXPECT_EQ(row->teamNameText->plainText(), "<b>T2</b>");
    EXPECT_EQ(row->emblemRenderer->emblem, 3);
}

}  // namespace
}  // namespace kio
