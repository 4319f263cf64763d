/*
 * Drives the timed events against a scripted server: their windows, their cached records, and the
 * points won but not yet sent. A test sets the server's answer, calls an event's static methods,
 * and then reads its state, its unsent score or the requests made. A record has to be fetched or
 * joined before most states mean anything, and unsent points live in the preferences, so they can
 * outlast both a record and a restart. Clock, server time and answers stay as last set, so later
 * lines in a test often lean on earlier ones.
 */
#include "cloud/cloud_test.h"
#include "platform/json/json_fields.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ScoreEventState;

class CloudEvents : public ScriptedCloudTest {
protected:
    /// From here on the server answers a record with these members, which ends on Friday.
    void Answer(const std::string& members) {
        // The fixed text ends in a comma, so `members` must not be empty. The target "/" serves
        // joins, reads and posts alike until another answer replaces it.
        server.On("/", Reply::Ok(R"({"endDate":"2026-03-13T00:00:00Z",)" + members + "}"));
    }
};

TEST_F(CloudEvents, OfflineWinsOverEveryOtherGateExceptInTheWeeklyContest) {
    User::cur().SetLevel(Tournaments::rules.showAfterLevel);
    // The device is online, but no record has been fetched, and that too reads as `NoInternet`.
    // Storing an empty record below lets the level gate show.
    EXPECT_EQ(Tournaments::state(), NoInternet);
    // The weekly contest looks at the level first, so the missing record does not show until the
    // level is reached.
    EXPECT_EQ(WeeklyContests::state(), Disabled);
    Tournaments::SetTournament(nullptr);
    EXPECT_EQ(Tournaments::state(), Disabled);

    ReachLevel();
    EXPECT_EQ(Tournaments::state(), CanJoin);
    EXPECT_EQ(WeeklyContests::state(), NoInternet);
    Tournaments::ProvideRules(R"({"enabled":false})");
    // Rules that cannot be read throw and leave the earlier ones in force, so the event stays
    // disabled.
    EXPECT_THROW(Tournaments::ProvideRules("null"), JsonError);
    EXPECT_EQ(Tournaments::state(), Disabled);
    Device::SetOffline(true);
    EXPECT_EQ(Tournaments::state(), NoInternet);
}

TEST_F(CloudEvents, TheRaceWindowsExcludeTheirMidnights) {
    const DateTime monday(2026, 3, 9);
    // The bunny race runs from Monday to Friday and the other race fills the rest of the week. At
    // Monday's midnight itself neither is open.
    const std::tuple<DateTime, bool, bool> cases[] = {
        {monday.AddSeconds(-1), false, true},
        {monday, false, false},
        {monday.AddSeconds(1), true, false},
        {monday.AddDays(4).AddSeconds(-1), true, false},
        {monday.AddDays(4).AddSeconds(1), false, true},
    };
    for (const auto& [now, bunny, waters] : cases) {
        SetServerTime(now);
        EXPECT_EQ(BunnyRace::isEventActive(), bunny) << now.ToIso();
        EXPECT_EQ(WatersPath::isEventActive(), waters) << now.ToIso();
    }
}

