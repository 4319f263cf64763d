/*
 * Checks the teams service from both ends: what a request answers and what is pushed to the
 * sockets of the players concerned. Each test keeps the id from FormTeam in team, acts as one
 * player and compares the answers, the pushes or the records read back afterwards. Ask sends that
 * id, so team has to be set before Ask is called. Awaited events are consumed, so the awaits on
 * one socket follow the order in which the requests caused them.
 */
#include <functional>

#include "backend/backend_test.h"

namespace kio {
namespace {

class BackendTeams : public BackendTest {
protected:
    // The form in which a player appears inside pushed records. It fits players who still have the
    // nickname from Register and no premium data of their own.
    static Json Sender(const std::string& player) {
        return {{"deviceID", player},
                {"nickname", "Name-" + player},
                {"lastPremiumData", {{"season", 0}, {"premiumType", 0}}}};
    }

    // Sends no team id: the backend has to find the team through the player, which is why zed gets
    // a 404 for a member of another team.
    Reply On(const std::string& player, const std::string& request, const std::string& member) {
        return Teams(player, request, {{"memberID", member}});
    }

    // The level is what the request states and may differ from the saved one. The test of the
    // closed team sends 50 for players who are saved at 30.
    Reply Ask(const std::string& player, const std::string& request, int level = 30) {
        return Teams(player, request, {{"teamID", team}, {"level", level}});
    }

    Reply Edit(const std::string& player, bool isClosed, int requiredLevel) {
        return Teams(player, "edit_team",
                     {{"description", "New"}, {"isClosed", isClosed}, {"requiredLevel", requiredLevel}, {"level", 60}});
    }

    // Leaves the player online but in no team.
    void Arrive(const std::string& player) {
        Register(player);
        LogIn(player);
    }

