/*
 * Plays the end of a won level, from the first fade to the tap that leaves it. Open and OpenCustom
 * take the same path: BeginOpening, ShowRewards, FinishLayout, then Appear; Open goes on to the
 * bars, the chests, the ladder and the rating prompt, awaiting each stage before the next.
 * ShowRewards has to come before Appear and BeginMultiplier, since it creates the visuals that pop
 * in and decides whether the rewarded button is active. FinishLayout stores where the continue
 * button leads, and ContinueClicked acts on it.
 */
#include "gameplay/flow/win/win_panel.h"

#include <utility>

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/prefab_manager.h"
#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "data/rules/ad_rules.h"
#include "data/user/user.h"
#include "engine/canvas/groups.h"
#include "engine/canvas/image.h"
#include "engine/engine.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/flow/chests/journey_chest_opener.h"
#include "gameplay/flow/chests/level_chest_opener.h"
#include "gameplay/flow/shared/level_end_ads.h"
#include "gameplay/flow/win/rewarded_button.h"
#include "gameplay/flow/win/win_panel_rows.h"
#include "platform/random/random.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/cloud_messaging_manager.h"
#include "services/notifications/local_notification_controller.h"
#include "ui/buttons/button_base.h"
#include "ui/loading/block_input.h"
#include "ui/offers/rate_us_popup.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/sorters/sorter.h"
#include "ui/text_effects/text_bounce.h"

