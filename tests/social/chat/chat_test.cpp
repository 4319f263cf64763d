/*
 * Drives the team chat's panel, its rows, its two buttons and the popup of received lives against
 * a scripted server, and checks what is drawn, what is sent and what is saved. ChatTest logs in
 * and keeps the current chat; the tests change that chat's lists, hand a whole chat to
 * ShowOffline, or push events through the socket, then let the scene settle and read the rows.
 * ReceivedLivesTest adds a popup over the same logged-in player. The player, the profile and the
 * team state are reached through statics, so a test fills them before it builds the view that
 * reads them. Replies are set before the tap or call that needs them.
 */
#include <limits>

#include "cloud/cloud_test.h"
#include "cloud/transport/web_socket_server.h"
#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "social/chat/chat_panel.h"
#include "social/chat/message_button.h"
#include "social/chat/received_lives.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/dialogs/on_screen_keyboard.h"
#include "ui/kit/kit.h"
#include "ui/message_boxes/floating_text.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_animator.h"
#include "ui/text_effects/text_auto_resize.h"
#include "ui/widgets/ui_bar.h"

namespace kio {
namespace {

using Social::UserReceivedLife;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Takes the last floating text in child order and gives an empty string when there is none, so a
// comparison with an expected text fails plainly instead of reading past an empty list.
std::string LastFloatingText() {
    const auto texts = Services::popupManager->object().GetAllInChildren<FloatingText>();
    return texts.empty() ? "" : texts.back()->textField->text();
}

/// The chat of the team "T", whose leader is the player "me/1" and whose other member is "bo".
class ChatTest : public ScriptedCloudTest {
protected:
    // The login has to come first, as it is what gives the player a team chat to fetch here. A
    // fatal assertion in SetUp keeps the test body from running, so the tests use the chat without
    // checking it for null.
    void SetUp() override {
        LogIn();
        chat = TeamsManager::CurrentTeamChatData();
        ASSERT_TRUE(chat);
    }

    // The panel gets an empty tab slider reference, as it stands alone here and not in a tab. Each
    // call makes a new canvas with its own panel, which lets a test hold two views of one chat.
    Ref<Teams_ChatPanel> Panel() {
        const auto panel = Instantiate(BuildTeamChat, kit::ScreenCanvas(SceneRoot(), "Screen"), Ref<ITabSlider>());
        Settle();
        return panel;
    }

    /// Returns once the push has been handled.
    void Push(const std::string& event, const std::string& data) {
        // Static, so that the handler needs no capture and may outlive this call without holding a
        // dead reference. It is shared by all calls and must therefore be cleared each time, or
        // the second push would seem delivered at once.
        static bool delivered;
        delivered = false;
        WebSocketServer::On("marker", [](const Json&) { delivered = true; });
        server.Push(R"({"event":")" + event + R"(","data":)" + data + "}");
        // The marker goes out behind the event on the same socket, so once it has arrived the
        // event before it has been handled. The assertion below it leaves just this helper: a test
        // goes on after a push that timed out, though it is marked as failed.
        server.Push(R"({"event":"marker"})");
        ASSERT_TRUE(StepUntil([] { return delivered; }));
    }

    // The type is cast from a plain number, which lets a test make a message of a type that has no
    // row, such as 42. The data is parsed as the server would send it.
    static std::shared_ptr<TeamMessage> Message(int type, const std::string& data, DateTime date = kNow) {
        auto message = std::make_shared<TeamMessage>();
        message->message_type = static_cast<TeamMessageType>(type);
        message->data = Json::Parse(data);
        message->date = date;
        return message;
    }

    // The total is fixed at 5, so the bar of a row shows 5 less the amount left: a request with 3
    // left stands at 2 of 5.
    static std::shared_ptr<TeamLifeRequest> LifeRequest(const std::string& requester, int left, DateTime date = kNow) {
        auto request = std::make_shared<TeamLifeRequest>();
        request->requester.deviceID = requester;
        request->totalAmount = 5;
        request->amountLeft = left;
        request->date = date;
        return request;
    }

    /// The class of each row, top to bottom.
    static std::vector<std::string> Rows(const Teams_ChatPanel& panel) {
        // Rows are told apart by the name of their scene object, read in the order of the panel's
        // own list and not by their place on the screen.
        std::vector<std::string> names;
        for (const auto& row : panel.instantiatedMessages) names.push_back(row->rt().name);
        return names;
    }