TEST_F(CloudEvents, EachScoreEventIsOnTheBackEndWithTheWindowItDeclares) {
    const Json& backend = Settings::Get("backend");
    const auto ranked = FromJson<std::vector<std::string>>(backend["scoreEvents"]);
    const std::vector<std::string> weekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
    // Without this an empty list would pass the loop unchecked.
    ASSERT_FALSE(ScoreEvents::All().empty());
    for (const ScoreEventHooks& event : ScoreEvents::All()) {
        const std::string endpoint = event.address().endpoint;
        SCOPED_TRACE(endpoint);
        EXPECT_THAT(ranked, testing::Contains(endpoint));
        // An event that declares no window has nothing to compare with the back-end's days.
        if (!event.windowTimeLeft) continue;
        const Json& settings = backend["events"][endpoint];
        const auto first = std::find(weekdays.begin(), weekdays.end(), settings["firstDay"].AsString());
        ASSERT_NE(first, weekdays.end());
        const int days = settings["days"].AsInt();
        // Every three hours of a week, a minute past, when the back-end's window is open.
        for (DateTime now = DateTime(2026, 3, 9).AddMinutes(1); now < DateTime(2026, 3, 16); now = now.AddHours(3)) {
            SetServerTime(now);
            // Days since the window opened, kept within 0 to 6 by adding a week. On a Monday, 1,
            // with a window from Thursday, 4, it is (1 - 4 + 7) % 7 = 4, so a window of four days,
            // 0 to 3, is over.
            const int sinceFirst =
                (static_cast<int>(now.dayOfWeek()) - static_cast<int>(first - weekdays.begin()) + 7) % 7;
            EXPECT_EQ(event.windowTimeLeft() > TimeSpan::Zero(), sinceFirst < days) << now.ToIso();
        }
    }
}

TEST_F(CloudEvents, AWindowOfItsOwnEndsWithItsLastDay) {
    const DateTime friday(2026, 3, 13);
    // Three days from Friday end at Monday's midnight, 72 hours on. The first instant belongs to
    // the window and the last does not. On the Thursday before, three days have not begun, but
    // seven days began a week earlier and have 24 hours left.
    const std::tuple<DateTime, int, double> cases[] = {
        {friday, 3, 72},
        {friday.AddDays(3).AddHours(-1), 3, 1},
        {friday.AddDays(3), 3, 0},
        {friday.AddDays(-1), 3, 0},
        {friday.AddDays(-1), 7, 24},
    };
    for (const auto& [now, days, hoursLeft] : cases) {
        SetServerTime(now);
        EXPECT_EQ(EventWindows::TimeLeftOfDays(DayOfWeek::Friday, days), TimeSpan::FromHours(hoursLeft))
            << now.ToIso() << " " << days;
    }
    // The server time is still the Thursday midnight of the last case, so two days from Thursday
    // have their full 48 hours left.
    EXPECT_EQ((EventWindows::Days<DayOfWeek::Thursday, 2>()), TimeSpan::FromHours(48));
}

TEST_F(CloudEvents, OnlyARecordIsCachedAndOnlyForThirtySeconds) {
    // True when the read succeeded and went to the server. `Sent` hands over only what is new, so
    // each call sees its own request.
    const auto asks = [this] { return Finish(BadgeRun::Get()) && !Sent().empty(); };
    server.On("/", Reply::Ok("null"));
    // An answer of no event is a success but is not kept, so the next read asks again.
    EXPECT_TRUE(asks());
    Answer(R"("users":[])");
    EXPECT_TRUE(asks());
    Clock::Advance(TimeSpan::FromSeconds(29));
    EXPECT_FALSE(asks());
    // At 30 seconds exactly the record is already stale.
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(asks());
    BadgeRun::Reset();
    // A reset forgets that anything was fetched, which again reads as `NoInternet`.
    EXPECT_EQ(BadgeRun::state(), NoInternet);
    EXPECT_TRUE(asks());
}

TEST_F(CloudEvents, AMistypedRecordIsRefusedAndOneWithoutTheOwnRowIsStoredButAnswersFalse) {
    Answer(R"("users":[{"id":"me/1","score":{}}])");
    // An object in place of a score spoils the whole record, so nothing is stored.
    EXPECT_FALSE(Finish(Tournaments::Join()));
    EXPECT_FALSE(Tournaments::isFetched());

    Answer(R"("users":[{"id":"bo"}])");
    EXPECT_FALSE(Finish(Tournaments::Join()));
    // `CanJoin` instead of `NoInternet` shows that the record was stored, although the join
    // answered false.
    EXPECT_EQ(Tournaments::state(), CanJoin);
    EXPECT_FALSE(Finish(WeeklyContests::Join()));
    // The badge run does not ask for the own row, so the same record is a success there.
    EXPECT_TRUE(Finish(BadgeRun::Join()));
}

