#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cloud/social/user_social_data.h"
#include "cloud/teams/team_records.h"
#include "social/chat/chat_rows.h"

namespace kio {

class ButtonWithLoadingIcon;
class JuicyButton;
class Sorter;
class Text;
class TextAnimator;
class UIBar;
class UISkin;

/// A member asks for lives: a bar of what has come, and for the others a button to give one. The giver is paid when
/// the pushed news of the gift names the player, not when the call answers.
class Teams_ChatLifeRequestVisual : public Teams_Chat_MessageBase {
public:
    Ref<TextAnimator> nicknameField;
    Ref<UIBar> bar;
    /// Both absent on the player's own requests.
    Ref<ButtonWithLoadingIcon> helpButton;
    Ref<UISkin> helpButtonSkin;
    std::shared_ptr<TeamLifeRequest> data;
    bool didSetVisual = false;

    void Init(std::shared_ptr<TeamLifeRequest> request) { data = std::move(request); }
    void SetVisual();
    Task<> OnHelpClick();
    Task<> OnLifeRequestUpdated(std::string senderDeviceID, std::string donatorID);
    void OnDataChanged(const std::string& deviceID);

    void Start() override;

private:
    void SetHelpSkin();
    void RemoveRequest();

    std::weak_ptr<MyTeamChatData> followed_;
};

/// Asks the team for lives, at most once in the cool-down.
class Teams_RequestLifeButton : public Component {
public:
    Ref<JuicyButton> button;
    /// 0 may ask, 1 cooling down.
    Ref<UISkin> skin;
    Ref<Sorter> textSorter;
    Ref<Object> timeLeftPanel;
    Ref<Text> timeLeftText;

    Task<> OnClick();
    void SetVisual();
    void UpdateTimerText();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();

    std::weak_ptr<Social::UserSocialData> followed_;
};

/// How many requests of others the player can still help.
class DonateableLifeRequestCountField : public Component {
public:
    std::vector<Ref<Object>> content;
    Ref<Text> textField;

    void Init();
    void UpdateVisual();

    void Start() override;

private:
    std::weak_ptr<MyTeamChatData> followed_;
};

/// Whether the player may still give to the request.
bool CanHelp(const TeamLifeRequest& request);

Ref<Teams_ChatLifeRequestVisual> BuildIncomingLifeRequest(Object& parent);
Ref<Teams_ChatLifeRequestVisual> BuildOutgoingLifeRequest(Object& parent);
Ref<Teams_RequestLifeButton> BuildRequestLifeButton(Object& parent, Placement placement);
/// A count badge on `parent`, such as the team tab's icon.
Ref<DonateableLifeRequestCountField> BuildDonateableLifeRequestCount(Object& parent, Placement placement);

}  // namespace kio
