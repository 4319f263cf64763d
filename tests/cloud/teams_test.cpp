/*
 * Drives the team client with scripted replies and socket pushes and checks the state, chat data
 * and requests that follow. A login opens the socket, waits for its id, fetches the profile, logs
 * into teams and loads the chat, in that order. Push then feeds events to the client and comes
 * back when they have been handled, so a test can read the chat right after it. The chat belongs
 * to the login: a drop, a reset or a kick takes it away.
 */
#include "cloud/cloud_test.h"
#include "cloud/transport/web_socket_server.h"

namespace kio {
namespace {

using TeamsManager::CurrentTeamChatData;
using TeamsManager::State;
using testing::ElementsAre;

class CloudTeams : public ScriptedCloudTest {
protected:
    /// Returns once the push has been handled.
    void Push(const std::string& event, const std::string& data) {
        // Static, so that the listener and the predicate reach it without a capture. The listener
        // stays registered after Push returns, when a local variable would be gone.
        static bool delivered;
        // A true left over from an earlier Push would end the wait at once.
        delivered = false;
        WebSocketServer::On("marker", [](const Json&) { delivered = true; });
        server.Push(R"({"event":")" + event + R"(","data":)" + data + "}");
        // Follows the event on the same socket. Messages are handled in order, so once the marker
        // is heard the event has been dealt with, even if the client dropped it without a trace.
        server.Push(R"({"event":"marker"})");
        // A failed ASSERT leaves Push but not the test that called it.
        ASSERT_TRUE(StepUntil([] { return delivered; }));
    }

