/*
 * Runs the panel of a lost level from its opening to its one outcome. Open chooses the offer, the
 * buttons and the warnings that apply, then scales the content in. Coins, ads and shop offers lead
 * to Resume, which plays the current warning's ending, destroys the panel and calls the stored
 * action. The cross steps through the warnings and then gives up, by way of the prebooster popup
 * or straight home. The flag `decided_` is shared by these paths and keeps a second one from
 * starting.
 */
#include "gameplay/flow/lose/lose_panel.h"

#include <fmt/core.h>

#include <utility>

#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/prefab_manager.h"
#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "data/remote_config/remote_keys.h"
#include "data/rules/ad_rules.h"
#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "engine/canvas/image.h"
#include "engine/engine.h"
#include "engine/text/text.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/flow/lose/warnings.h"
#include "gameplay/flow/shared/level_end_ads.h"
#include "platform/random/random.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/level_completion_tracker.h"
#include "ui/buttons/ad_buttons.h"
#include "ui/buttons/button_base.h"
#include "ui/loading/block_input.h"
#include "ui/offers/coin_purchase.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/sorters/sorter.h"

namespace kio {
namespace {

constexpr float kInterstitialDelay = 0.75f;

GameModeExecutor& Level() { return *GameplayServices::gameManager->gameModeExecutor; }

void CountFailure() {
    const auto& caps = *Rules::interstitialOnLevelEndCapValues;
    // The count rises even when the ad is switched off. With a period of 3, the 1st, 4th and 7th
    // failures ask for an ad; the test for a positive period also prevents a division by zero.
    const int earlier = SessionManager::failCount++;
    const int period = caps.interstitial_cap_on_per_fail;
    ShowLevelEndInterstitial(caps.interstitial_cap_on_fail_enabled && period > 0 && earlier % period == 0);
}

// Only reports; the continue itself is granted in OnAllPlayOnRewardedsWatched.
void OnPlayOnRewardedWatched() {
    AnalyticsManager::LogFirebaseEventWithLevel("c_fail_PlayOnWithRewarded");
    const bool isDaily = Gameplay_GameManager::gameMode == GameMode::Daily;
    const char* event = isDaily ? "c_Rewarded_DailyLevelPlayOn" : "c_Rewarded_NormalLevelPlayOn";
    AnalyticsManager::LogFirebaseEvent(event);
    AnalyticsManager::LogPellucorEventWithLevel(event);
}

void OnRestart() {
    AnalyticsManager::LogFirebaseEventWithLevel("c_fail_Restart");
    ShowLevelEndInterstitial(Rules::interstitialOnLevelEndCapValues->interstitial_cap_on_fail_restart_enabled);
}

}  // namespace

// The price depends on the continues bought with coins in this level. Those earned with ads do not
// change it.
int GameLosePanel::playOnCost() { return Rules::gameEconomy->PlayOnCost(Level().playOnUsed); }

void GameLosePanel::Start() {
    closeButton->onClick.Add(this, &GameLosePanel::CloseClicked);
    playOnButton->onClick.Add(this, &GameLosePanel::PlayOnClickedWithGold);
}

Task<> GameLosePanel::Open(bool isTimeOut, Action playOnClickAction) {
    Popup::BringToFront(*canvas);
    // Before input is blocked: a later listener would get the back key past the block.
    Services::backButtonManager->Listen(this);
    AnalyticsManager::LogCrashlytics("Game lose panel opened");
    // Tied to the prefab manager rather than to this panel, so the failure still counts if the
    // panel is gone before the delay ends.
    After(Services::prefabManager, kInterstitialDelay, CountFailure);
    ShowOffer();

    playOnClickAction_ = std::move(playOnClickAction);
    isTimeOut_ = isTimeOut;
    Tweens::Kill(this);
    // Reads `isTimeOut_` for the button's text, so that field must be set first.
    SetUpButtons();
    GameplayServices::gameManager->OnHideGameUI();
    holdBg->SetColor(holdBg->color().WithAlpha(0));
    Strings::SetTextViaKey(title, isTimeOut ? "daily_lose_out_of_time" : "game_lose_out_of_space");

    // What applies is settled once, at opening, and keeps the table's order. CloseClicked walks
    // through this list.
    for (const auto& warning : warningPrefabsSO.warningPrefabs) {
        if (warning.CanShow()) warningsToShow_.push_back(warning.prefab);
    }
    useDiscardPanel->object().SetActive(!isTimeOut);
    timePanel->object().SetActive(isTimeOut);
    curWarning_ = isTimeOut ? timePanel : useDiscardPanel;

    TweenUtils::DOColorAlpha(bg, bgShowTD).SetTag(this);
    // The outer dimmer fades to the alpha it was built with, which is read here before its tween
    // starts.
    TweenUtils::DOColorAlpha(bgOuter, bgShowTD.EndingAt(bgOuter->color().a)).SetTag(this);
    // Holds input back until the content has finished scaling in, when the scope ends.
    const BlockInput block;
    co_await TweenUtils::DOScale(contentRT, popupShowTD).SetTag(this);
}

void GameLosePanel::ShowOffer() {
    if (User::cur().Gold() < playOnCost() || RemoteConfigManager::show_offer_on_game_lose_always()) {
        const auto& offer = Random::Value() < 0.5f ? starterPackPanelPrefab : kioFavorPanelPrefab;
        if (offer) offer.Instantiate(sorter->object())->Init(sorter, this);
    }
    // Needed without an offer too, as the sorter also places the panel's own content.
    sorter->Sort(false);
}

void GameLosePanel::SetUpButtons() {
    const auto& rules = *Rules::rewardedRules;
    const auto adContinues = static_cast<std::size_t>(Level().playOnUsedWithRewarded);
    // Ads are offered only to a player who can't pay. The number of ad continues used is the index
    // of the next one's ad count: with a list of 1 and 2, the first costs one ad, the second two,
    // and then the coin button returns.
    const bool offersAds = User::cur().Gold() < playOnCost() && rules.play_on_with_rewarded_enabled &&
                           adContinues < rules.play_on_with_rewarded_watch_required.size();
    playOnRewardedButtonPanel->SetActive(offersAds);
    playOnButtonPanel->SetActive(!offersAds);

    const std::string price = offersAds ? "" : fmt::format("<sprite name=coin> {}", playOnCost());
    Strings::SetText(
        offersAds ? playOnRewardedButtonText : playOnButtonText,
        isTimeOut_ ? Strings::Get("daily_lose_more_time") + price : Strings::Format("game_lose_play_on", price));
    if (offersAds) {
        playOnRewardedButton->Init(rules.play_on_with_rewarded_watch_required[adContinues],
                                   Bind(this, &GameLosePanel::OnAllPlayOnRewardedsWatched), OnPlayOnRewardedWatched);
    }
}

Task<> GameLosePanel::PlayOnClickedWithGold() {
    // `decided_` is tested before the coins are spent, so a second tap can't pay twice. If the
    // payment fails, the panel stays undecided and can be used again.
    if (decided_ || !SpendCoinsOrOpenShop(playOnCost(), shopPanelPrefab)) co_return;
    decided_ = true;
    // The names look swapped, and the reports are built on them as they are.
    AnalyticsManager::LogFirebaseEventWithLevel(isTimeOut_ ? "c_fail_PlayOn" : "c_fail_MoreTime");
    // Raised after the payment, so it affects the price of the next continue and not of this one.
    ++Level().playOnUsed;
    AnalyticsLevelCompletionEventTracker::AddUsedPlayOn(false);
    co_await ShowLevelEndInterstitial(Rules::interstitialOnLevelEndCapValues->interstitial_cap_on_playon_enabled);
    co_await Resume();
}

void GameLosePanel::OnAllPlayOnRewardedsWatched() {
    if (decided_) return;
    ++Level().playOnUsedWithRewarded;
    AnalyticsLevelCompletionEventTracker::AddUsedPlayOn(true);
    PlayOn();
}

// The exchange sets the flag and returns its old value, so the first call resumes and later ones
// do nothing.
Task<> GameLosePanel::PlayOn() { return std::exchange(decided_, true) ? Task<>() : Resume(); }

Task<> GameLosePanel::Resume() {
    if (curWarning_) {
        const BlockInput block;
        co_await curWarning_->PlayOn();
    }
    GameplayServices::gameManager->OnShowGameUI();
    DestroyObject();
    if (playOnClickAction_) playOnClickAction_();
}

Task<> GameLosePanel::CloseClicked() {
    if (decided_) co_return;
    // With two warnings, the first two taps show them and the third gives up; with none, the first
    // tap does.
    if (warningCounter_ >= warningsToShow_.size()) co_return GiveUp();

    if (warningCounter_ == 0) {
        Strings::SetTextViaKey(title, "warning_are_you_sure");
        TweenUtils::DOScale(title->object(), titleBounceTD).SetTag(this);
    }
    // The old warning leaves before the next takes its place under the same parent. On the first
    // tap it is the discard or time panel chosen in Open.
    co_await curWarning_->Close();
    curWarning_ = warningsToShow_[warningCounter_++].Instantiate(*warningParent)->Get<GameLoseWarningPopup>();
}

void GameLosePanel::GiveUp() {
    decided_ = true;
    const GameMode mode = Gameplay_GameManager::gameMode;
    const bool isChallenge = mode == GameMode::ChallengeLevel;
    // The remaining modes skip the prebooster popup and go straight home.
    if (mode != GameMode::Normal && mode != GameMode::Bonus && !isChallenge) return GoHome();

    AnalyticsManager::LogFirebaseEventWithLevel(isChallenge ? "c_ChallengeLevel_Skip_EndLevel" : "c_fail_GiveUp");
    // Both callbacks are free of the panel, one static and one a plain function, so they still
    // work after it is destroyed below.
    Services::popupManager->ShowPreboostersPopup(true, !isChallenge, GoHome, OnRestart);
    DestroyObject();
}

void GameLosePanel::GoHome() {
    AnalyticsManager::LogFirebaseEventWithLevel("c_fail_Home");
    Gameplay_GameManager::gameplayLeaveSource = GameplayLeaveSource::Fail;
    SceneTransitionManager::LoadScene(SceneTransitionManager::Scene::Home);
}

}  // namespace kio