TEST_F(CloudEvents, EveryPointIsSentOnceWhateverFailsOrOverlaps) {
    // Adds to the unsent score first and then sends, as points go out from that total and not as
    // an argument.
    const auto win = [](int points) {
        Tournaments::SetAccumulatedScore(Tournaments::AccumulatedScore() + points);
        return Tournaments::AddScore();
    };
    const std::string post = "POST /tournaments/add_score/me%2F1 ";
    Answer(R"("users":[{"id":"me/1","score":10}])");
    Finish(Tournaments::Join());
    server.Once("/", Reply::Status(500));
    EXPECT_FALSE(Finish(win(6)));
    // The server's 10 and the 6 whose send failed: the own row counts unsent points.
    EXPECT_EQ(Tournaments::curTournament()->Me()->Score(), 16);
    Sent();

    win(1);
    win(2);
    EXPECT_TRUE(Finish(win(3)));
    // The first send takes the failed 6 and the 1. The 2 and the 3 are won while it is under way
    // and follow together as 5, so the 12 points go out in two requests.
    EXPECT_THAT(Sent(), ElementsAre(post + R"({"score":7})", post + R"({"score":5})"));
    EXPECT_EQ(Tournaments::AccumulatedScore(), 0);

    // A join to another group drops what is on its way, but not what is won after it.
    const Task<bool> overtaken = win(4);
    Answer(R"("_id":"next","users":[{"id":"me/1"}])");
    Finish(Tournaments::Join());
    Tournaments::SetAccumulatedScore(9);
    // The send of the 4 ends after the join and after 9 new points were set. It must not take its
    // 4 from them or clear them.
    Finish(overtaken);
    EXPECT_EQ(Tournaments::AccumulatedScore(), 9);
}

/// What a won level adds to one event's unsent score.
struct UnsentPoints {
    // Plain function pointers let one test body run over the static methods of several events.
    int (*score)();
    void (*setScore)(int);
    Task<bool> (*send)();
    Task<bool> (*join)();
    // The request as `Sent` lists it, up to its body, with the slash in the player's id encoded.
    std::string sendLine;
};

TEST_F(CloudEvents, PointsWhoseSendFailedOutlastARestartAndAJoinToTheSameGroupButNoOther) {
    const auto restart = [] {
        // Writes may still be under way, and reloading before they end could bring back older
        // values.
        Prefs::WaitForWrites();
        Prefs::Reload();
        Tournaments::Reset();
        BadgeRun::Reset();
        WeeklyContests::Reset();
    };
    // The id decides whether a join meets the same group again or another. The doubled braces are
    // literal ones to `fmt`.
    const auto group = [this](const char* id) {
        Answer(fmt::format(R"("_id":"{}","users":[{{"id":"me/1","score":10}}])", id));
    };
    const UnsentPoints events[] = {
        {Tournaments::AccumulatedScore, Tournaments::SetAccumulatedScore, Tournaments::AddScore,
         Tournaments::JoinTournament, "POST /tournaments/add_score/me%2F1 "},
        {BadgeRun::AccumulatedScore, BadgeRun::SetAccumulatedScore, BadgeRun::AddScore, BadgeRun::Join,
         "POST /badge-run/add_score/me%2F1 "},
        {WeeklyContests::AccumulatedScore, WeeklyContests::SetAccumulatedScore, WeeklyContests::AddScore,
         WeeklyContests::Join, "POST /weekly-contest/add_score/me%2F1 "},
    };
    for (const UnsentPoints& event : events) {
        SCOPED_TRACE(event.sendLine);
        const auto winFailing = [&] {
            event.setScore(event.score() + 1);
            Prefs::Save();  // As the win's save does.
            // Fails just one request, so the next call gets the standing answer again.
            server.Once("/", Reply::Status(500));
            EXPECT_FALSE(Finish(event.send()));
        };
        group("week");
        ASSERT_TRUE(Finish(event.join()));
        winFailing();
        restart();
        ASSERT_TRUE(Finish(event.join()));
        // The same group came back, so the point saved before the restart still counts.
        EXPECT_EQ(event.score(), 1);
        Sent();
        event.setScore(event.score() + 1);
        EXPECT_TRUE(Finish(event.send()));
        // The kept point and the new one leave in one request.
        EXPECT_THAT(Sent(), ElementsAre(event.sendLine + R"({"score":2})"));

        // A failed join leaves them to the next; an answer of another group or none drops them.
        winFailing();
        server.Once("/", Reply::Status(500));
        // A server error says nothing about the group, so the point has to stay.
        EXPECT_FALSE(Finish(event.join()));
        EXPECT_EQ(event.score(), 1);
        group("next week");
        ASSERT_TRUE(Finish(event.join()));
        EXPECT_EQ(event.score(), 0);
        winFailing();
        server.On("/", Reply::Ok("null"));
        ASSERT_TRUE(Finish(event.join()));
        EXPECT_EQ(event.score(), 0);
    }
}