    std::string team;
};

TEST_F(BackendTeams, RequestsNeedThePlayersOwnLoggedInSocket) {
    team = FormTeam({"ann", "bob"});
    EXPECT_EQ(Teams("ann", "login").text, "Already logged in");
    // Posted directly, because Teams would fill in the right socket id for ann.
    EXPECT_EQ(Post("teams/leave_team", {{"deviceID", "ann"}, {"socketID", socketIds["bob"]}}).status, 401);
    EXPECT_EQ(Post("teams/leave_team", {{"deviceID", "ann"}, {"socketID", nullptr}}).status, 401);

    // OpenSocket overwrites both entries for ann. The old id is kept to show that it is refused
    // afterwards, and the old descriptor moves to a key of its own, so that Await can still read
    // from it and CloseSocket can close it.
    const std::string firstId = socketIds["ann"];
    sockets["first"] = sockets["ann"];
    OpenSocket("ann");
    Await("first", "kicked");
    CloseSocket("first");
    EXPECT_EQ(Post("teams/leave_team", {{"deviceID", "ann"}, {"socketID", firstId}}).status, 401);
    // This time the id is the current one, but a new socket starts without a login.
    EXPECT_EQ(Teams("ann", "leave_team").status, 401) << "not logged in yet";
    // Replacing the socket takes ann offline for her team mates until she logs in again.
    EXPECT_EQ(Await("bob", "offline"), Json({{"deviceID", "ann"}}));

    Teams("ann", "login").json();
    EXPECT_EQ(Await("bob", "online"), Json({{"deviceID", "ann"}}));
    CloseSocket("bob");
    EXPECT_EQ(Await("ann", "offline"), Json({{"deviceID", "bob"}}));
    // Still a member, bob is off this list because his socket is closed.
    EXPECT_EQ(Ask("ann", "get_my_team_details").json()["onlineDeviceIDs"], Json::array({"ann"}));
}

TEST_F(BackendTeams, RecordsHaveTheShapesTheGameReads) {
    team = FormTeam({"ann"});
    Arrive("bob");
    const Json row = R"([{"teamID": "ID", "teamName": "Lotus Club", "emblem": 2, "member_count": 1}])"_json;
    EXPECT_EQ(Masked(Ask("bob", "get_latest_open_teams").json()), row);
    // The text lies inside Lotus Club and differs in case, so a search matches any part of a name
    // regardless of case.
    EXPECT_EQ(Masked(Teams("bob", "find_teams", {{"search", "tus cl"}}).json()), row);
    // Finding nothing shows that the percent sign is taken as a plain character and not as a
    // wildcard, which would match the team.
    EXPECT_EQ(Teams("bob", "find_teams", {{"search", "%"}}).text, "[]");
    // The chat is closed to bob, who is not in the team.
    EXPECT_EQ(Ask("bob", "get_my_team_chat").status, 403);

    // This level has to replace the 30 from Register in both detail records below.
    Teams("ann", "set_level", {{"level", 31}}).json();
    // This is the view for outsiders, with the team's donation total and the kicked ids. The
    // members' view after it tells who is online and gives donations and lastSeen for each member.
    EXPECT_EQ(Masked(Ask("bob", "get_team_details").json()), R"({
        "teamID": "ID", "teamName": "Lotus Club", "description": "Hi", "emblem": 2, "kickedMemberIDs": [],
        "isClosed": false, "requiredLevel": 0, "total_donations": 0,
        "members": [{"deviceID": "ann", "nickname": "Name-ann", "icon": 3, "level": 31, "role": 2,
                     "lastPremiumData": {"season": 0, "premiumType": 0}}]})"_json);
    EXPECT_EQ(Masked(Ask("ann", "get_my_team_details").json()), R"({"onlineDeviceIDs": ["ann"], "team": {
        "teamID": "ID", "teamName": "Lotus Club", "description": "Hi", "emblem": 2, "isClosed": false,
        "requiredLevel": 0, "created_at": "DATE",
        "members": [{"deviceID": "ann", "nickname": "Name-ann", "icon": 3, "level": 31, "role": 2, "donations": 0,
                     "lastSeen": "DATE", "lastPremiumData": {"season": 0, "premiumType": 0}}]}})"_json);
    EXPECT_EQ(Masked(Ask("ann", "get_my_team_chat").json()), R"({
        "teamID": "ID", "teamName": "Lotus Club", "emblem": 2, "created_at": "DATE", "messages": [], "lifeRequests": [],
        "joinRequests": [], "premiumPurchasedMessages": [], "kickedMemberIDs": [], "country": null,
        "members": [{"deviceID": "ann", "nickname": "Name-ann", "icon": 3, "role": 2,
                     "lastPremiumData": {"season": 0, "premiumType": 0}}]})"_json);
}

