/*
 * Drives the splash screen from start-up to the home scene. The first run goes through
 * InitEverything, later ones through the shorter ReloadUser, and both bring the progress to 0.5
 * before the scene load fills the rest. Steps wrapped in Require repeat until they succeed, while
 * those in Outlast or Guarded may fail without stopping the start.
 */
#include "core/startup/sdk_initializer.h"

#include "cloud/events/score_events.h"
#include "cloud/social/social_manager.h"
#include "cloud/teams/teams_manager.h"
#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/remote_assets/addressables_manager.h"
#include "core/remote_assets/gameplay_bg_addressables_manager.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "core/startup/device_id_manager.h"
#include "core/tasks/task_manager.h"
#include "core/tasks/wait_and_do_util.h"
#include "core/time/timer_manager.h"
#include "data/remote_config/remote_config_manager.h"
#include "data/rules/rules.h"
#include "data/user/user.h"
#include "engine/math/saturate.h"
#include "engine/math/vector.h"
#include "engine/runtime/frame.h"
#include "home/account/facebook_manager.h"
#include "platform/storage/prefs.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/adjust_manager.h"
#include "services/attribution/adjust_s2s.h"
#include "services/consent/orvel_gdpr_manager.h"
#include "services/notifications/cloud_messaging_manager.h"
#include "services/notifications/local_notification_controller.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

using AnalyticsManager::LogCrashlytics;
using TaskManager::Outlast;
using WaitAndDoUtil::WaitOneFrame;

/// Turns an exception that the step throws before its first wait into a failed task.
Task<> Attempt(std::function<Task<>()> step) { co_await step(); }

// A failure of analytics is tolerated, but one of the remote config fails the whole step, and
// Require then runs both again.
Task<> InitFirebase() {
    co_await Outlast(AnalyticsManager::Init());
    co_await RemoteConfigManager::InitAsync(FirebaseDefaultSO::Get());
}

Task<> InitRules() { return Rules::Init(GeneralRulesSO::Get(), FirebaseDefaultSO::Get()); }

Task<> DownloadCurrentRoom() { return SDKInitializer::DownloadRooms(User::cur().decorationDataV2.curRoomId()); }

Task<> StopForDamagedInstallation() {
    // The popup is awaited, so the game quits only after the player has dismissed it.
    co_await Services::popupManager->ShowPopupOkWithKeys("startup_failed_title", "installation_damaged_text", "ok");
    RequestQuit();
}

void JoinWeeklyContest() {
    if (WeeklyContests::state() == WeeklyContests::State::NoInternet) WeeklyContests::Join();
}

// Connects only when a profile is set, which is why it is called after SocialManager::Get has
// ended.
void ConnectTeams() {
    const bool hasProfile = SocialManager::status() == SocialManager::Status::Set;
    if (hasProfile && TeamsManager::state() == TeamsManager::State::NotConnected) TeamsManager::Connect();
}

}  // namespace

void SDKInitializer::OnCreate() { uniqueDeviceId = DeviceIDManager::GetDeviceID(); }

Task<> SDKInitializer::Run() {
    LogCrashlytics("Splashscreen opened.");
    // No level can be played without it, and no retry can mend the installation.
    if (!Rules::IsLevelOrderReadable()) co_return co_await StopForDamagedInstallation();
    Services::audioManager->PlayMusic(AudioManager::MusicType::menu1);
    // `isInitialized` outlives this splash scene's run: once the first has finished, later ones
    // only reload the player.
    co_await (isInitialized ? ReloadUser() : InitEverything());
    LogCrashlytics("Splashscreen initializations completed. Loading main scene.");
    SceneTransitionManager::LoadScene(SceneTransitionManager::Scene::Home,
                                      Bind(this, &SDKInitializer::OnLoadSceneProgressChanged));
}

