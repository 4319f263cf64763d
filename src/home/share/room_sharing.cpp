/*
 * Takes a picture of the player's room, offers it to the share sheet and pays coins for the first
 * share of each room. A click on the decoration panel starts RoomShare::ShareRoom, which writes
 * the room's name on the overlay and waits for the ScreenshotShareManager. The manager captures
 * the room's canvas through its own camera, keeps the JPEG while the sheet is open and answers
 * whether it was shared. Each of the two classes refuses a second run while one is under way.
 */
#include "home/share/room_sharing.h"

#include <optional>
#include <utility>

#include "core/localization/strings.h"
#include "core/services/services.h"
#include "data/user/user.h"
#include "engine/assets/pictures.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing.h"
#include "engine/engine.h"
#include "engine/text/text.h"
#include "home/rewards/reward_manager.h"
#include "home/rooms/current_room.h"
#include "home/rooms/panel/decoration_panel.h"
#include "platform/device/device.h"
#include "platform/outside/share_sheet.h"
#include "platform/storage/settings.h"
#include "platform/text/enum_names.h"
#include "services/analytics/analytics_manager.h"
#include "ui/buttons/juicy_button.h"
#include "ui/effects/small_effects.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

constexpr const char* kSubject = "Kio Duro";
// The ending has to agree with EncodeJpeg, which makes the bytes sent under this name.
constexpr const char* kFileName = "ss.jpg";

/// Clears a flag or a value when the flow that set it ends, however it ends.
template <class T>
class ResetOnExit {
public:
    explicit ResetOnExit(T& value) : value_(value) {}
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;
    // `T{}` is false for the flag and empty for the stored picture.
    ~ResetOnExit() { value_ = T{}; }

private:
    // A reference, so the value has to outlive the guard.
    T& value_;
};

}  // namespace

Task<bool> ScreenshotShareManager::TakeScreenshotAndShareAsync() {
    AnalyticsManager::LogCrashlytics("Requested to share room");
    // One at a time: the picture of the share under way is not to be taken from under it.
    if (renderResult_) co_return false;
    // Made after the check above: a refused call must not clear the picture of the share under way
    // when it returns.
    const ResetOnExit release(renderResult_);
    renderResult_ = TakeScreenshot();
    // Waits here instead of handing the task on, so that the guard keeps the picture until the
    // sheet has answered.
    co_return co_await Share();
}

void ScreenshotShareManager::TakeScreenshotAndShare(OnShareCompleted onCompleted) {
    ShareAndAnswer(std::move(onCompleted));
}

// The callback is taken by value, since the coroutine may go on after its caller has returned. It
// hears false as well, also when the share was refused.
Task<> ScreenshotShareManager::ShareAndAnswer(OnShareCompleted onCompleted) {
    const bool shared = co_await TakeScreenshotAndShareAsync();
    if (onCompleted) onCompleted(shared);
}

// All in one go, so that no frame reaches the screen with the room's canvas taken away from it.
std::string ScreenshotShareManager::TakeScreenshot() {
    AnalyticsManager::LogCrashlytics("Taking screenshot");
    // Lists only the objects that this call hides. One that was already hidden is skipped, so it
    // does not appear afterwards.
    std::vector<Ref<Object>> hidden;
    for (const Ref<Object>& object : hiddenFromScreenshot) {
        if (!object || !object->activeSelf()) continue;
        object->SetActive(false);
        hidden.push_back(object);
    }
    // The room's canvas is lent to the screenshot camera for the capture and given back below with
    // an empty camera. The overlay is active only in between.
    canvasRoom->SetCamera(cam);
    canvasScreenshot->SetActive(true);
    const Bitmap picture = Capture(*cam);
    canvasScreenshot->SetActive(false);
    canvasRoom->SetCamera({});
    for (const Ref<Object>& object : hidden) object->SetActive(true);
    AnalyticsManager::LogCrashlytics("Screenshot taken");
    // The encoding works on the captured copy, so it can follow after the screen has been put
    // back.
    return EncodeJpeg(picture, 100);
}

