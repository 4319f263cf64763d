#pragma once

#include <vector>

#include "core/input/back_button_manager.h"
#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"
#include "engine/task/promise.h"

namespace kio {

class ButtonExtended;
class Canvas;
class Image;

/// Explains an event over a dimmed screen, one item after another. A tap or the back key destroys it.
/// `kit::InfoPanel` builds one.
class EventInfoPanel : public Component, public IBackButtonListener {
public:
    Ref<Canvas> canvas;
    TweenDataFloat showTD;
    TweenDataFloat bgShowTD;
    std::vector<Ref<Object>> items;
    /// One for each item.
    std::vector<AudioClip> itemAppearAudios;
    Ref<ButtonExtended> button;
    Ref<Image> bg;

    /// Shows it above every open popup. Completes when it is gone.
    Task<bool> Open();
    void Close();

    void OnBackButtonPressed() override { Close(); }
    void Start() override;
    void OnDestroy() override;

private:
    Promise<bool> promise_;
};

}  // namespace kio
