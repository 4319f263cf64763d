/*
 * Plays short effects: a button that scales in and then spawns its sparkle, and a heart whose
 * animations the caller can await.
 */
#include "ui/effects/small_effects.h"

#include "core/audio/audio_manager.h"
#include "core/components/animation_components.h"
#include "core/tasks/wait_and_do_util.h"
#include "core/tween/tween_utils.h"
#include "engine/object/object.h"
#include "ui/buttons/juicy_button.h"

namespace kio {

void ButtonWithFx::Show() {
    button->SetStartScale(1);
    AudioManagerExtension::Play(appearAudio);
    object().SetActive(true);
    // The tag is what `StopAnim` finds this tween by; without it the entrance could not be cut
    // short.
    TweenUtils::DOScale(object(), appearTD).SetTag(this).OnComplete(this, [this] {
        fxPrefab.Instantiate(object());
        AudioManagerExtension::Play(fxAudio);
    });
}

void ButtonWithFx::StopAnim() { Tweens::Complete(this); }

Task<> HeartIconBreakable::Break() { return animator->PlayAnimAsync("Break"); }

Task<> HeartIconBreakable::ComeTogether() {
    co_await animator->PlayAnimAsync("ComeTogether");
    co_await WaitAndDoUtil::WaitAsync(this, 0.5f);
}

}  // namespace kio
