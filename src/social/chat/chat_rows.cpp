/*
 * Builds the rows of the team chat, fills them from their records and answers their buttons. A
 * builder makes the objects and sets the row's references, then the chat panel calls one of the
 * row's Init methods, and Start hooks up events and buttons. Message and event rows rewrite their
 * names when a member changes nickname or buys premium. Join requests and gifts call TeamsManager
 * in coroutines, and the row may go while such a call runs, so the payout does not depend on the
 * row and its visuals are touched only after alive() has been asked.
 */
#include "social/chat/chat_rows.h"

#include <algorithm>

#include "cloud/teams/teams_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/texts.h"
#include "engine/text/text.h"
#include "home/rewards/reward_manager.h"
#include "platform/time/clock.h"
#include "social/chat/team_payouts.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/kit/players.h"
#include "ui/popups/popup_manager.h"
#include "ui/text_effects/text_animator.h"
#include "ui/text_effects/text_auto_resize.h"

namespace kio {
namespace {

constexpr double kJustNowSeconds = 10;
constexpr float kBubbleWidth = 760;
constexpr float kNameHeight = 58;
constexpr float kDateHeight = 44;
constexpr float kBubblePadding = 26;
constexpr float kInfoHeight = 110;
constexpr float kActionRowHeight = 170;

/// The answers to an acceptance after which the request is of no more use.
constexpr std::string_view kStaleJoinRequest[] = {"Join request not found", "User to be accepted is already in a team",
                                                  "User has not requested to join this team"};

// Takes the request out of the record instead of touching the row: the chat panel follows the list
// and removes the row when told. The chat is looked up at this moment, as the record may have been
// replaced while a call was under way; with no chat there is nothing to do.
void RemoveJoinRequest(const std::shared_ptr<TeamJoinRequest>& request) {
    if (const auto chat = TeamsManager::CurrentTeamChatData(); chat && request) chat->joinRequests.Remove(request);
}

}  // namespace

void ShowPayout(const std::optional<RewardDelivery>& paid, const Teams_Chat_MessageBase& row, const Ref<Object>& from) {
    // A row that went while its call was under way shows nothing, like a hidden one.
    if (paid && row.alive() && row.object().activeSelf() && from) {
        Services::rewardManager->ShowFloating(*paid, from->position(), 0, 0);
    }
}

// Measured against the server's time when it is known, otherwise against the device's UTC clock.
// An age of 4 seconds reads as just now, and so does a negative one, which occurs when the clock
// used is behind the message's date; from 10 seconds on the age is spelled out.
std::string ChatAgeText(DateTime date) {
    const std::optional<DateTime> serverNow = Services::timer ? Services::timer->Now() : std::nullopt;
    const TimeSpan age = serverNow.value_or(Clock::UtcNow()) - date;
    if (age.totalSeconds() < kJustNowSeconds) return Strings::Get("team_just_now");
    return Strings::Format("team_ago", Utils::ToStringGame(age, 1, true));
}

// A message.

void Teams_ChatMessageVisual::Start() {
    // Both events change how a name is shown, so one handler serves them.
    TeamsManager::OnMemberPremiumPurchased.Add(this, &Teams_ChatMessageVisual::OnMemberChanged);
    TeamsManager::OnMemberChangedNickname.Add(this, &Teams_ChatMessageVisual::OnMemberChanged);
}

// The age is written once, at the time of this call; OnMemberChanged later renews the name but not
// the age.
void Teams_ChatMessageVisual::Init(TeamMessageSender from, std::string text, DateTime when) {
    sender = std::move(from);
    message = std::move(text);
    date = when;
    nicknameField->SetText(sender.nicknameAuto());
    // Escaped so that tags typed by a player appear as text and do not format the bubble. The text
    // has to be set before the height is computed, because the field's size depends on it.
    messageField->SetText(EscapeMarkup(message));
    Strings::SetText(dateField, ChatAgeText(date));
    // The bubble, and so the row, is as tall as the text.
    const float height = kNameHeight + messageField->object().size().y + kDateHeight + 2 * kBubblePadding;
    // A text 56 high gives 58 + 56 + 44 + 2 * 26 = 210. The width is kept as it was.
    m_rt->SetSize({m_rt->size().x, height});
    didSetVisuals = true;
}

void Teams_ChatMessageVisual::OnMemberChanged(const std::string& deviceID) {
    // An event may come before Init has filled the row, hence the flag. It reaches all message
    // rows, and the ID picks those of the member concerned.
    if (didSetVisuals && deviceID == sender.deviceID) nicknameField->SetText(sender.nicknameAuto());
}

// A team event.

void Teams_ChatInfoVisual::Store(MessageType type, TeamMessageSender first, std::optional<TeamMessageSender> second) {
    messageType = type;
    member1 = std::move(first);
    member2 = std::move(second);
}

void Teams_ChatInfoVisual::InitJoined(TeamMessageSender sender) { Store(MessageType::Joined, std::move(sender)); }

void Teams_ChatInfoVisual::InitPromotion(TeamMessageSender changedMember, TeamMessageSender changerMember,
                                         bool leader) {
    Store(MessageType::Promotion, std::move(changedMember), std::move(changerMember));
    toLeader = leader;
}

void Teams_ChatInfoVisual::InitDemotion(TeamMessageSender changedMember, TeamMessageSender changerMember) {
    Store(MessageType::Demotion, std::move(changedMember), std::move(changerMember));
}

void Teams_ChatInfoVisual::InitLeave(TeamMessageSender sender) { Store(MessageType::Leave, std::move(sender)); }

void Teams_ChatInfoVisual::InitKicked(TeamMessageSender kickedMember, TeamMessageSender kickerMember) {
    Store(MessageType::Kick, std::move(kickedMember), std::move(kickerMember));
}

void Teams_ChatInfoVisual::InitAccepted(TeamMessageSender acceptedMember, TeamMessageSender accepterMember) {
    Store(MessageType::Accepted, std::move(acceptedMember), std::move(accepterMember));
}

void Teams_ChatInfoVisual::InitRejected(TeamMessageSender rejectedMember, TeamMessageSender rejecterMember) {
    Store(MessageType::Rejected, std::move(rejectedMember), std::move(rejecterMember));
}

void Teams_ChatInfoVisual::InitChangedNickname(TeamMessageSender sender, std::string oldName, std::string newName) {
    // Both names are kept with the row, because the sender's current name may have changed again
    // since this event.
    Store(MessageType::NicknameChanged, std::move(sender));
    oldNickname = std::move(oldName);
    newNickname = std::move(newName);
}

void Teams_ChatInfoVisual::Start() {
    TeamsManager::OnMemberPremiumPurchased.Add(this, &Teams_ChatInfoVisual::OnMemberChanged);
    TeamsManager::OnMemberChangedNickname.Add(this, &Teams_ChatInfoVisual::OnMemberChanged);
    if (!didSetVisuals) SetVisuals();
}

void Teams_ChatInfoVisual::SetVisuals() {
    // Without a first member nothing is drawn and didSetVisuals stays false, so later member
    // events are ignored too.
    if (!member1) return;
    const std::string first = member1->nicknameAuto();
    // The one who made the change is optional: without a name the row says what happened to the first alone.
    const bool named = member2 && member2->HasName();
    const std::string second = named ? member2->nicknameAuto() : std::string();
    // Chooses between two texts by whether the second member has a name. For a kick with a named
    // kicker it formats team_kicked with both names, and without one team_was_kicked with the
    // first name alone, so no text is left with a blank in it.
    const auto ByWhom = [&](std::string_view key, std::string_view unnamedKey) {
        return named ? Strings::Format(key, first, second) : Strings::Format(unnamedKey, first);
    };
    std::string text;
    switch (messageType) {
        using enum MessageType;
        case Joined: text = Strings::Format("team_joined", first); break;
        case Promotion:
            text = toLeader ? ByWhom("team_promoted_to_leader", "team_now_leader")
                            : ByWhom("team_promoted_to_coleader", "team_now_coleader");
            break;
        case Demotion: text = ByWhom("team_demoted_to_member", "team_now_member"); break;
        case Leave: text = Strings::Format("team_left", first); break;
        case Kick: text = ByWhom("team_kicked", "team_was_kicked"); break;
        case Accepted: text = ByWhom("team_accepted", "team_was_accepted"); break;
        case Rejected: text = ByWhom("team_rejected", "team_was_rejected"); break;
        case NicknameChanged: {
            // The premium type comes from the member as it is now and decorates both the old and
            // the new name.
            const int premium = member1->GetPremiumType();
            text = Strings::Format("team_changed_name", Utils::ToPremiumText(oldNickname, premium),
                                   Utils::ToPremiumText(newNickname, premium));
            break;
        }
    }
    textField->SetText(std::move(text));
    didSetVisuals = true;
}

void Teams_ChatInfoVisual::OnMemberChanged(const std::string& deviceID) {
    if (!didSetVisuals) return;
    // Either member may be the one renamed, and the text is put together again as a whole, since
    // both names are part of one sentence.
    if ((member1 && member1->deviceID == deviceID) || (member2 && member2->deviceID == deviceID)) SetVisuals();
}

// A request to join.

void Teams_ChatJoinRequestVisual::Start() {
    buttonYes->onClick.Add(this, &Teams_ChatJoinRequestVisual::YesClick);
    buttonNo->onClick.Add(this, &Teams_ChatJoinRequestVisual::NoClick);
}

// The request must not be null, as its requester is read here. data is kept as the same shared
// record, because RemoveRequest has to name that very entry to the list.
void Teams_ChatJoinRequestVisual::Init(std::shared_ptr<TeamJoinRequest> joinRequest) {
    data = std::move(joinRequest);
    nicknameField->SetText(Strings::Format("team_join_request", data->requester.nicknameAuto()));
    deviceID = data->requester.deviceID;
}

// An empty answer means the request was accepted. Only the refusals listed in kStaleJoinRequest
// remove the request; after another refusal the row stays and the leader can try again.
Task<> Teams_ChatJoinRequestVisual::YesClick() {
    const std::optional<std::string> refusal = co_await TeamsManager::AcceptJoinRequest(deviceID);
    // On success the pushed acceptance takes the request away.
    if (refusal && std::ranges::find(kStaleJoinRequest, *refusal) != std::end(kStaleJoinRequest)) RemoveRequest();
}

Task<> Teams_ChatJoinRequestVisual::NoClick() {
    co_await TeamsManager::RejectJoinRequest(deviceID);
    // Unlike an acceptance, a rejection takes the request out of the list here, as soon as the
    // call has returned.
    RemoveRequest();
}

void Teams_ChatJoinRequestVisual::RemoveRequest() { RemoveJoinRequest(data); }

// A team mate's gift.

void Teams_ChatPremiumPurchasedVisual::Start() {
    claimButton->button->onClick.Add(this, &Teams_ChatPremiumPurchasedVisual::Claim);
    // The reward on the button comes from the team rules and is read once, when the row starts.
    Strings::SetText(claimButton->textField,
                     Strings::Format("team_premium_get", TeamsManager::rules.premiumPurchasedMemberReward));
}

void Teams_ChatPremiumPurchasedVisual::Init(std::shared_ptr<PremiumPurchasedMessage> gift) {
    message = std::move(gift);
    nicknameField->SetText(
        Strings::Format("team_premium_bought", Utils::ToPremiumText(message->nickname, message->premiumType)));
    SetButtonVisibility();
}

// The gift's list of device IDs decides, and the button and the tick exclude each other. A device
// without an ID cannot claim and sees the tick.
void Teams_ChatPremiumPurchasedVisual::SetButtonVisibility() {
    const auto& me = TeamsManager::deviceID();
    const auto& open = message->claimableDeviceIDs;
    const bool claimable = me && std::ranges::find(open, *me) != open.end();
    claimButtonGO->SetActive(claimable);
    tickIcon->SetActive(!claimable);
}

Task<> Teams_ChatPremiumPurchasedVisual::Claim() {
    // One claim at a time: a second tap while the first runs would be paid twice.
    if (claimButton->IsLoading()) co_return;
    // A copy of its own, so that the ID stays valid while the coroutine is suspended.
    const std::string gift = message->messageID;
    bool claimed = false;
    {
        // Both objects live until the closing brace, across the whole call: the first keeps the
        // button loading, which is what the test at the top relies on, and the second marks this
        // gift's payout as under way. They end before the result is handled.
        const auto loading = claimButton->SetLoading();
        const TeamPayouts::OnItsWay onItsWay(TeamPayoutKind::mateGift, gift);
        claimed = co_await TeamsManager::ClaimMemberPremiumPurchasedReward(gift);
    }
    if (!claimed) {
        // The gift stays open, so that the player can try again.
        Services::popupManager->ShowFloatingText(Strings::Get("team_unable_to_claim"));
        co_return;
    }
    // The player's own ID leaves the list here, so that SetButtonVisibility below swaps the button
    // for the tick.
    if (const auto& me = TeamsManager::deviceID()) std::erase(message->claimableDeviceIDs, *me);
    // Pay runs before ShowPayout looks at the row, as it is an argument of the call. If the row
    // has gone meanwhile, the payment is still made and only its display is left out.
    ShowPayout(TeamPayouts::Pay(TeamPayoutKind::mateGift, gift), *this, claimButtonGO);
    if (alive()) SetButtonVisibility();
}

// Builders.

namespace {

// Shared start of all the rows: a root of the given height with the row component on it. m_rt has
// to be set here, since Teams_ChatMessageVisual::Init resizes the row through it.
template <class Row>
Ref<Row> MakeRow(Object& parent, std::string name, float height) {
    Object& root = parent.AddChild(std::move(name), TopBand(height));
    const auto row = root.Add<Row>();
    row->m_rt = root;
    return row;
}

Ref<Teams_ChatMessageVisual> BuildMessage(Object& parent, bool own) {
    // The height of 200 lasts only until Init replaces it with one that fits the text.
    const auto row = MakeRow<Teams_ChatMessageVisual>(parent, own ? "OutgoingMessage" : "IncomingMessage", 200);
    Object& root = row->object();
    const Vec2 side = own ? Edge::kRight : Edge::kLeft;
    // Both horizontal anchors lie on the same side, so the width stays 760, while the vertical
    // ones span the row. The bubble thus follows the height set in Init: a row of 210 gives a
    // bubble of 210 - 8 = 202.
    Object& bubble = kit::Picture(root, "Bubble", own ? "ui/row_green" : "ui/speech",
                                  {.anchorMin = {side.x, 0},
                                   .anchorMax = {side.x, 1},
                                   .pivot = {side.x, 0.5f},
                                   .position = {own ? -16.f : 16.f, 0},
                                   .sizeDelta = {kBubbleWidth, -8}})
                         ->object();
    row->nicknameField = kit::PlayerName(bubble, "Sender",
                                         AtTopLeft(kBubblePadding + 6, kBubblePadding)
                                             .Sized(kBubbleWidth - 2 * kBubblePadding, kNameHeight)
                                             .Pivoted(Edge::kTopLeft));
    // Starts 32 from the left and is 760 - 52 - 12 = 696 wide, which leaves 32 on the right as
    // well. Its top is at 26 + 58 = 84, just below the name.
    const auto text = kit::TextLabel(bubble, "Message", TextStyle::Small,
                                     AtTopLeft(kBubblePadding + 6, kBubblePadding + kNameHeight)
                                         .Sized(kBubbleWidth - 2 * kBubblePadding - 12, 56)
                                         .Pivoted(Edge::kTopLeft),
                                     "");
    text->SetColor(Theme::kBrown);
    TextFormat format = text->format();
    format.alignment = TextAlignment::Left;
    text->SetFormat(format);
    // This component fits the field to its text, and Init reads the resulting height through
    // messageField.
    row->messageField = text->object().Add<TextAutoResizePreferred>();
    // Tied to the bottom corner, so that the date moves down with the bubble's edge when a long
    // text makes the row taller.
    row->dateField = kit::TextLabel(
        bubble, "Date", TextStyle::Small,
        AtBottomRight(kBubblePadding + 6, kBubblePadding - 6).Sized(300, kDateHeight).Pivoted(Edge::kBottomRight), "");
    row->dateField->SetColor(Theme::kSoftBrown);
    kit::Resized(row->dateField, 30);
    return row;
}

Ref<Teams_ChatInfoVisual> BuildInfo(Object& parent, std::string name, Color color) {
    const auto row = MakeRow<Teams_ChatInfoVisual>(parent, std::move(name), kInfoHeight);
    // The band is 900 wide and 110 - 20 = 90 high; with insets of 40 on both sides the text has
    // 820 for its line.
    Object& band = kit::Picture(row->object(), "Band", "ui/pill", Centered().Sized(900, kInfoHeight - 20))->object();
    // One line, as the other rows keep their names: a name of any length ends in "…" inside the band.
    const auto text = kit::OneLine(kit::TextLabel(band, "Text", TextStyle::Small, Fill({40, 8, 40, 8}), ""));
    text->SetColor(color);
    row->textField = kit::Gilded(text);
    return row;
}

}  // namespace

Ref<Teams_ChatMessageVisual> BuildIncomingMessage(Object& parent) { return BuildMessage(parent, false); }

Ref<Teams_ChatMessageVisual> BuildOutgoingMessage(Object& parent) { return BuildMessage(parent, true); }

Ref<Teams_ChatInfoVisual> BuildJoinedAcceptedMessage(Object& parent) {
    return BuildInfo(parent, "JoinedAcceptedMessage", Theme::kGreen);
}

Ref<Teams_ChatInfoVisual> BuildKickedLeftMessage(Object& parent) {
    return BuildInfo(parent, "KickedLeftMessage", Theme::kCoral);
}

Ref<Teams_ChatJoinRequestVisual> BuildJoinRequestMessage(Object& parent) {
    const auto row = MakeRow<Teams_ChatJoinRequestVisual>(parent, "JoinRequestMessage", kActionRowHeight);
    Object& band = kit::Row(row->object(), "Band", Fill({16, 6, 16, 6}), "ui/row_blue");
    kit::Picture(band, "Icon", "ui/icon_mail", AtLeft(70).Sized(90));
    const auto name =
        kit::TextLabel(band, "Name", TextStyle::Small, AtLeft(130).Sized(500, 120).Pivoted(Edge::kLeft), "");
    name->SetColor(Theme::kBrown);
    row->nicknameField = kit::Gilded(name);
    // The two buttons stand 225 and 80 from the right edge, which puts 145 between them.
    row->buttonNo = kit::IconButton(band, "NoButton", ButtonLook::Coral, "ui/icon_close", AtRight(225));
    row->buttonYes = kit::IconButton(band, "YesButton", ButtonLook::Green, "ui/icon_check", AtRight(80));
    return row;
}

Ref<Teams_ChatPremiumPurchasedVisual> BuildPremiumPurchasedMessage(Object& parent) {
    const auto row = MakeRow<Teams_ChatPremiumPurchasedVisual>(parent, "PremiumPurchasedMessage", kActionRowHeight);
    Object& band = kit::Row(row->object(), "Band", Fill({16, 6, 16, 6}));
    kit::Picture(band, "Gift", "ui/gift", AtLeft(75).Sized(110));
    const auto name =
        kit::TextLabel(band, "Name", TextStyle::Small, AtLeft(140).Sized(520, 130).Pivoted(Edge::kLeft), "");
    name->SetColor(Theme::kBrown);
    row->nicknameField = kit::Gilded(name);
    row->claimButton = kit::LoadingButton(band, "ClaimButton", ButtonLook::Green, AtRight(130).Sized(230, 110));
    // The same object as claimButton, kept separately for switching it on and off and as the place
    // where the payout starts.
    row->claimButtonGO = row->claimButton->object();
    // Takes the same place as the claim button, which works because SetButtonVisibility shows just
    // one of the two.
    row->tickIcon = kit::Picture(band, "Tick", "ui/tick", AtRight(130).Sized(100))->object();
    return row;
}

}  // namespace kio
