/*
 * Shows how many tiles have been collected and flies a collected one to that counter. A flight's
 * Collect places the object, waits for Go to move it, then calls back, and the golden and pearl
 * managers use that call to raise the panel's number. Init must run first, as it sets the total
 * that SetGoldenCount prints.
 */
#include "gameplay/board/special_tiles/golden_tile_panel.h"

#include "core/audio/audio_manager.h"
#include "core/designer/gameplay_settings.h"
#include "core/localization/strings.h"
#include "core/tween/tween_utils.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/sprite.h"
#include "gameplay/board/levels/gameplay_utils.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/special_tiles/block_extension.h"
#include "platform/text/format.h"

namespace kio {
namespace {

constexpr float kTrailSeconds = 5;

}  // namespace

Ref<Gameplay_GoldenTilePanel> Gameplay_GoldenTilePanel::Init(int goldenTileCount) {
    canvas->SetCamera(GameplayUtils::cam());
    goldenTileCount_ = goldenTileCount;
    object().SetActive(goldenTileCount > 0);
    // Leaving here also skips the subscriptions, so the game manager's events never scale an empty
    // counter in.
    if (goldenTileCount == 0) return this;
    SetGoldenCount(0);
    GameplayServices::gameManager->OnShowGameUI.Add(this, &Gameplay_GoldenTilePanel::Show);
    GameplayServices::gameManager->OnHideGameUI.Add(this, &Gameplay_GoldenTilePanel::Hide);
    return this;
}

void Gameplay_GoldenTilePanel::SetGoldenCount(int goldenCount) {
    Strings::SetText(amountText, Format("{0}/{1}", goldenCount, goldenTileCount_));
    if (goldenCount == 0) return;
    // The bounce scales the holder, not the icon, so the icon's own scale stays fit for
    // iconScale() to read.
    const Ref<Object> holder = goldenTileIcon->parent();
    Tweens::Kill(holder);
    TweenUtils::DOScale(holder, TweenDataFloat(1, 0.3f, Ease::OutBack).StartingAt(1.3f));
}

void Gameplay_GoldenTilePanel::ScaleBy(const TweenDataFloat& scale) {
    Tweens::Kill(this);
    // The tag lets the Kill above find this tween, so a Hide cuts off a Show that is still
    // running.
    TweenUtils::DOScale(content, scale).SetTag(this);
}

void Gameplay_GoldenTilePanel::Remove() {
    object().SetActive(false);
    DestroyObject();
}

Vec2 Gameplay_GoldenTilePanel::iconScale() const {
    // At rest: the icon may be bouncing from the last arrival.
    return object().worldScale() * goldenTileIcon->localScale() * kCanvasUnitsPerWorldUnit;
}

Task<> Gameplay_GoldenTileCollectFx::Go(Vec3 targetPos) {
    co_await TweenUtils::DOMove(object(), moveTD.EndingAt(targetPos));
    // The trail must leave this object before DestroyObject, or it would go down with its parent.
    particles->SetParent(*object().parent());
    particles->Destroy(kTrailSeconds);
    DestroyObject();
}

Task<> Gameplay_GoldenTileCollectFx::Collect(Vec2 from, Vec2 targetPos, Vec2 targetScale, Action onComplete) {
    const GameplaySettingsSO& settings = GameplayServices::gameplaySettings();
    PlayOneOf(settings.goldenCollectStartAudios);
    object().SetPosition(from);
    object().SetLocalScale(targetScale);
    co_await Go(targetPos);
    AudioManagerExtension::Play(settings.goldenCollectEndAudio);
    onComplete();
}

}  // namespace kio
