/*
 * Plays through the timed events by moving the backend's clock into, through and past their
 * windows. BackendEvents runs without simulated players by default, so whole records can be
 * compared exactly; BackendRivals adds 400 of them and checks sums, sizes and limits instead. The
 * usual path is to join, report progress and then claim or complete, with the status code telling
 * which step was refused. An ended record stays readable until its player has claimed it, so the
 * order of clock changes, joins and claims matters within a test.
 */
#include <algorithm>

#include "backend/backend_test.h"

namespace kio {
namespace {

class BackendEvents : public BackendTest {
protected:
    using BackendTest::BackendTest;

    // Takes the team id from the caller rather than looking up the player's own, so that a test
    // can send the id of a team which the player is not in.
    Reply TeamEvent(const std::string& path, const std::string& player, const std::string& team,
                    Json body = Json::object()) {
        body.update({{"deviceID", player}, {"teamID", team}});
        return Post(path, body);
    }
};

class BackendRivals : public BackendEvents {
protected:
    BackendRivals() : BackendEvents(400) {}

    // No rows give 0, and a row without the member throws in Each.
    static int Sum(const Json& rows, const std::string& member) {
        int sum = 0;
        for (const int value : Each(rows, member)) sum += value;
        return sum;
    }

    /// Logs "ann" in and answers the details of a simulated team of that kind which she may enter.
    Json FindTeam(bool isClosed) {
        Register("ann", 60);
        LogIn("ann");
        // Goes down the leaderboard until a team's details show the wanted isClosed. The answer
        // has the shape of a join request's body, with the level that ann was saved at; if no team
        // fits, it is null.
        for (const Json& id : Each(Get("leaderboards/get_leaderboard_teams_global").json(), "teamID")) {
            Json team = Teams("ann", "get_team_details", {{"teamID", id}}).json();
            if (team["isClosed"] == isClosed) return {{"teamID", id}, {"level", 60}};
        }
        return {};
    }
};

// The tournament ends on Friday 13 March at 00:00 and the badge run on Monday 16 March. Each turn
// first tries at 23:59 on the day before the opening and then inside the window. The second turn
// sets the clock back from 23 March to 12 March.
TEST_F(BackendEvents, ScoreEventsRunForTheirWindowAndAreKeptUntilClaimedOnce) {
    const struct {
        std::string path, closed, open, end;
    } events[] = {{"tournaments/", "2026-03-08T23:59", "2026-03-09T09:00", "2026-03-13T00:00:00.000Z"},
                  {"badge-run/", "2026-03-12T23:59", "2026-03-13T09:00", "2026-03-16T00:00:00.000Z"}};
    Register("ann");
    Register("bob");
    for (const auto& [path, closed, open, end] : events) {
        backend.SetNow(closed);
        EXPECT_EQ(Get(path + "join/ann").status, 409);
        backend.SetNow(open);
        EXPECT_EQ(Get(path + "get/ann").text, "null");
        EXPECT_EQ(Post(path + "add_score/ann", {{"score", 1}}).status, 404);
        // Joining twice must not add a second row for bob; the record compared below holds him
        // once.
        for (const char* player : {"ann", "bob", "bob"}) Get(path + "join/" + player).json();
        EXPECT_EQ(Post(path + "add_score/bob", {{"score", -1}}).status, 400);
        Post(path + "add_score/bob", {{"score", 6}}).json();
        Json record = Post(path + "add_score/bob", {{"score", 4}}).json();
        EXPECT_EQ(record["endDate"], end);
        // 6 and 4 add up to 10, which ranks bob above ann although she joined first. The refused
        // -1 has left no trace.
        EXPECT_EQ(record["users"], R"([{"id": "bob", "name": "Name-bob", "icon": 3, "premiumType": 0, "score": 10},
                                       {"id": "ann", "name": "Name-ann", "icon": 3, "premiumType": 0, "score": 0}])"_json);
        EXPECT_EQ(Get(path + "claim/bob").status, 409);

        // The restart shows that the record outlives the process. The new date lies 10 days past
        // the tournament's end and 7 past that of the badge run.
        backend.Restart("2026-03-23T09:00");
        EXPECT_EQ(Post(path + "add_score/ann", {{"score", 99}}).status, 409);
        // As long as the ended record is unclaimed, a join answers that record and not a new
        // event.
        EXPECT_EQ(Get(path + "join/bob").json(), record);
        EXPECT_EQ(Get(path + "claim/bob").status, 200);
        EXPECT_EQ(Get(path + "claim/bob").status, 404);
        // The claim releases bob alone: ann still gets the same record, with his row in it.
        EXPECT_EQ(Get(path + "get/ann").json(), record);
    }
}

TEST_F(BackendEvents, TheWeeklyContestNeedsNoProfileAndItsClaimAnswersTheNextOne) {
    // No Register came before, so the name is made up by the backend.
    EXPECT_THAT(std::string(Get("weekly-contest/join/new").json()["users"][0]["name"]), testing::StartsWith("Player "));
    // The row carries the team's id, name and emblem, so ann needs a team before she joins.
    FormTeam({"ann"});
    Get("weekly-contest/join/ann").json();
    EXPECT_EQ(Masked(Post("weekly-contest/add_score/ann", {{"score", 1}}).json()["users"][0]), R"({
        "id": "ann", "name": "Name-ann", "icon": 3, "premiumData": {"season": 0, "premiumType": 0}, "score": 1,
        "set_date": "DATE", "teamID": "ID", "teamName": "Lotus Club", "teamEmblem": 2})"_json);

