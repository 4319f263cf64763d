/*
 * Plays the changes of two icons with sounds, tweens and prefabs.
 */
#include "ui/widgets/state_icons.h"

#include "core/audio/audio_manager.h"
#include "core/tween/tween_utils.h"
#include "engine/object/object.h"

namespace kio {

void TickIcon::Show() {
    object().SetActive(true);
    AudioManagerExtension::Play(appearAudio);
    // Show and Hide scale the same icon under the same tag, so each stops the other's tween first,
    // or the two would fight over the scale.
    Tweens::Kill(this);
    fxPrefab.Instantiate(object());
    TweenUtils::DOScale(icon, scaleUpTD).SetTag(this);
}

void TickIcon::Hide() {
    Tweens::Kill(this);
    TweenUtils::DOScale(icon, scaleDownTD).SetTag(this);
}

void LockIcon::Unlock() {
    AudioManagerExtension::Play(unlockAudio);
    icon->SetActive(false);
    // The opening hangs on this object and not on the icon, which has just been hidden.
    const Ref<Object> opening = unlockIconPrefab.Instantiate(object());
    opening->SetActive(true);
    opening->SetLocalPosition({});
    opening->SetLocalScale(1);
}

void LockIcon::Lock() {
    icon->SetActive(true);
    TweenUtils::DOScale(icon, iconAppearTD);
}

}  // namespace kio
