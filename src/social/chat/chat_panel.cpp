/*
 * Keeps a scrolling column of rows in step with the team's chat record. Init tears the column
 * down, subscribes to the record's lists and prints their entries merged by date; between rebuilds
 * the handlers add or remove single rows. The Print methods make a row and Append puts it into
 * instantiatedMessages, after which Sort has to run to lay out the column and update the culler.
 * messageRows_ and the two request vectors only lead from a record to its row, so a removal has to
 * clear both the lookup entry and the column.
 */
#include "social/chat/chat_panel.h"

#include <algorithm>
#include <variant>

#include "cloud/teams/teams_manager.h"
#include "core/tween/tween_utils.h"
#include "social/chat/message_button.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/scroll/cullers.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {
namespace {

using Item = std::variant<std::shared_ptr<TeamMessage>, std::shared_ptr<TeamLifeRequest>,
                          std::shared_ptr<TeamJoinRequest>, std::shared_ptr<PremiumPurchasedMessage>>;

// The generic lambda is compiled for each of the four kinds, so a kind added to Item needs a date
// of the same type. The pointer held must not be null.
DateTime DateOf(const Item& item) {
    return std::visit([](const auto& entry) { return entry->date; }, item);
}

// False while this device has no ID, so rows made then get the incoming look, even for the
// player's own entries.
bool IsMe(const std::string& deviceID) {
    const auto& me = TeamsManager::deviceID();
    return me && *me == deviceID;
}

bool IsLeader() { return TeamsManager::myRole() == TeamMemberRole::Leader; }

}  // namespace

void Teams_ChatPanel::Start() {
    // Added before the first build, so that a record replaced later leads to a rebuild even if
    // there is no chat yet.
    TeamsManager::OnTeamChatDataChanged.Add(this, &Teams_ChatPanel::Init);
    Init();
}

// Undoes the subscriptions made in Init. followed_ is weak: once the old record is gone, lock
// gives null and there is nothing left to unsubscribe from, and a second call in a row does
// nothing. Gifts have only ItemAdded to undo, because Init follows no removals for them. A list
// newly followed in Init needs its counterpart here.
void Teams_ChatPanel::Unfollow() {
    const auto chat = followed_.lock();
    followed_.reset();
    if (!chat) return;
    chat->messages.ItemAdded.RemoveAll(this);
    chat->messages.ItemRemoved.RemoveAll(this);
    chat->lifeRequests.ItemAdded.RemoveAll(this);
    chat->lifeRequests.ItemRemoved.RemoveAll(this);
    chat->joinRequests.ItemAdded.RemoveAll(this);
    chat->joinRequests.ItemRemoved.RemoveAll(this);
    chat->premiumPurchasedMessages.ItemAdded.RemoveAll(this);
}

void Teams_ChatPanel::Init() {
    // The old rows go before the record is looked up, so the column is emptied even when there is
    // no chat any more.
    for (const auto& row : instantiatedMessages) {
        if (row) row->rt().DestroyNow();
    }
    instantiatedMessages.clear();
    messageRows_.clear();
    instantiatedLifeRequests.clear();
    instantiatedJoinRequests.clear();
    // Has to come before the new subscriptions: if the same record is announced again, the
    // handlers would otherwise be added twice and one new message would print two rows.
    Unfollow();
    invisibleDisabler->targets.clear();
    invisibleDisabler->isInitialized = false;

    const auto chat = TeamsManager::CurrentTeamChatData();
    // Sort still has to run without a chat, as it is what turns the empty state on.
    if (!chat) return Sort();
    followed_ = chat;
    chat->messages.ItemAdded.Add(this, &Teams_ChatPanel::OnMessageReceived);
    chat->messages.ItemRemoved.Add(this, &Teams_ChatPanel::OnMessageRemoved);
    chat->lifeRequests.ItemAdded.Add(this, &Teams_ChatPanel::OnLifeRequestReceived);
    chat->lifeRequests.ItemRemoved.Add(this, &Teams_ChatPanel::OnLifeRequestRemoved);
    chat->joinRequests.ItemAdded.Add(this, &Teams_ChatPanel::OnJoinRequestReceived);
    chat->joinRequests.ItemRemoved.Add(this, &Teams_ChatPanel::OnJoinRequestRemoved);
    chat->premiumPurchasedMessages.ItemAdded.Add(this, &Teams_ChatPanel::OnMemberPurchasedPremium);

    std::vector<Item> items;
    items.reserve(chat->messages.size() + chat->lifeRequests.size() + chat->joinRequests.size() +
                  chat->premiumPurchasedMessages.size());
    items.insert(items.end(), chat->messages.begin(), chat->messages.end());
    items.insert(items.end(), chat->lifeRequests.begin(), chat->lifeRequests.end());
    items.insert(items.end(), chat->joinRequests.begin(), chat->joinRequests.end());
    items.insert(items.end(), chat->premiumPurchasedMessages.begin(), chat->premiumPurchasedMessages.end());
    // Stable, so entries with equal dates keep the order of the inserts above: a message and a
    // gift both dated 12:00 show the message first.
    std::ranges::stable_sort(items, {}, DateOf);
    // The role is read once for this build. A join request skipped here for a member who is not
    // the leader needs another Init to show up.
    const bool leader = IsLeader();
    for (const Item& item : items) {
        std::visit(
            [&](const auto& entry) {
                using Entry = std::decay_t<decltype(*entry)>;
                // The constexpr branches leave only the Print call that fits the entry's type, as
                // the others would not compile for it. Nothing pops here: the rebuilt column
                // appears at full size, and the one Sort at the end serves all its rows.
                if constexpr (std::is_same_v<Entry, TeamMessage>) PrintMessage(entry, false);
                if constexpr (std::is_same_v<Entry, TeamLifeRequest>) PrintLifeRequest(entry, false);
                if constexpr (std::is_same_v<Entry, TeamJoinRequest>) {
                    if (leader) PrintJoinRequest(entry, false);
                }
                if constexpr (std::is_same_v<Entry, PremiumPurchasedMessage>) PrintPremiumPurchaseMessage(entry, false);
            },
            item);
    }
    // Handed over as a whole, since Append adds nothing to the targets while isInitialized is
    // false.
    invisibleDisabler->targets = instantiatedMessages;
    invisibleDisabler->isInitialized = false;
    Sort();
}

