/*
 * Animates a reward amount that rises and fades, and the icon that hops in when the reward is
 * doubled. `Init` shows the first number and starts `DoFx` without waiting for it. For a doubled
 * reward, `DoFx` waits for the icon's `Play` before it shows the full value.
 */
#include "ui/effects/floating_amount.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "core/tween/tween_utils.h"
#include "engine/text/text.h"
#include "ui/effects/spawn.h"

namespace kio {
namespace {

/// Seconds for which a finished effect stays, so that its particles play out.
constexpr float kLinger = 5;

}  // namespace

Task<> UIFxDoubleIcon::Play(bool isFromRight) {
    icon->SetAnchoredPosition({isFromRight ? iconStartX : -iconStartX, 0});
    SpawnAt(fxPrefab, object(), icon->position());
    AudioManagerExtension::Play(appearAudio);
    co_await TweenUtils::DOScale(icon, appearTD);

    // Only the sideways move is awaited; the scaling and the hop run beside it.
    TweenUtils::DOScale(icon, disappearTD);
    TweenUtils::DOAnchorPosY(icon, moveYTD).SetLoops(2, LoopType::Yoyo);
    co_await TweenUtils::DOAnchorPosX(icon, moveXTD);

    AudioManagerExtension::Play(reachAudio);
    SpawnAt(fxPrefab, object(), icon->position());
    icon->SetActive(false);
    DestroyObject(kLinger);
}

UIFxGoldText& UIFxGoldText::Init(int value, bool isDoubled, bool isFromRight) {
    // The first half is rounded up: 41 shows 41 - 20 = 21, and 1 shows 1, not 0.
    ShowAmount(isDoubled ? value - value / 2 : value);
    DoFx(value, isDoubled, isFromRight);
    return *this;
}

Task<> UIFxGoldText::DoFx(int value, bool isDoubled, bool isFromRight) {
    TweenUtils::DOScale(rectTransform, appearTD);
    if (isDoubled) {
        co_await SpawnAt(doubleRewardIconPrefab, *object().parent(), object().position())->Play(isFromRight);
        // This effect may be destroyed while the icon travels, and its members must not be touched
        // then.
        if (!alive()) co_return;
        ShowAmount(value);
        textField->SetLook(fontMaterialDouble);
    }
    TweenUtils::DOAnchorPosY(rectTransform, moveUpTD);
    co_await TweenUtils::DOColorAlpha(textField, alphaFadeTD);
    DestroyObject(kLinger);
}

void UIFxGoldText::ShowAmount(int value) { textField->SetText("+" + std::to_string(value)); }

}  // namespace kio