    std::shared_ptr<MyTeamChatData> chat;
};

// From one who has left the team since, and so is named as the message has it.
constexpr const char* kBoSays = R"({"sender":{"deviceID":"gone","nickname":"<b>Bo</b>"},"message":"<i>hi</i>"})";

// Four rows share the early date, and their lists are filled in the reverse of the order expected,
// so the result shows the fixed order of the lists: messages, life requests, join requests, gifts.
// The chat message is dated later and comes last although it was pushed before the joined message.
// Two entries make no row: the life request with 0 left and the message of type 42.
TEST_F(ChatTest, ARebuildOrdersByDateKeepingTheListsOrderOnTiesAndSkipsWhatMakesNoRow) {
    const DateTime early = kNow.AddMinutes(-5);
    chat->premiumPurchasedMessages.push_back(std::make_shared<PremiumPurchasedMessage>());
    chat->premiumPurchasedMessages.back()->date = early;
    chat->joinRequests.push_back(std::make_shared<TeamJoinRequest>());
    chat->joinRequests.back()->date = early;
    chat->lifeRequests.push_back(LifeRequest("bo", 2, early));
    chat->lifeRequests.push_back(LifeRequest("bo", 0, early));
    chat->messages.push_back(Message(0, kBoSays, kNow));
    chat->messages.push_back(Message(42, "{}", early));
    chat->messages.push_back(Message(1, R"({"sender":{"deviceID":"bo"}})", early));
    // Shown before the panel exists, so the first rows all come from one build of the whole chat
    // and not from entries added one by one.
    TeamsManager::ShowOffline(chat, "me/1");
    const auto panel = Panel();
    EXPECT_THAT(Rows(*panel), ElementsAre("JoinedAcceptedMessage", "IncomingLifeRequest", "JoinRequestMessage",
                                          "PremiumPurchasedMessage", "IncomingMessage"));

    // What others write is drawn as they wrote it.
    const auto message = panel->object().GetInChildren<Teams_ChatMessageVisual>(true);
    // The plain text still holds the tags. Had the name been read as markup, the tags would have
    // been taken out and "Bo" left.
    EXPECT_EQ(message->nicknameField->textComponent->plainText(), "<b>Bo</b>");
    EXPECT_EQ(message->messageField->textField->plainText(), "<i>hi</i>");

    // A member other than the leader sees no join requests.
    chat->FindMember("me/1")->role = TeamMemberRole::CoLeader;
    // Showing the same chat again makes the open panel build its rows anew with the changed role.
    // There is no Settle before the check, so the rebuild has to be complete when the call
    // returns.
    TeamsManager::ShowOffline(chat, "me/1");
    EXPECT_THAT(Rows(*panel), ElementsAre("JoinedAcceptedMessage", "IncomingLifeRequest", "PremiumPurchasedMessage",
                                          "IncomingMessage"));
    // A join request that arrives live takes another path than a rebuild and has to respect the
    // role too: the four rows stay four.
    chat->joinRequests.Add(std::make_shared<TeamJoinRequest>());
    EXPECT_EQ(panel->instantiatedMessages.size(), 4u);

    // Without a chat the panel has to drop its rows at once. The children of the sorter are
    // checked as well as the list, since a row forgotten by the list but left in the scene would
    // still be drawn.
    TeamsManager::ShowOffline(nullptr, "me/1");
    EXPECT_THAT(panel->instantiatedMessages, IsEmpty());
    EXPECT_THAT(panel->chatSorter->object().children(), IsEmpty());
}

// Rows added live are not sorted by date: the message from three days ago still lands below the
// one from now. The two life requests have the same requester, amount and date, so they can be
// told apart by identity alone. A removal that looked for an equal requester would take the first
// row instead of the twin's.
TEST_F(ChatTest, LiveRowsGoToTheEndAndARemovedRequestTakesOnlyItsOwnRow) {
    const auto panel = Panel();
    chat->messages.Add(Message(0, kBoSays, kNow));
    chat->messages.Add(Message(4, R"({"sender":{"deviceID":"bo"}})", kNow.AddDays(-3)));
    const auto first = LifeRequest("bo", 3);
    const auto twin = LifeRequest("bo", 3);
    chat->lifeRequests.Add(first);
    chat->lifeRequests.Add(twin);
    Settle();
    EXPECT_THAT(Rows(*panel),
                ElementsAre("IncomingMessage", "KickedLeftMessage", "IncomingLifeRequest", "IncomingLifeRequest"));

    chat->lifeRequests.Remove(twin);
    Settle();
    ASSERT_EQ(panel->instantiatedLifeRequests.size(), 1u);
    // The row left must hold the very object that stayed in the chat, which is what the comparison
    // of the two pointers shows.
    EXPECT_EQ(panel->instantiatedLifeRequests[0]->data, first);
    EXPECT_EQ(panel->instantiatedMessages.size(), 3u);
}

TEST_F(ChatTest, TheChatKeepsOnlyTheLatestMessagesAndTheirRowsAndStillScrollsBackThroughThem) {
    const auto panel = Panel();
    // The cap is read from the rules, so the test holds for other values of it. Five messages more
    // than the cap are pushed, m0 to m4 fall out, and the oldest kept is m5 whatever the cap is.
    const int kept = TeamsManager::rules.keptMessages;
    const auto Says = [](int i) {
        return R"({"message_type":0,"data":{"sender":{"deviceID":"bo","nickname":"Bo"},"message":"m)" +
               std::to_string(i) + R"("}})";
    };
    for (int i = 0; i < kept + 5; ++i) Push("team_message", Says(i));
    Settle();
    ASSERT_EQ(std::ssize(chat->messages), kept);
    EXPECT_EQ(chat->messages.front()->As<TeamMessageData_Chat>().message, "m5");
    ASSERT_EQ(std::ssize(panel->instantiatedMessages), kept);
    // Counts the visuals in the scene besides the entries in the list, so that a row whose message
    // was dropped cannot stay behind unseen.
    EXPECT_EQ(panel->object().GetAllInChildren<Teams_ChatMessageVisual>(true).size(), std::size_t(kept));

    // The oldest kept row is at the top of what scrolls, the list starting from the newest at the bottom.
    const auto scroll = panel->object().Get<ScrollRectSimple>();
    // Rows out of view are switched off. With the list resting at its bottom the oldest row is one
    // of them, and scrolling to 1, the top, has to bring it back with its text intact.
    EXPECT_FALSE(panel->instantiatedMessages.front()->IsEnabled());
    scroll->SetPosNormalized(1);
    Settle();
    const auto oldest = panel->instantiatedMessages.front()->rt().Get<Teams_ChatMessageVisual>();
    EXPECT_EQ(oldest->messageField->textField->plainText(), "m5");
    EXPECT_TRUE(oldest->object().activeSelf());
}

