/*
 * Holds a level for each group and the one output that sounds are sent to. Levels are stored in
 * decibels and turned into factors when asked for. The device opens on another thread, and
 * `output` collects it once it is ready, so callers get null until then and should ask again.
 */
#include "engine/audio/audio.h"

#include <array>
#include <cmath>
#include <future>

#include "engine/audio/audio_output.h"

namespace kio {
namespace {

// Static storage starts at zero, so every group begins at 0 dB, a factor of 1.
std::array<float, 3> groupDecibels;

struct Device {
    std::shared_ptr<AudioOutput> output;
    std::future<std::shared_ptr<AudioOutput>> opening;
};

/// Destroyed at exit, which waits for a device that is still opening and closes it.
Device& TheDevice() {
    static Device device;
    return device;
}

float OwnGain(AudioGroup group) {
    const float decibels = Audio::Decibels(group);
    // -20 dB gives 0.1. The cut-off makes silence exactly 0, which the power never reaches.
    return decibels <= Audio::kSilentDecibels ? 0 : std::pow(10.f, decibels / 20);
}

}  // namespace

void Audio::SetDecibels(AudioGroup group, float decibels) { groupDecibels[static_cast<int>(group)] = decibels; }

float Audio::Decibels(AudioGroup group) { return groupDecibels[static_cast<int>(group)]; }

float Audio::Gain(AudioGroup group) {
    // Master is left out of the second factor, or it would count twice.
    return OwnGain(AudioGroup::Master) * (group == AudioGroup::Master ? 1 : OwnGain(group));
}

void Audio::OpenDevice() {
    Device& device = TheDevice();
    // Does nothing while an output exists or is being opened. After an attempt that found no
    // device, another call tries again.
    if (!device.output && !device.opening.valid()) device.opening = std::async(std::launch::async, OpenDeviceOutput);
}

// This also drops a pending opening: replacing its future waits for that thread to end, and its
// device is discarded.
void Audio::SetOutput(std::shared_ptr<AudioOutput> output) { TheDevice() = {std::move(output)}; }

AudioOutput* Audio::output() {
    Device& device = TheDevice();
    // The zero wait only polls. `get` empties the future, so the result is taken once.
    if (device.opening.valid() && device.opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        device.output = device.opening.get();
    }
    return device.output.get();
}

}  // namespace kio
