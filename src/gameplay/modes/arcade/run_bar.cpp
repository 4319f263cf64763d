/*
 * Counts time down while a condition holds and shows what is left as a coloured fill with a glow
 * at its tip. Update polls the condition in each frame and either drains the time, leaves it to a
 * refill under way, or puts the glow out. An owner builds the bar, calls Init and listens to
 * OnTimeOut, then tops it up with AddTime. It stays invisible until Show fades it in.
 */
#include "gameplay/modes/arcade/run_bar.h"

#include <algorithm>
#include <utility>

#include "core/tween/tween_utils.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/groups.h"
#include "engine/particles/particle_system.h"
#include "gameplay/board/field/block_board.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

constexpr float kFadeSeconds = 0.25f;

bool IsWon() { return GameplayServices::gameManager->gameState() == GameState::GameWon; }

}  // namespace

void Gameplay_KioRunBar::Init(float maxTime, std::function<bool()> updateConditionGetter) {
    curTime_ = maxTime_ = maxTime;
    updateConditionGetter_ = std::move(updateConditionGetter);
    GameplayServices::gameManager->OnShowGameUI.Add(this, &Gameplay_KioRunBar::Show);
    GameplayServices::gameManager->OnHideGameUI.Add(this, &Gameplay_KioRunBar::Hide);
}

void Gameplay_KioRunBar::AddTime(float seconds) {
    // The old refill has to go first, or two tweens would write curTime_ in the same frame. The
    // new one starts from the time reached so far and is capped: with 7 of 8 seconds left, adding
    // 3 ends at 8, not at 10.
    refill_.Kill();
    const auto refill = addTimeTD.StartingAt(curTime_).EndingAt(std::min(maxTime_, curTime_ + seconds));
    refill_ = TweenUtils::To(this, [this](float time) { curTime_ = time; }, refill);
}

void Gameplay_KioRunBar::Show() { Tweens::Fade(graphics, 1, kFadeSeconds); }

void Gameplay_KioRunBar::Hide() {
    if (IsWon()) Tweens::Fade(graphics, 0, kFadeSeconds);
}

void Gameplay_KioRunBar::Update() {
    // The getter is empty before Init, which counts as not running.
    const bool runs = updateConditionGetter_ && updateConditionGetter_();
    if (!refill_.active()) {
        if (runs) {
            DecreaseTime();
        } else {
            HideBarGlow();
        }
    }
    // After a win the fill keeps its last look while the bar fades out.
    if (!IsWon()) UpdateVisuals();

    if (!runs) {
        tickAudioSource->Stop();
    } else if (!tickAudioSource->playing()) {
        tickAudioSource->Play();
    }
}

void Gameplay_KioRunBar::DecreaseTime() {
    ShowBarGlow();
    curTime_ -= Time::delta();
    // The time isn't clamped, so it can end slightly below zero, and a refill starts from there:
    // -0.01 plus 3 seconds gives 2.99.
    if (curTime_ <= 0) OnTimeOut();
}

void Gameplay_KioRunBar::ShowBarGlow() {
    // Called in each frame that drains. The exchange returns the old flag, so the fade and the
    // sparks start only on the change from off to on. HideBarGlow mirrors this.
    if (std::exchange(isBarGlowEnabled_, true)) return;
    // Stops a fade-out still under way, which would otherwise pull the alpha the other way.
    Tweens::Kill(barGlow);
    TweenUtils::DOColorAlpha(barGlow, barGlowAppearTD);
    barGlowPS->Play();
}

void Gameplay_KioRunBar::HideBarGlow() {
    if (!std::exchange(isBarGlowEnabled_, false)) return;
    barGlowPS->Stop();
    Tweens::Kill(barGlow);
    TweenUtils::DOColorAlpha(barGlow, barGlowDisappearTD);
}

void Gameplay_KioRunBar::UpdateVisuals() {
    // With 2 of 8 seconds left the fill is 0.25, which lies between the red key at 0.15 and the
    // yellow one at 0.45. The fill must be set first, since the colour and the glow read it back
    // from the bar. maxTime_ must not be zero.
    bar->SetFillAmount(curTime_ / maxTime_);
    bar->SetColor(barGradient.Evaluate(bar->fillAmount()));
    barGlow->object().SetAnchoredX(bar->object().size().x * bar->fillAmountAdjusted());
}

Ref<Gameplay_KioRunBar> BuildKioRunBar(Object& tray) {
    Object& root = kit::Picture(tray, "RunBar", "board/run_track", At(0, -1.95f).Sized(1060, 64))->object();
    // Laid out at 1060 by 64, the bar shrinks to about 14 by 0.84 of the tray's units.
    root.SetLocalScale(0.0132f);
    root.Add<SortingGroup>()->sortingOrder = Gameplay_BlockBoard::kSortingOrder + 2;
    const auto view = root.Add<Gameplay_KioRunBar>();
    view->barGradient = {{0.15f, Color::Hex(0xFF6B5E)}, {0.45f, Color::Hex(0xFFD23F)}, {0.75f, Color::Hex(0x8BDB4F)}};
    view->barGlowAppearTD = TweenDataFloat(1, 0.2f);
    view->barGlowDisappearTD = TweenDataFloat(0, 0.2f);
    view->addTimeTD = TweenDataFloat(0, 0.2f, Ease::OutCubic);
    view->graphics = root.Add<CanvasGroup>();
    view->graphics->alpha = 0;
    view->tickAudioSource = root.Add<AudioSource>();
    view->tickAudioSource->clip = LoadClip("board/run_tick");
    view->tickAudioSource->loops = true;

    Object& fill = root.AddChild("Fill", Fill(10));
    view->bar = fill.Add<SlicedFilledImage>();
    view->bar->SetSprite(LoadSprite("board/run_fill"));
    view->barGlow = kit::Picture(fill, "Glow", "board/run_glow", AtLeft(0));
    view->barGlow->SetAlpha(0);
    // The sparks wait for ShowBarGlow instead of starting with the object. In world space, those
    // already in the air stay behind as the glow moves on.
    view->barGlowPS = view->barGlow->object().AddChild("Sparks").Add<ParticleSystem>(
        ParticleEffect{.looping = true,
                       .playOnEnable = false,
                       .rateOverTime = 26,
                       .space = ParticleSpace::World,
                       .sprites = {LoadSprite("fx/sparkle")},
                       .colors = {Theme::kLightGold, kWhite},
                       .lifetime = {0.25f, 0.5f},
                       .speed = {80, 220},
                       .direction = {-70, 70},
                       .size = {26, 46},
                       .sizeOverLife = {{0, 1}, {1, 0}}});
    return view;
}

}  // namespace kio