Task<> SDKInitializer::InitEverything() {
    StartOutsideServices();
    OnProgress(0.1f);
    co_await WaitOneFrame(this);
    Guarded(FacebookManager::Init);
    co_await WaitOneFrame(this);

    // The two run side by side. Failing to load the cloud's record does not hold up the start, as
    // the device's own record remains usable.
    co_await WhenAll({Require(InitFirebase), Outlast(LoadUser())});
    OnProgress(0.2f);
    co_await Require(InitRules);
    OnProgress(0.3f);
    co_await WaitOneFrame(this);
    co_await Outlast(Services::timer->Init());
    OnProgress(0.4f);

    Guarded(JoinWeeklyContest);
    // Comes after LoadUser, because the room is read from the current player, whom the cloud's
    // record may have replaced.
    co_await WhenAll({Require(DownloadCurrentRoom), Outlast(SocialManager::Get())});
    OnProgress(0.5f);

    Guarded(ConnectTeams);
    // Starts the downloads without waiting, so a slow background does not delay the home scene.
    Guarded(GameplayBgAddressablesManager::DownloadCurBgs);
    Guarded(User::Init);
    // At its largest value the count stays there instead of overflowing.
    User::cur().sessionCount = SaturatingAdd(User::cur().sessionCount, 1);
    // Set last, so a run that ends early is not taken for a complete one.
    isInitialized = true;
}

Task<> SDKInitializer::ReloadUser() {
    LogCrashlytics("SDKs are already initialized. Just loading the user..");
    OnProgress(0.2f);
    co_await Outlast(LoadUser());
    OnProgress(0.35f);
    co_await Outlast(SocialManager::Get());
    OnProgress(0.5f);
    Guarded(ConnectTeams);
}

// Each service has a guard of its own, so an exception from one does not keep the next from
// starting.
void SDKInitializer::StartOutsideServices() {
    Guarded(pCloudUtils::GetCountry);
    Guarded([this] { orvelGdprManager->Init(Bind(Services::adManager, &AdManager::Init)); });
    Guarded(AdjustManager::Init);
    Guarded(AdjustS2S::Init);
    Guarded(LocalNotificationController::Init);
    // Cloud messaging starts here only if the permission key is already stored.
    if (Prefs::HasKey(LocalNotificationController::kPermissionKey)) Guarded(CloudMessagingManager::Init);
}

// Ends only when the room is on the device. Each turn asks for the atlases again, and FetchRoom
// skips those already cached, so a retry fetches just what is missing.
Task<> SDKInitializer::DownloadRooms(int roomId) {
    using AddressablesManager::DownloadOutcome;
    while (true) {
        const DownloadOutcome outcome = co_await AddressablesManager::FetchRoom(roomId);
        if (outcome == DownloadOutcome::Done) co_return;
        // Retrying cannot help while the device refuses the room, so the player is told why; its path is logged.
        const bool noStorage = outcome == DownloadOutcome::NoStorage;
        LogCrashlytics(
            Format("roomID {0} unable to download. {1}", roomId, noStorage ? "No storage." : "No internet."));
        // Waiting for the popup paces the loop: the next attempt begins once it has closed.
        co_await Services::popupManager->ShowNoInternetPopupAsync(
            false, noStorage ? std::optional(Strings::Get("no_storage_text")) : std::nullopt);
    }
}

// Takes a function rather than a task, since a finished task cannot run again; each attempt calls
// the step anew. A step that fails twice therefore shows two popups and runs three times.
Task<> SDKInitializer::Require(std::function<Task<>()> step) {
    while (!co_await Outlast(Attempt(step))) {
        co_await Services::popupManager->ShowPopupOkWithKeys("startup_failed_title", "startup_failed_text",
                                                             "try_again");
    }
}

// Maps the scene load to the second half of the bar: 0 gives 0.5, 0.45 gives 0.75, and 0.9 or more
// gives 1.
void SDKInitializer::OnLoadSceneProgressChanged(float value) { OnProgress(Clamp01(value / 0.9f) * 0.5f + 0.5f); }

}  // namespace kio