template <class Row>
void Teams_ChatPanel::Append(const Ref<Row>& row, bool pop) {
    instantiatedMessages.emplace_back(row);
    // Once the culler is initialized, Sort no longer copies the column into it, so a new row has
    // to be added here or it would not be culled with the rest. Before that, Sort hands over the
    // complete list.
    if (invisibleDisabler->isInitialized) invisibleDisabler->targets.emplace_back(row);
    if (!pop) return;
    // The column is laid out again at each step of the growth, so that the layout keeps up with
    // the row's scale.
    TweenUtils::DOScale(row->object(), messagePopTD).OnUpdate(this, [this] { Sort(); });
}

// Picks the prefab and fills it from the payload type that belongs to the message's kind; the type
// given to As has to match the case. Leaving and being kicked share one look, and the other team
// events, a rejected request among them, share the second. A value outside the cases falls through
// to the empty reference at the end.
Ref<Teams_Chat_MessageBase> Teams_ChatPanel::MakeMessageRow(const TeamMessage& msg) {
    Object& parent = chatSorter->object();
    switch (msg.message_type) {
        using enum TeamMessageType;
        case Chat: {
            const auto data = msg.As<TeamMessageData_Chat>();
            const auto& prefab = IsMe(data.sender.deviceID) ? outgoingMessagePrefab : incomingMessagePrefab;
            const auto row = prefab.Instantiate(parent);
            row->Init(data.sender, data.message, msg.date);
            return row;
        }
        case Join: {
            const auto row = joinedAcceptedMessagePrefab.Instantiate(parent);
            row->InitJoined(msg.As<TeamMessageData_Join>().sender);
            return row;
        }
        case Promotion: {
            const auto data = msg.As<TeamMessageData_Promotion>();
            const auto row = joinedAcceptedMessagePrefab.Instantiate(parent);
            row->InitPromotion(data.changedMember, data.changerMember, data.role == TeamMemberRole::Leader);
            return row;
        }
        case Demotion: {
            const auto data = msg.As<TeamMessageData_Demotion>();
            const auto row = joinedAcceptedMessagePrefab.Instantiate(parent);
            row->InitDemotion(data.changedMember, data.changerMember);
            return row;
        }
        case Leave: {
            const auto row = kickedLeftMessagePrefab.Instantiate(parent);
            row->InitLeave(msg.As<TeamMessageData_Leave>().sender);
            return row;
        }
        case Kicked: {
            const auto data = msg.As<TeamMessageData_Kicked>();
            const auto row = kickedLeftMessagePrefab.Instantiate(parent);
            row->InitKicked(data.kickedMember, data.kickerMember);
            return row;
        }
        case AcceptedToTeam: {
            const auto data = msg.As<TeamMessageData_AcceptedToTeam>();
            const auto row = joinedAcceptedMessagePrefab.Instantiate(parent);
            row->InitAccepted(data.acceptedMember, data.accepterMember);
            return row;
        }
        case RejectedJoinRequest: {
            const auto data = msg.As<TeamMessageData_RejectedJoinRequest>();
            const auto row = joinedAcceptedMessagePrefab.Instantiate(parent);
            row->InitRejected(data.rejectedMember, data.rejecterMember);
            return row;
        }
        case ChangedNickname: {
            const auto data = msg.As<TeamMessageData_ChangedNickname>();
            const auto row = joinedAcceptedMessagePrefab.Instantiate(parent);
            row->InitChangedNickname(data.sender, data.oldNickname, data.newNickname);
            return row;
        }
    }
    return {};
}

