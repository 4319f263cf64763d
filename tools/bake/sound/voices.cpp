/*
 * Renders a note into float samples by adding decaying sine partials to band-passed noise, then
 * shaping the sum with a smooth rise and an exponential fall. The voice table supplies the timbre
 * and the default times, which the note can override. Everything that changes during a note is
 * local to its rendering, so notes share only the constant table, and equal notes, seed included,
 * give equal samples.
 */
#include "bake/sound/voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "bake/support.h"

namespace kio::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// 13,440 Hz, kept under half the sample rate of 16,000 Hz, above which a sine would fold back as a
// false lower tone.
constexpr double kHighestFrequency = 0.42 * kSampleRate;

struct Partial {
    double ratio;
    double level;
    /// How much faster than the note it dies, as higher partials of real bodies do.
    double damping = 0;
};

struct Voice {
    double attack;
    double decay;
    bool sustains;
    /// None for filtered noise.
    std::vector<Partial> partials;
    /// The share of noise: the breath of a pipe, the knock of a mallet.
    double noise = 0;
    double vibrato = 0;
    /// Semitones above its pitch at which a note starts, as a skin or string does when struck hard.
    double bend = 0;
};

// Partials that nearly coincide beat against each other: at 440 Hz, the 1 and 1.003 of the bell
// differ by 1.32 Hz.
const std::map<std::string, Voice> kVoices{
    {"pluck",
     {.003,
      1.4,
      false,
      {{1, 1}, {2, .5, 3}, {3.002, .3, 7}, {4.006, .16, 12}, {5.01, .1, 20}, {7.03, .05, 40}},
      .1,
      0,
      .15}},
    {"wood", {.002, .55, false, {{1, 1}, {3.98, .3, 20}, {9.2, .07, 70}}, .15}},
    {"block", {.001, .1, false, {{1, 1}, {1.58, .5, 25}, {2.62, .3, 50}, {4.3, .12, 90}}, .6, 0, 1}},
    {"bell", {.002, 1.8, false, {{1, 1}, {1.003, .3}, {2, .35, 2}, {3.01, .2, 5}, {4.17, .12, 9}, {5.43, .06, 14}}}},
    {"chime", {.001, .7, false, {{1, 1}, {2.756, .35, 6}, {5.404, .15, 16}}}},
    {"gong",
     {.01,
      3.5,
      false,
      {{1, 1}, {1.008, .6}, {1.51, .45, .4}, {2.02, .5, .8}, {2.74, .3, 1.4}, {3.92, .2, 2.5}, {5.4, .1, 4}},
      .1}},
    {"drum", {.002, .35, false, {{1, 1}, {1.6, .35, 20}, {2.3, .2, 35}}, .4, 0, 7}},
    {"bass", {.012, 1.8, false, {{1, 1}, {2, .4, 1.5}, {3, .14, 4}}}},
    {"drop", {.004, .14, false, {{1, 1}, {2, .12, 20}}}},
    {"sine", {.01, .08, true, {{1, 1}}}},
    {"flute", {.07, .3, true, {{1, 1}, {2, .22}, {3, .09}, {4, .02}}, .25, .12}},
    {"pad", {.8, 2.2, true, {{.997, .45}, {1, .5}, {1.004, .45}, {1.996, .14}, {2.005, .14}, {3.002, .05}}}},
    {"noise", {.02, .2, true, {}, 1}},
};

/// White noise through a state-variable band-pass filter, which stays stable while its frequency moves.
class BandNoise {
public:
    BandNoise(std::uint32_t seed, double resonance) : random_(seed), damping_(1 / resonance) {}

    double Next(double frequency) {
        // The cap keeps the tangent finite, as it shoots up towards half the sample rate.
        const double g = std::tan(std::numbers::pi * std::min(frequency, kHighestFrequency) / kSampleRate);
        const double white = random_() * 2.0 / std::mt19937::max() - 1;
        const double band = (band_ + g * (white - low_)) / (1 + g * (g + damping_));
        band_ = 2 * band - band_;
        low_ += 2 * g * band;
        // A wider band lets more noise through, so the gain falls as g grows, to keep the loudness
        // about even.
        return band * std::sqrt(damping_ / g) * 0.5;
    }

private:
    std::mt19937 random_;
    double damping_;
    double band_ = 0;
    double low_ = 0;
};

/// From 1 at `progress` 0 to exactly 0 at 1.
double Fall(double progress) { return progress <= 0 ? 1 : std::exp(-4.5 * progress) * (1 - progress * progress); }

}  // namespace

std::vector<float> RenderNote(const Note& note) {
    if (!kVoices.contains(note.voice)) Reject("unknown voice \"{}\"", note.voice);
    const Voice& voice = kVoices.at(note.voice);
    // These floors, 16 and 160 samples long, keep the divisions by attack and decay below from
    // meeting zero.
    const double attack = std::max(note.attack.value_or(voice.attack), 0.0005);
    const double decay = std::max(note.decay.value_or(voice.decay), 0.005);
    // Never shorter than the attack, so that the fall starts only once the rise is over.
    const double held = voice.sustains ? std::max(note.length, attack) : attack;

    std::vector<float> samples(static_cast<std::size_t>((held + decay) * kSampleRate));
    std::vector<Partial> partials = voice.partials;
    // From here on damping is a factor per sample instead of a rate per second, in a copy because
    // the table is constant. A rate of 20 leaves e^-2, about 0.14, after 0.1 s.
    for (Partial& partial : partials) partial.damping = std::exp(-partial.damping / kSampleRate);
    BandNoise noise(note.seed, partials.empty() ? note.resonance : 3);

    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // The bend is down to about 1% after 0.1 s, so a drum sinks from 7 semitones to 0.08. The
        // vibrato grows in over half a second.
        const double semitones = note.glide * time / (held + decay) + voice.bend * std::exp(-45 * time) +
                                 voice.vibrato * std::min(time * 2, 1.0) * std::sin(kTurn * 5 * time);
        const double frequency = note.frequency * std::exp2(semitones / 12);
        // Summed rather than computed from the time, so that a moving pitch causes no jumps. It is
        // not wrapped at a full turn, where partials of fractional ratio would jump.
        phase += kTurn * frequency / kSampleRate;

        double value = 0;
        for (Partial& partial : partials) {
            if (frequency * partial.ratio < kHighestFrequency) value += partial.level * std::sin(phase * partial.ratio);
            partial.level *= partial.damping;
        }
        const double noiseLevel = voice.sustains ? voice.noise : voice.noise * std::exp(-150 * time);
        if (noiseLevel > 1e-4) value += noiseLevel * noise.Next(partials.empty() ? frequency : 2 * frequency);

        const double rise = time < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * time / attack) : 1;
        samples[i] = static_cast<float>(value * rise * Fall((time - held) / decay));
    }
    return samples;
}

}  // namespace kio::bake