    static bool Becomes(State state) {
        return StepUntil([state] { return TeamsManager::state() == state; });
    }
};

TEST_F(CloudTeams, ConnectsShareOneLoginWhichGivesALeadersTeamItsCountry) {
    // Level 21 is the first with teams: at 20 they are still locked.
    User::cur().SetLevel(20);
    EXPECT_EQ(TeamsManager::state(), State::Locked);
    User::cur().SetLevel(21);
    EXPECT_EQ(TeamsManager::state(), State::Unlocked);

    ScriptLogin();
    // This refusal counts as a login, unlike the 401 in the next test, which ends the attempt.
    server.On("/teams/login", Reply::Status(400, "Already logged in"));
    // The player is in the list with role 2 and the record names no country, so set_team_country
    // follows as the last request.
    server.On("/teams/get_my_team_chat", Reply::Ok(R"({"teamID":"T","members":[{"deviceID":"me/1","role":2}]})"));
    const Task<bool> connect = TeamsManager::Connect();
    // A second call during the login gets the same task, which is why Sent() below holds one login
    // and not two.
    EXPECT_EQ(TeamsManager::Connect(), connect);
    ASSERT_TRUE(Await(connect));
    StepFor(0.1);
    EXPECT_EQ(TeamsManager::state(), State::HasTeam);
    EXPECT_THAT(Sent(),
                ElementsAre("GET /socket?deviceID=me%2F1", "GET /social/get/me%2F1",
                            R"(POST /teams/login {"deviceID":"me/1","socketID":"S"})",
                            R"(POST /teams/get_my_team_chat {"deviceID":"me/1","socketID":"S","teamID":"T"})",
                            R"(POST /teams/set_team_country {"deviceID":"me/1","socketID":"S","country":"NZ"})"));
}

TEST_F(CloudTeams, AFailedLoginClosesTheSocketSoThatTheNextConnectStartsOver) {
    // The failures follow the steps of the login. The second one opens the socket but gives no id,
    // so the login has to end there instead of going on without one.
    const std::pair<const char*, Reply> failures[] = {
        {"/socket", Reply::Status(500)},
        {"/socket", Reply::Socket({R"({"event":"provide_socket_id","data":null})"})},
        {"/social/get/", Reply::Raw("")},
        {"/teams/login", Reply::Status(401)},
        {"/teams/get_my_team_chat", Reply::Ok("null")},
    };
    for (const auto& [path, reply] : failures) {
        // Puts the good answers back before one of them is replaced; otherwise the failure of the
        // round before would still be scripted.
        ScriptLogin();
        server.On(path, reply);
        EXPECT_FALSE(Await(TeamsManager::Connect())) << path;
        EXPECT_FALSE(WebSocketServer::isConnected()) << path;
    }
    LogIn();
    EXPECT_EQ(TeamsManager::state(), State::HasTeam);
}

TEST_F(CloudTeams, AfterADropTheTeamIsBackOnlyWithANewLogin) {
    LogIn();
    // The new socket opens but sends no id, which holds the reconnect at the point that the test
    // wants to look at.
    server.On("/socket", Reply::Socket());
    // This profile names no team. NoTeam at the end thus shows that the team was read anew and not
    // restored from before the drop.
    server.On("/social/get/", Reply::Ok(R"({"country":"NZ"})"));
    server.DropSockets();
    ASSERT_TRUE(Becomes(State::NotConnected));
    // Gives the client time to reconnect by itself, since the test makes no call to Connect here.
    StepFor(10);
    ASSERT_TRUE(StepUntil(WebSocketServer::isConnected));
    EXPECT_EQ(TeamsManager::state(), State::NotConnected);

    Push("provide_socket_id", R"({"socketID":"S2"})");
    EXPECT_TRUE(Becomes(State::NoTeam));
    EXPECT_EQ(CurrentTeamChatData(), nullptr);
}

TEST_F(CloudTeams, AResetEndsALoginAndARequestThatAreUnderWay) {
    LogIn();
    const Task<bool> request = TeamsManager::GetMyTeamChat("T");
    // Ends the waiting request with false, so its answer can no longer bring the chat back.
    Await(TeamsManager::Reset());
    EXPECT_FALSE(Await(request));

    const Task<bool> connect = TeamsManager::Connect();
    // Runs Reset from inside the login, at the moment the profile arrives. The login must notice
    // this and stop instead of going on to the team.
    SocialManager::OnUserSocialDataChanged.AddOnce(kForever, TeamsManager::Reset);
    EXPECT_FALSE(Await(connect));
    // Leaves time for a leftover step of the login or a reconnect to show itself.
    StepFor(1);
    EXPECT_EQ(CurrentTeamChatData(), nullptr);
    EXPECT_FALSE(WebSocketServer::isConnected());
}

TEST_F(CloudTeams, TheOwnArrivalIsShownOnceThoughItsPushFollowsTheAnswer) {
    LogIn();
    const auto arrival = [](const std::string& date) {
        return R"({"date":")" + date + R"(","message_type":1,"data":{"sender":{"deviceID":"me/1"}}})";
    };
    server.On("/teams/join_team", Reply::Ok(R"({"teamID":"U","messages":[)" + arrival("2026-03-11T09:00:00Z") + "]}"));
    ASSERT_TRUE(Finish(TeamsManager::JoinTeam("U", kLevel)));
    // Has the sender and date of the message in the join answer, so the count stays at 1. The next
    // one is an hour later and counts as a new arrival.
    Push("team_message", arrival("2026-03-11T09:00:00Z"));
    EXPECT_EQ(CurrentTeamChatData()->messages.size(), 1u);
    Push("team_message", arrival("2026-03-11T10:00:00Z"));
    EXPECT_EQ(CurrentTeamChatData()->messages.size(), 2u);
}

TEST_F(CloudTeams, MisshapenPushesAndThoseWithoutAChatAreDropped) {
    LogIn();
    const auto chat = CurrentTeamChatData();
    for (const char* event :
         {"accepted_to_team", "rejected_join_request", "life_received", "join_request", "life_request", "life_donated",
          "online", "offline", "team_message", "premium_purchased"}) {
        // Ten events with three kinds of data make 30 pushes: null, an array, and an object whose
        // fields have the wrong types.
        for (const char* data : {"null", "[1]", R"({"requester":null,"message_type":4,"data":{"sender":7}})"})
            Push(event, data);
    }
    EXPECT_EQ(CurrentTeamChatData(), chat);
    EXPECT_EQ(chat->membersDict.size(), 2u);
    // The sizes are unsigned, so a sum of 0 means that the four lists are all empty.
    EXPECT_EQ(chat->messages.size() + chat->lifeRequests.size() + chat->joinRequests.size() +
                  chat->premiumPurchasedMessages.size(),
              0u);

    // The kick works without data. The pushes after it are well formed but find no chat to go
    // into.
    Push("kicked_from_team", "null");
    for (const char* event : {"join_request", "life_request", "team_message", "premium_purchased"}) {
        Push(event, R"({"requester":{"deviceID":"bo"},"message_type":99,"messageID":"M"})");
    }
    EXPECT_EQ(TeamsManager::state(), State::NoTeam);
}

TEST_F(CloudTeams, ARepeatedJoinOrLifeRequestReplacesTheEarlierOne) {
    LogIn();
    const auto chat = CurrentTeamChatData();
    std::string changes;
    chat->lifeRequests.ItemAdded.Add(kForever, [&] { changes += '+'; });
    chat->lifeRequests.ItemRemoved.Add(kForever, [&] { changes += '-'; });

    Push("team_message", R"({"message_type":1,"data":{"sender":{"deviceID":"bo"},"icon":6}})");
    EXPECT_EQ(chat->membersDict.at("bo").icon, 6);
    Push("life_request", R"({"requester":{"deviceID":"bo"},"amountLeft":2})");
    Push("life_request", R"({"requester":{"deviceID":"bo"},"amountLeft":5})");
    EXPECT_EQ(chat->lifeRequests.at(0)->amountLeft, 5);
    // Message type 4 from "bo" takes the open life request away. The changes are then + for the
    // first request, -+ for its replacement and - for this removal. The message itself joins the
    // earlier one in the chat, which makes two.
    Push("team_message", R"({"message_type":4,"data":{"sender":{"deviceID":"bo"}}})");
    EXPECT_EQ(changes, "+-+-");
    EXPECT_EQ(chat->messages.size(), 2u);
}

TEST_F(CloudTeams, ADonationUpdatesOnlyAnOpenRequestOfItsRequester) {
    LogIn();
    const auto chat = CurrentTeamChatData();
    std::vector<std::string> updates;
    chat->OnLifeRequestUpdated.Add(kForever, [&](const std::string& requester, const std::string& donator) {
        updates.push_back(requester + "<" + donator);
    });

    Push("life_request", R"({"requester":{"deviceID":"bo"},"totalAmount":5,"amountLeft":5})");
    // "zz" has no open request, so nothing may be reported, although the donator is the player.
    Push("life_donated", R"({"lifeRequest":{"requester":{"deviceID":"zz"},"amountLeft":0},"donatorID":"me/1"})");
    EXPECT_THAT(updates, ElementsAre());
    Push("life_donated",
         R"({"lifeRequest":{"requester":{"deviceID":"bo"},"amountLeft":4,"donators":["me/1"]},"donatorID":"me/1"})");
    EXPECT_THAT(updates, ElementsAre("bo<me/1"));
    ASSERT_EQ(chat->lifeRequests.size(), 1u);
    EXPECT_EQ(chat->lifeRequests.at(0)->amountLeft, 4);
    // The push has no totalAmount: the 5 of the open request is kept while amountLeft goes from 5
    // to 4.
    EXPECT_EQ(chat->lifeRequests.at(0)->totalAmount, 5);
    EXPECT_THAT(chat->lifeRequests.at(0)->donators, ElementsAre("me/1"));
}

TEST_F(CloudTeams, NamesFollowTheLiveMemberAndShowAPassOfThisSeasonOnly) {
    LogIn();
    // Seasons count months as year * 12 + month, so March 2026 is 24312 + 3 = 24315 and season - 1
    // is February.
    const int season = 2026 * 12 + 3;
    const TeamMessageSender bo{{"bo", "Old", {season, 2}}};
    const MyTeamDetailsMember details{bo};
    // The live member "Bo" wins over the name and the pass stored in the sender, so neither "Old"
    // nor the golden style appears.
    EXPECT_EQ(bo.nicknameAuto(), "Bo");
    // "gone" is not in the team, so the stored name is used, and last month's pass adds no style.
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((TeamMessageSender{{"gone", "Gus", {season - 1, 2}}}.nicknameAuto()), "Gus");
    EXPECT_NE((TeamMessageSender{{"gone", "<b>", {}}}.nicknameAuto()), "<b>");

    Push("team_message", R"({"message_type":8,"data":{"sender":{"deviceID":"bo"},"newNickname":"Bob"}})");
    Push("premium_purchased", R"({"messageID":"M","deviceID":"bo","premiumType":1})");
    EXPECT_EQ(bo.nicknameAuto(), "<style=golden_dynamic>Bob</style>");
    // A details member goes by its own stored name and pass, whereas the sender above picks up the
    // rename and the purchase from the live member.
    EXPECT_EQ(details.nicknameAuto(), "<style=golden_dynamic>Old</style>");
}

TEST_F(CloudTeams, MisshapenPartsOfAChatTakeDefaultsOrAreSkipped) {
    LogIn();
    server.On("/teams/",
              Reply::Ok(R"({"teamID":"U","emblem":{},"joinRequests":null,"lifeRequests":[null,{"requester":3}],
        "members":[{"deviceID":"a","lastPremiumData":null},{"deviceID":"a","icon":2},{"nickname":"nobody"}],
        "messages":[{"message_type":0,"data":null},{"message_type":99}]})"));
    ASSERT_TRUE(Finish(TeamsManager::JoinTeam("U", kLevel)));
    const auto chat = CurrentTeamChatData();
    EXPECT_EQ(SocialManager::userSocialData()->teamData.teamID, "U");
    // Both entries for "a" make one member, and the one without a deviceID is skipped.
    EXPECT_EQ(chat->membersDict.size(), 1u);
    EXPECT_EQ(chat->lifeRequests.size(), 0u);
    EXPECT_EQ(chat->messages.size(), 1u);
}

}  // namespace

}  // namespace kio