// The caps count characters and not bytes: é takes two bytes in UTF-8, so 500 of them make 1000
// bytes and must pass, while 501 of them must fail.
TEST_F(BackendTeams, EveryTextOthersSeeIsRefusedPastItsCapOrWithAControlCharacter) {
    team = FormTeam({"ann"});
    Arrive("bob");
    const Json newTeam = {
        {"description", "Hi"}, {"emblem", 2}, {"isClosed", false}, {"requiredLevel", 0}, {"level", 30}};
    const Json edit = {{"isClosed", false}, {"requiredLevel", 0}, {"level", 60}};
    const auto nickname = [&](const std::string& text) {
        return Post("social/change_nickname", {{"deviceID", "bob"}, {"nickname", text}}).status;
    };
    const auto message = [&](const std::string& text) {
        return Teams("ann", "send_team_message", {{"message", text}}).status;
    };
    const auto description = [&](const std::string& text) {
        Json body = edit;
        body["description"] = text;
        return Teams("ann", "edit_team", body).status;
    };
    const auto search = [&](const std::string& text) { return Teams("bob", "find_teams", {{"search", text}}).status; };
    // Last, since taking it puts bob in a team.
    const auto teamName = [&](const std::string& text) {
        Json body = newTeam;
        body["teamName"] = text;
        return Teams("bob", "create_team", body).status;
    };
    // Each lambda has a type of its own; std::function lets them share one table.
    const struct {
        const char* name;
        std::function<int(const std::string&)> send;
        int longest;
    } texts[] = {{"nickname", nickname, 15},
                 {"message", message, 500},
                 {"description", description, 500},
                 {"search", search, 500},
                 {"teamName", teamName, 100}};

    const auto longest = [](int characters) {
        std::string text;
        for (int i = 0; i < characters; ++i) text += "é";
        return text;
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.name);
        // The refused texts go first, so that the accepted one is the last sent and can be read
        // back below. The text with the Nul needs its length, 3 + 1 + 4 = 8, since it would
        // otherwise end after three characters. The two Unicode separators are not control
        // characters but break a line as well, and are refused alike.
        for (const std::string& bad :
             {longest(text.longest + 1), std::string("Two\nlines"), std::string("A\ttab"), std::string("Bell\x07"),
              std::string("Del\x7f"), std::string("Next\xc2\x85line"), std::string("Nul\0byte", 8),
              std::string("Line\u2028separator"), std::string("Paragraph\u2029separator")}) {
            EXPECT_EQ(text.send(bad), 400) << bad.substr(0, 20);
        }
        EXPECT_EQ(text.send(longest(text.longest)), 200);
    }
    // Both texts come back at full length, so nothing was cut when they were stored.
    EXPECT_EQ(Get("social/get/bob").json()["nickname"], longest(15));
    EXPECT_EQ(Ask("ann", "get_my_team_details").json()["team"]["description"], longest(500));
}

TEST_F(BackendTeams, MessagesReachEveryMemberAndTheLatestAreKept) {
    team = FormTeam({"ann", "bob"});
    const Json arrival = {{"sender", Sender("bob")}, {"icon", 3}};
    // Kind 1 announces a new member and reaches bob himself as well.
    for (const char* player : {"ann", "bob"}) EXPECT_EQ(AwaitMessage(player, 1), arrival);
    EXPECT_EQ(Teams("bob", "send_team_message", {{"message", std::string(501, 'x')}}).status, 400);
    Teams("bob", "send_team_message", {{"message", "Hello"}}).json();
    const Json hello = {
        {"date", "DATE"}, {"message_type", 0}, {"data", {{"sender", Sender("bob")}, {"message", "Hello"}}}};
    // Await rather than AwaitMessage, since the date and the kind are compared too. As this is the
    // next team message on both sockets, it also shows that the refused text of 501 characters was
    // not pushed.
    for (const char* player : {"ann", "bob"}) EXPECT_EQ(Masked(Await(player, "team_message")), hello);

    Post("social/change_nickname", {{"deviceID", "bob"}, {"nickname", "Bobby"}}).json();
    Json renamed = AwaitMessage("ann", 8);
    EXPECT_EQ(renamed["oldNickname"], "Name-bob");
    EXPECT_EQ(renamed["newNickname"], "Bobby");

    // These 100 fill the chat to its limit and push out what came before, Hello included, so the
    // oldest message left is 0.
    for (int i = 0; i < 100; ++i) Teams("ann", "send_team_message", {{"message", std::to_string(i)}}).json();
    Json messages = Ask("bob", "get_my_team_chat").json()["messages"];
    EXPECT_EQ(messages.size(), 100u);
    EXPECT_EQ(messages[0]["data"]["message"], "0");
}

