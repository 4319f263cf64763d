#pragma once

#include <vector>

#include "core/input/back_button_manager.h"
#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/task/promise.h"

namespace kio {

class ButtonBase;
class Canvas;
class DisableWhenInvisible;
class EventInfoPanel;
class Image;
class JuicyButton;
class KioPassPopup;
class KioPass_GrandPrizeRow;
class KioPass_RewardRow;
class ScrollRectSimple;
class Text;
class UIBar;
class VerticalSorter;

/// The season over the whole screen: a row for each stage with its free and its premium reward, the grand prize at the
/// end, and a lock across the list where the stages still ahead begin. Badges earned fill its bar and break that lock.
class Home_KioPassPanel : public Component, public IBackButtonListener {
public:
    Ref<Canvas> canvas;
    Ref<VerticalSorter> rewardRowsParent;
    Ref<ScrollRectSimple> scroll;
    /// The heads of the two tracks, over the first row.
    Ref<Object> titles;
    Ref<DisableWhenInvisible> invisibleContentDisabler;
    Prefab<KioPass_RewardRow> rewardRowPrefab;
    Prefab<KioPass_GrandPrizeRow> grandPrizeRowPrefab;

    Ref<UIBar> progressBar;
    Ref<Text> indexText;
    Prefab<> barGlowPS;
    Ref<Text> timeField;

    Ref<Object> centerLock;
    Ref<Object> centerLockCenterCircle;
    std::vector<Ref<Object>> centerLockSideLines;
    Ref<Object> lockIcon;
    /// A shade just under the lock line, and the dimming of every row below it.
    Ref<Image> darkness;
    Ref<Image> darkness2;
    Prefab<> centerUnlockFxPrefab;

    Ref<JuicyButton> closeButton;
    Ref<ButtonBase> infoButton;
    Ref<JuicyButton> activateButton;
    Ref<Object> activateButtonText;
    Ref<Object> activateButtonTick;

    Prefab<EventInfoPanel> infoPanelPrefab;
    Prefab<KioPassPopup> kioPassPopupPrefab;

    AudioClip openAudio;
    AudioClip barGlowAppearAudio;
    AudioClip unlockAudio;
    AudioClip lockAudio;
    AudioClip activateClickAudio;

    TweenDataFloat centerLockDisappearTD;
    TweenDataFloat centerLockSideLineDisappearTD;
    TweenDataFloat darknessHideTD;
    TweenDataFloat darkness2HideTD;
    TweenDataFloat darknessShowTD;
    TweenDataFloat darkness2ShowTD;
    TweenDataFloat centerLockAppearTD;
    TweenDataFloat centerLockSideLineAppearTD;
    TweenDataFloat contentSlideTD;

    float waitBetweenBarIncreaseAndGlow = 0.3f;
    float waitBetweenBarGlowAndLockBreak = 0.1f;
    float waitBetweenLockHideAndScroll = 0.1f;

    /// The stage and badges shown: the rows and boxes take their locks from it.
    int curIndex = 0;
    int curProgress = 0;
    std::vector<Ref<KioPass_RewardRow>> rows;
    Ref<KioPass_GrandPrizeRow> grandPrizeRow;
    /// What message boxes are kept inside.
    Ref<Object> frame;
    bool isInitialized = false;
    /// During the stage animation, when neither the back key nor a tap is taken.
    bool isBlockedInput = false;

    /// Raised whenever a panel is gone.
    static inline Event<> popupClosed;

    void Open();
    /// Shows the badges of the last levels arriving. Completes when the player has closed the panel.
    Task<bool> IncreaseBarAndWaitForClose();
    Task<> IncreaseBar();
    /// From the stage and badges given to where the pending badges lead, then moves those badges into the record.
    Task<> IncreaseBar(int lastIndex, int lastProgress);
    Task<> MoveCenterLock();
    /// After a pass was granted: 1 opens the premium track, 2 also shows the leap of its bonus stages.
    Task<> UnlockPremium(int premiumType);
    void Close();

    void Init();
    void InitBar(int index, int progress);
    void InitActivateButton();
    void PlaceLock(int index);
    float GetContentY(int index) const;
    void SetContentPos(int index);

    void OnBackButtonPressed() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void PlaceRows();
    void UpdateTimerText();
    void OnActivateClick();
    void OpenInfo();
    void ActivatePremium();
    /// The line between the last stage reached and the next one, in the list's space.
    float LockLine(int index) const;

    Promise<bool> promise_;
};

Ref<Home_KioPassPanel> BuildKioPassPanel(Object& parent);

}  // namespace kio