namespace kio {
namespace {

constexpr float kPauseBetweenChests = 0.5f;
/// A newcomer is not asked about notifications up to this level.
constexpr int kLastLevelWithoutPrompt = 2;

}  // namespace

// OnBackButtonPressed is empty, so a back press delivered to the panel does nothing; leaving goes
// through the continue button.
void GameWinPanel::Start() {
    continueButton->onClick.Add(this, &GameWinPanel::ContinueClicked);
    Services::backButtonManager->Listen(this);
}

Task<> GameWinPanel::Open(GameWinPanelSettings settings) {
    BeginOpening("Game win panel opening", 0.75f);
    // The coin entry goes in even for 0 coins, so ShowRewards always finds a coin visual here.
    // Lotus gets a cell only above 0.
    std::vector<Reward> rewards{{RewardType::coin, settings.coinAmount}};
    if (settings.lotusAmount > 0) rewards.push_back({RewardType::lotus, settings.lotusAmount});
    ShowRewards(rewards, settings.bonusLevelCoin, settings.showRewardedButton);

    // The bars start from where they stood before this win.
    const bool hasJourney = settings.journeyChestProgress >= 0;
    // Progress already counts this win, hence the minus 1: a win that brings the chest to 3 of 10
    // starts the bar at 2, and RaiseBar lifts it to 3. A progress of 0 becomes -1, which hides the
    // bar.
    levelChest->Init(settings.levelChestProgress - 1, settings.levelChestProgressMax);
    journeyChest->Init(hasJourney ? settings.journeyChestProgress - 1 : -1, settings.journeyChestProgressMax);
    // The ladder may be null, so the flag alone is not enough. Later steps test only `showsLadder`
    // before they use the pointer.
    const bool showsLadder = settings.showPathOfSuccess && pathOfSuccess;
    pathOfSuccessArea->SetActive(showsLadder);
    if (showsLadder) pathOfSuccess->Init(settings.pathOfSuccessValue, settings.pathOfSuccessReward);
    FinishLayout(!settings.showContinueButton);

    // The player may leave at once, unless something is still to be opened.
    const bool blockInput = settings.levelChestRewards || settings.journeyChestRewards ||
                            (showsLadder && settings.pathOfSuccessReward > 0) || settings.showRateUs;
    // The multiplier begins either here or at the very end, never both, so that its arrow does not
    // run while chests or prompts hold the player.
    if (!blockInput) BeginMultiplier();
    {
        // Held for this scope only: the block ends before a chest opener comes up, which needs the
        // player's input.
        const BlockInput block(blockInput);
        co_await Appear(settings.isBonusLevel);
        // Both bars rise side by side, the journey bar starting half a second later. The sequence
        // goes on when the slower one is done.
        co_await WhenAll({RaiseBar(levelChest, 0.25f), hasJourney ? RaiseBar(journeyChest, 0.75f) : Task<>()});
    }
    if (const auto chest = settings.levelChestRewards) {
        // StepAsideFor is awaited inside this block, so the local `chest` that the lambda refers
        // to outlives the opener.
        const auto open = [&] { return levelChestOpenerPrefab.Instantiate()->Open(*chest, *levelChest->ChestIcon()); };
        // The pause is only for a further step. With both chests and no ladder, the level chest is
        // followed by a pause and the journey chest is not.
        co_await StepAsideFor(open, settings.journeyChestRewards || showsLadder);
    }
    if (const auto chest = settings.journeyChestRewards) {
        const auto open = [&] {
            return journeyChestOpenerPrefab.Instantiate()->Open(*chest, *journeyChest->ChestIcon());
        };
        co_await StepAsideFor(open, showsLadder);
    }
    if (showsLadder) {
        BlockInput block(blockInput);
        co_await pathOfSuccess->IncreaseBar();
        // Lifted by hand before the end of the scope, because the ladder's chest opens next and
        // StepAsideFor manages input itself.
        block.Dispose();
        const auto open = [this] { return pathOfSuccess->OpenChest(); };
        if (pathOfSuccess->IsChestGoingToOpen()) co_await StepAsideFor(open, false);
    }
    if (settings.showRateUs) co_await rateUsPopupPrefab.Instantiate()->OpenAsync();
    if (blockInput) BeginMultiplier();
    AnalyticsManager::LogCrashlytics("Game win panel opened completely");
}

Task<> GameWinPanel::OpenCustom(GameWinPanelCustomSettings settings) {
    BeginOpening("Game win panel opening for custom", 0.5f);
    ShowRewards(settings.rewards, 0, settings.showRewardedButton);
    BeginMultiplier();
    // Rows are switched off before FinishLayout, so that its sort sees the final set.
    levelChest->object().SetActive(false);
    journeyChest->object().SetActive(false);
    pathOfSuccessArea->SetActive(false);
    FinishLayout(true);
    co_await Appear(false);
    AnalyticsManager::LogCrashlytics("Game win panel opened completely for custom");
}

void GameWinPanel::BeginOpening(const char* breadcrumb, float interstitialDelay) {
    Popup::BringToFront(*canvas);
    AnalyticsManager::LogCrashlytics(breadcrumb);
    // The timer is bound to prefabManager and the lambda captures nothing of the panel, so the ad
    // does not depend on the panel still being there.
    After(Services::prefabManager, interstitialDelay, [] {
        ShowLevelEndInterstitial(Rules::interstitialOnLevelEndCapValues->interstitial_cap_on_success_enabled);
    });
    AudioManagerExtension::PlayDelayed(gameWinAudio, clearedBoardBeat + gameWinAudioDelay);
}

void GameWinPanel::ShowRewards(const std::vector<Reward>& rewards, int bonusCoins, bool allowMultiplier) {
    // The exchange empties the list before it is refilled, and the old cells are destroyed at
    // once, so the sort below deals only with the new ones.
    for (const auto& earlier : std::exchange(instantiatedRewardVisuals_, {})) earlier->object().DestroyNow();
    goldAmount_ = 0;
    Ref<GameWinPanel_RewardVisual> coins;
    for (const auto [kind, amount] : rewards) {
        const auto visual = rewardVisualPrefab.Instantiate(rewardsSorter->object());
        // The bonus is only displayed beside the coins. It stays out of `goldAmount_`, so a win of
        // 50 with a bonus of 20 offers the multiplier on 50.
        instantiatedRewardVisuals_.push_back(visual->Init(kind, amount, kind == RewardType::coin ? bonusCoins : 0));
        if (kind != RewardType::coin) continue;
        coins = visual;
        goldAmount_ = amount;
    }
    rewardsSorter->Sort(false);

    const auto& rules = *Rules::rewardedRules;
    // The level test is strict: with a first level of 10, level 10 gets no offer and level 11
    // does.
    const bool offered = allowMultiplier && coins && rules.win_popup_multiplier_rewarded_enabled &&
                         User::cur().level() > rules.win_popup_multiplier_rewarded_first_level;
    rewardedButton->object().SetActive(offered);
    if (offered) rewardedButton->Init(goldAmount_, coins);
}

void GameWinPanel::FinishLayout(bool leadsHome) {
    goHomeOnContinueClick_ = leadsHome;
    Strings::SetTextViaKey(continueButtonText, leadsHome ? "game_win_home" : "game_win_continue");
    GameplayServices::gameManager->OnHideGameUI();
    GameplayServices::blocksManager->HideAllVisibleBlocks();
    contentSorter->Sort(false);
}

Task<> GameWinPanel::Appear(bool isBonusLevel) {
    popupRT->SetLocalScale(0);
    if (clearedBoardBeat > 0) {
        // The background tween starts only after the beat, so the dimmer is made clear by hand
        // until then. The items are switched off as a whole, which also holds back the confetti
        // among them.
        bg->SetAlpha(0);
        Object& items = canvasGroup->object();
        items.SetActive(false);
        co_await Wait(this, clearedBoardBeat);
        items.SetActive(true);
    }
    TweenUtils::DOColorAlpha(bg, bgShowTD);
    // The pop-ins are not awaited; only the panel's own scaling and the title hold up the caller.
    for (int place = 0; const auto& visual : instantiatedRewardVisuals_) visual->PopIn(place++);
    co_await TweenUtils::DOScale(popupRT, popupShowTD);

    if (isBonusLevel) {
        co_await title->Bounce(Strings::Get("bonus_level_bonus_level"));
    } else if (const int count = static_cast<int>(titleTextKeys.size()); count > 0) {
        co_await title->Bounce(Strings::Get(titleTextKeys[Random::Range(0, count)]));
    }
}

Task<> GameWinPanel::RaiseBar(Ref<GameWinPanel_LevelChest> chest, float delay) {
    co_await Wait(this, delay);
    co_await chest->IncreaseBar();
}

// `opener` is taken by value because the coroutine must keep it alive across its suspensions. The
// fades are not awaited, so the opener starts while the panel is still fading out.
Task<> GameWinPanel::StepAsideFor(std::function<Task<>()> opener, bool pauseAfter) {
    HideItems();
    co_await opener();
    ShowItems();
    if (!pauseAfter) co_return;
    // Without this block the player could tap the returned panel, and leave it, before the next
    // chest opens.
    const BlockInput block;
    co_await Wait(this, kPauseBetweenChests);
}

void GameWinPanel::BeginMultiplier() const {
    if (rewardedButton->object().activeSelf()) rewardedButton->Begin();
}

// Touch changes at once, not when the fade ends. The running fade is killed first, or a hide and a
// show that overlap would both write the alpha.
void GameWinPanel::FadeItems(const TweenDataFloat& fade, bool touchable) const {
    canvasGroup->blocksRaycasts = touchable;
    Tweens::Kill(canvasGroup);
    TweenUtils::To(canvasGroup, [group = canvasGroup](float alpha) { group->alpha = alpha; }, fade);
}

void GameWinPanel::ContinueClicked() {
    // The flag is never reset, so a double tap cannot load a scene or show an ad twice.
    if (std::exchange(leaving_, true)) return;
    if (User::cur().level() > kLastLevelWithoutPrompt) {
        LocalNotificationController::RegisterForNotifications();
        CloudMessagingManager::Init();
    }
    if (goHomeOnContinueClick_) return GoHome();
    Continue();
}

// Static, so that Continue can hand it to the preboosters popup as a callback that still works
// once the panel is gone. The leave source is set before the scene load starts.
void GameWinPanel::GoHome() {
    AnalyticsManager::LogCrashlytics("Game win panel home clicked");
    Gameplay_GameManager::gameplayLeaveSource = GameplayLeaveSource::Win;
    SceneTransitionManager::LoadScene(SceneTransitionManager::Scene::Home);
}

Task<> GameWinPanel::Continue() {
    AnalyticsManager::LogCrashlytics("Game win panel continue clicked");
    const auto& caps = *Rules::interstitialOnLevelEndCapValues;
    co_await ShowLevelEndInterstitial(caps.interstitial_cap_on_success_next_level_enabled);
    // The panel closes only after the ad is over. What follows uses no member, since the object
    // has been told to go.
    Close();
    Services::popupManager->ShowPreboostersPopup(true, false, GoHome);
}

}  // namespace kio