// The roles are 0 for a plain member, 1 for a co-leader and 2 for the leader.
TEST_F(BackendTeams, RolesDecideWhoMayDoWhat) {
    team = FormTeam({"ann", "bob", "cem", "dee"});
    FormTeam({"zed"});
    // The steps build on each other, so their order matters. Once cem and bob are co-leaders,
    // promoting dee gives 409, as two is the limit. As a co-leader bob may kick dee, a plain
    // member, but neither cem, his equal, nor ann. In the end bob is a plain member again and cem
    // is the one co-leader.
    const struct {
        const char *actor, *request, *member;
        int status;
    } steps[] = {
        {"bob", "promote_member", "bob", 403}, {"bob", "kick_member", "dee", 403},
        {"zed", "kick_member", "dee", 404},    {"ann", "demote_member", "ann", 409},
        {"ann", "promote_member", "cem", 200}, {"ann", "promote_member", "bob", 200},
        {"ann", "promote_member", "dee", 409}, {"bob", "kick_member", "cem", 403},
        {"bob", "kick_member", "ann", 403},    {"bob", "demote_member", "cem", 403},
        {"bob", "kick_member", "dee", 200},    {"ann", "demote_member", "bob", 200},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(On(step.actor, step.request, step.member).status, step.status)
            << step.actor << ' ' << step.request << ' ' << step.member;
    }
    // Even a co-leader may not edit the team.
    EXPECT_EQ(Edit("cem", true, 0).status, 403);
    // Read in the order of the steps: kind 2 is a promotion, 5 a kick and 3 a demotion. The first
    // promotion is that of cem; waiting for kind 5 then skips the one of bob.
    EXPECT_EQ(AwaitMessage("ann", 2),
              Json({{"role", 1}, {"changerMember", Sender("ann")}, {"changedMember", Sender("cem")}}));
    EXPECT_EQ(AwaitMessage("ann", 5), Json({{"kickerMember", Sender("bob")}, {"kickedMember", Sender("dee")}}));
    EXPECT_EQ(AwaitMessage("ann", 3)["role"], 0);
    Await("dee", "kicked_from_team");
    // A kick also bars the way back, even into an open team.
    EXPECT_EQ(Ask("dee", "join_team").status, 403);

    Teams("ann", "leave_team").json();
    // The lead goes by role and not by place in the list, where bob comes first and stays a plain
    // member.
    EXPECT_EQ(Each(Ask("bob", "get_my_team_chat").json()["members"], "role"), Json({0, 2})) << "the co-leader inherits";
    Teams("bob", "leave_team").json();
    Teams("cem", "leave_team").json();
    // The team is gone with its last member.
    EXPECT_EQ(Ask("ann", "get_team_details").status, 404);
}

TEST_F(BackendTeams, AClosedTeamAdmitsByRequest) {
    team = FormTeam({"ann"});
    EXPECT_EQ(Edit("ann", true, 100).status, 400);
    Edit("ann", true, 50).json();
    for (const char* player : {"bob", "cem"}) Arrive(player);
    // Level 50 meets the requirement, so it is the closed state that hides the team and stops the
    // join. The request after it, at 49, fails by one level.
    EXPECT_EQ(Ask("bob", "get_latest_open_teams", 50).text, "[]");
    EXPECT_EQ(Ask("bob", "join_team", 50).status, 403);
    EXPECT_EQ(Ask("bob", "request_to_join_closed_team", 49).status, 403);
    // The refused request has left nothing behind that could be accepted.
    EXPECT_EQ(On("ann", "accept_join_request", "bob").text, "Join request not found");

    for (const char* player : {"bob", "cem"}) Ask(player, "request_to_join_closed_team", 50).json();
    // The first request on ann's socket is that of bob, who asked before cem.
    EXPECT_EQ(Masked(Await("ann", "join_request")), Json({{"date", "DATE"}, {"requester", Sender("bob")}}));
    EXPECT_EQ(Get("social/get/bob").json()["teamData"]["teamIDsOfJoinRequested"], Json::array({team}));

    On("ann", "accept_join_request", "bob").json();
    EXPECT_EQ(Each(Await("bob", "accepted_to_team")["members"], "deviceID"), Json({"ann", "bob"}));
    EXPECT_EQ(AwaitMessage("ann", 6),
              Json({{"accepterMember", Sender("ann")}, {"acceptedMember", Sender("bob")}, {"acceptedMemberIcon", 3}}));
    EXPECT_EQ(On("ann", "accept_join_request", "bob").text, "User to be accepted is already in a team");

    // The request of cem is still open, so the 403 comes from bob's role as a plain member.
    EXPECT_EQ(On("bob", "accept_join_request", "cem").status, 403);
    On("ann", "reject_join_request", "cem").json();
    EXPECT_EQ(Await("cem", "rejected_join_request"), Json({{"teamID", team}}));
    // Admitted before the rejection, bob hears of it like the other members.
    EXPECT_EQ(AwaitMessage("bob", 7), Json({{"rejecterMember", Sender("ann")}, {"rejectedMember", Sender("cem")}}));
}