TEST_F(ChatTest, InformationRowsNameTheirMembersAndANewLeaderAsTheLeader) {
    const auto panel = Panel();
    // Settles first, so that the row of the message just added exists, and then reads the last
    // information row. Each message in this test can thus be checked right after it is added.
    const auto text = [&] {
        Settle();
        const auto rows = panel->object().GetAllInChildren<Teams_ChatInfoVisual>(true);
        return rows.back()->textField->textComponent->plainText();
    };
    // The member's name in the team comes first.
    chat->FindMember("me/1")->nickname = "Me";
    // The names in the messages differ on purpose from those in the team: "Bob" against "Bo" and
    // "Em" against "Me". The expected texts hold the team's names, so a row that took the
    // message's name would be caught.
    const std::string bo = R"({"deviceID":"bo","nickname":"Bob"})", me = R"({"deviceID":"me/1","nickname":"Em"})";
    // The same message type covers both promotions, and the role in its data picks the sentence: 2
    // gives the leader's text and 1 the co-leader's.
    chat->messages.Add(Message(2, R"({"role":2,"changedMember":)" + bo + R"(,"changerMember":)" + me + "}"));
    EXPECT_EQ(text(), "Me made Bo the team leader.");
    chat->messages.Add(Message(2, R"({"role":1,"changedMember":)" + bo + R"(,"changerMember":)" + me + "}"));
    EXPECT_EQ(text(), "Me made Bo a co-leader.");
    // The old and new names are taken from the message. The new one contains "{0}", which must
    // come out as written; if the names were put in one after the other by repeated replacement,
    // the placeholder inside the name could be filled in as well.
    chat->messages.Add(Message(8, R"({"sender":)" + bo + R"(,"oldNickname":"<u>Old</u>","newNickname":"{0} New"})"));
    EXPECT_EQ(text(), "<u>Old</u> is now called {0} New.");
}

TEST_F(ChatTest, InformationRowsLeaveOutWhoMadeTheChangeWhenTheServerDoesNotSay) {
    const auto panel = Panel();
    const std::string bo = R"({"deviceID":"bo","nickname":"Bo"})";
    // Left out, or one whom the team does not know and who has no name.
    const std::tuple<int, std::string, const char*> rows[] = {
        {5, R"({"kickedMember":)" + bo + "}", "Bo was removed from the team."},
        {5, R"({"kickerMember":{"deviceID":"gone"},"kickedMember":)" + bo + "}", "Bo was removed from the team."},
        {6, R"({"acceptedMember":)" + bo + "}", "Bo was accepted into the team."},
        {7, R"({"rejectedMember":)" + bo + "}", "The request of Bo was declined."},
        {2, R"({"role":2,"changedMember":)" + bo + "}", "Bo is now the team leader."},
        {2, R"({"role":1,"changedMember":)" + bo + "}", "Bo is now a co-leader."},
        {3, R"({"role":0,"changedMember":)" + bo + "}", "Bo is now a member."},
    };
    // The rows build up in one panel, so the last one belongs to the message just added. The data
    // is printed on a failure because several cases expect the same sentence. The second case
    // names a kicker, but one without a nickname and outside the team, and must read just as if
    // none had been sent.
    for (const auto& [type, data, text] : rows) {
        chat->messages.Add(Message(type, data));
        Settle();
        const auto shown = panel->object().GetAllInChildren<Teams_ChatInfoVisual>(true);
        EXPECT_EQ(shown.back()->textField->textComponent->plainText(), text) << data;
    }
}

