#include <AL/al.h>
#include <AL/alc.h>

#include <map>

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"

namespace kio {
namespace {

class DeviceVoice final : public Voice {
public:
    DeviceVoice(std::shared_ptr<AudioOutput> output, ALuint source) : output_(std::move(output)), source_(source) {}
    ~DeviceVoice() override { alDeleteSources(1, &source_); }

    void Adjust(float gain, float pitch, bool loops) override {
        alSourcef(source_, AL_GAIN, gain);
        alSourcef(source_, AL_PITCH, pitch);
        alSourcei(source_, AL_LOOPING, loops);
    }

    void SetPaused(bool paused) override { paused ? alSourcePause(source_) : alSourcePlay(source_); }

    bool finished() const override {
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state == AL_STOPPED;
    }

private:
    std::shared_ptr<AudioOutput> output_;
    ALuint source_;
};

class DeviceOutput final : public AudioOutput, public std::enable_shared_from_this<DeviceOutput> {
public:
    DeviceOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context);
    }

    ~DeviceOutput() override {
        for (const auto& entry : buffers_) alDeleteBuffers(1, &entry.second);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::unique_ptr<Voice> MakeVoice(const AudioClip& clip) override {
        ALuint source = 0;
        alGenSources(1, &source);
        if (source == 0) return nullptr;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        return std::make_unique<DeviceVoice>(shared_from_this(), source);
    }

private:
    ALuint BufferOf(const AudioClip& clip) {
        ALuint& buffer = buffers_[clip];
        if (buffer == 0) {
            const std::string samples = clip->ReadSamples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(samples.size()), clip->sampleRate);
        }
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<AudioClip, ALuint> buffers_;
};

}  // namespace

std::shared_ptr<AudioOutput> OpenDeviceOutput() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        if (ALCcontext* context = alcCreateContext(device, nullptr))
            return std::make_shared<DeviceOutput>(device, context);
        alcCloseDevice(device);
    }
    Log::Info("There is no sound device: playing in silence");
    return nullptr;
}

}  // namespace kio