void Teams_ChatPanel::PrintMessage(const std::shared_ptr<TeamMessage>& msg, bool pop) {
    const Ref<Teams_Chat_MessageBase> row = MakeMessageRow(*msg);
    // A kind this game does not know makes no row.
    if (!row) return;
    // The pair is what OnMessageRemoved searches. A message that got no row has no pair either, so
    // its removal ends quietly.
    messageRows_.push_back({msg, row});
    Append(row, pop);
}

void Teams_ChatPanel::PrintLifeRequest(const std::shared_ptr<TeamLifeRequest>& lifeRequest, bool pop) {
    // A request with nothing left to give gets no row; when it is removed later, RemoveRowOf finds
    // nothing and stops.
    if (lifeRequest->amountLeft <= 0) return;
    const auto& prefab =
        IsMe(lifeRequest->requester.deviceID) ? outgoingLifeRequestMessagePrefab : incomingLifeRequestMessagePrefab;
    const auto row = prefab.Instantiate(chatSorter->object());
    row->Init(lifeRequest);
    instantiatedLifeRequests.push_back(row);
    Append(row, pop);
}

void Teams_ChatPanel::PrintJoinRequest(const std::shared_ptr<TeamJoinRequest>& joinRequest, bool pop) {
    const auto row = joinRequestMessagePrefab.Instantiate(chatSorter->object());
    row->Init(joinRequest);
    instantiatedJoinRequests.push_back(row);
    Append(row, pop);
}

// No lookup entry is kept for gifts, so a claimed gift's row stays in the column until Init
// rebuilds it.
void Teams_ChatPanel::PrintPremiumPurchaseMessage(const std::shared_ptr<PremiumPurchasedMessage>& message, bool pop) {
    const auto row = premiumPurchasedVisualPrefab.Instantiate(chatSorter->object());
    row->Init(message);
    Append(row, pop);
}

void Teams_ChatPanel::Sort() {
    // The order matters: rows that are gone are dropped first, so that the empty state counts only
    // living ones, and the culler judges visibility last, from the positions the sorter has just
    // given.
    std::erase_if(instantiatedMessages, [](const auto& row) { return !row; });
    if (emptyState) emptyState->SetActive(instantiatedMessages.empty());
    chatSorter->SortGiven(instantiatedMessages);
    if (!invisibleDisabler->isInitialized) invisibleDisabler->targets = instantiatedMessages;
    invisibleDisabler->SetVisibility();
}

void Teams_ChatPanel::OnMessageReceived(const std::shared_ptr<TeamMessage>& msg) {
    // The pop is played only when the chat is on screen. Sort is needed in both cases, since
    // without a pop nothing else would place the new row.
    PrintMessage(msg, object().activeInHierarchy());
    Sort();
}

void Teams_ChatPanel::OnLifeRequestReceived(const std::shared_ptr<TeamLifeRequest>& request) {
    PrintLifeRequest(request, object().activeInHierarchy());
    Sort();
}

void Teams_ChatPanel::OnJoinRequestReceived(const std::shared_ptr<TeamJoinRequest>& request) {
    if (!IsLeader()) return;
    PrintJoinRequest(request, object().activeInHierarchy());
    Sort();
}

void Teams_ChatPanel::OnMemberPurchasedPremium(const std::shared_ptr<PremiumPurchasedMessage>& message) {
    PrintPremiumPurchaseMessage(message, object().activeInHierarchy());
    Sort();
}

template <class Row>
void Teams_ChatPanel::Drop(std::vector<Ref<Row>>& rows, const Row* row) {
    std::erase_if(rows, [row](const Ref<Row>& each) { return !each || each.get() == row; });
}

template <class Row, class Record>
void Teams_ChatPanel::RemoveRowOf(std::vector<Ref<Row>>& rows, const std::shared_ptr<Record>& data) {
    // Compared by pointer, so the notice has to carry the very record the row was made from; an
    // equal copy would not match.
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row && row->data == data; });
    if (found == rows.end()) return;
    // Copied before the erase, which destroys the element that found points to.
    const Ref<Row> row = *found;
    rows.erase(found);
    RemoveRow(row);
}

