#pragma once

#include <vector>

#include "core/audio/audio_manager.h"
#include "engine/object/component.h"
#include "home/rooms/view/room_layout.h"

namespace kio {

class AudioSource;
class Image;

/// Plays the sounds that a placement clip calls for.
class DecorationSoundPlayer : public Component {
public:
    void PlaySound(AudioManager::DecorationSound sound);

private:
    /// Holds the sparkle, so that it can be faded out.
    Ref<AudioSource> audioSource_;
};

/// Gives a room object a disabled animator, in whose clip the pieces arrive one after another while the shadows and
/// dependants among `extras` fade in. All are children of `object`.
void AddPlacementClip(Object& object, PlacementClip kind, const std::vector<Ref<Image>>& pieces,
                      const std::vector<Ref<Image>>& extras);

}  // namespace kio