TEST_F(ChatTest, AnInformationRowIsOneLineThatEndsInAnEllipsisWhateverTheNameItHolds) {
    const auto panel = Panel();
    // Only a server that breaks the nickname's cap can send it.
    chat->messages.Add(Message(1, R"({"sender":{"deviceID":"gone","nickname":")" + std::string(1000, 'W') + R"("}})"));
    Settle();
    Text& text = *panel->object().GetAllInChildren<Teams_ChatInfoVisual>(true).back()->textField->textComponent;
    EXPECT_THAT(text.layout().lines, testing::SizeIs(1));
    // On a failure just the first 20 characters are printed, as the whole text may be a thousand
    // letters long.
    EXPECT_TRUE(text.plainText().ends_with("…")) << text.plainText().substr(0, 20);
    // The ink is what the glyphs really cover. Having one line with an ellipsis does not yet prove
    // that it fits, so all four edges are compared with the box of the text.
    const Rect box = text.object().rect(), ink = text.layout().inkBounds;
    EXPECT_TRUE(ink.x >= box.x && ink.y >= box.y && ink.xMax() <= box.xMax() && ink.yMax() <= box.yMax())
        << "drawn outside its band";
}

TEST_F(ChatTest, AGiftIsClaimedOnceAndStaysOpenWhenTheClaimFails) {
    auto gift = std::make_shared<PremiumPurchasedMessage>();
    gift->messageID = "g1";
    gift->claimableDeviceIDs = {"me/1"};
    chat->premiumPurchasedMessages.Add(gift);
    const auto panel = Panel();
    const auto row = panel->object().GetInChildren<Teams_ChatPremiumPurchasedVisual>();
    ASSERT_TRUE(row);

    server.On("/teams/claim_member_premium_purchased_reward", Reply::Status(500));
    // A second tap while the claim is on its way.
    const Task<> claim = row->Claim();
    row->Claim();
    StepUntil([&] { return !claim.pending(); });
    Settle();
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(LastFloatingText(), "The gift could not be collected. Please try again.");
    // After a refusal the button has to stay, since the gift is still the player's to claim; the
    // next part claims it through this same row.
    EXPECT_TRUE(row->claimButtonGO->activeSelf());

    // Culled, the coins come at once and without a fly.
    server.On("/teams/claim_member_premium_purchased_reward", Reply::Ok(""));
    const int gold = User::cur().Gold();
    // A disabled row stands for one scrolled out of view. The gold is compared as soon as the
    // claim has finished, with no frames allowed for an animation, so the payment must not wait
    // for one.
    row->SetEnabled(false);
    Finish(row->Claim());
    EXPECT_EQ(User::cur().Gold(), gold + TeamsManager::rules.premiumPurchasedMemberReward);
    // Reads the player back from local storage. Gold that was raised in memory alone would pass
    // the check above and fail this one.
    EXPECT_EQ(User::LoadUserLocal()->Gold(), User::cur().Gold()) << "kept should the game end now";
    EXPECT_THAT(gift->claimableDeviceIDs, IsEmpty());
    EXPECT_TRUE(row->tickIcon->activeSelf());

    // The chat is fetched again while a claim is under way: the gift the server gave is still paid.
    auto next = std::make_shared<PremiumPurchasedMessage>(*gift);
    next->messageID = "g2";
    next->claimableDeviceIDs = {"me/1"};
    chat->premiumPurchasedMessages.Add(next);
    Settle();
    const Task<> late = panel->object().GetAllInChildren<Teams_ChatPremiumPurchasedVisual>(true).back()->Claim();
    // Rebuilds the rows between the request and its answer. The total is then two rewards, one for
    // each gift: the second is neither lost with its row nor paid twice.
    TeamsManager::ShowOffline(chat, "me/1");
    Finish(late);
    EXPECT_EQ(User::cur().Gold(), gold + 2 * TeamsManager::rules.premiumPurchasedMemberReward);
    EXPECT_EQ(User::LoadUserLocal()->Gold(), User::cur().Gold());
}

