#pragma once

#include <map>
#include <memory>
#include <vector>

#include "cloud/social/user_social_data.h"
#include "core/tween/tween_data.h"
#include "engine/object/prefab.h"
#include "engine/task/promise.h"
#include "ui/offers/more_lives_popup.h"

namespace kio {

class ButtonWithLoadingIcon;
class JuicyButton;
class Popup;
class Sorter;
class Text;
class TextAnimator;
class UISkin;

class Teams_ReceivedLifeVisual;

/// The lives that team mates sent, each to be used on its own; without any, what to do to get some.
class FreeLivesPopup : public Component, public IFreeLivesPopup {
public:
    enum class PanelType { Lives, AskTeammates, Join, NoInternet };

    TweenDataFloat itemAppearTD;
    TweenDataFloat itemDisappearTD;
    std::map<PanelType, Ref<Object>> panels;
    Ref<JuicyButton> requestButton;
    Ref<JuicyButton> joinButton;
    /// On the no-internet panel: fetches the profile and connects, and then shows what there is.
    Ref<ButtonWithLoadingIcon> retryButton;
    Ref<Sorter> contentSorter;
    Ref<Popup> popup;
    Ref<Text> totalFreeLivesText;
    /// Over the total's heart while unlimited life runs, when the total shows the time it has left.
    Ref<Object> totalInfinity;
    /// In place of the join button while teams are not open yet: the level at which they open.
    Ref<Object> joinLocked;
    Ref<Text> joinLockedText;
    std::vector<Ref<Object>> objectsToHideOnGameplay;
    Prefab<Teams_ReceivedLifeVisual> receivedLifeVisualPrefab;
    std::vector<Ref<Teams_ReceivedLifeVisual>> instantiatedReceivedLifeVisuals;

    Task<bool> Open() override;
    void OpenPanel(PanelType type);
    void AddReceivedLifeVisual(const Social::UserReceivedLife& receivedLife, bool withAnimation);
    void AddReceivedLifeVisualWithAnimation(const Social::UserReceivedLife& receivedLife);
    void RemoveReceivedLifeVisual(const Social::UserReceivedLife& receivedLife);
    void Sort();
    Task<> OpenTeamsTab();
    Task<> Reconnect();
    void Close();
    void OnConnectionChanged();
    void OnClosedViaCloseButton();

    void Start() override;
    void OnDestroy() override;

private:
    void ChoosePanel();
    void ShowTotal();
    void Follow();
    void Unfollow();

    Promise<bool> promise_;
    std::weak_ptr<Social::UserSocialData> followed_;
};

/// One received life, and the button that takes it.
class Teams_ReceivedLifeVisual : public Component {
public:
    Ref<TextAnimator> nicknameField;
    Ref<ButtonWithLoadingIcon> addButton;
    Social::UserReceivedLife receivedLife;

    void Init(Social::UserReceivedLife life);
    Task<> OnClick();

    void Start() override;

private:
    /// Still in the profile's list, not used yet.
    bool isWaiting() const;
};

/// The number of received lives on a badge; another look without any.
class FreeLivesAmountField : public Component {
public:
    Ref<Text> amountField;
    /// 0 some lives, 1 none or no profile.
    Ref<UISkin> skin;

    void ListenReceivedLives();
    void UpdateVisual();

    void Start() override;
    void OnDestroy() override;

private:
    std::weak_ptr<Social::UserSocialData> followed_;
};

/// On the more-lives popup: opens the received lives in its place, and brings it back when they close.
class MoreLivesPopup_FreeLivesButton : public Component {
public:
    Ref<JuicyButton> freeLivesButton;
    Ref<MoreLivesPopup> moreLivesPopup;
    Prefab<FreeLivesPopup> freeLivesPopupPrefab;

    Task<> OpenFreeLivesPopup();

    void Start() override;
};

Ref<FreeLivesPopup> BuildFreeLivesPopup(Object& parent);
/// The more-lives popup with its button to the received lives.
Ref<MoreLivesPopup> BuildMoreLivesPopupWithFreeLives(Object& parent);
Ref<FreeLivesAmountField> BuildFreeLivesAmountField(Object& parent, Placement placement);

}  // namespace kio
