/*
 * Plays the plus-one show on the tray. `Use` raises the slot count at once and holds the tray at
 * its starting width, then lets the icon appear, drop and vanish before the tray widens. Tweens
 * that are not awaited run beside the awaited one that sets the pace.
 */
#include "gameplay/preboosters/plus_one.h"

#include "core/audio/audio_manager.h"
#include "core/tween/tween_utils.h"
#include "engine/canvas/renderers.h"
#include "engine/particles/particle_system.h"
#include "gameplay/board/field/block_board.h"
#include "gameplay/board/root/gameplay_services.h"

namespace kio {
namespace {

constexpr int kUsualSlots = 7;
/// How much wider than the tray its white flash is.
constexpr float kOutline = 0.1f;

}  // namespace

void Gameplay_PreboosterPlusOneManager::ResetBooster() { GameplayServices::blockBoard->SetSlotCount(kUsualSlots); }

Task<> Gameplay_PreboosterPlusOneManager::Use() {
    object().SetActive(true);
    const Vec3 tray = GameplayServices::blockBoard->object().position();
    GameplayServices::blockBoard->SetSlotCount(kUsualSlots + 1);
    SetBoardWidth(enlargeBoardTD.valueStart);
    boardWhite->object().SetPosition(tray);
    iconFx->Stop();
    icon->SetPosition({});
    iconWhite->SetAlpha(0);

    iconAppearPS->Play();
    AudioManagerExtension::Play(iconAppearAudio);
    co_await TweenUtils::DOScale(icon, iconAppearTD);
    co_await Wait(this, delayAfterIconAppear);

    TweenUtils::DOColorAlpha(iconWhite, iconWhiteTD);
    const Tween shrink = TweenUtils::DOScale(icon, iconScaleTD);
    AudioManagerExtension::Play(iconMoveAudio);
    iconFx->Play();
    // The tray's height is known only now, so it replaces the end value that the tween was built
    // with.
    co_await TweenUtils::DOMoveY(icon, iconMoveTD.EndingAt(tray.y));

    // Stopped before the scale is set to 0, or a last step of the shrinking could bring the icon
    // back into view.
    shrink.Kill();
    icon->SetLocalScale(0);
    iconFx->Stop();
    iconSnapPS->Play();
    TweenUtils::DOColorAlpha(boardWhite, boardWhiteTD);
    // The flash fades during this widening.
    co_await TweenUtils::To(this, &Gameplay_PreboosterPlusOneManager::SetBoardWidth, enlargeBoardTD);
}

void Gameplay_PreboosterPlusOneManager::SetBoardWidth(float width) {
    GameplayServices::blockBoard->SetWidth(width);
    // The size is read after the tray's width is set, so the flash keeps its 0.1 margin at each
    // step: 14.1 wide around a tray of 14.
    boardWhite->SetSize(GameplayServices::blockBoard->spriteRenderer->size() + Vec2{kOutline, 0});
}

}  // namespace kio
