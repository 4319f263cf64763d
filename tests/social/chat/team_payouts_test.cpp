/*
 * Checks that a reward which was being collected when a run ended is paid later, once, and only if
 * the server's data show it was taken. Each test puts a payout into the player's saved list,
 * fetches the profile and the chat, and compares gold, lives and the list in memory and on the
 * disk. A payout is known by its kind and an id, and for a life request that id is made from the
 * request. The fetches do the settling, so their scripted replies decide each outcome.
 */
#include "social/chat/team_payouts.h"
#include "cloud/cloud_test.h"
#include "data/rules/economy_rules.h"
#include "data/user/user.h"

namespace kio {
namespace {

using testing::IsEmpty;

/// Bo's request for lives, made at nine and filled.
constexpr const char* kBosRequest = R"({"requester":{"deviceID":"bo"},"date":"2026-03-11T09:00:00Z",
    "totalAmount":5,"amountLeft":0,"donators":)";

// Lets the code under test make the id from requester and date, so the tests do not depend on its
// format. The default date is that of the scripted request; another date gives the id of another
// request by the same player. The date must parse, as the result is used unchecked.
std::string BosRequestId(const char* date = "2026-03-11T09:00:00Z") {
    TeamLifeRequest request;
    request.requester.deviceID = "bo";
    request.date = *DateTime::ParseIso(date);
    return TeamPayouts::LifeRequestId(request);
}

/// The player "me/1" of the team "T" starts again with a payout kept from a run that ended before its answer.
class TeamPayoutsTest : public ScriptedCloudTest {
protected:
    void SetUp() override { LogIn(); }

    /// Fetches the profile and the chat again, as a new run does, with these lists.
    void Fetch(const std::string& chatLists, const std::string& receivedLives) {
        // The profile is fetched before the chat, and both must succeed. The chat lists are pasted
        // in right behind the members, so the text has to be empty or begin with a comma.
        server.On("/social/get/", Reply::Ok(R"({"nickname":"Me","icon":4,"country":"NZ","teamData":{"teamID":"T",
            "receivedLifes":)" + receivedLives +
                                            "}}"));
        server.On("/teams/get_my_team_chat", Reply::Ok(R"({"teamID":"T","members":[{"deviceID":"me/1","role":2},
            {"deviceID":"bo"}])" + chatLists + "}"));
        ASSERT_TRUE(Await(SocialManager::Get()));
        ASSERT_TRUE(Await(TeamsManager::GetMyTeamChat("T")));
    }
};

TEST_F(TeamPayoutsTest, AKeptPayoutIsPaidOnceWhereTheServerShowsItTakenAndForgottenElse) {
    struct Case {
        const char* what;
        TeamPayoutKind kind;
        std::string id;
        std::string chatLists;
        std::string receivedLives = "[]";
        int gold = 0;
        int lives = 0;
    };
    const std::string gift = R"(,"premiumPurchasedMessages":[{"messageID":"g1","claimableDeviceIDs":)";
    const std::string request = std::string(R"(,"lifeRequests":[)") + kBosRequest;
    // Cases without numbers of their own expect no gold and no life, so the payout is dropped
    // unpaid. A gift counts as taken when the player is no longer among its claimants, a given
    // life when the player is among the donators, and a used life when its id is gone from the
    // list. A gift missing from the chat proves nothing and is not paid.
    const Case cases[] = {
        {"a gift claimed", TeamPayoutKind::mateGift, "g1", gift + R"(["bo"]}])", "[]", 10},
        {"a gift still open", TeamPayoutKind::mateGift, "g1", gift + R"(["me/1","bo"]}])"},
        {"a gift gone from the chat", TeamPayoutKind::mateGift, "g1", ""},
        {"a life given that filled the request", TeamPayoutKind::lifeGiven, BosRequestId(),
         request + R"(["zz","me/1"]}])", "[]", 5},
        {"a life not given", TeamPayoutKind::lifeGiven, BosRequestId(), request + R"(["zz"]}])"},
        {"a life given to a request asked again since", TeamPayoutKind::lifeGiven, BosRequestId("2026-03-11T04:00:00Z"),
         request + R"(["zz","me/1"]}])"},
        {"a received life used", TeamPayoutKind::lifeUsed, "L1", "", R"([{"lifeID":"L2"}])", 0, 1},
        {"a received life still there", TeamPayoutKind::lifeUsed, "L1", "", R"([{"lifeID":"L1"}])"},
        {"a payout of a kind this game does not know", static_cast<TeamPayoutKind>(7), "g1", gift + R"([]}])"},
    };
    for (const Case& kept : cases) {
        User& user = User::cur();
        // Starts from 2 lives, so that a paid life shows up as 3 and bonus lives stay as they
        // were.
        user.SetLifes(2);
        user.teamPayouts = {{kept.kind, kept.id}};
        User::SaveUser(true);
        const int gold = user.Gold(), bonusLives = user.bonusLifes;

        Fetch(kept.chatLists, kept.receivedLives);
        // The second fetch brings the same lists again. A payout that was paid but not forgotten
        // would be paid twice here.
        Fetch(kept.chatLists, kept.receivedLives);
        EXPECT_EQ(user.Gold(), gold + kept.gold) << kept.what;
        EXPECT_EQ(user.Lifes(), 2 + kept.lives) << kept.what;
        EXPECT_EQ(user.bonusLifes, bonusLives) << kept.what;
        EXPECT_THAT(user.teamPayouts, IsEmpty()) << kept.what;
        const auto saved = User::LoadUserLocal();
        EXPECT_EQ(saved->Gold(), user.Gold()) << kept.what;
        EXPECT_THAT(saved->teamPayouts, IsEmpty()) << kept.what;
    }
}

TEST_F(TeamPayoutsTest, APayoutIsOnTheDiskBeforeItsRequestAndStaysWhenTheRequestFails) {
    {
        // Lives until the end of the block. While it does, the payout is already saved, and a
        // fetch must not settle it although the gift is still open for the player.
        const TeamPayouts::OnItsWay onItsWay(TeamPayoutKind::mateGift, "g1");
        EXPECT_EQ(User::LoadUserLocal()->teamPayouts, (std::vector<TeamPayoutData>{{TeamPayoutKind::mateGift, "g1"}}));
        // A fetch while it is on its way leaves it to its answer.
        Fetch(R"(,"premiumPurchasedMessages":[{"messageID":"g1","claimableDeviceIDs":["me/1"]}])", "[]");
        EXPECT_EQ(User::cur().teamPayouts.size(), 1u);
    }
    // The answer did not come: the next fetch tells.
    const int gold = User::cur().Gold();
    // Now the player is missing from the claimants, so the claim did reach the server. With
    // nothing on its way any more, this fetch pays the kept payout and forgets it, and the direct
    // call to Pay below finds nothing left to pay.
    Fetch(R"(,"premiumPurchasedMessages":[{"messageID":"g1","claimableDeviceIDs":[]}])", "[]");
    EXPECT_EQ(User::cur().Gold(), gold + TeamsManager::rules.premiumPurchasedMemberReward);
    EXPECT_FALSE(TeamPayouts::Pay(TeamPayoutKind::mateGift, "g1")) << "paid once";
}

}  // namespace
}  // namespace kio
