#pragma once

#include <cstddef>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace kio {

/// One clip on its way to the speakers. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void Adjust(float gain, float pitch, bool loops) = 0;
    /// A new voice is paused.
    virtual void SetPaused(bool paused) = 0;
    virtual bool finished() const = 0;
    /// Called once a frame while it sounds, after `Adjust`: a voice that streams its clip tops up the device here.
    virtual void Feed() {}
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Null when the clip cannot be played now. A voice may outlive its output.
    virtual std::unique_ptr<Voice> MakeVoice(const AudioClip& clip) = 0;
    /// Bytes of samples kept for clips that may play again.
    virtual std::size_t keptBytes() const { return 0; }
};

/// The machine's sound device; null when it has none. It can take seconds, and may run on any thread.
std::shared_ptr<AudioOutput> OpenDeviceOutput();

}  // namespace kio
