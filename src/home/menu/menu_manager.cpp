/*
 * Runs one visit to the home screen. Music and background downloads start at once, an ad may
 * follow a level, and then the popup openers take their turns strictly one after another. The back
 * button's active listener doubles as the sign that nothing lies above home: openers wait for it,
 * and for rewards to stop showing, before each turn. Play and the back key work apart from that
 * sequence.
 */
#include "home/menu/menu_manager.h"

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/remote_assets/gameplay_bg_addressables_manager.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "data/levels/level_selection.h"
#include "data/rules/ad_rules.h"
#include "data/rules/offer_rules.h"
#include "data/user/user.h"
#include "engine/engine.h"
#include "engine/runtime/frame.h"
#include "gameplay/board/root/game_manager.h"
#include "home/rewards/reward_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/loading/block_input.h"
#include "ui/offers/more_lives_popup.h"
#include "ui/popups/automatic_popups.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

namespace Transitions = SceneTransitionManager;

constexpr float kMusicFadeSeconds = 1;
constexpr float kLongestUploadSeconds = 2;

// Picks the cap that belongs to the way the player left the level. Win breaks out of the switch to
// the last return, which therefore also answers for a value that no case names.
bool AllowsAd(GameplayLeaveSource source) {
    const auto& rules = *Rules::interstitialOnLevelEndCapValues;
    switch (source) {
        case GameplayLeaveSource::Fail: return rules.interstitial_cap_on_fail_home_return_enabled;
        case GameplayLeaveSource::Settings: return rules.interstitial_cap_on_settings_home_return_enabled;
        case GameplayLeaveSource::Win: break;
    }
    return rules.interstitial_cap_on_success_home_return_enabled;
}

}  // namespace

void MenuManager::OnCreate() { Services::backButtonManager->Listen(this); }

void MenuManager::OnDestroy() {
    // The manager may already be gone when the scene is torn down, hence the test.
    if (Services::backButtonManager) Services::backButtonManager->Unlisten(this);
    // Cleared now, since by the time that opener ends the next level may have set it again.
    if (isOpenerRunning_) UserRewardMultiplierData::wasDoubleRewardsEnabled = false;
}

Task<> MenuManager::Enter() {
    AnalyticsManager::LogCrashlytics("Home opened");
    Services::audioManager->CrossFadeMusic(AudioManager::MusicType::menu1, kMusicFadeSeconds);
    GameplayBgAddressablesManager::DownloadCurBgs();
    GameplayBgAddressablesManager::DownloadNextBgs();
    LevelSelection::gameMode = GameMode::Normal;
    // While automatic popups are held the visit ends here: no ad, no openers, and the double
    // rewards mark is left as it is.
    if (AutomaticPopups::held) co_return;

    // Awaited ahead of the openers, so that none of them gets a turn before the ad and the offer
    // after it are done.
    if (Transitions::lastScene == Transitions::Scene::Gameplay) co_await ShowAdAfterLevel();
    while (!Transitions::curFullyLoadedScene) co_await WaitFrames(this);

    for (const Ref<IHomePopupOpener>& opener : popupOpeners) {
        // Asked before each opener and not just once, because the one before may have left a popup
        // open or a reward still landing.
        co_await WaitForTurn();
        isOpenerRunning_ = true;
        co_await opener->Open();
        isOpenerRunning_ = false;
        // If home went inactive during that opener, the rest lose their turns. The double rewards
        // mark is not touched on this path, since a new level may own it by now.
        if (!activeAndEnabled()) co_return;
    }
    // Cleared only after the last opener, so that each of them could still read it.
    UserRewardMultiplierData::wasDoubleRewardsEnabled = false;
}

Task<> MenuManager::ShowAdAfterLevel() {
    const Ref<AdManager> ads = Services::adManager;
    if (!AllowsAd(Gameplay_GameManager::gameplayLeaveSource)) co_return;
    // An ad that is not ready or is capped also skips the offer to remove ads, which only ever
    // follows an ad.
    if (!ads->IsInterstitialReady() || ads->IsInterstitialCapped()) co_return;

    co_await ads->ShowInterstitialAsync(true);
    if (removeAdsPopupPrefab && Rules::shopRemoveAdsPopupRules->CanShowRewardedAdPopup()) {
        co_await removeAdsPopupPrefab.Instantiate()->OpenAsync();
    }
}

bool MenuManager::IsFocused() const { return Services::backButtonManager->GetActiveListener() == this; }

Task<bool> MenuManager::WaitForFocus() {
    while (!IsFocused()) co_await WaitFrames(this);
    co_return true;
}

// A claim popup closes before its reward lands, and the next opener may move to a tab that hides where it lands.
bool MenuManager::HasTurn() const {
    // Without a reward manager, no reward counts as showing and focus alone decides.
    return IsFocused() && !(Services::rewardManager && Services::rewardManager->IsShowing());
}

Task<> MenuManager::WaitForTurn() {
    while (!HasTurn()) co_await WaitFrames(this);
}

void MenuManager::Play() {
    // Lives are tested first, so a player who has finished the game but may not play gets the
    // offer of lives and not the cross promotion.
    if (!User::cur().canPlay()) return moreLivesPopupPrefab.Instantiate()->Open(false);
    if (User::cur().isGameCompleted()) return crossPromoPopupPrefab.Instantiate()->Open();
    LevelSelection::gameMode = GameMode::Normal;
    Services::popupManager->ShowPreboostersPopup(false, false);
}

void MenuManager::OnBackButtonPressed() {
    Services::popupManager->ShowPopupYesNo(Strings::Get("quit_game_title"), Strings::Get("quit_game_text"),
                                           Strings::Get("quit_game_yes"), Strings::Get("quit_game_no"),
                                           Bind(this, &MenuManager::QuitGame));
}

Task<> MenuManager::QuitGame() {
    // Held until the coroutine ends, so that nothing can be tapped while the save is under way.
    const BlockInput block;
    // Whichever ends first lets the program quit: a save of half a second costs half a second, a
    // stalled one costs two.
    co_await WhenAny({User::SaveUser(false), Wait(this, kLongestUploadSeconds)});
    RequestQuit();
}

}  // namespace kio
