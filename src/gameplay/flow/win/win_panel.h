#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/input/back_button_manager.h"
#include "core/tween/tween_data.h"
#include "data/rewards/chest_rewards.h"
#include "data/rewards/reward.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"

namespace kio {

class ButtonBase;
class Canvas;
class CanvasGroup;
class GameWinPanel_LevelChest;
class GameWinPanel_RewardedButton;
class GameWinPanel_RewardVisual;
class Image;
class JourneyChestOpener;
class LevelChestOpener;
class RateUsPopup;
class Sorter;
class Text;
class TextBounce;

/// What the win panel needs of the win-streak ladder, which belongs to a later layer.
class IWinStreakLadder {
public:
    virtual void Init(int curValue, int rewardAmount) = 0;
    virtual Task<> IncreaseBar() = 0;
    virtual bool IsChestGoingToOpen() const = 0;
    virtual Task<> OpenChest() = 0;

protected:
    ~IWinStreakLadder() = default;
};

/// Ends a won level. The mode credits and saves first: the panel only shows, but for the multiplier's extra coins.
class GameWinPanel : public Component, public IBackButtonListener {
public:
    /// A win on the journey. Progress is counted after this win.
    struct GameWinPanelSettings {
        /// Set when this win filled the chest.
        std::optional<LevelChestRewards> levelChestRewards;
        /// 0 or less hides the bar.
        int levelChestProgress = 0;
        int levelChestProgressMax = 0;
        std::optional<JourneyChestRewards> journeyChestRewards;
        /// Negative when there is no journey chest.
        int journeyChestProgress = -1;
        int journeyChestProgressMax = 0;
        /// Without it the button leads home.
        bool showContinueButton = false;
        bool showRateUs = false;
        bool showPathOfSuccess = false;
        int pathOfSuccessValue = 0;
        /// The coins of the streak chest that this win reached.
        int pathOfSuccessReward = 0;
        bool isBonusLevel = false;
        /// Shown in green after the coins.
        int bonusLevelCoin = 0;
        int coinAmount = 0;
        int lotusAmount = 0;
        bool showRewardedButton = false;
    };

    /// A daily or arcade win: `{{{RewardType::coin, 50}, {RewardType::undo, 1}}, true}`.
    struct GameWinPanelCustomSettings {
        /// In the order shown, each kind at most once.
        std::vector<Reward> rewards;
        /// Has no effect without coins among the rewards.
        bool showRewardedButton = false;
    };

    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<Object> popupRT;
    Ref<Image> bg;
    Ref<TextBounce> title;
    std::vector<std::string> titleTextKeys;
    Ref<Sorter> rewardsSorter;
    Ref<Sorter> contentSorter;
    Prefab<GameWinPanel_RewardVisual> rewardVisualPrefab;
    Ref<GameWinPanel_RewardedButton> rewardedButton;
    Ref<GameWinPanel_LevelChest> levelChest;
    Ref<GameWinPanel_LevelChest> journeyChest;
    Ref<ButtonBase> continueButton;
    Ref<Text> continueButtonText;
    /// Without a ladder its area stays hidden.
    Ref<IWinStreakLadder> pathOfSuccess;
    Ref<Object> pathOfSuccessArea;
    Prefab<RateUsPopup> rateUsPopupPrefab;
    Prefab<LevelChestOpener> levelChestOpenerPrefab;
    Prefab<JourneyChestOpener> journeyChestOpenerPrefab;
    AudioClip gameWinAudio;
    float gameWinAudioDelay = 0.5f;
    /// The cleared board is seen alone this long before the panel, its sound and its confetti come.
    float clearedBoardBeat = 0;
    TweenDataFloat bgShowTD;
    TweenDataFloat popupShowTD;
    TweenDataFloat hideTD;
    TweenDataFloat showTD;

    /// Both complete when the opening, with its chests and prompts, is over. Nobody needs to wait for that.
    Task<> Open(GameWinPanelSettings settings);
    Task<> OpenCustom(GameWinPanelCustomSettings settings);

    int goldAmount() const { return goldAmount_; }

    /// Only the first call counts.
    void ContinueClicked();
    static void GoHome();
    Task<> Continue();
    void Close() { DestroyObject(); }
    void HideItems() const { FadeItems(hideTD, false); }
    void ShowItems() const { FadeItems(showTD, true); }

    void Start() override;
    void OnBackButtonPressed() override {}

private:
    void BeginOpening(const char* breadcrumb, float interstitialDelay);
    void ShowRewards(const std::vector<Reward>& rewards, int bonusCoins, bool allowMultiplier);
    void FinishLayout(bool leadsHome);
    Task<> Appear(bool isBonusLevel);
    Task<> RaiseBar(Ref<GameWinPanel_LevelChest> chest, float delay);
    /// Fades the panel out for as long as `opener` runs.
    Task<> StepAsideFor(std::function<Task<>()> opener, bool pauseAfter);
    void BeginMultiplier() const;
    void FadeItems(const TweenDataFloat& fade, bool touchable) const;

    int goldAmount_ = 0;
    bool goHomeOnContinueClick_ = false;
    bool leaving_ = false;
    std::vector<Ref<GameWinPanel_RewardVisual>> instantiatedRewardVisuals_;
};

Ref<GameWinPanel> BuildGameWinPanel(Object& parent);

}  // namespace kio
