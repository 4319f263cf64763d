/*
 * Takes the player from a wish to play into the level, or back out through the cancel callback. A
 * tap on play runs ConnectAndPlay, which waits for a connection, closes the popup and opens the
 * more-lives popup if the player cannot play yet. What remains is carried by a Launch, which holds
 * its own copies of the mode, the charge and the callbacks.
 */
#include "gameplay/flow/preboosters/preboosters_popup.h"

#include <utility>

#include "cloud/transport/cloud_utils.h"
#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "data/rules/general_rules.h"
#include "data/user/user.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "ui/buttons/button_base.h"
#include "ui/offers/more_lives_popup.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

bool IsInLevel() { return SceneTransitionManager::curScene == SceneTransitionManager::Scene::Gameplay; }

bool LacksConnection() { return Rules::general.forceInternetConnection() && !pCloudUtils::IsWifiOrDataOn(); }

/// The rest of the way into a level, which goes on through other popups after this one has closed.
struct Launch {
    GameMode gameMode;
    Action charge;
    Action onPlay;
    Action onCancel;

    void Play() const {
        if (onPlay) onPlay();
        Gameplay_GameManager::gameMode = gameMode;
        // A retry for want of a connection re-enters at OpenGameplay, so onPlay above is not run
        // twice.
        if (!IsInLevel()) return OpenGameplay();
        if (charge) charge();
        GameplayServices::gameManager->StartLevel();
    }

    void OpenGameplay() const {
        // Checked again, as the connection may have gone while the more-lives popup was open. The
        // charge comes after it, so a player who gives up here loses nothing.
        if (LacksConnection()) {
            return Services::popupManager->ShowNoInternetPopup([*this] { OpenGameplay(); }, onCancel, true);
        }
        if (charge) charge();
        SceneTransitionManager::LoadScene(SceneTransitionManager::Scene::Gameplay);
    }
};

}  // namespace

void PreboostersPopup::Open(bool showInterstitialOnPlay, bool isTryAgain, Action onCancel, Action onPlay) {
    showInterstitialOnPlay_ = showInterstitialOnPlay;
    isTryAgain_ = isTryAgain;
    onCancel_ = std::move(onCancel);
    onPlay_ = std::move(onPlay);
    Strings::SetTextViaKey(playButtonText, isTryAgain ? "prebooster_popup_try_again" : "prebooster_popup_play");
    popup->Open();
    Init();
}

void PreboostersPopup::Start() {
    playButton->onClick.Add(this, &PreboostersPopup::OnPlayClicked);
    popup->OnClosedViaCloseButton.Add(this, &PreboostersPopup::OnCancelled);
    SetLevelText();
}

void PreboostersPopup::SetLevelText() { Strings::SetTextViaKeyFormat(levelText, "level", User::cur().level()); }

Task<> PreboostersPopup::ConnectAndPlay() {
    // Built before the first wait, so the charge holds the preboosters chosen at the tap.
    const Launch launch{LevelType(), Charge(), onPlay_, onCancel_};
    while (LacksConnection()) {
        // True means try again, and the loop then tests the connection itself.
        if (co_await Services::popupManager->ShowNoInternetPopupAsync(true)) continue;
        popup->Close();
        co_return OnCancelled();
    }
    popup->Close();
    if (User::cur().canPlay()) co_return launch.Play();
    moreLivesPopupPrefab.Instantiate()->Open(isTryAgain_, [launch] { launch.Play(); }, onCancel_);
}

void PreboostersPopup::OnCancelled() const {
    if (onCancel_) onCancel_();
}

void PreboostersPopup::ShowBottomPanel() {
    if (IsInLevel()) return;
    std::vector<Prefab<PreboosterPopup_BottomPanel>> candidates;
    for (const auto& panel : bottomPanelPrefabs) {
        if (panel.CanShow()) candidates.push_back(panel.prefab);
    }
    if (candidates.empty()) return;
    // At level 10 with three candidates, 10 % 3 picks index 1, and level 11 picks index 2. The
    // return above keeps the divisor from being zero.
    candidates[static_cast<std::size_t>(User::cur().level()) % candidates.size()].Instantiate(object())->Open(popup);
}

void PreboostersPopupBonus::Init() { AudioManagerExtension::Play(openAudio); }

}  // namespace kio