    // One second past the end. A join still answers the unclaimed contest; the claim then moves
    // ann on to the one that ends 7 days later, where she starts alone with 0.
    backend.SetNow("2026-03-09T00:00:01");
    EXPECT_EQ(Get("weekly-contest/join/ann").json()["endDate"], "2026-03-09T00:00:00.000Z");
    Json next = Get("weekly-contest/claim/ann").json();
    EXPECT_EQ(next["endDate"], "2026-03-16T00:00:00.000Z");
    EXPECT_EQ(Each(next["users"], "score"), Json::array({0}));
    // This claim meets the contest that is now running, hence 409 and not the 404 that other
    // events give once the record is gone.
    EXPECT_EQ(Get("weekly-contest/claim/ann").status, 409);
}

// A finish is 10 levels above the start, here from 50 to 60. A finisher may claim at once, while
// the others wait until the race is decided.
TEST_F(BackendEvents, TheBunnyRaceSeatsFiveAndIsDecidedByThreeFinishers) {
    const auto join = [&](const std::string& id) {
        return Post("bunny-race/join/" + id, {{"start_level", 50}}).json();
    };
    const auto reach = [&](const std::string& id, int level) {
        return Post("bunny-race/set_cur_level/" + id, {{"cur_level", level}}).json();
    };
    Register("a");
    EXPECT_EQ(Masked(join("a")), R"({"_id": "ID", "endDate": "2026-03-06T00:00:00.000Z", "users": [
        {"id": "a", "name": "Name-a", "icon": 3, "premiumType": 0, "start_level": 50, "cur_level": 50,
         "set_date": "DATE"}]})"_json);
    for (const char* id : {"b", "c", "d", "e"}) join(id);
    // The five seats are taken, so f opens a second room.
    EXPECT_EQ(join("f")["users"].size(), 1u);

    const Json winner = reach("b", 60)["users"][0];
    // An hour later, so that a's finish and b's next report bear a later time than b's finish.
    // Comparing the whole row shows that neither the level of 60 nor the set_date of b has moved.
    backend.SetNow("2026-03-02T10:00");
    reach("a", 60);
    EXPECT_EQ(reach("b", 61)["users"][0], winner) << "playing on must not cost a finisher the place";
    EXPECT_EQ(Get("bunny-race/claim/b").status, 200);
    EXPECT_EQ(Get("bunny-race/claim/b").status, 404);

    // Two have finished, b and a, so the race is still open for d.
    EXPECT_EQ(Get("bunny-race/claim/d").status, 409);
    Register("d", 60);
    EXPECT_EQ(Get("bunny-race/claim/d").status, 200) << "the save shows the finish whose report was lost";
    // The claim by d does not settle the race for e; the report of 60 by c does.
    EXPECT_EQ(Get("bunny-race/claim/e").status, 409);
    reach("c", 60);
    EXPECT_EQ(Get("bunny-race/claim/e").status, 200);
    // Having claimed, e gets a new room instead of the old one with five players.
    EXPECT_EQ(join("e")["users"].size(), 1u);
}

