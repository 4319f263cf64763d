#pragma once

#include "core/tween/tween_data.h"
#include "engine/base/callback.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"

namespace kio {

class JuicyButton;
class Popup;
class Text;

/// The list of lives that team mates sent. True when it was closed, false when the player went to the team tab.
class IFreeLivesPopup {
public:
    virtual Task<bool> Open() = 0;

protected:
    ~IFreeLivesPopup() = default;
};

/// Counts down to the next life and sells a refill. Once there is a life, its button plays instead.
class MoreLivesPopup : public Component {
public:
    Ref<Popup> popup;
    Ref<Text> title;
    Ref<Text> lifesText;
    Ref<Text> timeLeftText;
    Ref<Text> refillTextField;
    Ref<JuicyButton> refillButton;
    Ref<Object> heartIcon;
    TweenDataFloat heartScaleUpTD;
    Prefab<> shopPanelPrefab;
    /// For the button to the lives that team mates sent, where teams exist.
    Ref<Object> freeLivesButtonSlot;

    static int refillCost();

    /// Nothing opens while the lives are full. Without `onPlayClicked`, playing starts the next level as usual.
    void Open(bool isTryAgain, Action onPlayClicked = {}, Action onCancel = {});
    /// For a screen that takes over; it counts as cancelling.
    Task<> Close();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void StopRefreshing();
    void OfferPlay();
    void ShowFull();
    void Refill();
    void Play() const;
    void Cancel() const;

    bool isLifeRefilled_ = false;
    bool isTryAgain_ = false;
    Action onPlayClicked_;
    Action onCancel_;
};

Ref<MoreLivesPopup> BuildMoreLivesPopup(Object& parent);

}  // namespace kio
