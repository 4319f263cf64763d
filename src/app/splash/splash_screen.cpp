/*
 * Builds the title picture and runs its loading bar. Progress from outside only moves a goal, and
 * Update brings the bar and its marker towards it. The screen survives the scene change: it sets
 * the goal to full before another scene loads, then fades and destroys itself once that scene is
 * there.
 */
#include "app/splash/splash_screen.h"

#include "core/scenes/scene_transition_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/canvas/groups.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/kit/bars.h"
#include "ui/kit/kit.h"
#include "ui/loading/loading_screen.h"
#include "ui/popups/sorting.h"

namespace kio {
namespace {

/// The part of the way to its goal that the bar covers in a frame.
constexpr float kBarEasing = 0.3f;
constexpr float kFadeSeconds = 0.3f;

// At 4 petals a second, each living 4 to 6 seconds, about 20 are in the air at once. Prewarming
// has them there from the first frame.
ParticleEffect Petals() {
    return {.looping = true,
            .prewarm = true,
            .rateOverTime = 4,
            .shape = EmitterShape::Box(1500, 2400),
            .sprites = {LoadSprite("fx/petal")},
            .lifetime = {4, 6},
            .speed = {90, 170},
            .direction = {235, 260},
            .size = {26, 46},
            .rotation = {0, 360},
            .spin = {-70, 70},
            .tumble = {60, 160},
            .sway = {20, 50},
            .colorOverLife = Gradient::Fade(0.15f, 0.8f)};
}

// Sparkles grow from nothing and shrink back to nothing, so none pops in or out. At 6 a second,
// living 0.6 to 1 second, about 5 show at a time.
ParticleEffect Twinkles() {
    return {.looping = true,
            .prewarm = true,
            .rateOverTime = 6,
            .shape = EmitterShape::Box(820, 460),
            .sprites = {LoadSprite("fx/sparkle")},
            .colors = {kWhite, Theme::kLightGold},
            .lifetime = {0.6f, 1},
            .size = {36, 80},
            .spin = {-60, 60},
            .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}};
}

void BuildLogo(Object& parent, Placement placement) {
    Object& root = parent.AddChild("Logo", placement);
    kit::Picture(root, "Picture", "splash/logo")->object().AddChild("Twinkles").Add<ParticleSystem>(Twinkles());
    const auto animator = root.Add<Animator>();
    // Grows a little past full size, to 1.04, and settles at 1 after 0.35 seconds before the
    // floating begins.
    animator->Add("Appear").Animate("Picture", Channel::Scale, {{0, 0.85f}, {0.2f, 1.04f}, {0.35f, 1}}).Then("Float");
    // The last key equals the first, so the loop has no jump.
    animator->Add("Float").Animate("Picture", Channel::Y, {{0, 0}, {1.6f, 16}, {3.2f, 0}}).Loop();
}

}  // namespace

void SplashScreen::OnCreate() {
    using SceneTransitionManager::Scene;
    // Without this the screen would go with the splash scene and could not cover the change.
    object().KeepAcrossScenes();
    SceneTransitionManager::OnBeforeSceneLoaded.Add(this, [this](Scene scene) {
        if (scene != Scene::Splash) SetProgress(1);
    });
    SceneTransitionManager::OnAfterSceneLoaded.Add(this, [this](Scene scene) {
        // `blocksRaycasts` also tells whether the fade has begun: FadeAway clears it, so another
        // scene loaded meanwhile does not start a second fade.
        if (scene != Scene::Splash && group->blocksRaycasts) FadeAway();
    });
}

void SplashScreen::FadeAway() {
    // The loading screen beneath would flash through.
    for (const auto& cover : PersistentRoot().GetAllInChildren<LoadingScreen>()) cover->DestroyObject();
    // Taps reach the new scene from the start of the fade, not its end.
    group->blocksRaycasts = false;
    Tweens::Fade(group, 0, kFadeSeconds).SetEase(Ease::InQuad).OnComplete(this, [this] { DestroyObject(); });
}

void SplashScreen::Update() {
    // Each frame covers 0.3 of what is left: with a goal of 1 the fill goes 0, 0.3, 0.51, 0.657.
    // It slows down as it nears the goal.
    loadingBar->SetFillAmount(Lerp(loadingBar->fillAmount(), progress_, kBarEasing));
    // Uses the eased fill, not the goal, so the marker stays at the edge: half of a 720 wide bar
    // puts it at 360.
    marker->SetAnchoredX(loadingBar->fillAmount() * loadingBar->object().size().x);
}

Ref<SplashScreen> BuildSplashScreen(Object& parent) {
    Object& root = kit::ScreenCanvas(parent, "SplashScreen", Sorting::kSplash);
    // The backdrop is larger than any screen, so Kio stands on the lily pad at every shape.
    kit::Picture(root, "Backdrop", "splash/backdrop")->raycastTarget = true;
    root.AddChild("Petals").Add<ParticleSystem>(Petals());
    kit::Mascot(root, "wave", At(0, -255).Sized(640, 660));
    BuildLogo(root, At(0, 500));

    // The fields are filled below, and Update needs the bar and the marker from its first call.
    const auto view = root.Add<SplashScreen>();
    view->group = root.Add<CanvasGroup>();
    kit::Label(root, "Loading", TextStyle::Light, At(0, -745).Sized(700, 70), "loading");
    view->loadingBar = kit::PlainBar(root, "LoadingBar", At(0, -835).Sized(720, 72), ButtonLook::Gold);
    view->marker = kit::Picture(view->loadingBar->object(), "Lotus", "ui/lotus", AtLeft(0, 8).Sized(110))->object();
    return view;
}

}  // namespace kio