TEST_F(BackendTeams, AFullTeamTakesNobodyAndARefusedAcceptanceKeepsTheRequest) {
    std::vector<std::string> players;
    // These 49 and ann make 50, the size at which a team is full.
    for (int i = 0; i < 49; ++i) players.push_back("p" + std::to_string(i));
    team = FormTeam(players);
    Edit("p0", true, 0).json();
    // Both ask while one place is free, so bob's request exists before ann takes that place.
    for (const char* player : {"ann", "bob"}) {
        Arrive(player);
        Ask(player, "request_to_join_closed_team").json();
    }
    On("p0", "accept_join_request", "ann").json();

    EXPECT_EQ(On("p0", "accept_join_request", "bob").text, "Team is full");
    // The one request left is bob's, as accepting ann used up hers.
    EXPECT_EQ(Ask("p0", "get_my_team_chat").json()["joinRequests"].size(), 1u);
    // Opened again, so that the refusal comes from the number of members and not from the closed
    // state.
    Edit("p0", false, 0).json();
    EXPECT_EQ(Ask("bob", "join_team").text, "Team is full");
}

TEST_F(BackendTeams, ALifeIsGivenOnceAndUsedOnce) {
    team = FormTeam({"ann", "bob"});
    FormTeam({"zed"});
    const Json toAnn = {{"requesterID", "ann"}};
    Teams("ann", "request_life").json();
    Json request = {{"date", "DATE"},
                    {"requester", Sender("ann")},
                    {"totalAmount", 5},
                    {"amountLeft", 5},
                    {"donators", Json::array()}};
    EXPECT_EQ(Masked(Await("ann", "life_request")), request);

    // A player cannot give to herself (403), zed's team has no such request (404), and bob may
    // give to the same request once (409 the second time).
    EXPECT_EQ(Teams("ann", "donate_life", toAnn).status, 403);
    EXPECT_EQ(Teams("zed", "donate_life", toAnn).status, 404);
    EXPECT_EQ(Teams("bob", "donate_life", toAnn).status, 200);
    EXPECT_EQ(Teams("bob", "donate_life", toAnn).status, 409);
    // One of the five lives is given, so 4 are left and bob is listed as a donor.
    request.update({{"amountLeft", 4}, {"donators", {"bob"}}});
    EXPECT_EQ(Masked(Await("bob", "life_donated")), Json({{"lifeRequest", request}, {"donatorID", "bob"}}));
    const Json life = Await("ann", "life_received");
    EXPECT_EQ(Masked(life), Json({{"lifeID", "ID"}, {"sender", Sender("bob")}, {"date", "DATE"}}));
    // Compared without masking, so the stored life must have the same id and date as the pushed
    // one.
    EXPECT_EQ(Get("social/get/ann").json()["teamData"]["receivedLifes"], Json::array({life}));

    // The life belongs to ann, so it is not found for bob. She can use it once, after which it is
    // not found for her either.
    EXPECT_EQ(Teams("bob", "use_donated_life", life).status, 404);
    EXPECT_EQ(Teams("ann", "use_donated_life", life).status, 200);
    EXPECT_EQ(Teams("ann", "use_donated_life", life).status, 404);

    // The request was made just after 09:00. Less than 4 hours later a new one is refused; at
    // 13:05, more than 4 hours later, it is accepted.
    backend.SetNow("2026-03-02T12:59");
    EXPECT_EQ(Teams("ann", "request_life").status, 429);
    backend.SetNow("2026-03-02T13:05");
    EXPECT_EQ(Teams("ann", "request_life").status, 200);
    // The new request replaces the one with 4 lives left, so the chat holds a single entry.
    EXPECT_EQ(Each(Ask("bob", "get_my_team_chat").json()["lifeRequests"], "amountLeft"), Json::array({5}));
}