Task<bool> ScreenshotShareManager::Share() {
    // Checks again after each answer of the popup, and gives up, with nothing shared, when the
    // answer is false.
    while (!Device::IsReachable()) {
        if (!co_await Services::popupManager->ShowNoInternetPopupAsync(true)) co_return false;
    }
    co_await WaitFrames(this, 2);
    AnalyticsManager::LogCrashlytics("Attempting to share taken screenshot");
    // Turns the sheet's callback into something to wait for: the lambda holds a copy of the
    // promise, and its call resumes the coroutine with the result.
    const Promise<ShareSheet::Result> answered(this);
    ShareSheet::Get().Share({.subject = kSubject,
                             .message = Strings::Get("share_room_message"),
                             .link = storeLink,
                             .fileName = kFileName,
                             .fileBytes = *renderResult_},
                            [answered](ShareSheet::Result result, const std::string&) { answered.Resolve(result); });
    const ShareSheet::Result result = co_await answered.task();
    co_await WaitFrames(this, 2);
    AnalyticsManager::LogCrashlytics("Screenshot sharing completed: " + std::string(EnumName(result)));
    // Any result but Shared counts as not shared, so ShareRoom pays nothing for it.
    co_return result == ShareSheet::Result::Shared;
}

void RoomShare::Start() { panel->OnShareClicked.Add(this, &RoomShare::ShareRoom); }

Task<> RoomShare::ShareRoom() {
    if (isSharing_) co_return;
    isSharing_ = true;
    const ResetOnExit done(isSharing_);
    // The room on screen now: whatever happens while the sheet is open, this is the one shared.
    const int roomId = CurrentRoom::progress().curRoomId();
    // Has to come before the screenshot, as the overlay with this label is part of the picture.
    Strings::SetTextViaKey(roomName, "decoration_room_name_" + std::to_string(roomId));
    const bool shared = co_await screenshotShareManager->TakeScreenshotAndShareAsync();

    // Marked, paid and saved before the panel is touched: it may have gone while the sheet was open.
    UserDecorationShareData& record = CurrentRoom::progress().shareData;
    // A room pays once: a second share of it finds the record made below and gives no coins.
    const bool pays = shared && !record.IsRoomSharedBefore(roomId);
    // Stays empty when nothing is paid, and otherwise carries the credited coins to the animation
    // at the end.
    std::optional<RewardDelivery> coins;
    if (pays) {
        record.RoomShared(roomId);
        coins = Services::rewardManager->Credit(Reward{RewardType::coin, kReward});
        User::SaveUser(false);
    }
    if (panel) {
        Tweens::Complete(&panel->shareButtonFx->object());
        panel->shareButtonFx->StopAnim();
        // The player may have moved on meanwhile. If room 3 was shared and room 4 is now current,
        // the reward text belongs to room 4 and stays.
        if (pays && CurrentRoom::progress().curRoomId() == roomId) panel->shareButtonRewardText->SetActive(false);
    }
    // Only the animation is left for last; the coins are already credited and saved, so nothing is
    // lost if it is cut short.
    if (coins) co_await Services::rewardManager->ShowQuick(*coins);
}

Ref<RoomShare> BuildRoomShare(Object& parent, Ref<Menu_DecorationPanel> panel, Ref<Canvas> canvasRoom,
                              std::vector<Ref<Object>> hidden) {
    Object& root = parent.AddChild("RoomShare");
    const auto manager = root.Add<ScreenshotShareManager>();
    manager->cam = root.AddChild("ScreenshotCamera").Add<Camera>();
    manager->cam->SetOffscreen(true);
    manager->canvasRoom = canvasRoom;
    manager->hiddenFromScreenshot = std::move(hidden);
    manager->storeLink = Settings::Get("share")["storeLink"].AsString();

    // A child of the room's canvas, so that the one capture takes the room with the logo and the
    // name over it. It is switched off below until TakeScreenshot needs it.
    Object& overlay = canvasRoom->object().AddChild("ScreenshotOverlay", Fill());
    manager->canvasScreenshot = overlay;
    kit::Picture(overlay, "Logo", "splash/logo", AtTop(200).Sized(470, 300));
    const auto name = kit::Ribbon(overlay, "Name", AtBottom(150).Sized(760, 140));
    overlay.SetActive(false);

    const auto share = root.Add<RoomShare>();
    share->roomName = name.label;
    share->panel = panel;
    share->screenshotShareManager = manager;
    return share;
}

}  // namespace kio
