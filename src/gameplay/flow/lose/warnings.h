#pragma once

#include <vector>

#include "core/designer/template_tables.h"
#include "core/tween/tween_data.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class CanvasGroup;
class HeartIconBreakable;
class Text;

/// One thing that giving up would cost. Each kind has a static `CanShow`, since that is asked before any exists.
class GameLoseWarningPopup : public Component {
public:
    /// Completes when the warning is gone.
    virtual Task<> Close();
    /// What it plays when the player continues instead; completes when the level may go on.
    virtual Task<> PlayOn() { return {}; }
};

/// Shows the help that a continue buys.
class GameLoseWarningPopupUseDiscard : public GameLoseWarningPopup {
public:
    Ref<CanvasGroup> icon;
    Ref<Object> fx;
    TweenDataFloat iconScaleTD;
    TweenDataFloat iconAlphaTD;

    static bool CanShow() { return true; }
    /// The icon swells and fades over the resumed level.
    Task<> PlayOn() override;
};

class GameLoseWarningPopupLife : public GameLoseWarningPopup {
public:
    Ref<HeartIconBreakable> heartIcon;

    static bool CanShow();
    Task<> PlayOn() override;
    void Start() override;

private:
    bool mended_ = false;
};

class GameLoseWarningPopupGoldenTile : public GameLoseWarningPopup {
public:
    Ref<Text> goldenTileAmountField;

    static bool CanShow();
    void Start() override;
};

class GameLoseWarningPopupPearlTile : public GameLoseWarningPopup {
public:
    Ref<Text> goldenTileAmountField;

    static bool CanShow();
    void Start() override;
};

/// The win streak, on its present group of three steps.
class GameLoseWarningPopupPathOfSuccess : public GameLoseWarningPopup {
public:
    std::vector<Ref<Text>> levelTexts;
    Ref<Object> barFill1;
    Ref<Object> barFill2;
    Ref<Text> maxStreakText;

    static bool CanShow();
    void ShowStreak(int streak) const;
    void Start() override;
};

class GameLoseWarningPopupWatersPath : public GameLoseWarningPopup {
public:
    static bool CanShow();
};

class GameLoseWarningPopupFirstAttempt : public GameLoseWarningPopup {
public:
    static bool CanShow();
};

// Every warning fills a parent of 820 x 560.

/// The two that the lose panel opens with.
Ref<GameLoseWarningPopup> BuildUseDiscardWarning(Object& parent);
Ref<GameLoseWarningPopup> BuildTimeWarning(Object& parent);
/// Those that follow, for the lose panel and the quit popup.
WarningPrefabsSO GiveUpWarnings();

}  // namespace kio
