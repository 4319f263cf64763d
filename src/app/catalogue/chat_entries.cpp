/*
 * Builds social sample data in memory and shows it in the team chat, the popups for free and for
 * more lives, and the on-screen keyboard. The chat entry works in two steps: its sample profile
 * and team are handed to the managers before home is built, and opening it then only changes the
 * tab and uncovers the chat. The popup entries do both at once, setting the data just before they
 * create the popup that reads it. Ids tie the pieces together, so a member keeps the same id in
 * the member list, the messages, the requests and the gifts.
 */
#include <memory>
#include <string>

#include "app/catalogue/tables.h"
#include "cloud/social/social_manager.h"
#include "cloud/teams/teams_manager.h"
#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "engine/engine.h"
#include "engine/object/prefab.h"
#include "engine/task/wait.h"
#include "home/menu/menu_service_locator.h"
#include "home/tabs/tab_controller.h"
#include "platform/json/json.h"
#include "platform/time/clock.h"
#include "social/chat/received_lives.h"
#include "social/teams/teams_tab.h"
#include "ui/dialogs/on_screen_keyboard.h"

namespace kio {
namespace {

using Tab = TabController::Tab;

// The player's device id in this data. TeamsManager::ShowOffline gets it beside the chat, so the
// leader, the donor of a life and the receiver of a gift have to use this same id.
constexpr const char* kMe = "me";
// At the longest that the server takes, for a name and for a message.
const std::string kLongName = "WWWWWWWWWWWWWWW";
// Adjacent literals are joined without a gap, so every piece but the last ends with a space. The
// tags in the text are there to show up as plain characters.
const std::string kLongMessage =
    "Thank you all for the lives yesterday! I finally beat the level with the three locked lanterns after "
    "trying it about twenty times. Tip for everyone: keep the shuffle for the very end, and clear the tiles "
    "under the bamboo first, or they block the whole left side. <b>Markup</b> stays as it was typed. See you "
    "in the festival this weekend, let us get all three chests together and reach the top of the cup! "
    "Also, who wants to trade tips on the new rooms? The garden one is lovely but so hard to finish.";

// A person as JSON, the form that message data holds; Player gives the same two values as a
// struct. Both send the name through OutsideSample themselves, so callers pass the plain name.
Json Sender(const std::string& id, const std::string& name) {
    return Json::Object({{"deviceID", id}, {"nickname", OutsideSample(name)}});
}

// The age is taken off the present UTC time, so 60 * 30 is thirty hours ago and 0.05 is three
// seconds ago. The keys in `data` depend on the type, and nothing here checks that they match.
std::shared_ptr<TeamMessage> Message(TeamMessageType type, Json data, double minutesAgo) {
    auto message = std::make_shared<TeamMessage>();
    message->message_type = type;
    message->data = std::move(data);
    message->date = Clock::UtcNow().AddMinutes(-minutesAgo);
    return message;
}

// The struct form of a person, for life requests, join requests and received lives.
TeamMessageSender Player(const std::string& id, const std::string& name) {
    TeamMessageSender sender;
    sender.deviceID = id;
    sender.nickname = OutsideSample(name);
    return sender;
}

/// A team whose chat holds every kind of row, the player leading it.
std::shared_ptr<MyTeamChatData> SampleChat() {
    auto chat = std::make_shared<MyTeamChatData>();
    chat->teamID = "t0";
    chat->teamName = OutsideSample("The Lotus Pond Lantern Keepers");
    chat->emblem = 7;
    // The player comes first. The ids m1 to m4 are used again by the rows below, with the same
    // names.
    const std::pair<const char*, std::string> members[] = {{kMe, "Lotus Blossom"},
                                                           {"m1", kLongName},
                                                           {"m2", "東京の達人さん"},
                                                           {"m3", "نجمة الحديقة"},
                                                           {"m4", "Koi <b>Keeper</b>"}};
    for (const auto& [id, name] : members) {
        MyTeamChatMember member;
        member.deviceID = id;
        member.nickname = OutsideSample(name);
        // Both ids are plain character pointers, and comparing those would compare addresses.
        // Making one a std::string compares the text.
        member.role = id == std::string(kMe) ? TeamMemberRole::Leader : TeamMemberRole::Member;
        chat->membersDict.emplace(id, member);
    }
    // The lookup with at() adds nobody, so m2 has to stay in the table above. The same member
    // sends the gift that the player can claim.
    chat->membersDict.at("m2").SetPremiumType(1);
    using enum TeamMessageType;
    // Made once and shared by several messages, so that a person looks the same in each row.
    const Json me = Sender(kMe, "Lotus Blossom"), long1 = Sender("m1", kLongName),
               tokyo = Sender("m2", "東京の達人さん");
    const Json star = Sender("m3", "نجمة الحديقة"), koi = Sender("m4", "Koi <b>Keeper</b>");
    // x1 is not in membersDict, as fits someone whose request to join was turned down.
    const Json stranger = Sender("x1", "Sakura Breeze");
    auto& messages = chat->messages;
    // Messages are appended from the oldest to the newest, from thirty hours down to three
    // seconds. Keep that order when adding one.
    messages.push_back(Message(Join, Json::Object({{"sender", long1}}), 60 * 30));
    messages.push_back(
        Message(AcceptedToTeam, Json::Object({{"acceptedMember", koi}, {"accepterMember", me}}), 60 * 29));
    messages.push_back(
        Message(RejectedJoinRequest, Json::Object({{"rejectedMember", stranger}, {"rejecterMember", me}}), 60 * 28));
    // The role is a bare number: the same member is given 1 here and 0 in the next row, and
    // another member is given 2 after that.
    messages.push_back(
        Message(Promotion, Json::Object({{"role", 1}, {"changedMember", tokyo}, {"changerMember", me}}), 60 * 27));
    messages.push_back(
        Message(Demotion, Json::Object({{"role", 0}, {"changedMember", tokyo}, {"changerMember", me}}), 60 * 26));
    messages.push_back(
        Message(Promotion, Json::Object({{"role", 2}, {"changedMember", long1}, {"changerMember", me}}), 60 * 25));
    messages.push_back(Message(ChangedNickname,
                               Json::Object({{"sender", tokyo},
                                             {"oldNickname", OutsideSample("Tokyo Tiler")},
                                             {"newNickname", OutsideSample("東京の達人さん")}}),
                               60 * 24));
    // The plain chat rows start here: a message at full length, one of the player's own with an
    // emoji, one written from right to left, and at the end one with markup.
    messages.push_back(
        Message(Chat, Json::Object({{"sender", long1}, {"message", OutsideSample(kLongMessage)}}), 60 * 3));
    messages.push_back(
        Message(Chat, Json::Object({{"sender", me}, {"message", OutsideSample("Welcome, everyone! 🌸")}}), 90));
    messages.push_back(
        Message(Chat, Json::Object({{"sender", star}, {"message", OutsideSample("شكرًا على الأرواح!")}}), 12));
    messages.push_back(Message(Leave, Json::Object({{"sender", Sender("x2", "Bamboo Meister")}}), 8));
    // The server may leave out who removed a member.
    messages.push_back(Message(Kicked, Json::Object({{"kickedMember", Sender("x5", "Pond Skater")}}), 7));
    // The same kind of row with the remover named, so both forms are on show.
    messages.push_back(
        Message(Kicked, Json::Object({{"kickedMember", Sender("x3", kLongName)}, {"kickerMember", me}}), 6));
    messages.push_back(Message(
        Chat, Json::Object({{"sender", koi}, {"message", OutsideSample("<i>Who</i> needs a life? 😊")}}), 0.05));

    // Every request is for 5 lives, so `left` at 3 means that two were given. The donators stay
    // empty unless the caller fills them in.
    const auto request = [&](const std::string& id, const std::string& name, int left, double minutesAgo) {
        auto life = std::make_shared<TeamLifeRequest>();
        life->requester = Player(id, name);
        life->totalAmount = 5;
        life->amountLeft = left;
        life->date = Clock::UtcNow().AddMinutes(-minutesAgo);
        return life;
    };
    // Three states of a request: another member's, the player's own, and one that the player has
    // already helped.
    chat->lifeRequests.push_back(request("m1", kLongName, 3, 5));
    chat->lifeRequests.push_back(request(kMe, "Lotus Blossom", 4, 4));
    auto helped = request("m3", "نجمة الحديقة", 2, 3);
    helped->donators = {kMe};
    chat->lifeRequests.push_back(helped);

    // Like the other x ids, x4 is not in membersDict, since whoever asks to join is not a member
    // yet.
    auto join = std::make_shared<TeamJoinRequest>();
    join->requester = Player("x4", kLongName);
    join->date = Clock::UtcNow().AddMinutes(-2);
    chat->joinRequests.push_back(join);

    // The message id is built from the sender's, as in "gm2", so two gifts from one sender would
    // share an id. When `open` is false the list of those who may claim stays empty.
    const auto gift = [&](const std::string& id, const std::string& name, bool open, double minutesAgo) {
        auto message = std::make_shared<PremiumPurchasedMessage>();
        message->messageID = "g" + id;
        message->deviceID = id;
        message->nickname = OutsideSample(name);
        message->premiumType = 1;
        if (open) message->claimableDeviceIDs = {kMe};
        message->date = Clock::UtcNow().AddMinutes(-minutesAgo);
        return message;
    };
    chat->premiumPurchasedMessages.push_back(gift("m2", "東京の達人さん", true, 1));
    chat->premiumPurchasedMessages.push_back(gift("m1", kLongName, false, 1));
    return chat;
}

/// A profile with `lives` received lives, the last from a name at the longest.
std::shared_ptr<UserSocialData> SampleProfile(int lives) {
    auto profile = std::make_shared<UserSocialData>();
    profile->nickname = OutsideSample("Lotus Blossom");
    const std::string names[] = {"東京の達人さん", "نجمة الحديقة", "Koi <b>Keeper</b>", kLongName};
    // The names are taken in turn, so a count that four divides ends on the long one: 4 lives end
    // at index 3, and 12 at index 11, which is 3 again. With 0 the profile exists but holds no
    // lives.
    for (int i = 0; i < lives; ++i) {
        Social::UserReceivedLife life;
        life.lifeID = "l" + std::to_string(i);
        life.sender = Player("m" + std::to_string(i), names[i % 4]);
        profile->teamData.receivedLifes.push_back(life);
    }
    return profile;
}

/// A member of a team with its chat, who has seen the team tab before.
void JoinSampleTeam() {
    User::cur().SetLevel(60);
    User::cur().didShowTeamsTutorial = true;
    SocialManager::ShowOffline(SampleProfile(0));
    TeamsManager::ShowOffline(SampleChat(), kMe);
}

// The entry's `open` returns nothing, so the task is dropped there and its caller does not wait
// for the tab change.
Task<> ShowChat() {
    const Ref<TabController> tabs = MenuServiceLocator::tabController();
    co_await tabs->ChangeTabAsync(Tab::team);
    const auto manager = tabs->DataOf(Tab::team).panel->GetInChildren<Home_TeamsManager>(true);
    // The manager may have chosen another content for itself. Hiding these four before showing the
    // chat leaves one of the five visible, whatever it chose.
    for (const Ref<Object>& shown :
         {manager->lockedContent, manager->unlockedContent, manager->noInternetContent, manager->findTeamContent}) {
        shown->SetActive(false);
    }
    manager->chatContent->SetActive(true);
}

/// At a level where teams are open, unless told another.
void ShowFreeLives(int lives, int level = 30) {
    // A negative count means no social profile at all, which differs from a profile with no lives.
    // There is no team in either case. All of it is set before the popup is created, so that the
    // popup finds it.
    User::cur().SetLevel(level);
    TeamsManager::ShowOffline(nullptr, kMe);
    SocialManager::ShowOffline(lives < 0 ? nullptr : SampleProfile(lives));
    Instantiate(BuildFreeLivesPopup, SceneRoot())->Open();
}

}  // namespace

// Only the chat needs a `prepare` step, as home reads the team while it is being built. Every
// entry here keeps the default scene, home.
std::vector<CatalogueEntry> ChatEntries() {
    return {
        {.name = "Teams_ChatPanel", .open = ShowChat, .prepare = JoinSampleTeam},
        {"FreeLivesPopup", [] { ShowFreeLives(4); }},
        {"FreeLivesPopup_Join", [] { ShowFreeLives(-1); }},
        {"FreeLivesPopup_Locked", [] { ShowFreeLives(-1, 5); }},
        {"FreeLivesPopup_Unlimited",
         [] {
             // Added first, so that the endless lives are already running when the popup is
             // created.
             User::cur().infiniteLifeData.AddInfiniteLifeDuration(45 * 60);
             ShowFreeLives(2);
         }},
        {"MoreLivesPopup_FreeLivesButton",
         [] {
             // No lives of the player's own, but twelve received ones waiting behind the button.
             User::cur().SetLifes(0);
             SocialManager::ShowOffline(SampleProfile(12));
             Instantiate(BuildMoreLivesPopupWithFreeLives, SceneRoot())->Open(false);
         }},
        {"OnScreenKeyboard",
         [] { OnScreenKeyboard::Open("Who needs a life? I have some to give", {.characterLimit = 500}); }},
    };
}

}  // namespace kio