TEST_F(CloudEvents, PointsTakenByTheServerOrDroppedByAJoinStayGoneAfterARestart) {
    const auto afterRestart = [] {
        Prefs::WaitForWrites();
        Prefs::Reload();
        return Tournaments::AccumulatedScore();
    };
    Answer(R"("users":[{"id":"me/1"}])");
    Tournaments::SetAccumulatedScore(5);
    ASSERT_TRUE(Finish(Tournaments::AddScore()));
    // The test never saves here, so the 0 after the reload shows that the send stored it itself.
    EXPECT_EQ(afterRestart(), 0);

    Tournaments::SetAccumulatedScore(4);
    // Puts the 4 in storage before the join. Were it cleared only in memory, the reload would
    // bring it back.
    Prefs::Save();
    ASSERT_TRUE(Finish(Tournaments::Join()));
    EXPECT_EQ(afterRestart(), 0);
}

TEST_F(CloudEvents, AnEmptyAnswerToPointsOrAClaimMeansNoEvent) {
    // The festival needs a team, and the record below names the same "T" as the login.
    LogIn();
    Answer(R"("teamID":"T","users":[{"id":"me/1"}])");
    ASSERT_TRUE(Finish(Tournaments::Join()) && Finish(WeeklyContests::Join()) && Finish(TeamFestivals::Get()));
    Tournaments::SetAccumulatedScore(3);
    WeeklyContests::SetAccumulatedScore(2);

    // An empty body and, further down, a `null` are both read as the end of the event: the call
    // succeeds, and the record and unsent points go.
    server.On("/", Reply::Ok(""));
    EXPECT_TRUE(Finish(Tournaments::AddScore()));
    EXPECT_TRUE(Finish(TeamFestivals::Contribute(1)));
    server.On("/", Reply::Ok("null"));
    EXPECT_TRUE(Finish(WeeklyContests::Claim()));
    EXPECT_EQ(Tournaments::curTournament(), nullptr);
    EXPECT_EQ(TeamFestivals::curTeamFestival(), nullptr);
    EXPECT_EQ(WeeklyContests::curWeeklyContest(), nullptr);
    EXPECT_EQ(Tournaments::AccumulatedScore() + WeeklyContests::AccumulatedScore(), 0);
}

TEST_F(CloudEvents, AWeeklyClaimTakenByTheServerAnswersTrueEvenWithoutTheOwnRowNext) {
    LogIn();
    Answer(R"("users":[{"id":"me/1"}])");
    ASSERT_TRUE(Finish(WeeklyContests::Join()));
    WeeklyContests::SetAccumulatedScore(2);

    Answer(R"("users":[{"id":"other/2"}])");
    // The claim itself succeeded, so the reward is due; the record that came back lacks the player
    // and only leaves no contest to show.
    EXPECT_TRUE(Finish(WeeklyContests::Claim()));
    EXPECT_EQ(WeeklyContests::AccumulatedScore(), 0);
    EXPECT_FALSE(WeeklyContests::isWeeklyContestExist());

    server.On("/", Reply::Status(500));
    // Here the claim itself was refused, which is what false is kept for.
    EXPECT_FALSE(Finish(WeeklyContests::Claim()));
}

