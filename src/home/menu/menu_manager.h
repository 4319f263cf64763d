#pragma once

#include <vector>

#include "core/input/back_button_manager.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "home/openers/home_popup_opener.h"

namespace kio {

class MoreLivesPopup;
class Popup;

/// The offer to remove ads that may follow an ad on the way home. It belongs to a later layer.
class IRemoveAdsPopup {
public:
    /// Completes when it has closed.
    virtual Task<> OpenAsync() = 0;

protected:
    ~IRemoveAdsPopup() = default;
};

/// Runs what happens on coming home, starts levels, and answers the back key while nothing lies above the screen.
class MenuManager : public Component, public IBackButtonListener {
public:
    /// In the order of their turns.
    std::vector<Ref<IHomePopupOpener>> popupOpeners;
    Prefab<MoreLivesPopup> moreLivesPopupPrefab;
    /// Offered after the ad on the way home, if set.
    Prefab<IRemoveAdsPopup> removeAdsPopupPrefab;
    /// Takes the place of a level for a player who has completed them all.
    Prefab<Popup> crossPromoPopupPrefab;

    /// No popup or panel is open above the home screen.
    bool IsFocused() const;
    /// True in the first frame with focus, which may be this one. Abandoned when the scene is left.
    Task<bool> WaitForFocus();

    /// Leads to the next level, or to the offer of lives when there is none.
    void Play();
    /// Saves, gives the upload a moment, and ends the program.
    Task<> QuitGame();

    void OnCreate() override;
    void Start() override { Enter(); }
    void OnDestroy() override;
    void OnBackButtonPressed() override;

private:
    Task<> Enter();
    /// What appears by itself waits until nothing lies above home and no reward is still landing.
    bool HasTurn() const;
    Task<> WaitForTurn();
    Task<> ShowAdAfterLevel();

    bool isOpenerRunning_ = false;
};

}  // namespace kio
