/*
 * Drives TeamsManager while a second participant acts on the same team, either as another device
 * of the client or as a Mate that posts its requests directly. Await covers the reply to the
 * client's own call, whereas changes that are pushed to it are polled with StepUntil, since they
 * may arrive later than any reply. The tests read the shared side of a team from
 * CurrentTeamChatData and the player's own side from teamData.
 */
#include "cloud/cloud_test.h"
#include "cloud/leaderboards/leaderboards_manager.h"
#include "cloud/team_mate.h"
#include "platform/json/json_fields.h"
#include "platform/net/web_socket.h"

namespace kio {
namespace {

using TeamsManager::CurrentTeamChatData;
using TeamsManager::State;
using testing::ElementsAre;

using Mate = TeamMate;

class LiveTeams : public LiveCloudTest {
protected:
    void SetUp() override {
        SignUp("Ana");
        ana = CloudSave::GetDeviceID();
    }

    // The returned pointer keeps the data alive for the test, which can still read the team's ID
    // from it after moving to another device.
    static std::shared_ptr<MyTeamChatData> Found(bool isClosed) {
        EXPECT_TRUE(Await(TeamsManager::CreateTeam("Koi Pond", "Hello", 2, isClosed, 21, kLevel)));
        return CurrentTeamChatData();
    }

    // Looks the record up on each call instead of holding a reference, because a test may change
    // account half-way.
    static UserTeamData& teamData() { return SocialManager::userSocialData()->teamData; }

