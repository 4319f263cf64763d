#pragma once

#include "engine/object/prefab.h"
#include "home/openers/home_popup_opener.h"
#include "ui/kit/kit.h"

namespace kio {

class ButtonWithLoadingIcon;
class ITabSlider;
class MyTeamDetailsPopup;
class TeamEmblemRenderer;

/// The team tab's root: it shows the one content that the teams state calls for. After a level it brings a player
/// for whom teams have just opened to the tab, once.
class Home_TeamsManager : public Component, public IHomePopupOpener {
public:
    Ref<Object> lockedContent;
    Ref<Object> unlockedContent;
    Ref<Object> noInternetContent;
    Ref<Object> findTeamContent;
    Ref<Object> chatContent;

    void SetContent();
    Task<> Open() override;

    void Start() override;
};

/// Says at which level teams open.
class Teams_LockedPanel : public Component {
public:
    Ref<Text> textField;

    void Start() override;
};

/// Sets up the profile and connects.
class Teams_UnlockedPanel : public Component {
public:
    Ref<JuicyButton> joinButton;

    Task<> Join();

    void Start() override;
};

class Teams_NoInternetPanel : public Component {
public:
    Ref<ButtonWithLoadingIcon> retryButton;

    Task<> OnRetryClick();

    void Start() override;
};

/// The head of the player's own team, over its chat.
class Teams_MyTeamPanel : public Component {
public:
    Ref<TeamEmblemRenderer> emblemRenderer;
    Ref<Text> teamNameText;
    Ref<JuicyButton> teamInfoButton;
    Prefab<MyTeamDetailsPopup> myTeamDetailsPopupPrefab;

    void SetTeamIcon();
    void ShowTeamInfo();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

struct TeamsTab {
    Ref<Home_TeamsManager> manager;
    /// Under the team's head, for the chat to fill.
    Ref<Object> chatSlot;
};

/// Fills the team tab's page. Its lists hand sideways drags to `tabSlider`, so that the pages still swipe.
TeamsTab BuildTeamsTab(Object& page, Ref<ITabSlider> tabSlider);

}  // namespace kio