// The caller has already taken the row out of its lookup list, so a second notice for the same
// record cannot find it while it shrinks. The row itself stays in instantiatedMessages until
// finish runs, which lets each Sort during the tween close the gap step by step. finish holds its
// own reference to the row, because the caller's is gone by the time the tween completes.
void Teams_ChatPanel::RemoveRow(const Ref<Teams_Chat_MessageBase>& row) {
    const auto finish = [this, row] {
        // The column holds its rows as this interface, so the row is converted to the same type
        // before the addresses are compared.
        const IDisableWhenInvisibleCustomMember* member = row.get();
        std::erase_if(instantiatedMessages, [member](const auto& each) { return each.get() == member; });
        std::erase_if(invisibleDisabler->targets, [member](const auto& each) { return each.get() == member; });
        // Makes the Sort below hand the shortened column to the culler afresh.
        invisibleDisabler->isInitialized = false;
        row->object().SetActive(false);
        row->object().Destroy();
        Sort();
    };
    if (!row->object().activeInHierarchy()) return finish();
    TweenUtils::DOScale(row->object(), messageHideTD).OnUpdate(this, [this] { Sort(); }).OnComplete(this, finish);
}

void Teams_ChatPanel::OnMessageRemoved(const std::shared_ptr<TeamMessage>& msg) {
    const auto found = std::ranges::find(messageRows_, msg, &MessageRow::message);
    if (found == messageRows_.end()) return;
    const Ref<Teams_Chat_MessageBase> row = found->row;
    // Erased before RemoveRow, and after the row was copied out, since found is no longer valid
    // from here on.
    messageRows_.erase(found);
    if (row) RemoveRow(row);
}

void Teams_ChatPanel::OnLifeRequestRemoved(const std::shared_ptr<TeamLifeRequest>& request) {
    RemoveRowOf(instantiatedLifeRequests, request);
}

void Teams_ChatPanel::OnJoinRequestRemoved(const std::shared_ptr<TeamJoinRequest>& request) {
    RemoveRowOf(instantiatedJoinRequests, request);
}

Ref<Teams_ChatPanel> BuildTeamChat(Object& slot, Ref<ITabSlider> tabSlider) {
    constexpr float kFooter = 170;
    // The bottom inset of 170 keeps the column clear of the footer, which is a child of the slot
    // and so does not scroll. The scroll view and the culler both start at the bottom, where the
    // newest rows are.
    const auto scroll = kit::ScrollView(slot, "Chat", Fill({0, 0, 0, kFooter}), ScrollRectSimple::Anchor::Bottom);
    scroll->routeToParentWhenPossible = static_cast<bool>(tabSlider);
    scroll->tabSlider = tabSlider;
    const auto view = scroll->object().Add<Teams_ChatPanel>();
    // The two tweens mirror each other: a new row grows from 0 to 1 in 0.3 s, a removed one
    // shrinks from 1 to 0 in 0.25 s.
    view->messagePopTD = TweenDataFloat(1, 0.3f, Ease::OutBack).StartingAt(0);
    view->messageHideTD = TweenDataFloat(0, 0.25f, Ease::InBack).StartingAt(1);
    view->chatSorter = scroll->content->Add<VerticalSorter>();
    view->chatSorter->autoSizeRectTransform = true;
    view->chatSorter->spacing = 12;
    view->chatSorter->paddingTop = 20;
    view->chatSorter->paddingBottom = 20;
    view->invisibleDisabler = scroll->object().Add<DisableWhenInvisible2>();
    view->invisibleDisabler->dragger = scroll;
    view->invisibleDisabler->frame = scroll->rt;
    view->invisibleDisabler->startPos = DisableWhenInvisible2::StartPos::Bottom;
    view->incomingMessagePrefab = BuildIncomingMessage;
    view->outgoingMessagePrefab = BuildOutgoingMessage;
    view->joinedAcceptedMessagePrefab = BuildJoinedAcceptedMessage;
    view->kickedLeftMessagePrefab = BuildKickedLeftMessage;
    view->incomingLifeRequestMessagePrefab = BuildIncomingLifeRequest;
    view->outgoingLifeRequestMessagePrefab = BuildOutgoingLifeRequest;
    view->joinRequestMessagePrefab = BuildJoinRequestMessage;
    view->premiumPurchasedVisualPrefab = BuildPremiumPurchasedMessage;

    // Shifted by half the footer, 85, to sit in the middle of the area above it.
    const kit::EmptyCard empty = kit::EmptyState(slot, "EmptyChat", At(0, kFooter / 2), "team_chat_empty");
    kit::Mascot(*empty.stage, "wave", Centered().Sized(260));
    view->emptyState = empty.root;

    Object& footer = slot.AddChild("Footer", BottomBand(kFooter));
    BuildMessageButton(footer, AtLeft(250).Sized(460, 130));
    BuildRequestLifeButton(footer, AtRight(250).Sized(460, 130));
    return view;
}

}  // namespace kio