TEST_F(ChatTest, ALifeRequestsBarStaysWithinItsTotalWhateverTheServerSends) {
    constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    struct Case {
        int total, left, shown, of;
    };
    const auto panel = Panel();
    // The bar shows the total less the amount left, held between 0 and the total. With 5 and 4
    // that is 1 of 5. With 3 and 7 the difference is -4 and becomes 0 of 3. A total below zero
    // counts as 0, and it must be raised before the subtraction, as the least int minus 4 would
    // overflow.
    for (const Case& sent : {Case{5, 4, 1, 5}, Case{kLeast, 4, 0, 0}, Case{-5, 2, 0, 0}, Case{3, 7, 0, 3},
                             Case{kMost, 1, kMost - 1, kMost}}) {
        const auto request = LifeRequest("bo", sent.left);
        request->totalAmount = sent.total;
        chat->lifeRequests.Add(request);
        Settle();
        const auto row = panel->instantiatedLifeRequests.back();
        EXPECT_EQ(row->bar->cur(), sent.shown) << sent.total << " " << sent.left;
        EXPECT_EQ(row->bar->max(), sent.of) << sent.total << " " << sent.left;
        chat->lifeRequests.Remove(request);
    }

    // An update that says more than all was given fills the bar, and the request goes with its row.
    const auto request = LifeRequest("bo", 3);
    chat->lifeRequests.Add(request);
    Settle();
    // The amount is changed in place, and the call after it tells the chat about it. Here 5 less
    // the least int would overflow, so the amount left has to be raised to 0 first. Nothing is
    // then left to give, and the request is removed.
    request->amountLeft = kLeast;
    chat->OnLifeRequestUpdated("bo", "cy");
    Settle();
    EXPECT_THAT(chat->lifeRequests, IsEmpty());
    EXPECT_THAT(panel->instantiatedLifeRequests, IsEmpty());
}

// Gold for a given life is tied to the news that comes over the socket, not to the answer of the
// request. The steps follow that split: a refused gift, an accepted one that pays nothing yet,
// then the news sent twice.
TEST_F(ChatTest, TheDonorIsPaidOnceWhicheverRowHearsTheNewsOfTheGift) {
    Push("life_request", R"({"requester":{"deviceID":"bo"},"totalAmount":5,"amountLeft":5})");
    // Two views of one chat, as on two screens.
    const auto one = Panel();
    const auto other = Panel();
    const int gold = User::cur().Gold();
    // A gift that fails is told, even when the chat was fetched again while it was on its way.
    server.On("/teams/donate_life", Reply::Status(500));
    const Task<> failing = one->instantiatedLifeRequests.at(0)->OnHelpClick();
    // Replaces the rows while the request is on its way, so the one that was tapped is no longer
    // in the list when the refusal arrives. The player must be told all the same.
    TeamsManager::ShowOffline(chat, "me/1");
    Finish(failing);
    EXPECT_EQ(LastFloatingText(), "The life could not be sent. Please try again.");

    server.On("/teams/donate_life", Reply::Ok(""));
    Finish(one->instantiatedLifeRequests.at(0)->OnHelpClick());
    // The accepted request alone leaves the gold as it was. Paying here as well as on the news
    // would give the reward twice.
    EXPECT_EQ(User::cur().Gold(), gold);
    // The chat is fetched again before the news comes: rows that never sent it hear it.
    TeamsManager::ShowOffline(chat, "me/1");
    const auto row = one->instantiatedLifeRequests.at(0);
    // Disabled like a row out of view, to show that the payment does not depend on a row that is
    // drawn.
    row->SetEnabled(false);

    const std::string donated =
        R"({"lifeRequest":{"requester":{"deviceID":"bo"},"amountLeft":4,"donators":["me/1"]},"donatorID":"me/1"})";
    Push("life_donated", donated);
    // The same news again, and with two panels listening to one chat. Neither the repeat nor the
    // second view may add another reward.
    Push("life_donated", donated);
    Settle();
    EXPECT_EQ(User::cur().Gold(), gold + TeamsManager::rules.donateGoldReward);
    EXPECT_EQ(User::LoadUserLocal()->Gold(), User::cur().Gold()) << "kept should the game end now";
    // The other panel follows the shared chat too: 5 in total less 4 left puts its bar at 1.
    EXPECT_EQ(other->instantiatedLifeRequests.at(0)->bar->cur(), 1);

    // Another member's gift fills the request, and its rows go.
    Push("life_donated",
         R"({"lifeRequest":{"requester":{"deviceID":"bo"},"amountLeft":0,"donators":["me/1","zz"]},"donatorID":"zz"})");
    Settle();
    Settle();
    EXPECT_THAT(chat->lifeRequests, IsEmpty());
    EXPECT_THAT(one->instantiatedLifeRequests, IsEmpty());
    EXPECT_THAT(other->instantiatedLifeRequests, IsEmpty());
    // The last news names another donor. Although "me/1" is still among the donators, the gold
    // stays at one reward.
    EXPECT_EQ(User::cur().Gold(), gold + TeamsManager::rules.donateGoldReward);
}

