#pragma once

#include <vector>

#include "core/designer/motion_assets.h"
#include "core/input/back_button_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/task/promise.h"
#include "engine/tween/tween.h"

namespace kio {

class ButtonBase;
class Canvas;
class CanvasGroup;

/// Makes an object a popup: its place in the drawing order, its animations, its close buttons and the back key.
/// A screen holds one beside its own component.
class Popup : public Component, public IBackButtonListener {
public:
    enum class BackButtonAction { None, Close, Block };

    /// The next free sorting order. Orders are never given back.
    static inline int order = -32768;
    /// Gives a canvas the current camera and the next order: also for full screens that hold no `Popup`.
    static void BringToFront(Canvas& canvas);

    // In the order that one close raises them.
    Event<> OnBeforeClosed;
    /// Only for a close button or the back key.
    Event<> OnClosedViaCloseButton;
    Event<> OnAfterClosed;

    const PopupSettings* popupSettings = &PopupSettings::Get();
    Ref<Canvas> canvas;
    /// What scales in and out.
    Ref<Object> panel;
    /// What fades in and out meanwhile, if anything.
    std::vector<Ref<CanvasGroup>> fading;
    std::vector<Ref<ButtonBase>> closeButtons;
    AudioClip openAudio;
    bool destroyAfterClose = false;
    BackButtonAction backButtonAction = BackButtonAction::Close;

    /// From the start of opening to the start of closing.
    bool isOpen() const { return isOpen_; }

    /// Nothing while it is open. A close under way is finished first, with all its events.
    void Open();
    /// Always true: once it has closed, or at once when it is open already.
    Task<bool> OpenAsync();
    /// Blocks input while it animates out. Completes after the events, or at once when it is not open.
    Task<> Close(bool viaCloseButton = false);
    /// What a button that decides something does: closes, and only then runs `next`, if set.
    Task<> CloseThen(Action next);

    void Start() override;
    void OnBackButtonPressed() override;

private:
    Tween Animate(const TweenDataFloat& scale, const TweenDataFloat& alpha);

    Promise<bool> promise_;
    bool isOpen_ = false;
    bool closing_ = false;
    bool reopen_ = false;
};

}  // namespace kio
