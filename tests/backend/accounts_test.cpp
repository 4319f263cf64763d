/*
 * Tests the backend's HTTP services from outside: requests go to a backend process, and the tests
 * compare statuses and JSON replies. Saves, sign-in links, deletion, profiles, rankings, malformed
 * requests and progress reports are covered. The order of requests matters within a test, since
 * later expectations rest on the saves, links and profiles that earlier calls left behind. Calls
 * that end in `.json()` with the result unused are such preparation.
 */
#include "backend/backend_test.h"

namespace kio {
namespace {

using BackendAccounts = BackendTest;

// Goes into the `key` parameter of `save/delete`, which answers 403 when the key is absent or
// different.
const std::string kDeleteKey = "q7Kd2VxN9mTa4RbZ6wHc1YsE8uLf3PgJ";
// Ends in its own line break, so that another header line can be appended to it directly.
const std::string kGameHeader = "X-GAME-ID: 5b1f7c52-3e9a-4d06-8a47-c2d90e6b13f8\r\n";

TEST_F(BackendAccounts, AnAnsweredSaveSurvivesAKill) {
    // Percent-encoded form of `a/b?';--é`. The slash, question mark, quote and two-byte letter
    // must all reach storage as part of the id, not split the path, start a query or end a string.
    const std::string id = "a%2Fb%3F%27%3B--%C3%A9";
    const Json save = R"({"level": 12, "gold": 7, "chestProgress": {"list": [1.5, null, "é"]}})"_json;
    EXPECT_EQ(Get("save/load/" + id).status, 204);
    EXPECT_EQ(Post("save/save/" + id, save).status, 200);

    // The kill follows directly on the 200, so a save still waiting in memory at that moment would
    // be lost and the load below would fail.
    backend.Kill();
    backend.Restart();

    const Json expected = {
        {"deviceID", "a/b?';--é"}, {"faceID", nullptr}, {"appleID", nullptr}, {"data", save}, {"socialData", nullptr}};
    EXPECT_EQ(Get("save/load/" + id).json(), expected);
}

TEST_F(BackendAccounts, ASignInLeadsASecondDeviceToTheFirstOnesProgress) {
    // `idName` serves both as the query parameter that links an account and as the reply's field
    // that holds it.
    for (const auto& [provider, idName] : {std::pair<std::string, std::string>{"FB", "faceID"}, {"Apple", "appleID"}}) {
        const std::string phone = "phone" + provider;
        // Before any link, loading by account finds nothing (204) and saving by account is refused
        // (404).
        EXPECT_EQ(Get("save/load" + provider + "/me").status, 204);
        EXPECT_EQ(Post("save/save" + provider + "/me").status, 404);
        EXPECT_EQ(Post("save/connect" + provider + "/" + phone + "?" + idName + "=me").status, 201);
        EXPECT_EQ(Get("save/load" + provider + "/me").json()["data"], nullptr) << "linked before its first save";
        Post("save/save" + provider + "/me", {{"level", 40}}).json();

        // The tablet has progress of its own, level 2, before it signs in. The 302 reports that
        // the account already belongs to the phone, and the load after it must still give the
        // phone's level 40.
        Post("save/save/tablet", {{"level", 2}}).json();
        EXPECT_EQ(Post("save/connect" + provider + "/tablet?" + idName + "=me").status, 302);
        Json found = Get("save/load" + provider + "/me").json();
        EXPECT_EQ(found["deviceID"], phone);
        EXPECT_EQ(found[idName], "me");
        EXPECT_EQ(found["data"]["level"], 40);
        EXPECT_EQ(Get("save/load/" + phone).json()[idName], nullptr) << "a sign-out must last";
    }
}

TEST_F(BackendAccounts, DeletionNeedsTheKeyAndTakesProfileLinksAndMembership) {
    // Ann leaves a trace in each service before she is deleted: a link, a chat message, a contest
    // entry and a life given to bob.
    const std::string team = FormTeam({"ann", "bob"});
    Post("save/connectFB/ann?faceID=me");
    Teams("ann", "send_team_message", {{"message", "private"}}).json();
    Get("weekly-contest/join/ann").json();
    Teams("bob", "request_life").json();
    Teams("ann", "donate_life", {{"requesterID", "bob"}}).json();

    EXPECT_EQ(Get("save/delete/ann").status, 403);
    // As long as the real key, so a check of length alone would not pass.
    EXPECT_EQ(Get("save/delete/ann?key=" + std::string(32, 'x')).status, 403);
    EXPECT_EQ(Get("save/load/ann").status, 200);

    EXPECT_EQ(Get("save/delete/ann?key=" + kDeleteKey).status, 200);
    EXPECT_EQ(Get("save/load/ann").status, 204);
    EXPECT_EQ(Get("save/loadFB/me").status, 204);
    EXPECT_EQ(Get("social/get/ann").text, "null");
    // Bob's own join returns the contest's users, where ann would still be listed if her entry had
    // stayed.
    EXPECT_EQ(Each(Get("weekly-contest/join/bob").json()["users"], "id"), Json::array({"bob"}));
    EXPECT_EQ(AwaitMessage("bob", 4)["sender"]["deviceID"], "ann");
    const Reply chat = Teams("bob", "get_my_team_chat", {{"teamID", team}});
    EXPECT_EQ(Each(chat.json()["members"], "role"), Json::array({2}));
    // Searches the raw reply, so her nickname is caught anywhere in it, not just among the
    // members.
    EXPECT_THAT(chat.text, testing::Not(testing::HasSubstr("Name-ann")));
    // The life that ann gave is bob's now and outlasts her.
    EXPECT_EQ(Get("social/get/bob").json()["teamData"]["receivedLifes"].size(), 1u);
}

TEST_F(BackendAccounts, ProfileIsCreatedOnceAndThenChanged) {
    EXPECT_EQ(Post("social/change_nickname", {{"deviceID", "ann"}, {"nickname", "Early"}}).status, 404);
    Register("ann");
    // Each é takes two bytes in UTF-8, so this name is longer in bytes than the sixteen-letter one
    // that is refused with 400 further down. A limit counted in bytes would refuse it too.
    Post("social/change_nickname", {{"deviceID", "ann"}, {"nickname", "ééééééééééééééé"}}).json();
    Post("social/set_country", {{"deviceID", "ann"}, {"country", "TR"}}).json();
    // Registering again must not reset the profile: the new nickname, the country and the change
    // count stay. The count is 1 because the early attempt, answered with 404, does not add to it.
    Register("ann");

    EXPECT_EQ(Get("social/get/ann").json(), R"({
        "nickname": "ééééééééééééééé", "icon": 3, "lastPremiumData": {"season": 0, "premiumType": 0},
        "teamData": {"teamID": null, "lastLifeRequestDate": "1970-01-01T00:00:00.000Z", "receivedLifes": [],
                     "teamIDsOfJoinRequested": []},
        "nicknameChangeCount": 1, "country": "TR"})"_json);
}

TEST_F(BackendAccounts, LeaderboardsRankTheSaves) {
    FormTeam({"ann", "bob"});
    Register("bob", 45);
    Register("cem", 99, "TR");
    // The highest level of all, but without a profile, so the rankings below must leave it out.
    Post("save/save/nameless", {{"level", 500}}).json();
    const std::string path = "leaderboards/get_leaderboard_";

    EXPECT_EQ(Each(Get(path + "players_global").json(), "deviceID"), Json({"cem", "bob", "ann"}));
    // Cem leads the global ranking with 99 but is registered in TR, so bob comes first in DE.
    EXPECT_EQ(Masked(Get(path + "players_country/DE").json()[0]), R"({
        "deviceID": "bob", "data": {"level": 45},
        "socialData": {"nickname": "Name-bob", "icon": 3, "lastPremiumData": {"season": 0, "premiumType": 0},
                       "teamData": {"teamID": "ID", "teamName": "Lotus Club", "emblem": 2}}})"_json);
    const Json teams = R"([{"teamID": "ID", "teamName": "Lotus Club", "emblem": 2, "score": 75, "capacity": 2}])"_json;
    EXPECT_EQ(Masked(Get(path + "teams_global").json()), teams);
    EXPECT_EQ(Masked(Get(path + "teams_country/DE").json()), teams);
    // Cem plays from TR but is in no team, so that list stays empty until ann moves her team
    // there.
    EXPECT_EQ(Get(path + "teams_country/TR").text, "[]");
    Teams("ann", "set_team_country", {{"country", "TR"}}).json();
    EXPECT_EQ(Masked(Get(path + "teams_country/TR").json()), teams);
}

