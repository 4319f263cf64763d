#pragma once

#include <memory>

namespace kio {

class AudioOutput;

/// Music and Sound both feed Master.
enum class AudioGroup { Master, Music, Sound };

/// The mixer, and where it sends its sound. Until it is given an output, everything plays in silence and ends by the
/// engine's clock, as tests and the driver need.
namespace Audio {

/// At or below this a group is fully silent.
inline constexpr float kSilentDecibels = -80;

/// Reaches the sounds that are playing by the end of the frame.
void SetDecibels(AudioGroup group, float decibels);
float Decibels(AudioGroup group);
/// The factor by which the group and the master scale a sound.
float Gain(AudioGroup group);

/// Opens the sound device in the background. Loops that are playing by then become audible.
void OpenDevice();
/// For the sounds that start from now on; null is silence.
void SetOutput(std::shared_ptr<AudioOutput> output);
AudioOutput* output();

}  // namespace Audio
}  // namespace kio
