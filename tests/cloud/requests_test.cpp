/*
 * Sends a table of cloud calls to a scripted server and compares the exact request text and the
 * bool that comes back. Three functions build the tables; an entry pairs a function that starts
 * the call with the request it must send. The fixture logs in first, because the expected texts
 * hold the device "me/1", the socket id "S", the team "T" and the room "r 1" that the setup leaves
 * behind. ExpectRefused runs the tables under one bad reply and checks that the cached profile,
 * chat and room stay as they were. The last test covers a 200 that carries no record.
 */
#include <functional>

#include "cloud/cloud_test.h"
#include "cloud/leaderboards/leaderboards_manager.h"

namespace kio {
namespace {

/// A request, what it must send, and whether it reads a record from a 200.
struct Request {
    // Kept as a function and not as a task, so building a table starts no call. ExpectRefused can
    // then run the calls one by one and tell their requests apart.
    std::function<Task<bool>()> send;
    // The request as Sent() reports it: method, path with query and, if there is one, the body
    // after a space. It is compared as plain text, so the order of the JSON members counts too.
    std::string expected;
    // False for a call that goes by the status alone. A 200 with a misshapen body need not fail
    // such a call, so ExpectRefused can leave it out.
    bool readsRecord = false;
};

// Makes a call that yields a value fit Request::send: a result that converts to false, such as an
// empty optional or a null pointer, becomes a failure. The cast also takes types whose conversion
// to bool is explicit. The task is a by-value parameter, so the coroutine owns it while it waits.
template <class T>
Task<bool> HasValue(Task<T> task) {
    co_return static_cast<bool>(co_await task);
}

// AcceptJoinRequest answers the other way round from the other calls: its result converts to true
// when the call has failed. The negation brings it in line with the table, where true means
// success.
Task<bool> Accept() { co_return !co_await TeamsManager::AcceptJoinRequest("bo"); }

// The members are JSON text without braces and follow the two ids after a comma, which is left out
// when there are none. So Team("leave_team") ends in "socketID":"S"} and the set_level entry ends
// in "socketID":"S","level":7}.
std::string Team(const std::string& path, const std::string& members = {}) {
    return "POST /teams/" + path + R"( {"deviceID":"me/1","socketID":"S")" + (members.empty() ? "" : ",") + members +
           "}";
}

std::vector<Request> TeamRequests() {
    using namespace TeamsManager;
    // The search for k"oi checks that a quote is escaped in the body. JoinTeam, CreateTeam and
    // GetMyTeamChat yield a bool and are still marked as readers: the mark follows whether the
    // answer must hold a record, not the return type.
    return {
        {[] { return HasValue(GetLatestOpenTeams(7)); }, Team("get_latest_open_teams", R"("level":7)"), true},
        {[] { return HasValue(FindTeams("k\"oi")); }, Team("find_teams", R"("search":"k\"oi")"), true},
        {[] { return HasValue(GetTeamInfo("U")); }, Team("get_team_details", R"("teamID":"U")"), true},
        {[] { return HasValue(GetMyTeamDetails("U")); }, Team("get_my_team_details", R"("teamID":"U")"), true},
        {[] { return GetMyTeamChat("U"); }, Team("get_my_team_chat", R"("teamID":"U")"), true},
        {[] { return JoinTeam("U", 7); }, Team("join_team", R"("teamID":"U","level":7)"), true},
        {[] { return CreateTeam("Koi", "Hi", 2, true, 5, 7); },
         Team("create_team",
              R"("teamName":"Koi","description":"Hi","emblem":2,"isClosed":true,"requiredLevel":5,"level":7)"),
         true},
        {[] { return EditTeam("Hi", false, 5, 7); },
         Team("edit_team", R"("description":"Hi","isClosed":false,"requiredLevel":5,"level":7)")},
        {[] { return RequestToJoinClosedTeam("U", 7); },
         Team("request_to_join_closed_team", R"("teamID":"U","level":7)")},
        {[] { return UseDonatedLife("L"); }, Team("use_donated_life", R"("lifeID":"L")")},
        {LeaveTeam, Team("leave_team")},
        {[] { return SendTeamMessage("Hi"); }, Team("send_team_message", R"("message":"Hi")")},
        {RequestLife, Team("request_life")},
        {[] { return SetLevel(7); }, Team("set_level", R"("level":7)")},
        {[] { return DonateLife("bo"); }, Team("donate_life", R"("requesterID":"bo")")},
        {[] { return KickMember("bo"); }, Team("kick_member", R"("memberID":"bo")")},
        {[] { return PromoteMember("bo"); }, Team("promote_member", R"("memberID":"bo")")},
        {[] { return DemoteMember("bo"); }, Team("demote_member", R"("memberID":"bo")")},
        {Accept, Team("accept_join_request", R"("memberID":"bo")")},
        {[] { return RejectJoinRequest("bo"); }, Team("reject_join_request", R"("memberID":"bo")")},
        {[] { return ClaimMemberPremiumPurchasedReward("M"); },
         Team("claim_member_premium_purchased_reward", R"("messageID":"M")")},
        {[] { return SetTeamCountry("NZ"); }, Team("set_team_country", R"("country":"NZ")")},
    };
}

std::vector<Request> AccountRequests() {
    using namespace LeaderboardsManager;
    // In a path or query the values are percent-encoded: "me/1" becomes me%2F1, so its slash does
    // not split the path, and "f&1" becomes f%261, so its ampersand does not start another
    // parameter. In a JSON body the id stays "me/1".
    return {
        {[] { return HasValue(CloudSave::LoadUserData()); }, "GET /save/load/me%2F1", true},
        {[] { return CloudSave::SaveUserData("{}"); }, "POST /save/save/me%2F1 {}"},
        {[] { return HasValue(CloudSave::ConnectFB("f&1")); }, "POST /save/connectFB/me%2F1?faceID=f%261", true},
        {[] { return HasValue(CloudSave::ConnectApple("a")); }, "POST /save/connectApple/me%2F1?appleID=a", true},
        {CloudSave::DeleteUserData, "GET /save/delete/me%2F1?key=q7Kd2VxN9mTa4RbZ6wHc1YsE8uLf3PgJ"},
        {SocialManager::Get, "GET /social/get/me%2F1", true},
        {[] { return SocialManager::SetInitialSocialData("Me", 2, "NZ"); },
         R"(POST /social/set_initial_social_data {"deviceID":"me/1","nickname":"Me","icon":2,"country":"NZ"})", true},
        {[] { return SocialManager::ChangeNickname("Mo"); },
         R"(POST /social/change_nickname {"deviceID":"me/1","nickname":"Mo"})"},
        {[] { return SocialManager::SetCountry("FJ"); },
         R"(POST /social/set_country {"deviceID":"me/1","country":"FJ"})"},
        {[] { return HasValue(GetLeaderboardPlayersGlobal()); }, "GET /leaderboards/get_leaderboard_players_global",
         true},
        {[] { return HasValue(GetLeaderboardTeamsGlobal()); }, "GET /leaderboards/get_leaderboard_teams_global", true},
        {[] { return HasValue(GetLeaderboardPlayersLocal("N Z")); },
         "GET /leaderboards/get_leaderboard_players_country/N%20Z", true},
        {[] { return HasValue(GetLeaderboardTeamsLocal("N Z")); },
         "GET /leaderboards/get_leaderboard_teams_country/N%20Z", true},
    };
}

std::vector<Request> EventRequests() {
    // Has no braces, so an entry can put its own members on either side: "score" stands before the
    // ids and "chestIndex" after them.
    const std::string ids = R"("deviceID":"me/1","teamID":"T")";
    // Calls listed by name take their level, score and room from the client's state. The Waters
    // Path entries send the room's id, as r%201 in a query and as "r 1" in a body. A refused call
    // that dropped the room would therefore also break the entries after it.
    return {
        {Tournaments::GetTournament, "GET /tournaments/get/me%2F1", true},
        {Tournaments::JoinTournament, "GET /tournaments/join/me%2F1", true},
        {Tournaments::AddScore, R"(POST /tournaments/add_score/me%2F1 {"score":0})", true},
        {Tournaments::Claim, "GET /tournaments/claim/me%2F1"},
        {BadgeRun::Get, "GET /badge-run/get/me%2F1", true},
        {BadgeRun::Join, "GET /badge-run/join/me%2F1", true},
        {BadgeRun::AddScore, R"(POST /badge-run/add_score/me%2F1 {"score":0})", true},
        {BadgeRun::Claim, "GET /badge-run/claim/me%2F1"},
        {WeeklyContests::Join, "GET /weekly-contest/join/me%2F1", true},
        {WeeklyContests::AddScore, R"(POST /weekly-contest/add_score/me%2F1 {"score":0})", true},
        {WeeklyContests::Claim, "GET /weekly-contest/claim/me%2F1", true},
        {BunnyRace::GetBunnyRace, "GET /bunny-race/get/me%2F1", true},
        {BunnyRace::JoinBunnyRace, R"(POST /bunny-race/join/me%2F1 {"start_level":70})", true},
        {BunnyRace::SetCurLevel, R"(POST /bunny-race/set_cur_level/me%2F1 {"cur_level":70})", true},
        {BunnyRace::Claim, "GET /bunny-race/claim/me%2F1"},
        {WatersPath::Get, "GET /waters-path/get/me%2F1", true},
        {[] { return WatersPath::Join(1); }, R"(POST /waters-path/join/me%2F1 {"start_level":70,"stage":1})", true},
        {WatersPath::SetLevel, R"(POST /waters-path/set_cur_level/me%2F1 {"level":70,"gameId":"r 1"})", true},
        {WatersPath::Fail, "GET /waters-path/fail/me%2F1?gameId=r%201", true},
        {WatersPath::Activate, "GET /waters-path/activate/me%2F1?gameId=r%201", true},
        {WatersPath::Claim, "GET /waters-path/claim/me%2F1?gameId=r%201"},
        {TeamFestivals::Get, "GET /team-festivals/get/me%2F1", true},
        {[] { return TeamFestivals::Join("T"); }, "POST /team-festivals/join {" + ids + "}", true},
        {[] { return TeamFestivals::Contribute(2); }, R"(POST /team-festivals/contribute {"score":2,)" + ids + "}",
         true},
        {[] { return TeamFestivals::ClaimChest(1); },
         "POST /team-festivals/claim_chest {" + ids + R"(,"chestIndex":1})"},
        {TeamFestivals::Complete, "POST /team-festivals/complete {" + ids + "}"},
        {DojoCups::Get, "GET /dojo-cup/get/me%2F1", true},
        {[] { return DojoCups::Join("T"); }, "POST /dojo-cup/join {" + ids + "}", true},
        {[] { return DojoCups::Contribute(2); }, R"(POST /dojo-cup/contribute {"score":2,)" + ids + "}", true},
        {DojoCups::Complete, "POST /dojo-cup/complete {" + ids + "}"},
    };
}

class CloudRequests : public ScriptedCloudTest {
protected:
    void SetUp() override {
        LogIn();
        // The space in the id makes the gameId queries show whether the id is encoded.
        server.On("/waters-path/", Reply::Ok(R"({"roomId":"r 1","endDate":"2026-03-16T00:00:00Z"})"));
        ASSERT_TRUE(Finish(WatersPath::Get()));
        Clock::Advance(TimeSpan::FromMinutes(1));
        CloudSave::isLoaded = true;
        // Takes away the requests of the setup. Otherwise the first check in ExpectRefused would
        // find them in front of its own.
        Sent();
    }

    /// Every request, or those that read a record, must send what is expected, answer false and change nothing.
    void ExpectRefused(const Reply& reply, bool onlyReaders) {
        const auto profile = SocialManager::userSocialData();
        const auto chat = TeamsManager::CurrentTeamChatData();
        const auto room = WatersPath::curWatersPath();
        // The newest script that matches a path must win: "/" takes over from the answers scripted
        // for longer paths, such as "/waters-path/" in SetUp.
        server.On("/", reply);
        for (const auto& requests : {TeamRequests(), AccountRequests(), EventRequests()}) {
            for (const Request& request : requests) {
                if (onlyReaders && !request.readsRecord) continue;
                EXPECT_FALSE(Finish(request.send())) << request.expected << "\nanswered " << reply.bytes;
                // Asks for exactly one request, so a retry or a follow-up fails here just like a
                // wrong path. It also empties the list for the next entry.
                EXPECT_THAT(Sent(), testing::ElementsAre(request.expected));
            }
        }
        EXPECT_EQ(SocialManager::userSocialData(), profile);
        EXPECT_EQ(TeamsManager::CurrentTeamChatData(), chat);
        EXPECT_EQ(WatersPath::curWatersPath(), room);
        // ConnectFB, ConnectApple and DeleteUserData are among the calls that have run; when
        // refused, they must leave the device's id alone.
        EXPECT_EQ(CloudSave::GetDeviceID(), "me/1");
        EXPECT_FALSE(Tournaments::isFetched());
        // The number of errors is left open, since Each also accepts an empty list. What was
        // logged must have this form.
        EXPECT_THAT(Log::TakeErrors(), testing::Each(testing::HasSubstr("returned error: ")));
    }
};

TEST_F(CloudRequests, HaveTheirPathsAndBodiesAndFailWithoutA200) {
    // The redirect names a place to go on to. A client that followed it would send a second
    // request and fail the check on Sent().
    for (const Reply& reply : {Reply::Status(500, "Oops"), Reply::Raw(""), Reply::CutOff("{"),
                               Reply::Status(301, "", "Location: /elsewhere\r\n")}) {
        ExpectRefused(reply, false);
    }
}

TEST_F(CloudRequests, FailOnA200ThatIsNotTheirRecord) {
    // The first two bodies do not parse as JSON: one is a web page, the other breaks off after
    // "endDate". The last two are valid JSON but a number and a text, where a record must be an
    // object.
    for (const char* body : {"<html>Sign in</html>", R"({"teamID":"T","endDate":)", "7", "\"text\""}) {
        ExpectRefused(Reply::Ok(body), true);
    }
}

TEST_F(CloudRequests, TakeAnEmptyOrNull200AsNoRecord) {
    for (const char* body : {"", "null"}) {
        server.On("/", Reply::Ok(body));
        // Without a record JoinTeam answers false and SetLevel answers true.
        for (const Request& request : TeamRequests()) {
            EXPECT_EQ(Finish(request.send()), !request.readsRecord) << request.expected;
        }
        EXPECT_FALSE(Finish(SocialManager::SetInitialSocialData("Me", 2, "NZ")));
        // This is the one error of the whole round. The team calls above that answered false must
        // have logged none, and neither may the calls below, or the second round would find their
        // errors here.
        EXPECT_THAT(Log::TakeErrors(),
                    testing::ElementsAre(testing::HasSubstr("SetInitialSocialData returned error: 200-")));
        // For Get a missing record is a valid answer, a player without a profile, whereas
        // SetInitialSocialData must be given the profile back.
        EXPECT_TRUE(Finish(SocialManager::Get()));
        EXPECT_EQ(SocialManager::status(), SocialManager::Status::NotSet);
        // Join takes null as news: it succeeds and clears the room that SetUp fetched, while a
        // refused call has to keep it.
        EXPECT_TRUE(Finish(WatersPath::Join(0)));
        EXPECT_EQ(WatersPath::curWatersPath(), nullptr);
    }
}

}  // namespace

}  // namespace kio
