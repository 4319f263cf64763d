#pragma once

#include "core/audio/audio_manager.h"

namespace kio {

/// Plays `custom`, or the standard click when there is none.
inline void PlayClickSound(const AudioClip& custom) {
    if (custom) return AudioManagerExtension::Play(custom);
    AudioManager::PlayButtonClick();
}

}  // namespace kio
