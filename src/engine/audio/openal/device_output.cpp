#include <AL/al.h>
#include <AL/alc.h>

#include <map>

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"

namespace kio {
namespace {

/// Longer clips are music, whose megabytes are held only while it plays.
constexpr double kLongestKeptSeconds = 10;

struct Buffer {
    explicit Buffer(const AudioClipData& clip) {
        const std::string samples = clip.ReadSamples();
        alGenBuffers(1, &name);
        alBufferData(name, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size()), clip.sampleRate);
    }
    Buffer(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name); }

    ALuint name = 0;
};

class DeviceVoice final : public Voice {
public:
    DeviceVoice(std::shared_ptr<AudioOutput> output, ALuint source, std::shared_ptr<Buffer> buffer)
        : output_(std::move(output)), source_(source), buffer_(std::move(buffer)) {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_->name));
    }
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
    std::shared_ptr<Buffer> buffer_;
};

class DeviceOutput final : public AudioOutput, public std::enable_shared_from_this<DeviceOutput> {
public:
    DeviceOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context);
    }

    ~DeviceOutput() override {
        buffers_.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::unique_ptr<Voice> MakeVoice(const AudioClip& clip) override {
        ALuint source = 0;
        alGenSources(1, &source);
        if (source == 0) return nullptr;
        return std::make_unique<DeviceVoice>(shared_from_this(), source, BufferOf(clip));
    }

private:
    std::shared_ptr<Buffer> BufferOf(const AudioClip& clip) {
        if (clip->seconds > kLongestKeptSeconds) return std::make_shared<Buffer>(*clip);
        std::shared_ptr<Buffer>& kept = buffers_[clip];
        if (!kept) kept = std::make_shared<Buffer>(*clip);
        return kept;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<AudioClip, std::shared_ptr<Buffer>> buffers_;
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