TEST_F(CloudEvents, AClaimJoinsAgainOnlyInsideTheWindow) {
    Answer(R"("users":[{"id":"me/1"}])");
    EXPECT_TRUE(Finish(Tournaments::Claim()));
    // The tournament's window is open, so the claim went on to join the next group and points
    // count at once.
    EXPECT_EQ(Tournaments::state(), CanSetScore);
    BadgeRun::SetAccumulatedScore(3);
    EXPECT_TRUE(Finish(BadgeRun::Claim()));
    // The badge run's window is closed at this time, so no new join follows and the unsent 3 are
    // dropped.
    EXPECT_EQ(BadgeRun::state(), Disabled);
    EXPECT_EQ(BadgeRun::AccumulatedScore(), 0);

    // The claim was taken, so the reward is due even though the next group could not be joined.
    server.On("/", Reply::Status(500));
    // This answer goes ahead of the standing 500 for the claim alone, so the join after it fails.
    server.Once("/tournaments/claim/", Reply::Ok(""));
    Sent();
    EXPECT_TRUE(Finish(Tournaments::Claim()));
    // The claim and the one attempt to join.
    EXPECT_EQ(Sent().size(), 2);
    EXPECT_EQ(Tournaments::curTournament(), nullptr);
    EXPECT_EQ(Tournaments::state(), CanJoin);
}

TEST_F(CloudEvents, TheOwnRowShowsWhatThisDeviceKnows) {
    LogIn();
    Answer(R"("users":[{"id":"me/1","name":"Old","premiumType":2,"start_level":63,"cur_level":68},
                       {"id":"bo","name":"Bo","premiumType":2,"start_level":1,"cur_level":50}])");
    ASSERT_TRUE(Finish(BunnyRace::GetBunnyRace()));
    const auto shown = [](const BunnyRaceUser& row) {
        return std::tuple(row.Name(), row.Icon(), row.PremiumType(), row.score(), row.scoreOrig());
    };
    // Name and icon come from the profile and the premium type from this device, not from the row.
    // The score uses the device's level, 70 - 63 = 7, while `scoreOrig` keeps the server's, 68 -
    // 63 = 5.
    EXPECT_EQ(shown(BunnyRace::curBunnyRace()->users[0]), std::tuple("Me", 4, 0, 7, 5));
    // Other rows are shown as sent, with icon 0 where none is given. The score stops at 10, though
    // 50 - 1 is 49.
    EXPECT_EQ(shown(BunnyRace::curBunnyRace()->users[1]), std::tuple("Bo", 0, 2, 10, 10));
}

TEST_F(CloudEvents, TheFourthBunnyToFinishEarnsNothing) {
    const auto finisher = [](const std::string& id, int hour) {
        // From level 60 to 70 is the full ten, so the date alone decides the order. The hour must
        // be one digit, as the text supplies the leading 0.
        return fmt::format(R"({{"id":"{}","start_level":60,"cur_level":70,"set_date":"2026-03-11T0{}:00:00Z"}})", id,
                           hour);
    };
    // The others finish at 4, 5 and 7, so finishing at 6 makes the player third and at 8 fourth.
    for (const int myHour : {6, 8}) {
        Answer(R"("users":[)" +
               Join({finisher("me/1", myHour), finisher("a", 7), finisher("b", 5), finisher("c", 4)}, ",") + "]");
        ASSERT_TRUE(Finish(BunnyRace::SetCurLevel()));
        EXPECT_EQ(BunnyRace::state(), RaceState::CanComplete);
        EXPECT_EQ(BunnyRace::ShouldCompleteWithNoRewards(), myHour == 8);
    }
}

