/*
 * Carries one sound from Play to its end, with or without a voice. Play clears the old sound, then
 * asks the output for a voice. LateUpdate advances the clock, then ends the sound, feeds its voice
 * or, for a loop without one, asks again.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/math/vector.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/time.h"

namespace kio {
namespace {

/// A sound at pitch 0 would never end.
constexpr float kLowestPitch = 0.05f;

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    Stop();
    if (!clip || !activeAndEnabled()) return;
    sounding_ = clip;
    StartVoice();
}

void AudioSource::Stop() {
    sounding_ = nullptr;
    voice_ = nullptr;
    position_ = 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
    if (!playing()) return;
    position_ += Time::delta() * std::max(pitch, kLowestPitch);
    // Without a voice the clock decides: a clip of 3 seconds at pitch 2 ends after 1.5, and a loop
    // goes on.
    if (voice_ ? voice_->finished() : !loops && position_ >= sounding_->seconds) {
        Stop();
    } else if (voice_) {
        AdjustVoice();
        voice_->Feed();
    } else if (loops) {
        StartVoice();
    }
}

void AudioSource::OnPause(bool paused) {
    if (voice_ && !voice_->finished()) voice_->SetPaused(paused);
}

void AudioSource::StartVoice() {
    if (AudioOutput* output = Audio::output()) voice_ = output->MakeVoice(sounding_);
    if (!voice_) return;
    AdjustVoice();
    // Unpausing is what starts a device voice, so gain and pitch have to be set before it.
    voice_->SetPaused(IsPaused());
}

void AudioSource::AdjustVoice() {
    voice_->Adjust(Clamp01(volume) * Audio::Gain(group), std::max(pitch, kLowestPitch), loops);
}

}  // namespace kio