TEST_F(ChatTest, AskingForLivesStopsPastTenReceivedLivesAndDuringTheCoolDown) {
    const auto profile = SocialManager::userSocialData();
    const auto button = Instantiate(BuildRequestLifeButton, kit::ScreenCanvas(SceneRoot(), "Screen"), Centered());
    Settle();
    // Eleven lives are one too many. After one is taken away exactly ten wait, and asking is
    // allowed again, so the limit refuses more than ten and not ten itself.
    for (int i = 0; i < 11; ++i) profile->teamData.receivedLifes.push_back({.lifeID = std::to_string(i)});
    Finish(button->OnClick());
    EXPECT_EQ(LastFloatingText(), "You have more than 10 lives waiting. Use them first!");
    EXPECT_THAT(Sent(), IsEmpty());

    profile->teamData.receivedLifes.pop_back();
    server.On("/teams/request_life", Reply::Ok(""));
    Finish(button->OnClick());
    // Reading Sent() also empties it, which is why the check after the next click can expect
    // nothing although this request did go out.
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_TRUE(button->timeLeftPanel->activeSelf());
    Finish(button->OnClick());
    EXPECT_THAT(LastFloatingText(), HasSubstr("You can ask again in "));
    EXPECT_THAT(Sent(), IsEmpty());

    // Four hours and one second after the request the cool-down must be over. The button gets a
    // little more than a second of frames to notice the new time.
    SetServerTime(kNow.AddHours(4).AddSeconds(1));
    StepFor(1.1);
    EXPECT_FALSE(button->timeLeftPanel->activeSelf());
}

TEST_F(ChatTest, AMessageIsSentOnConfirmAndPutBackWhenTheSendFails) {
    const auto button = Instantiate(BuildMessageButton, kit::ScreenCanvas(SceneRoot(), "Screen"), Centered());
    Settle();
    // Opens the keyboard, replaces its text and leaves it either by the done button or by going
    // back. The assertion in here ends just the lambda, not the test.
    const auto type = [&](const std::string& text, bool confirm) {
        Tap(button->button);
        const auto keyboard = Shown<OnScreenKeyboard>();
        ASSERT_TRUE(keyboard);
        keyboard->field->SetText(text);
        confirm ? Tap(keyboard->doneButton) : Back();
        Settle();
    };
    type("Who needs lives?", false);
    // Going back sends nothing but keeps what was typed as a draft, while confirming an empty text
    // sends nothing either.
    EXPECT_EQ(button->message, "Who needs lives?");
    EXPECT_THAT(Sent(), IsEmpty());
    type("", true);
    EXPECT_THAT(Sent(), IsEmpty());

    server.On("/teams/send_team_message", Reply::Status(500));
    type("Hello team", true);
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr("Hello team")));
    // The refused text is put back so the player need not type it again. After the send that
    // succeeds further down, the same field has to be empty.
    EXPECT_EQ(button->message, "Hello team");
    EXPECT_EQ(LastFloatingText(), "Connection problem. Please try again.");

    server.On("/teams/send_team_message", Reply::Ok(""));
    type("Hello team", true);
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(button->message, "");

    Tap(button->button);
    const auto keyboard = Shown<OnScreenKeyboard>();
    keyboard->field->SetText(std::string(600, 'a'));
    // Text over the cap is cut and not refused: of 600 letters the first 500 remain.
    EXPECT_EQ(keyboard->text().size(), 500u);
}

// Adds the popup of received lives to the logged-in player of the chat tests. A test sets the
// player's lives or unlimited time before it opens the popup.
class ReceivedLivesTest : public ChatTest {
protected:
    Ref<FreeLivesPopup> Open(int lives) {
        auto& list = SocialManager::userSocialData()->teamData.receivedLifes;
        // The lives are appended and the list is not cleared, so a second call in one test adds to
        // what is there and uses the ids from l0 again. They go in before the popup is built, so
        // it finds them when it opens.
        for (int i = 0; i < lives; ++i) list.push_back({.lifeID = "l" + std::to_string(i)});
        const auto popup = Instantiate(BuildFreeLivesPopup, SceneRoot());
        result = popup->Open();
        Settle();
        return popup;
    }

