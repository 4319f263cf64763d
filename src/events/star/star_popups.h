// The star event's screens: the popup that adds a star after a chest of the ladder, and the home button with its
// information popup.
#pragma once

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "events/star/star_event.h"

namespace kio {

class ChestRewardVisual;
class JuicyButton;
class PathOfSuccessPopup;
class Popup;
class Text;
class UIBar;
class UISkin;
class VerticalSorter;

/// Shows one star going into the bar, after the ladder's chest: the reward it completes leaves, the next one comes.
/// The star and its reward were recorded with the win; this only shows them.
class Gameplay_StarEventPopup : public Component {
public:
    Ref<Popup> popup;
    Ref<UIBar> barr;
    Ref<Text> totalAmountText;
    Ref<Object> rewardParent;
    TweenDataFloat oldRewardDisappearTD;
    TweenDataFloat newRewardAppearTD;
    Prefab<Object> newRewardAppearFxPrefab;
    AudioClip newRewardAppearAudio;

    /// Completes when the popup has shown the star and closed.
    Task<> OpenAndIncreaseAsync(StarEventStep step);

private:
    void ShowReward(Reward reward);

    Ref<ChestRewardVisual> instantiatedReward_;
};

/// On home: opens the information popup, and shows that the event waits for a connection.
class Home_StarEventButton : public Component {
public:
    Ref<JuicyButton> button;
    Ref<Object> noInternetIcon;
    Prefab<class Home_StarEventPopup> starEventPopupPrefab;

    void SetNoInternetIcon();

    void Start() override;
    void OnDestroy() override;
};

/// The bar and the coming reward, or why there is none yet. It follows the event while it is open.
class Home_StarEventPopup : public Component {
public:
    enum Skin { Locked, NoCampaign, Running };

    float rewardScale = 0.6f;
    Ref<Popup> popup;
    /// By `Skin`.
    Ref<UISkin> skin;
    Ref<Text> infoText;
    Ref<UIBar> bar;
    Ref<Text> totalAmountText;
    Ref<Object> rewardParent;
    Ref<JuicyButton> playButton;
    Ref<JuicyButton> infoButton;
    Prefab<PathOfSuccessPopup> pathOfSuccessPopupPrefab;
    /// Itself, opened afresh after the ladder's popup.
    Prefab<Home_StarEventPopup> starEventPopupPrefab;

    int shownSkin() const { return shownSkin_; }

    void Open();
    void Init();

    void Start() override;
    void OnDestroy() override;

private:
    Task<> Play();
    Task<> InfoClicked();

    int shownSkin_ = -1;
    Ref<ChestRewardVisual> rewardVisual_;
};

Ref<Gameplay_StarEventPopup> BuildStarEventPopup(Object& parent);
Ref<Home_StarEventPopup> BuildHomeStarEventPopup(Object& parent);
/// A new last button of that side column.
Ref<Home_StarEventButton> BuildStarEventButton(VerticalSorter& column);

}  // namespace kio
