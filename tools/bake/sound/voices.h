#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kio::bake {

inline constexpr int kSampleRate = 32000;

/// One note of an instrument. Times are in seconds; what is left out is the instrument's own.
struct Note {
    std::string voice;
    double frequency = 440;
    /// How long a sustaining voice is held.
    double length = 0;
    std::optional<double> attack;
    /// How long a struck voice rings, or a sustaining one takes to die away.
    std::optional<double> decay;
    /// Semitones by which the pitch moves while the note sounds.
    double glide = 0;
    /// How narrow the band of the noise voice is.
    double resonance = 1;
    std::uint32_t seed = 1;
};

/// Starts and ends in silence.
std::vector<float> RenderNote(const Note& note);

}  // namespace kio::bake
