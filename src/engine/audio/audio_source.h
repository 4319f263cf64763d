#pragma once

#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"

namespace kio {

class Voice;

/// Plays one clip at a time. It stops when disabled or destroyed, and waits while the application is paused.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// What the next `Play` plays.
    AudioClip clip;
    bool playOnEnable = false;

    // A change to these reaches a playing sound by the end of the frame.
    AudioGroup group = AudioGroup::Sound;
    float volume = 1;
    float pitch = 1;
    bool loops = false;

    /// From the start. Nothing plays without a clip, or while the source is disabled.
    void Play();
    void Stop();
    bool playing() const { return sounding_ != nullptr; }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }
    void OnPause(bool paused) override;

private:
    void StartVoice();
    void AdjustVoice();

    AudioClip sounding_;
    /// Seconds of the clip played so far, by the engine's clock: what ends a sound that has no voice.
    double position_ = 0;
    std::unique_ptr<Voice> voice_;
};

}  // namespace kio