// At stage 1 a win takes 5 levels: from a start of 20, reaching 24 leaves the race open and 25
// decides it. A player may claim after losing a level or once someone has won; before that the
// answer is 409.
TEST_F(BackendEvents, TheStagedRaceEndsWithAWinnerOrALostLevel) {
    backend.SetNow("2026-03-06T09:00");
    const auto join = [&](const std::string& id, int stage) {
        return Post("waters-path/join/" + id, {{"start_level", 20}, {"stage", stage}});
    };
    EXPECT_EQ(join("a", 3).status, 400);
    Register("a");
    Json room = join("a", 1).json();
    join("b", 1);
    join("c", 1);
    // A player at another stage must not share the room.
    EXPECT_NE(join("d", 0).json()["roomId"], room["roomId"]);
    const std::string game = "?gameId=" + std::string(room["roomId"]);
    const auto reach = [&](int level) {
        return Post("waters-path/set_cur_level/a", {{"level", level}, {"gameId", room["roomId"]}});
    };

    EXPECT_EQ(Get("waters-path/fail/d" + game).status, 404);
    // A player who failed has state 1 and cannot report levels until activate sets the state back
    // to 0.
    EXPECT_EQ(Get("waters-path/fail/a" + game).json()["players"][0]["state"], 1);
    EXPECT_EQ(reach(21).status, 409);
    Get("waters-path/activate/a" + game).json();
    EXPECT_EQ(Masked(reach(24).json()["players"][0]), R"({"id": "a", "name": "Name-a", "icon": 3, "premiumType": 0,
        "startLevel": 20, "curLevel": 24, "state": 0, "setDate": "DATE"})"_json);

    Get("waters-path/fail/b" + game).json();
    // Having failed, b may claim, while c is still in the running, with a at 24, and may not.
    EXPECT_EQ(Get("waters-path/claim/b" + game).status, 200);
    EXPECT_EQ(Get("waters-path/claim/c" + game).status, 409);
    EXPECT_EQ(reach(25).json()["stage"], 1);
    EXPECT_EQ(Get("waters-path/claim/c" + game).status, 200);
    EXPECT_EQ(Get("waters-path/claim/a" + game).status, 200);
    EXPECT_EQ(Get("waters-path/get/a").text, "null");
}

// The targets are 100, 250 and 500 points for the whole team. A chest can be claimed once its
// target is reached, by a player whose first contribution came before that.
TEST_F(BackendEvents, FestivalChestsGoOnceToThoseWhoHelpedBeforeTheTarget) {
    const std::string team = FormTeam({"ann", "bob", "cem"});
    // Sends the first team's id whoever the player is, which is what gets zed refused.
    const auto send = [&](const std::string& player, const std::string& request, Json body = Json::object()) {
        return TeamEvent("team-festivals/" + request, player, team, body);
    };
    FormTeam({"zed"});
    EXPECT_EQ(send("zed", "join").status, 403);
    EXPECT_EQ(send("ann", "contribute", {{"score", 1}}).status, 404);
    send("ann", "join").json();
    send("ann", "contribute", {{"score", 100}}).json();
    // No join by bob is needed, as ann's join started the festival for the team. The total is now
    // 100 + 150 = 250.
    send("bob", "contribute", {{"score", 150}}).json();

    // Chest 0 stands for the target of 100, which ann had met alone before bob's first points.
    // Chest 1 needs 250, reached with bob's 150. Chest 2 needs 500 and is still shut, and index 3
    // is past the end of the targets.
    EXPECT_EQ(send("bob", "claim_chest", {{"chestIndex", 0}}).status, 403);
    EXPECT_EQ(send("bob", "claim_chest", {{"chestIndex", 1}}).status, 200);
    EXPECT_EQ(send("bob", "claim_chest", {{"chestIndex", 1}}).status, 409);
    EXPECT_EQ(send("bob", "claim_chest", {{"chestIndex", 2}}).status, 403);
    EXPECT_EQ(send("bob", "claim_chest", {{"chestIndex", 3}}).status, 400);
    EXPECT_EQ(send("bob", "complete").status, 409);

    // Past the goal, only what reaches it is counted.
    send("bob", "contribute", {{"score", 300}}).json();
    // Of the 300 points 250 were counted, which brings the team to 500 and bob to 150 + 250 = 400.
    // A player who gave nothing, like cem, cannot complete.
    EXPECT_EQ(send("cem", "complete").status, 409);
    EXPECT_EQ(send("bob", "complete").status, 200);
    EXPECT_EQ(send("bob", "claim_chest", {{"chestIndex", 2}}).status, 409) << "completing opened it";
    // The 900 points are answered with 200 but add nothing, as the goal is already met.
    EXPECT_EQ(Masked(send("ann", "contribute", {{"score", 900}}).json()), R"({
        "_id": "ID", "teamID": "ID", "not_contributors": [], "totalScore": 500, "targets": [100, 250, 500],
        "endDate": "2026-03-06T00:00:00.000Z", "contributors": [
        {"id": "bob", "name": "Name-bob", "icon": 3, "premiumType": 0, "score": 400, "claimed_chests": [1],
         "team_score_when_first_contributed": 100, "set_date": "DATE", "completed": true},
        {"id": "ann", "name": "Name-ann", "icon": 3, "premiumType": 0, "score": 100, "claimed_chests": [],
         "team_score_when_first_contributed": 0, "set_date": "DATE", "completed": false}]})"_json);

    backend.SetNow("2026-03-09T09:00");
    EXPECT_EQ(send("bob", "complete").status, 409);
    // The old festival is completed for bob, so he has no record until he joins the next one. For
    // ann the old one is still open.
    EXPECT_EQ(Get("team-festivals/get/bob").text, "null");
    EXPECT_EQ(send("bob", "join").json()["totalScore"], 0);
    EXPECT_EQ(send("bob", "contribute", {{"score", 600}}).json()["totalScore"], 500);
    EXPECT_EQ(Get("team-festivals/get/ann").json()["totalScore"], 500) << "the last festival, unclaimed";
    EXPECT_EQ(send("ann", "complete").status, 200);
    // The same total as before but another record: this is the new festival, which bob's 600
    // points, cut at the goal, filled to 500.
    EXPECT_EQ(Get("team-festivals/get/ann").json()["totalScore"], 500);
}

