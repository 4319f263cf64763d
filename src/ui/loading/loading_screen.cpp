/*
 * Builds and runs the two full-screen covers: the loading screen and the spinner. Both keep their
 * canvas on the current camera through `FollowCamera`. The loading screen survives the change of
 * scene, fades through its canvas groups, and destroys itself once `Close` has faded it out.
 */
#include "ui/loading/loading_screen.h"

#include "core/localization/strings.h"
#include "core/services/camera_manager.h"
#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "platform/random/random.h"
#include "ui/kit/kit.h"
#include "ui/loading/input_blocker.h"
#include "ui/popups/sorting.h"

namespace kio {

void FollowCamera(Owner owner, Ref<Canvas> canvas) {
    const auto apply = [canvas] { canvas->SetCamera(Services::cameraManager->cam()); };
    Services::cameraManager->OnCamChanged.Add(owner, apply);
    // The event tells only of later changes, so the present camera is set here once.
    apply();
}

void LoadingScreen::OnCreate() {
    for (const Ref<Canvas>& canvas : canvases) FollowCamera(this, canvas);
    if (Services::backButtonManager) Services::backButtonManager->Listen(this);
    object().KeepAcrossScenes();
}

Task<> LoadingScreen::Open() { return Fade(fadeInAlphaTD); }

// The object is destroyed when the fade completes, so no one may use the screen after that.
Task<> LoadingScreen::Close() {
    return Fade(fadeOutAlphaTD).OnComplete(this, [this] { DestroyObject(); });
}

Tween LoadingScreen::Fade(const TweenDataFloat& data) {
    // Ends a fade that is still running under this tag, so that two tweens never write the alpha
    // in turns.
    Tweens::Complete(this);
    // Applies the start value at once, without waiting for the first step of the tween.
    SetAlpha(data.valueStart);
    return TweenUtils::To(this, &LoadingScreen::SetAlpha, data).SetTag(this);
}

void LoadingScreen::SetAlpha(float alpha) {
    for (const Ref<CanvasGroup>& group : canvasGroups) group->alpha = alpha;
}

void LoadingScreenText::Start() {
    // The upper end is exclusive, hence the `+ 1`: the keys run from `loading_text1` to
    // `loading_text27`.
    Strings::SetTextViaKey(textField, "loading_text" + std::to_string(Random::Range(1, kTextCount + 1)));
}

Ref<LoadingScreen> BuildLoadingScreen(Object& parent) {
    Object& root = kit::ScreenCanvas(parent, "LoadingScreen", Sorting::kLoadingScreen);
    const auto screen = root.Add<LoadingScreen>();
    screen->fadeInAlphaTD = TweenDataFloat(1, 0.25f).StartingAt(0);
    screen->fadeOutAlphaTD = TweenDataFloat(0, 0.3f, Ease::InQuad).StartingAt(1);
    screen->canvases = {root.Get<Canvas>()};
    screen->canvasGroups = {root.Add<CanvasGroup>()};

    // As a raycast target that fills the screen, the backdrop keeps touches from what lies
    // beneath.
    kit::Picture(root, "Backdrop", "splash/loading")->raycastTarget = true;
    kit::Picture(root, "Logo", "splash/logo", At(0, 560).Sized(720, 460));
    kit::Mascot(root, "meditate", At(0, -270).Sized(600, 620));
    const auto tip = kit::Label(root, "Tip", TextStyle::Light, At(0, -700).Sized(900, 150));
    tip->object().Add<LoadingScreenText>()->textField = tip;
    kit::Spinner(root, At(0, -850).Sized(100));
    return screen;
}

Ref<FullScreenLoadingIcon> BuildFullScreenLoadingIcon(Object& parent) {
    Object& root = kit::ScreenCanvas(parent, "FullScreenLoadingIcon", Sorting::kLoadingIcon);
    const auto icon = root.Add<FullScreenLoadingIcon>();
    icon->canvas = root.Get<Canvas>();
    kit::Dimmer(root, Theme::kDim.WithAlpha(0.55f));
    kit::Spinner(root, Centered().Sized(200));
    // Its own, so that the back key cannot close the screen that is waiting under it.
    BuildInputBlocker(root)->Open();
    // `From` turns the tween round: it starts at 0 and runs to the alpha the group already has.
    Tweens::Fade(root.Add<CanvasGroup>(), 0, 0.2f).From();
    return icon;
}

}  // namespace kio