// So that a donor who missed the answer reads in the chat that the gift was taken.
TEST_F(BackendTeams, AFilledRequestTakesNoMoreAndStaysWithItsDonorsUntilTheNext) {
    const std::vector<std::string> donors = {"b1", "b2", "b3", "b4", "b5"};
    // The donors stay in a list of their own for the comparison below. The founder has to come
    // first, which is why ann is put in front.
    std::vector<std::string> players = donors;
    players.insert(players.begin(), "ann");
    players.push_back("late");
    team = FormTeam(players);
    const Json toAnn = {{"requesterID", "ann"}};
    Teams("ann", "request_life").json();
    for (const std::string& donor : donors) EXPECT_EQ(Teams(donor, "donate_life", toAnn).status, 200);
    EXPECT_EQ(Teams("late", "donate_life", toAnn).text, "Life request not found");

    // The donation was refused as if there were no request, yet the chat still shows it, with
    // nothing left and its five donors in the order in which they gave.
    const Json requests = Ask("late", "get_my_team_chat").json()["lifeRequests"];
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["amountLeft"], 0);
    EXPECT_EQ(requests[0]["donators"], Json(donors));

    backend.SetNow("2026-03-02T13:05");
    Teams("ann", "request_life").json();
    // One empty list: the filled request is gone, and the new one has no donors yet.
    EXPECT_EQ(Each(Ask("late", "get_my_team_chat").json()["lifeRequests"], "donators"), Json::array({Json::array()}));
}

TEST_F(BackendTeams, ANewPassInTheSaveGivesEachTeamMateOneGift) {
    team = FormTeam({"ann", "bob"});
    // Months are counted on through the years, which makes March 2026, the month on the test's
    // clock, 2026 * 12 + 3 = 24315.
    const int march = 2026 * 12 + 3;
    // Saves a pass for ann and answers how many announcements bob then finds in the chat. The
    // count adds up over the calls, so their order matters.
    const auto savePass = [&](int season, int type) {
        Post("save/save/ann", {{"kioPassProgressV2", {{"lastPlayedMonth", season}, {"premiumType", type}}}}).json();
        return Ask("bob", "get_my_team_chat").json()["premiumPurchasedMessages"].size();
    };
    // A pass of the month before announces nothing. Type 1 in the current month brings the first
    // announcement, going down to 0 and back to 1 adds none, and rising to 2 brings the second.
    EXPECT_EQ(savePass(march - 1, 2), 0u);
    EXPECT_EQ(savePass(march, 1), 1u);
    EXPECT_EQ(savePass(march, 0), 1u);
    EXPECT_EQ(savePass(march, 1), 1u) << "an older save and a newer one taking turns";
    EXPECT_EQ(savePass(march, 2), 2u);

    // The first push is the one for type 1. Since ann is not among claimableDeviceIDs, her own
    // claim is not found, and neither is a second one by bob.
    const Json gift = Await("ann", "premium_purchased");
    EXPECT_EQ(Masked(gift), R"({"date": "DATE", "messageID": "ID", "deviceID": "ann", "premiumType": 1,
                                "claimableDeviceIDs": ["bob"], "nickname": "Name-ann"})"_json);
    const Json claim = {{"messageID", gift["messageID"]}};
    EXPECT_EQ(Teams("ann", "claim_member_premium_purchased_reward", claim).status, 404);
    EXPECT_EQ(Teams("bob", "claim_member_premium_purchased_reward", claim).status, 200);
    EXPECT_EQ(Teams("bob", "claim_member_premium_purchased_reward", claim).status, 404);
}

}  // namespace
}  // namespace kio