// The cup is closed on Monday 2 March, open on Friday 6 March and ends on Monday 9 March at 00:00.
// Points stay with the team they were won for, and whoever has scored for one team cannot score
// for another in the same cup.
TEST_F(BackendEvents, TheCupRanksTeamsAndBarsWhoChangedSides) {
    const std::string lotus = FormTeam({"ann", "bob"});
    const std::string koi = FormTeam({"zed"}, "Koi");
    EXPECT_EQ(TeamEvent("dojo-cup/join", "ann", lotus).status, 409);
    backend.SetNow("2026-03-06T09:00");
    TeamEvent("dojo-cup/join", "zed", koi).json();
    TeamEvent("dojo-cup/join", "ann", lotus).json();
    TeamEvent("dojo-cup/contribute", "bob", lotus, {{"score", 5}}).json();
    Teams("bob", "leave_team").json();
    Teams("bob", "join_team", {{"teamID", koi}, {"level", 30}}).json();
    EXPECT_EQ(TeamEvent("dojo-cup/contribute", "bob", koi, {{"score", 5}}).status, 403);

    const Json cup = TeamEvent("dojo-cup/contribute", "zed", koi, {{"score", 2}}).json();
    // Under Koi bob is listed as not having contributed, while Lotus Club keeps his 5 points and
    // so ranks above Koi with 2.
    EXPECT_EQ(Masked(cup), R"({
        "_id": "ID", "totalScore": 2, "endDate": "2026-03-09T00:00:00.000Z",
        "myTeam": {"teamID": "ID", "teamName": "Koi", "emblem": 2, "totalScore": 2, "not_contributors": ["bob"],
                   "contributors": [{"id": "zed", "name": "Name-zed", "icon": 3, "premiumType": 0, "score": 2,
                                     "set_date": "DATE"}]},
        "teams": [{"teamID": "ID", "teamName": "Lotus Club", "emblem": 2, "totalScore": 5, "set_date": "DATE"},
                  {"teamID": "ID", "teamName": "Koi", "emblem": 2, "totalScore": 2, "set_date": "DATE"}]})"_json);
    EXPECT_EQ(TeamEvent("dojo-cup/complete", "zed", koi).status, 409);

    // Past the end no points are taken, but the record stays as it was until zed completes it,
    // which works once.
    backend.SetNow("2026-03-10");
    EXPECT_EQ(TeamEvent("dojo-cup/contribute", "zed", koi, {{"score", 9}}).status, 409);
    EXPECT_EQ(Get("dojo-cup/get/zed").json(), cup);
    EXPECT_EQ(TeamEvent("dojo-cup/complete", "zed", koi).status, 200);
    EXPECT_EQ(TeamEvent("dojo-cup/complete", "zed", koi).status, 409);
    EXPECT_EQ(Get("dojo-cup/get/zed").text, "null");
}