    static bool Showing(const FreeLivesPopup& popup, FreeLivesPopup::PanelType type) {
        return popup.panels.at(type)->activeSelf();
    }

    // Holds the task of the last opening, whose result can be read after the popup has closed.
    // Opening another popup replaces it.
    Task<bool> result;
};

TEST_F(ReceivedLivesTest, UsesAreTakenOneAtATimeAndNeverLiftLivesAboveTheMaximum) {
    const int max = Rules::gameEconomy->MaxLifes();
    // One life below the maximum, so a single use fills the player up. If both taps counted, the
    // second life would go beyond the maximum or into the bonus lives, and both are checked.
    User::cur().SetLifes(max - 1);
    const auto popup = Open(3);
    EXPECT_TRUE(Showing(*popup, FreeLivesPopup::PanelType::Lives));
    EXPECT_EQ(popup->totalFreeLivesText->text(), "3");

    server.On("/teams/use_donated_life", Reply::Ok(""));
    Tap(popup->instantiatedReceivedLifeVisuals[0]->addButton->button);
    // Tapped with no Settle in between, while the first use is still on its way. One request and
    // two lives left show that the second tap did nothing.
    Tap(popup->instantiatedReceivedLifeVisuals[1]->addButton->button);
    Settle();
    Settle();
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(User::cur().Lifes(), max);
    EXPECT_EQ(User::cur().bonusLifes, 0);
    const auto saved = User::LoadUserLocal();
    EXPECT_EQ(saved->Lifes(), max) << "kept should the game end now";
    EXPECT_EQ(saved->bonusLifes, 0);
    EXPECT_EQ(popup->totalFreeLivesText->text(), "2");

    Tap(popup->instantiatedReceivedLifeVisuals[0]->addButton->button);
    Settle();
    EXPECT_EQ(LastFloatingText(), "Your lives are full!");
    // With full lives the tap is refused before it reaches the server, so the received life is not
    // spent for nothing.
    EXPECT_THAT(Sent(), IsEmpty());

    // The popup goes while a use is under way: the life the server let go is still given, and kept.
    User::cur().SetLifes(max - 2);
    // The task is kept and the popup destroyed under it. The rest of the use must therefore not
    // touch the popup or its row, and still has to raise the lives from two below the maximum to
    // one below.
    const Task<> late = popup->instantiatedReceivedLifeVisuals[0]->OnClick();
    popup->object().DestroyNow();
    Finish(late);
    Settle();
    EXPECT_EQ(User::cur().Lifes(), max - 1);
    EXPECT_EQ(User::LoadUserLocal()->Lifes(), max - 1);
}

TEST_F(ReceivedLivesTest, ALifeIsSentOnceAlsoWhenItsRowIsTappedAgainAsItLeaves) {
    const int max = Rules::gameEconomy->MaxLifes();
    User::cur().SetLifes(max - 3);
    const auto popup = Open(2);
    server.On("/teams/use_donated_life", Reply::Ok(""));
    const auto row = popup->instantiatedReceivedLifeVisuals[0];
    Tap(row->addButton->button);
    const auto& lives = SocialManager::userSocialData()->teamData.receivedLifes;
    // Stops at the moment the life has left the list but its row is still in the scene. That is
    // the gap in which a second tap could send the same id again.
    StepUntil([&] { return lives.size() == 1; });
    ASSERT_TRUE(row && row->object().activeInHierarchy()) << "still shrinking away";
    Tap(row->addButton->button);
    Settle();
    Settle();
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr(R"("lifeID":"l0")")));
    // Started three below the maximum, so a single life gives two below. A second payment for the
    // same row would show here.
    EXPECT_EQ(User::cur().Lifes(), max - 2);
    EXPECT_FALSE(row);
    EXPECT_EQ(popup->totalFreeLivesText->text(), "1");

    // Closed while the use is under way and opened again: the life still waits in the list, and is not sent again.
    server.On("/teams/use_donated_life", Reply::Silence());
    Tap(popup->instantiatedReceivedLifeVisuals[0]->addButton->button);
    popup->object().DestroyNow();
    const auto again = Instantiate(BuildFreeLivesPopup, SceneRoot());
    again->Open();
    ASSERT_THAT(again->instantiatedReceivedLifeVisuals, testing::SizeIs(1));
    // A task that is done as soon as it is made has waited for nothing. The new popup's row has to
    // know of the use that the destroyed popup began, so that knowledge cannot live in the row.
    EXPECT_TRUE(again->instantiatedReceivedLifeVisuals[0]->OnClick().done()) << "sent again";
    std::vector<std::string> sent;
    // Each reading empties the record, so the result is stored inside the condition; reading it
    // again after the loop would find nothing.
    StepUntil([&] { return !(sent = Sent()).empty(); });
    EXPECT_THAT(sent, ElementsAre(HasSubstr(R"("lifeID":"l1")")));
}

