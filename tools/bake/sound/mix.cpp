/*
 * Adds up rendered notes into one clip, gives it reverb, sets its level and writes it as WAV
 * bytes. The samples stay in channels_, and the steps work on them in place. Normalize belongs
 * after Add and AddReverb, since both change the level, and before ToWav, which does not clamp
 * what goes beyond full scale.
 */
#include "bake/sound/mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sound/voices.h"
#include "bake/support.h"

namespace kio::bake {
namespace {

constexpr double kPeak = 0.85;
constexpr float kInaudible = 0.0005f;
constexpr std::size_t kReverbTail = 2 * kSampleRate;
/// About the time over which the ear sums a short sound.
constexpr std::size_t kLoudnessWindow = kSampleRate / 8;

class Delay {
public:
    explicit Delay(std::size_t length) : samples_(length) {}

    float Oldest() const { return samples_[at_]; }
    void Push(float sample) {
        // Zeroing tiny values keeps a dying echo from lingering in denormal numbers, which can be
        // very slow to compute with.
        samples_[at_] = std::abs(sample) < 1e-12f ? 0 : sample;
        if (++at_ == samples_.size()) at_ = 0;
    }

private:
    std::vector<float> samples_;
    std::size_t at_ = 0;
};

/// Parallel damped echoes, smeared by all-pass filters. `spread` makes each channel's room a little different.
class Reverb {
public:
    explicit Reverb(std::size_t spread) {
        for (const std::size_t length : {853, 947, 1031, 1123, 1217, 1301}) echoes_.push_back({Delay(length + spread)});
        for (const std::size_t length : {401, 307, 173}) diffusers_.emplace_back(length + spread);
    }

    float Next(float input) {
        float output = 0;
        for (auto& [delay, dulled] : echoes_) {
            output += delay.Oldest();
            // A low-pass filter in the feedback makes each round trip duller, and 0.84, being
            // below 1, makes it quieter, so the echo dies away.
            dulled += 0.6f * (delay.Oldest() - dulled);
            delay.Push(input + 0.84f * dulled);
        }
        for (Delay& delay : diffusers_) {
            const float delayed = delay.Oldest(), fed = output + 0.5f * delayed;
            delay.Push(fed);
            output = delayed - 0.5f * fed;
        }
        return output / 4;
    }

private:
    struct Echo {
        Delay delay;
        float dulled = 0;
    };
    std::vector<Echo> echoes_;
    std::vector<Delay> diffusers_;
};

/// The root mean square of the loudest stretch of `window` samples.
double Loudness(const std::vector<float>& samples, std::size_t window) {
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The window slides by adding the new square and dropping the one that leaves. A clip
        // shorter than the window is still divided by the full window, so a brief click counts as
        // quieter.
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

}  // namespace

Mix::Mix(double loopSeconds)
    : loops_(loopSeconds > 0), channels_(loops_ ? 2 : 1, std::vector<float>(std::lround(loopSeconds * kSampleRate))) {}

void Mix::Add(const std::vector<float>& samples, double seconds, double gain, double pan) {
    if (seconds < 0) Reject("a note starts before the clip");
    const std::size_t start = std::lround(seconds * kSampleRate);
    for (std::size_t side = 0; side < channels_.size(); ++side) {
        std::vector<float>& channel = channels_[side];
        if (!loops_) channel.resize(std::max(channel.size(), start + samples.size()));
        // Equal-power panning for loops: pan -1 gives cos 0 = 1 on the left and cos(pi/2) = 0 on
        // the right, and the middle gives about 0.707 on both.
        const float level = gain * (loops_ ? std::cos((1 + (side ? -pan : pan)) * std::numbers::pi / 4) : 1);
        // A one-shot has just grown to fit, so the remainder matters for loops: in a loop of 1000,
        // 300 samples from 900 fill the end and then 0 to 199.
        for (std::size_t i = 0; i < samples.size(); ++i) channel[(start + i) % channel.size()] += level * samples[i];
    }
}

void Mix::AddReverb(double amount) {
    if (amount <= 0) return;
    for (std::size_t side = 0; side < channels_.size(); ++side) {
        std::vector<float>& channel = channels_[side];
        Reverb reverb(side * 19);
        if (loops_) {
            for (const float sample : channel) reverb.Next(sample);  // The lap before, still ringing.
        } else {
            channel.resize(channel.size() + kReverbTail);
        }
        for (float& sample : channel) sample += amount * reverb.Next(sample);
    }
}

void Mix::Normalize(double decibels) {
    double loudness = 0, peak = 0;
    for (const auto& channel : channels_) {
        loudness = std::max(loudness, Loudness(channel, loops_ ? channel.size() : kLoudnessWindow));
        for (const float sample : channel) peak = std::max<double>(peak, std::abs(sample));
    }
    if (!(peak > 0)) Reject("it is silent");

    // For -20 the target is 0.1. A loudness of 0.05 asks for a gain of 2, but a peak of 0.5 allows
    // 0.85 / 0.5 = 1.7, which wins. One gain for both channels keeps the panning.
    const float gain = std::min(std::pow(10, decibels / 20) / loudness, kPeak / peak);
    for (auto& channel : channels_) {
        for (float& sample : channel) sample *= gain;
        while (!loops_ && channel.size() > 1 && std::abs(channel.back()) < kInaudible) channel.pop_back();
    }
}

std::string Mix::ToWav() const {
    std::string wav;
    const auto put = [&](std::size_t value, int bytes) {
        // Lowest byte first. The two low bytes of a negative sample, wrapped into size_t, are its
        // two's complement form.
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> 8 * i);
    };
    const std::size_t frames = channels_[0].size(), frameSize = 2 * channels_.size();
    wav += "RIFF";
    put(36 + frames * frameSize, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(channels_.size(), 2);
    put(kSampleRate, 4);
    put(kSampleRate * frameSize, 4);
    put(frameSize, 2);
    put(16, 2);
    wav += "data";
    put(frames * frameSize, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        for (const auto& channel : channels_) put(std::lround(channel[i] * 32767), 2);
    }
    return wav;
}

}  // namespace kio::bake
