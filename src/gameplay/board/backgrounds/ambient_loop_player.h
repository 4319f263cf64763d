#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"

namespace kio {

class AudioSource;

/// Loops the sounds of nature that go with the player's theme.
class Gameplay_AmbientLoopPlayer : public Component {
public:
    std::vector<AudioClip> themeAudios;
    Ref<AudioSource> audioSource;

    void Start() override;
};

Ref<Gameplay_AmbientLoopPlayer> BuildAmbientLoopPlayer(Object& parent);

}  // namespace kio
