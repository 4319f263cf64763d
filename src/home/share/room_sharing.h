#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class Camera;
class Canvas;
class Menu_DecorationPanel;
class Text;

/// Takes a picture of the room and hands it to the device's share sheet with a message and the store link.
class ScreenshotShareManager : public Component {
public:
    /// Offscreen: it takes the picture.
    Ref<Camera> cam;
    /// The canvas that draws the room. It draws through `cam` while the picture is taken.
    Ref<Canvas> canvasRoom;
    /// Shown only while the picture is taken.
    Ref<Object> canvasScreenshot;
    /// What lies over the room on the screen, left out of the picture.
    std::vector<Ref<Object>> hiddenFromScreenshot;
    std::string storeLink;

    /// Told true when the share sheet reports the share as done, false for any other end.
    using OnShareCompleted = std::function<void(bool shared)>;

    /// True when the share sheet reports the share as done. Closing the no-internet popup ends it with false, and so
    /// does a share asked for while another is under way, at once.
    Task<bool> TakeScreenshotAndShareAsync();
    /// The same share, for a caller that is not a flow. `onCompleted` is not called if the manager goes first.
    void TakeScreenshotAndShare(OnShareCompleted onCompleted);
    /// The picture, from when it is taken to when the share has ended.
    bool HoldsPicture() const { return renderResult_.has_value(); }

private:
    /// A JPEG of the screen's size.
    std::string TakeScreenshot();
    /// Asks again, with the same picture, while there is no connection.
    Task<bool> Share();
    Task<> ShareAndAnswer(OnShareCompleted onCompleted);

    std::optional<std::string> renderResult_;
};

/// The share button of a decorated room: the first share of each room that the sheet reports as done pays.
class RoomShare : public Component {
public:
    static constexpr int kReward = 5;

    Ref<Menu_DecorationPanel> panel;
    Ref<ScreenshotShareManager> screenshotShareManager;
    /// In the picture.
    Ref<Text> roomName;

    void Start() override;
    /// A tap while a share is under way is ignored.
    Task<> ShareRoom();

private:
    bool isSharing_ = false;
};

/// Shares what `canvasRoom` draws, without `hidden`, with the store link of the settings.
Ref<RoomShare> BuildRoomShare(Object& parent, Ref<Menu_DecorationPanel> panel, Ref<Canvas> canvasRoom,
                              std::vector<Ref<Object>> hidden);

}  // namespace kio