TEST_F(BackendAccounts, BadRequestsAreRefusedAndChangeNothing) {
    Register("ann");
    const Json before = Get("save/load/ann").json();
    // Among the bodies are one cut short, a level of 2^64 - 1, which no signed 64-bit integer
    // holds, a byte that is invalid in UTF-8, and 50,000 nested arrays. Among the targets, `%4`
    // lacks its second hex digit and `a b` holds a raw space.
    const struct {
        std::string method, target, body;
        int status;
    } cases[] = {
        {"POST", "/save/save/ann", "", 400},
        {"POST", "/save/save/ann", R"({"level": 3)", 400},
        {"POST", "/save/save/ann", "[]", 400},
        {"POST", "/save/save/ann", R"({"level": "3"})", 400},
        {"POST", "/save/save/ann", R"({"level": 18446744073709551615})", 400},
        {"POST", "/save/save/ann", "{\"a\": \"\xff\"}", 400},
        {"POST", "/save/save/ann", "{\"a\":" + std::string(50'000, '[') + std::string(50'000, ']') + "}", 400},
        {"POST", "/save/save/ann", "{\"a\":\"" + std::string(2'000'000, 'x') + "\"}", 413},
        {"GET", "/save/load/" + std::string(20'000, 'x'), "", 413},
        {"GET", "/save/save/ann", "", 405},
        {"GET", "/save/load/", "", 400},
        {"GET", "/save/load/%ff", "", 400},
        {"GET", "/save/load/%4", "", 400},
        {"GET", "/save/load/a b", "", 400},
        {"GET", "/save/load/ann/more", "", 404},
        {"GET", "/", "", 404},
        {"POST", "/save/connectFB/ann", "", 400},
        {"POST", "/save/save/simulated-00001", "{}", 403},
        {"POST", "/social/change_nickname", R"({"deviceID": "ann", "nickname": "ab"})", 400},
        {"POST", "/social/change_nickname", R"({"deviceID": "ann", "nickname": "sixteen letters!"})", 400},
        {"POST", "/analytics/log", R"({"deviceId": "ann"})", 400},
        {"POST", "/time/set", R"({"now": "2026-02-30T00:00:00Z"})", 400},
    };
    for (const auto& bad : cases) {
        // Sent raw, since `target` and `body` must arrive exactly as written. The message shows 40
        // characters of each, as one body runs to two million.
        EXPECT_EQ(backend.Send(bad.method, bad.target, bad.body).status, bad.status)
            << bad.target.substr(0, 40) << ' ' << bad.body.substr(0, 40);
    }
    // Many of the refused saves were aimed at ann, so a partly applied one would show here.
    EXPECT_EQ(Get("save/load/ann").json(), before);
}

TEST_F(BackendAccounts, SmallServicesAnswer) {
    EXPECT_EQ(Masked(Get("time/now").json()), Json({{"now", "DATE"}}));
    EXPECT_EQ(Get("geo/json").json(), Json({{"country", "US"}, {"region", "Oregon"}}));
    EXPECT_EQ(Post("analytics/log", {{"deviceId", "ann"}, {"Event", "won"}, {"Parameters", nullptr}}).status, 200);

    // A second process with other options: it refuses even a valid date with 403, where the
    // fixture's backend gets as far as rejecting an impossible one with 400.
    const BackendProcess onRealTime({.now = ""});
    EXPECT_EQ(onRealTime.Send("POST", "/time/set", R"({"now": "2030-01-01"})").status, 403);
}

TEST_F(BackendAccounts, ProgressReportsNeedTheGameIdAndTheDevicesOwnToken) {
    const Json report = {{"level", 57}, {"levelType", 0}, {"platform", 1}, {"network", nullptr}};
    EXPECT_EQ(Post("progress/v3/users?deviceId=d&vendorAdId=v").status, 403);
    // No token is given for a device that has not yet been registered through `progress/v3/users`.
    EXPECT_EQ(Post("progress/token?deviceId=d&clientId=login-client", {}, kGameHeader).status, 404);
    EXPECT_EQ(Post("progress/v3/users?deviceId=d&vendorAdId=", {}, kGameHeader).status, 200);
    // Registers `e` as well, so that the 401 for it below comes from using the token of `d`, not
    // from an unknown device.
    EXPECT_EQ(Post("progress/v3/users?deviceId=e&vendorAdId=v", {}, kGameHeader).status, 200);
    const std::string token =
        Post("progress/token?deviceId=d&clientId=login-client", {}, kGameHeader).json()["access_token"];
    const std::string authorized = kGameHeader + "Authorization: Bearer " + token + "\r\n";

    EXPECT_EQ(Post("progress/v2/progress?deviceId=d", report, kGameHeader).status, 401);
    EXPECT_EQ(Post("progress/v2/progress?deviceId=e", report, authorized).status, 401);
    EXPECT_EQ(Post("progress/v2/progress?deviceId=d&clientId=login-client", report, authorized).status, 200);
}

}  // namespace
}  // namespace kio
