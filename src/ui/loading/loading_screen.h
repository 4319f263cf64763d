#pragma once

#include <vector>

#include "core/input/back_button_manager.h"
#include "core/tween/tween_data.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace kio {

class Canvas;
class CanvasGroup;
class Text;

/// Gives a canvas that outlives a scene the current camera, now and for as long as `owner` lives.
void FollowCamera(Owner owner, Ref<Canvas> canvas);

/// Covers a change of scene, and swallows the back key meanwhile.
class LoadingScreen : public Component, public IBackButtonListener {
public:
    TweenDataFloat fadeInAlphaTD;
    TweenDataFloat fadeOutAlphaTD;
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<CanvasGroup>> canvasGroups;

    Task<> Open();
    /// Fades out and destroys it.
    Task<> Close();

    void OnCreate() override;
    void OnBackButtonPressed() override {}

private:
    Tween Fade(const TweenDataFloat& data);
    void SetAlpha(float alpha);
};

/// Shows one of the loading texts, at random.
class LoadingScreenText : public Component {
public:
    static constexpr int kTextCount = 27;

    Ref<Text> textField;

    void Start() override;
};

/// A spinner over the whole screen, which takes every touch.
class FullScreenLoadingIcon : public Component {
public:
    Ref<Canvas> canvas;

    void Start() override { FollowCamera(this, canvas); }
};

Ref<LoadingScreen> BuildLoadingScreen(Object& parent);
Ref<FullScreenLoadingIcon> BuildFullScreenLoadingIcon(Object& parent);

}  // namespace kio