    // Read once in SetUp, because after MoveTo the client goes by the identity of the other
    // device.
    std::string ana;
};

TEST_F(LiveTeams, TwoPlayersMeetChatAndGiveALife) {
    const auto chat = Found(false);
    EXPECT_EQ(TeamsManager::myRole(), TeamMemberRole::Leader);
    ASSERT_TRUE(Await(TeamsManager::RequestLife()));
    // The reply to RequestLife alone doesn't prove that the player's own record has changed, so
    // the flag is waited for.
    ASSERT_TRUE(StepUntil([] { return !teamData().canRequestLife(); }));

    const TempUserFolder bosDevice;
    MoveTo(bosDevice);
    SignUp("Bo Bo");
    EXPECT_EQ(TeamsManager::state(), State::NoTeam);
    EXPECT_EQ(Await(TeamsManager::GetLatestOpenTeams(kLevel)).value().size(), 1u);
    // Searching for "koi" has to find "Koi Pond", so part of a name in another case is enough.
    const FoundTeamData found = Await(TeamsManager::FindTeams("koi")).value().at(0);
    EXPECT_EQ(found.member_count, 1);
    EXPECT_EQ(Await(TeamsManager::GetTeamInfo(found.teamID)).value().members.at(0).level, kLevel);
    ASSERT_TRUE(Await(TeamsManager::JoinTeam(found.teamID, kLevel)));
    EXPECT_EQ(AnalyticsEvents("c_Team_joined").size(), 1u);
    ASSERT_TRUE(Await(TeamsManager::SendTeamMessage("Here you go")));
    ASSERT_TRUE(Await(TeamsManager::DonateLife(ana)));
    ASSERT_TRUE(StepUntil([] { return CurrentTeamChatData()->lifeRequests.at(0)->amountLeft == 4; }));
    // The request still has 4 lives open, so this refusal is about the donor: one player can't
    // give twice to the same request.
    EXPECT_FALSE(Await(TeamsManager::DonateLife(ana)));
    EXPECT_EQ(CurrentTeamChatData()->messages.size(), 2u) << "one arrival and one line";

    // Back to Ana's folder. Her team data is read only after an explicit Connect, which brings in
    // what happened while Bo Bo was playing.
    MoveTo(userFolder);
    ASSERT_TRUE(Await(TeamsManager::Connect()));
    const auto message = CurrentTeamChatData()->messages.back()->As<TeamMessageData_Chat>();
    EXPECT_EQ(message.sender.nicknameAuto() + ": " + message.message, "Bo Bo: Here you go");
    EXPECT_FALSE(teamData().canRequestLife());
    const UserReceivedLife life = teamData().receivedLifes.at(0);
    EXPECT_EQ(life.sender.nickname, "Bo Bo");
    EXPECT_TRUE(Await(TeamsManager::UseDonatedLife(life.lifeID)));
    EXPECT_TRUE(teamData().receivedLifes.empty());
    EXPECT_FALSE(Await(TeamsManager::UseDonatedLife(life.lifeID)));

    const auto details = Await(TeamsManager::GetMyTeamDetails(chat->teamID)).value();
    ASSERT_EQ(details.members.size(), 2u);
    for (const auto& member : details.members) {
        // Only Ana's device is connected at this point. Donations count for the giver, so Bo Bo
        // has 1 and Ana, who received the life, has 0.
        EXPECT_EQ(member.isOnline, member.deviceID == ana);
        EXPECT_EQ(member.donations, member.deviceID == ana ? 0 : 1);
    }
    const auto ranked = Await(LeaderboardsManager::GetLeaderboardTeamsLocal("NZ")).value().at(0);
    EXPECT_EQ(std::tie(ranked.teamName, ranked.capacity), std::tuple("Koi Pond", 2));
}

// The chat pointer is taken once and never fetched again, so every wait below also proves that the
// client updates this same object in place.
TEST_F(LiveTeams, ALeadersChatFollowsEverythingAMateDoes) {
    const auto chat = Found(true);
    std::vector<std::string> presence;
    TeamsManager::OnMemberOnlineEvent.Add(kForever, [&](const std::string& id) { presence.push_back("+" + id); });
    TeamsManager::OnMemberOfflineEvent.Add(kForever, [&](const std::string& id) { presence.push_back("-" + id); });
    // Optional, so that the test can destroy the mate to take it offline and build it again to
    // bring it back.
    std::optional<Mate> mate(std::in_place, backend, "mate");
    const auto askToJoin = [&] {
        mate->Post("teams/request_to_join_closed_team", {{"teamID", chat->teamID}, {"level", 30}});
        ASSERT_TRUE(StepUntil([&] { return chat->joinRequests.size() == 1; }));
    };

    askToJoin();
    ASSERT_TRUE(Await(TeamsManager::RejectJoinRequest("mate")));
    ASSERT_TRUE(StepUntil([&] { return chat->joinRequests.empty(); }));
    // This call returns an error text, and an empty optional means success. Testing it for truth
    // like the calls around it would turn the meaning round.
    EXPECT_EQ(Await(TeamsManager::AcceptJoinRequest("mate")), "Join request not found");
    askToJoin();
    EXPECT_EQ(Await(TeamsManager::AcceptJoinRequest("mate")), std::nullopt);
    ASSERT_TRUE(StepUntil([&] { return chat->FindMember("mate") && chat->joinRequests.empty(); }));
    // The checks on role and nickname read through this reference, which relies on the entry being
    // updated and not replaced. It must not be read once the mate has been kicked.
    const MyTeamChatMember& member = chat->membersDict.at("mate");
    EXPECT_EQ(member.icon, 6);

    ASSERT_TRUE(Await(TeamsManager::PromoteMember("mate")));
    EXPECT_TRUE(StepUntil([&] { return member.role == TeamMemberRole::CoLeader; }));
    ASSERT_TRUE(Await(TeamsManager::DemoteMember("mate")));
    EXPECT_TRUE(StepUntil([&] { return member.role == TeamMemberRole::Member; }));
    mate->Post("social/change_nickname", {{"nickname", "Matey"}});
    EXPECT_TRUE(StepUntil([&] { return member.nickname == "Matey"; }));

    ASSERT_TRUE(Await(TeamsManager::RequestLife()));
    mate->Post("teams/donate_life", {{"requesterID", ana}});
    EXPECT_TRUE(StepUntil([] { return teamData().receivedLifes.size() == 1; }));

    mate.reset();
    // The emptiness check has to come first, because back() on an empty vector is undefined. The
    // next wait can do without it, as an entry exists by then.
    ASSERT_TRUE(StepUntil([&] { return !presence.empty() && presence.back() == "-mate"; }));
    mate.emplace(backend, "mate");
    ASSERT_TRUE(StepUntil([&] { return presence.back() == "+mate"; }));
    EXPECT_TRUE(Await(TeamsManager::EditTeam("Bye", false, 25, kLevel)));
    EXPECT_TRUE(Await(TeamsManager::SetLevel(kLevel + 1)));
    ASSERT_TRUE(Await(TeamsManager::KickMember("mate")));
    EXPECT_TRUE(StepUntil([&] { return !chat->FindMember("mate"); }));
    EXPECT_TRUE(Await(TeamsManager::LeaveTeam()));
    EXPECT_EQ(AnalyticsEvents("c_Team_left").size(), 1u);
    EXPECT_EQ(TeamsManager::state(), State::NoTeam);
}

// The roles are reversed here: the mate leads a closed team, and the client learns of each
// decision without asking.
TEST_F(LiveTeams, AnApplicantIsRejectedAcceptedAndKicked) {
    const Mate leader(backend, "mate");
    const std::string team = leader
                                 .Post("teams/create_team", {{"teamName", "Cranes"},
                                                             {"description", ""},
                                                             {"emblem", 1},
                                                             {"isClosed", true},
                                                             {"requiredLevel", 21},
                                                             {"level", 30}})["teamID"]
                                 .AsString();

    ASSERT_TRUE(Await(TeamsManager::RequestToJoinClosedTeam(team, kLevel)));
    EXPECT_THAT(teamData().teamIDsOfJoinRequested, ElementsAre(team));
    leader.Post("teams/reject_join_request", {{"memberID", ana}});
    ASSERT_TRUE(StepUntil([] { return teamData().teamIDsOfJoinRequested.empty(); }));

    // A rejection must clear the pending entry and leave the player free to ask the same team
    // again.
    ASSERT_TRUE(Await(TeamsManager::RequestToJoinClosedTeam(team, kLevel)));
    leader.Post("teams/accept_join_request", {{"memberID", ana}});
    ASSERT_TRUE(StepUntil([] { return TeamsManager::state() == State::HasTeam; }));
    EXPECT_TRUE(teamData().teamIDsOfJoinRequested.empty());
    EXPECT_EQ(CurrentTeamChatData()->membersDict.size(), 2u);
    // The rejection dates from before the player was a member, yet it is in the history that the
    // new member sees.
    EXPECT_EQ(CurrentTeamChatData()->messages.size(), 2u) << "one rejection and one acceptance";

    leader.Post("teams/kick_member", {{"memberID", ana}});
    EXPECT_TRUE(StepUntil([] { return TeamsManager::state() == State::NoTeam; }));
}

TEST_F(LiveTeams, ASavedPassGivesTheTeamAGift) {
    const auto chat = Found(false);
    const Mate mate(backend, "mate");
    mate.Post("teams/join_team", {{"teamID", chat->teamID}, {"level", 30}});

    // The record that the game itself writes, so that the back-end is known to find the pass in it.
    auto& pass = User::cur().kioPassProgressV2;
    pass.lastPlayedMonth = pass.curSeason();
    pass.premiumType = 2;
    // The record is the local user's, and only the ID in the path makes it the mate's.
    ASSERT_EQ(backend.Send("POST", "/save/save/mate", ToJsonText(User::cur())).status, 200);
    ASSERT_TRUE(StepUntil([&] { return !chat->premiumPurchasedMessages.empty(); }));
    EXPECT_EQ(chat->membersDict.at("mate").GetPremiumType(), 2);

    // The gift is claimed by the ID of the message that announced it, and the second attempt with
    // that ID must fail.
    const std::string gift = chat->premiumPurchasedMessages[0]->messageID;
    EXPECT_TRUE(Await(TeamsManager::ClaimMemberPremiumPurchasedReward(gift)));
    EXPECT_FALSE(Await(TeamsManager::ClaimMemberPremiumPurchasedReward(gift)));
}

TEST_F(LiveTeams, TheSocketReconnectsAfterACrashButNotAfterAnotherDeviceTookOver) {
    Found(false);
    const auto isAway = [] { return TeamsManager::state() == State::NotConnected; };
    backend.Kill();
    ASSERT_TRUE(StepUntil(isAway));
    // The client goes on running while the back-end is down, so its attempts to reconnect have to
    // survive failure. After the restart it must return to HasTeam with no call to Connect.
    StepFor(11);
    backend.Restart();
    StepFor(10);
    ASSERT_TRUE(StepUntil([] { return TeamsManager::state() == State::HasTeam; }));
    EXPECT_TRUE(Await(TeamsManager::SendTeamMessage("Back again")));

    // Connecting under Ana's own ID, not as "mate", is what pushes the client off.
    const Mate otherDevice(backend, ana);
    ASSERT_TRUE(StepUntil(isAway));
    // Longer than the 11 and 10 that the crash above was given in total, so a client that still
    // retried would have had its chance. Coming back takes the explicit Connect below.
    StepFor(25);
    otherDevice.Post("teams/send_team_message", {{"message", "Still here"}});
    EXPECT_TRUE(Await(TeamsManager::Connect()));
    EXPECT_EQ(TeamsManager::state(), State::HasTeam);
}

}  // namespace

}  // namespace kio