TEST_F(BackendRivals, ScoresAdvanceWithTheClockAndStopAtTheEnd) {
    // A sum does not depend on the order of the rows, which can change as the scores grow.
    const auto levels = [&] {
        return Sum(Each(Get("leaderboards/get_leaderboard_players_global").json(), "data"), "level");
    };
    const auto points = [&] { return Sum(Get("tournaments/get/ann").json()["users"], "score"); };
    // Simulated players fill the rooms at once: 30 rows in the tournament and 5 in the race, with
    // ann among them.
    EXPECT_EQ(Get("tournaments/join/ann").json()["users"].size(), 30u);
    EXPECT_EQ(Post("bunny-race/join/ann", {{"start_level", 1}}).json()["users"].size(), 5u);
    const int firstLevels = levels();
    const int firstPoints = points();

    backend.Restart("2026-03-05T23:00");
    EXPECT_GT(levels(), firstLevels);
    EXPECT_GT(points(), firstPoints);
    Json leader = Get("bunny-race/get/ann").json()["users"][0];
    // One hour before the race ends, the leader stands exactly 10 levels above the start, so a
    // simulated finisher stops there as well.
    EXPECT_EQ(int(leader["cur_level"]) - int(leader["start_level"]), 10);

    backend.SetNow("2026-03-06T09:00");
    // The tournament has ended by now, so this sum must still be the same on 1 April.
    const int finalPoints = points();
    EXPECT_EQ(Post("waters-path/join/ann", {{"start_level", 1}, {"stage", 2}}).json()["players"].size(), 3u);
    backend.SetNow("2026-04-01");
    EXPECT_EQ(points(), finalPoints);
}

// The simulated team mates have to admit ann by themselves: the test just moves the clock by five
// minutes and waits for a life request to reach her socket.
TEST_F(BackendRivals, TeamMatesAdmitAPlayerAndTradeLives) {
    const Json team = FindTeam(true);
    Teams("ann", "request_to_join_closed_team", team).json();
    backend.SetNow("2026-03-02T09:05");
    const Json asked = Await("ann", "life_request")["requester"]["deviceID"];
    EXPECT_EQ(Teams("ann", "donate_life", {{"requesterID", asked}}).status, 200);

    // Each turn asks for 5 lives and then moves the clock on, which gives the team mates time to
    // fill the request: 3 * 5 = 15. Holding 15 unused lives, ann is refused a fourth request.
    for (const std::string day : {"03", "04", "05"}) {
        Teams("ann", "request_life").json();
        backend.SetNow("2026-03-" + day);
    }
    EXPECT_EQ(Get("social/get/ann").json()["teamData"]["receivedLifes"].size(), 15u);
    EXPECT_EQ(Teams("ann", "request_life").text, "User holds too many lives");
    const Json left = Each(Teams("ann", "get_my_team_chat", team).json()["lifeRequests"], "amountLeft");
    EXPECT_EQ(std::count_if(left.begin(), left.end(), [](const Json& amount) { return amount > 0; }), 1)
        << "full requests take no more";
}

TEST_F(BackendRivals, TeamMatesAndOpponentsPlayTheTeamEvents) {
    const std::string team = Teams("ann", "join_team", FindTeam(false)).json()["teamID"];
    TeamEvent("team-festivals/join", "ann", team).json();
    backend.SetNow("2026-03-06T09:00");
    Json festival = Get("team-festivals/get/ann").json();
    EXPECT_GE(festival["totalScore"], 100);
    EXPECT_LE(festival["totalScore"], 500) << "the goal";
    // Points past the goal must be cut from the contributor's row as well, or the sum would exceed
    // the total.
    EXPECT_EQ(festival["totalScore"], Sum(festival["contributors"], "score"));

    TeamEvent("dojo-cup/join", "ann", team).json();
    backend.SetNow("2026-03-08");
    Json teams = Get("dojo-cup/get/ann").json()["teams"];
    EXPECT_EQ(teams.size(), 10u);
    // The rows are ranked by score, so a last one above 0 means that all ten teams have scored.
    EXPECT_GT(teams.back()["totalScore"], 0);
}

}  // namespace
}  // namespace kio
