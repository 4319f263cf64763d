#pragma once

#include <memory>
#include <vector>

#include "cloud/teams/team_records.h"
#include "core/tween/tween_data.h"
#include "engine/object/prefab.h"
#include "social/chat/chat_rows.h"
#include "social/chat/life_requests.h"

namespace kio {

class DisableWhenInvisible2;
class ITabSlider;
class ScrollRectSimple;
class VerticalSorter;

/// The team's chat as one column by date: messages, team events, life requests, join requests (for the leader) and
/// gifts. It is rebuilt whenever the chat record is replaced and follows the record's lists in between; rows added
/// live go to the end, whatever their date.
class Teams_ChatPanel : public Component {
public:
    TweenDataFloat messagePopTD;
    TweenDataFloat messageHideTD;
    Ref<VerticalSorter> chatSorter;
    Ref<DisableWhenInvisible2> invisibleDisabler;
    /// Shown while the column has no row.
    Ref<Object> emptyState;
    Prefab<Teams_ChatMessageVisual> incomingMessagePrefab;
    Prefab<Teams_ChatMessageVisual> outgoingMessagePrefab;
    Prefab<Teams_ChatInfoVisual> joinedAcceptedMessagePrefab;
    Prefab<Teams_ChatInfoVisual> kickedLeftMessagePrefab;
    Prefab<Teams_ChatLifeRequestVisual> incomingLifeRequestMessagePrefab;
    Prefab<Teams_ChatLifeRequestVisual> outgoingLifeRequestMessagePrefab;
    Prefab<Teams_ChatJoinRequestVisual> joinRequestMessagePrefab;
    Prefab<Teams_ChatPremiumPurchasedVisual> premiumPurchasedVisualPrefab;

    /// In display order: what the sorter lays out and the culler walks.
    std::vector<Ref<IDisableWhenInvisibleCustomMember>> instantiatedMessages;
    std::vector<Ref<Teams_ChatLifeRequestVisual>> instantiatedLifeRequests;
    std::vector<Ref<Teams_ChatJoinRequestVisual>> instantiatedJoinRequests;

    void Init();
    void PrintMessage(const std::shared_ptr<TeamMessage>& msg, bool pop);
    void PrintLifeRequest(const std::shared_ptr<TeamLifeRequest>& lifeRequest, bool pop);
    void PrintJoinRequest(const std::shared_ptr<TeamJoinRequest>& joinRequest, bool pop);
    void PrintPremiumPurchaseMessage(const std::shared_ptr<PremiumPurchasedMessage>& message, bool pop);
    void Sort();

    void OnMessageReceived(const std::shared_ptr<TeamMessage>& msg);
    /// The chat lets its oldest messages go once it holds as many as it keeps.
    void OnMessageRemoved(const std::shared_ptr<TeamMessage>& msg);
    void OnLifeRequestReceived(const std::shared_ptr<TeamLifeRequest>& request);
    void OnLifeRequestRemoved(const std::shared_ptr<TeamLifeRequest>& request);
    void OnJoinRequestReceived(const std::shared_ptr<TeamJoinRequest>& request);
    void OnJoinRequestRemoved(const std::shared_ptr<TeamJoinRequest>& request);
    void OnMemberPurchasedPremium(const std::shared_ptr<PremiumPurchasedMessage>& message);

    void Start() override;

private:
    template <class Row>
    void Append(const Ref<Row>& row, bool pop);
    template <class Row>
    void Drop(std::vector<Ref<Row>>& rows, const Row* row);
    /// The row of a message, or none for a kind this game does not know.
    Ref<Teams_Chat_MessageBase> MakeMessageRow(const TeamMessage& msg);
    /// Takes the row that shows `data` out of the column: shrunk away when in view, at once otherwise.
    template <class Row, class Record>
    void RemoveRowOf(std::vector<Ref<Row>>& rows, const std::shared_ptr<Record>& data);
    void RemoveRow(const Ref<Teams_Chat_MessageBase>& row);
    void Unfollow();

    struct MessageRow {
        std::shared_ptr<TeamMessage> message;
        Ref<Teams_Chat_MessageBase> row;
    };
    std::vector<MessageRow> messageRows_;
    std::weak_ptr<MyTeamChatData> followed_;
};

/// Fills the team tab's chat slot: the column, and under it the message and life-request buttons.
Ref<Teams_ChatPanel> BuildTeamChat(Object& slot, Ref<ITabSlider> tabSlider = {});

}  // namespace kio