TEST_F(CloudEvents, AStagedRaceEndsWithItsFirstFinisherAndKnowsOnlyThreeStages) {
    // None of these may reach the server before a room is known, and stage 3 is refused below as
    // well, since stages run from 0 to 2.
    for (const auto request : {WatersPath::SetLevel, WatersPath::Fail, WatersPath::Activate, WatersPath::Claim}) {
        EXPECT_FALSE(Finish(request()));
    }
    EXPECT_FALSE(Finish(WatersPath::Join(3)));
    EXPECT_THAT(Sent(), IsEmpty());
    Answer(R"("stage":-1)");
    EXPECT_FALSE(Finish(WatersPath::Get()));

    Answer(R"("stage":1,"players":[{"id":"me/1","state":1},
        {"id":"a","startLevel":20,"curLevel":29,"setDate":"2026-03-11T09:00:00Z"},
        {"id":"b","startLevel":20,"curLevel":25,"setDate":"2026-03-11T08:00:00Z"}])");
    ASSERT_TRUE(Finish(WatersPath::Get()));
    const auto room = WatersPath::curWatersPath();
    // Both rivals have the five levels needed, but b had them at 8 and a at 9. That a is four
    // levels further does not matter, and its score below stops at 5.
    EXPECT_EQ(room->Winner()->id, "b");
    EXPECT_EQ(room->GetPlayerScore("a"), 5);
    EXPECT_EQ(room->GetPlayerRank("me/1"), 2);
    EXPECT_EQ(WatersPath::completeType(), WatersPath::CompleteType::Lost);
    // The rewards are chosen by the room's stage, which is 1 here.
    EXPECT_EQ(room->Rewards(), WatersPath::rewards().at(1));
}

TEST_F(CloudEvents, AFestivalsStateFollowsTheTeamItsGoalAndTheOwnRow) {
    // Without a login there is no team to act for, so both calls answer false and send nothing.
    EXPECT_FALSE(Finish(TeamFestivals::Contribute(1)));
    EXPECT_FALSE(Finish(DojoCups::Complete()));
    EXPECT_THAT(Sent(), IsEmpty());

    LogIn();
    // Another team's record still offers a join. Points count until the last target, so 499 of 500
    // is open and 500 is not; an empty list of targets is never reached. At the goal only a
    // contributor who has not yet completed may claim.
    const std::pair<const char*, ScoreEventState> cases[] = {
        {R"("teamID":"U")", CanJoin},
        {R"("teamID":"T","totalScore":9,"targets":[])", CanSetScore},
        {R"("teamID":"T","totalScore":499,"targets":[100,500])", CanSetScore},
        {R"("teamID":"T","totalScore":500,"targets":[100,500])", Disabled},
        {R"("teamID":"T","totalScore":500,"targets":[100,500],"contributors":[{"id":"me/1"}])", CanClaim},
        {R"("teamID":"T","targets":[500],"contributors":[{"id":"me/1","completed":true}])", Disabled},
    };
    for (const auto& [members, state] : cases) {
        Answer(members);
        ASSERT_TRUE(Finish(TeamFestivals::Get()));
        EXPECT_EQ(TeamFestivals::state(), state) << members;
    }
    // A claim made before the end is not offered again once the end has passed.
    SetServerTime(kNow.AddDays(2));
    // Two days on, the record's end has passed, but its own row is still the completed one of the
    // last case.
    EXPECT_EQ(TeamFestivals::state(), Disabled);
    Answer(R"("teamID":"T","targets":[500],"contributors":[{"id":"me/1"}])");
    ASSERT_TRUE(Finish(TeamFestivals::Get()));
    // With the end behind it a contributor may claim even short of the goal: this record has a
    // target of 500 and no total.
    EXPECT_EQ(TeamFestivals::state(), CanClaim);
    ASSERT_TRUE(Finish(TeamFestivals::Complete()));
    // Completing drops the record, so the same reward cannot be offered from it again.
    EXPECT_EQ(TeamFestivals::curTeamFestival(), nullptr);
}

}  // namespace

}  // namespace kio
