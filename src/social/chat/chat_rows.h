#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cloud/teams/team_records.h"
#include "engine/object/object.h"
#include "engine/task/task.h"
#include "home/rewards/reward_delivery.h"
#include "platform/time/date_time.h"
#include "ui/scroll/cullers.h"

namespace kio {

class ButtonWithLoadingIcon;
class JuicyButton;
class Text;
class TextAnimator;
class TextAutoResizePreferred;

/// What every row of the team chat is to the chat's culler: its own object, switched on and off.
class Teams_Chat_MessageBase : public Component, public IDisableWhenInvisibleCustomMember {
public:
    Ref<Object> m_rt;

    void SetEnabled(bool isEnabled) final { object().SetActive(isEnabled); }
    Object& rt() const override { return *m_rt; }
    void Disable() override { object().SetActive(false); }
    void Enable() override { object().SetActive(true); }
    bool IsEnabled() const override { return object().activeSelf(); }
};

/// A message a member wrote: name, text and age. The name follows the member's later renames and pass.
class Teams_ChatMessageVisual : public Teams_Chat_MessageBase {
public:
    Ref<TextAnimator> nicknameField;
    Ref<TextAutoResizePreferred> messageField;
    Ref<Text> dateField;
    TeamMessageSender sender;
    std::string message;
    DateTime date;
    bool didSetVisuals = false;

    void Init(TeamMessageSender sender, std::string message, DateTime date);
    void OnMemberChanged(const std::string& deviceID);

    void Start() override;
};

/// A team event in a line: joins, role changes, leaves, kicks, answers to join requests and renames.
class Teams_ChatInfoVisual : public Teams_Chat_MessageBase {
public:
    enum class MessageType { Joined, Promotion, Demotion, Leave, Kick, Accepted, Rejected, NicknameChanged };

    Ref<TextAnimator> textField;
    MessageType messageType = MessageType::Joined;
    std::optional<TeamMessageSender> member1;
    std::optional<TeamMessageSender> member2;
    std::string oldNickname;
    std::string newNickname;
    /// For a promotion: whether it made the member the leader, which is announced as such.
    bool toLeader = false;
    bool didSetVisuals = false;

    void InitJoined(TeamMessageSender sender);
    void InitPromotion(TeamMessageSender changedMember, TeamMessageSender changerMember, bool toLeader = false);
    void InitDemotion(TeamMessageSender changedMember, TeamMessageSender changerMember);
    void InitLeave(TeamMessageSender sender);
    void InitKicked(TeamMessageSender kickedMember, TeamMessageSender kickerMember);
    void InitAccepted(TeamMessageSender acceptedMember, TeamMessageSender accepterMember);
    void InitRejected(TeamMessageSender rejectedMember, TeamMessageSender rejecterMember);
    void InitChangedNickname(TeamMessageSender sender, std::string oldNickname, std::string newNickname);
    void SetVisuals();
    void OnMemberChanged(const std::string& deviceID);

    void Start() override;

private:
    void Store(MessageType type, TeamMessageSender first, std::optional<TeamMessageSender> second = {});
};

/// An outsider's request to join, which the leader answers.
class Teams_ChatJoinRequestVisual : public Teams_Chat_MessageBase {
public:
    Ref<TextAnimator> nicknameField;
    Ref<JuicyButton> buttonYes;
    Ref<JuicyButton> buttonNo;
    std::string deviceID;
    std::shared_ptr<TeamJoinRequest> data;

    void Init(std::shared_ptr<TeamJoinRequest> joinRequest);
    Task<> YesClick();
    Task<> NoClick();

    void Start() override;

private:
    void RemoveRequest();
};

/// A team mate bought the pass: every other member may collect a few coins from it, once.
class Teams_ChatPremiumPurchasedVisual : public Teams_Chat_MessageBase {
public:
    Ref<TextAnimator> nicknameField;
    Ref<ButtonWithLoadingIcon> claimButton;
    Ref<Object> claimButtonGO;
    Ref<Object> tickIcon;
    std::shared_ptr<PremiumPurchasedMessage> message;

    void Init(std::shared_ptr<PremiumPurchasedMessage> message);
    void SetButtonVisibility();
    Task<> Claim();

    void Start() override;
};

/// The age of a chat entry as the chat words it: "Just now" under ten seconds, else the largest unit "ago".
std::string ChatAgeText(DateTime date);

/// What a row's tap was paid, flown from `from` while the row shows; in the record either way.
void ShowPayout(const std::optional<RewardDelivery>& paid, const Teams_Chat_MessageBase& row, const Ref<Object>& from);

Ref<Teams_ChatMessageVisual> BuildIncomingMessage(Object& parent);
Ref<Teams_ChatMessageVisual> BuildOutgoingMessage(Object& parent);
Ref<Teams_ChatInfoVisual> BuildJoinedAcceptedMessage(Object& parent);
Ref<Teams_ChatInfoVisual> BuildKickedLeftMessage(Object& parent);
Ref<Teams_ChatJoinRequestVisual> BuildJoinRequestMessage(Object& parent);
Ref<Teams_ChatPremiumPurchasedVisual> BuildPremiumPurchasedMessage(Object& parent);

}  // namespace kio
