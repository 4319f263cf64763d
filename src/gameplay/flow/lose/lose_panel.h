#pragma once

#include <cstddef>
#include <vector>

#include "core/designer/template_tables.h"
#include "core/input/back_button_manager.h"
#include "core/tween/tween_data.h"
#include "engine/base/callback.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"

namespace kio {

class ButtonBase;
class Canvas;
class GameLosePanel;
class GameLoseWarningPopup;
class Image;
class MultipleAdButton;
class Sorter;
class Text;

struct SessionManager {
    /// The lose panels opened in this run.
    static inline int failCount = 0;
};

/// A shop offer beside the lose panel. It calls the panel's `PlayOn` once its pack is granted.
class ILosePanelOffer {
public:
    virtual void Init(Ref<Sorter> sorter, Ref<GameLosePanel> panel) = 0;

protected:
    ~ILosePanelOffer() = default;
};

/// Stops a lost level: sells a continue for coins or ads, and shows what giving up costs, one warning for each tap on
/// its cross. It has one outcome; once that is decided, its buttons do nothing.
class GameLosePanel : public Component, public IBackButtonListener {
public:
    Ref<Canvas> canvas;
    Ref<Image> bg;
    Ref<Image> bgOuter;
    Ref<Image> holdBg;
    Ref<Object> contentRT;
    Ref<Object> playOnButtonPanel;
    Ref<ButtonBase> playOnButton;
    Ref<Text> playOnButtonText;
    Ref<Object> playOnRewardedButtonPanel;
    Ref<MultipleAdButton> playOnRewardedButton;
    Ref<Text> playOnRewardedButtonText;
    Ref<ButtonBase> closeButton;
    Ref<Text> title;
    Ref<GameLoseWarningPopup> useDiscardPanel;
    Ref<GameLoseWarningPopup> timePanel;
    Ref<Object> warningParent;
    Ref<Sorter> sorter;
    WarningPrefabsSO warningPrefabsSO;
    Prefab<> shopPanelPrefab;
    /// An offer without a template is left out.
    Prefab<ILosePanelOffer> starterPackPanelPrefab;
    Prefab<ILosePanelOffer> kioFavorPanelPrefab;
    TweenDataFloat bgShowTD;
    TweenDataFloat popupShowTD;
    TweenDataFloat titleBounceTD;

    /// `playOnClickAction` resumes the level after a continue. Completes when the panel has appeared.
    Task<> Open(bool isTimeOut, Action playOnClickAction);
    /// Continues the level, free of charge.
    Task<> PlayOn();
    Task<> PlayOnClickedWithGold();
    /// The next warning, or after the last one the end of the level.
    Task<> CloseClicked();
    static void GoHome();

    void Start() override;
    void OnBackButtonPressed() override { CloseClicked(); }

private:
    static int playOnCost();
    void ShowOffer();
    void SetUpButtons();
    void OnAllPlayOnRewardedsWatched();
    Task<> Resume();
    void GiveUp();

    bool isTimeOut_ = false;
    bool decided_ = false;
    Action playOnClickAction_;
    std::vector<Prefab<>> warningsToShow_;
    Ref<GameLoseWarningPopup> curWarning_;
    std::size_t warningCounter_ = 0;
};

/// The kind of level only chooses its colours.
Ref<GameLosePanel> BuildGameLosePanel(Object& parent, LevelType levelType);

}  // namespace kio
