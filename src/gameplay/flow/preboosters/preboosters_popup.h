#pragma once

#include <functional>
#include <vector>

#include "data/levels/level_kinds.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/callback.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"
#include "ui/popups/popup_manager.h"

namespace kio {

class ButtonBase;
class MoreLivesPopup;
class Popup;
class Text;

/// A strip about one live event, along the bottom of the popup.
class PreboosterPopup_BottomPanel : public Component {
public:
    struct Template {
        Prefab<PreboosterPopup_BottomPanel> prefab;
        /// Whether it has anything to show, asked before any instance exists.
        std::function<bool()> CanShow;
    };

    /// Fills the panel and slides it in.
    virtual void Open(Ref<Popup> popup) = 0;
};

/// Stands between a wish to play and the level. `PopupManager::ShowPreboostersPopup` opens the right variant.
class PreboostersPopup : public Component, public IPreboostersPopup {
public:
    Ref<Popup> popup;
    Ref<Text> levelText;
    Ref<ButtonBase> playButton;
    Ref<Text> playButtonText;
    /// Those that can show take turns, level by level.
    std::vector<PreboosterPopup_BottomPanel::Template> bottomPanelPrefabs;
    Prefab<MoreLivesPopup> moreLivesPopupPrefab;

    /// `onPlay` runs just before the level starts. Either callback may run after the popup is gone.
    void Open(bool showInterstitialOnPlay, bool isTryAgain, Action onCancel, Action onPlay) override;

    void Start() override;

protected:
    /// The mode that playing starts.
    virtual GameMode LevelType() const = 0;
    virtual void Init() = 0;
    virtual void SetLevelText();
    virtual void OnPlayClicked() { ConnectAndPlay(); }
    /// What to take from the player at the moment the level starts, if anything. It outlives the popup.
    virtual Action Charge() const { return {}; }

    void ShowBottomPanel();

    bool showInterstitialOnPlay_ = false;
    Action onCancel_;

private:
    Task<> ConnectAndPlay();
    void OnCancelled() const;

    Action onPlay_;
    bool isTryAgain_ = false;
};

/// A bonus level takes no preboosters.
class PreboostersPopupBonus : public PreboostersPopup {
public:
    AudioClip openAudio;

protected:
    GameMode LevelType() const override { return GameMode::Bonus; }
    void Init() override;
};

/// The variant for that kind of level.
Ref<PreboostersPopup> BuildPreboostersPopup(Object& parent, LevelType levelType);
/// All five, for the popup manager.
PopupManager::LevelType_PreboosterPopup_Dict PreboostersPopupPrefabs();

}  // namespace kio