TEST_F(ReceivedLivesTest, UnlimitedLifeShowsItsTimeLeftInPlaceOfTheTotal) {
    // The duration is in seconds: 15 * 60 is 900, shown as 15:00.
    User::cur().infiniteLifeData.AddInfiniteLifeDuration(15 * 60);
    const auto popup = Open(2);
    EXPECT_TRUE(popup->totalInfinity->activeSelf());
    EXPECT_EQ(popup->totalFreeLivesText->text(), "15:00");
    // Moves the clock to the very end of the unlimited time, and the frames after it let the popup
    // notice. The total of two received lives then takes the place of the time.
    Clock::Advance(TimeSpan::FromMinutes(15));
    StepFor(1.1);
    EXPECT_FALSE(popup->totalInfinity->activeSelf());
    EXPECT_EQ(popup->totalFreeLivesText->text(), "2");
}

TEST_F(ReceivedLivesTest, JoinLeadsToTheTeamsTabOnlyOnceTeamsAreOpen) {
    SceneTransitionManager::curScene = SceneTransitionManager::Scene::Home;
    SocialManager::ShowOffline(nullptr);
    // The rule gives the last level without teams, so they open one level later: with a rule of 20
    // the locked text names 21. The loop tries both sides of that border, and the text has to name
    // the opening level on each.
    const int opensAt = TeamsManager::rules.unlockAfterLevel + 1;
    for (const int level : {opensAt - 1, opensAt}) {
        SCOPED_TRACE(level);
        User::cur().SetLevel(level);
        const auto popup = Instantiate(BuildFreeLivesPopup, SceneRoot());
        popup->Open();
        Settle();
        EXPECT_TRUE(Showing(*popup, FreeLivesPopup::PanelType::Join));
        EXPECT_EQ(popup->joinButton->object().activeInHierarchy(), level == opensAt);
        EXPECT_EQ(popup->joinLocked->activeInHierarchy(), level < opensAt);
        EXPECT_EQ(popup->joinLockedText->plainText(), Strings::Format("team_reach_level", opensAt));
        popup->Close();
        Settle();
    }
}

TEST_F(ReceivedLivesTest, TheListIsAsTallAsItsRowsUpToTheFullHeightThatThePagesKeep) {
    const auto height = [](const FreeLivesPopup& popup) { return popup.popup->panel->sizeDelta().y; };
    auto popup = Open(0);
    // The popup without lives shows a page and not the list, and its height is the measure for the
    // rest of the test.
    const float full = height(*popup);
    popup->Close();
    Settle();

    popup = Open(2);
    const float two = height(*popup);
    EXPECT_LT(two, full * 0.7f);
    // Added through Add while the popup is open, so it has to grow for the third row without being
    // opened again. Half a second is allowed for that.
    SocialManager::userSocialData()->teamData.receivedLifes.Add({.lifeID = "pushed"});
    StepFor(0.5);
    EXPECT_GT(height(*popup), two + 50);
    popup->Close();
    Settle();

    // Twenty more lives join the three already there. Rows for 23 would need more than the full
    // height, and the panel has to stop exactly at it.
    popup = Open(20);
    EXPECT_EQ(height(*popup), full);
}

TEST_F(ReceivedLivesTest, ThePanelFitsThePlayerAndTheRowsFollowAReplacedProfile) {
    auto popup = Open(0);
    EXPECT_TRUE(Showing(*popup, FreeLivesPopup::PanelType::AskTeammates));

    const auto replaced = std::make_shared<UserSocialData>(*SocialManager::userSocialData());
    // The copy is not shown yet, so a plain push_back will do; the rows come from ShowOffline. The
    // life added later goes into the list that the popup is showing, and the popup has to follow
    // the new profile's list and not the old one's.
    replaced->teamData.receivedLifes.push_back({.lifeID = "new"});
    SocialManager::ShowOffline(replaced);
    Settle();
    EXPECT_EQ(popup->instantiatedReceivedLifeVisuals.size(), 1u);
    replaced->teamData.receivedLifes.Add({.lifeID = "pushed"});
    Settle();
    EXPECT_EQ(popup->totalFreeLivesText->text(), "2");
    popup->Close();
    Settle();
    EXPECT_TRUE(result.result());

    // A member whose connection is down is offered the connection.
    replaced->teamData.receivedLifes.clear();
    Await(TeamsManager::Reset());
    popup = Open(0);
    EXPECT_TRUE(Showing(*popup, FreeLivesPopup::PanelType::NoInternet));
}

}  // namespace
}  // namespace kio
