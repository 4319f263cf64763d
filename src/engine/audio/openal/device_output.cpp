#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <array>
#include <list>
#include <map>

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"

namespace kio {
namespace {

/// Longer clips are music, which is streamed: reading its megabytes at once would hold up a frame.
constexpr double kLongestKeptSeconds = 10;
/// A streamed clip is read this much at a time, and this many pieces ahead, which outlasts a slow frame.
constexpr double kPieceSeconds = 0.25;
constexpr int kPiecesAhead = 6;
/// Short clips stay on the device once played, the least recently played let go beyond this many bytes: enough for
/// the sounds of a board and the screen around it. Reading one again takes a fraction of a millisecond.
constexpr std::size_t kMostKeptBytes = 1 << 20;

ALenum FormatOf(const AudioClipData& clip) { return clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

struct Buffer {
    explicit Buffer(const AudioClipData& clip) {
        const std::string samples = clip.ReadSamples();
        bytes = samples.size();
        alGenBuffers(1, &name);
        alBufferData(name, FormatOf(clip), samples.data(), static_cast<ALsizei>(samples.size()), clip.sampleRate);
    }
    Buffer(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name); }

    ALuint name = 0;
    std::size_t bytes = 0;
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

/// Plays a long clip from the disk, a few pieces queued ahead of the device.
class StreamVoice final : public Voice {
public:
    StreamVoice(std::shared_ptr<AudioOutput> output, ALuint source, const AudioClipData& clip)
        : output_(std::move(output)),
          source_(source),
          stream_(clip),
          format_(FormatOf(clip)),
          sampleRate_(clip.sampleRate),
          pieceBytes_(static_cast<std::size_t>(kPieceSeconds * clip.sampleRate) * 2 * clip.channels) {
        alGenBuffers(kPiecesAhead, pieces_.data());
        for (const ALuint piece : pieces_) {
            if (!Queue(piece)) break;
        }
    }
    ~StreamVoice() override {
        alDeleteSources(1, &source_);
        alDeleteBuffers(kPiecesAhead, pieces_.data());
    }

    void Adjust(float gain, float pitch, bool loops) override {
        alSourcef(source_, AL_GAIN, gain);
        alSourcef(source_, AL_PITCH, pitch);
        loops_ = loops;
    }

    void SetPaused(bool paused) override {
        paused_ = paused;
        if (paused) {
            alSourcePause(source_);
            return;
        }
        // Played again, a source that ran dry would start over from the pieces that it has played.
        TopUp();
        alSourcePlay(source_);
    }

    bool finished() const override { return ended_ && State() == AL_STOPPED; }

    void Feed() override {
        TopUp();
        // A frame slower than the pieces queued ahead starves the device, which then stops: go on where it stopped.
        ALint queued = 0;
        alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
        if (!paused_ && queued > 0 && State() == AL_STOPPED) alSourcePlay(source_);
    }

private:
    /// Takes back the pieces played, all of them even after the end, and refills them with what comes next.
    void TopUp() {
        ALint played = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint piece = 0;
            alSourceUnqueueBuffers(source_, 1, &piece);
            if (!ended_) Queue(piece);
        }
    }

    ALint State() const {
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state;
    }

    /// False at the end of a clip that does not loop.
    bool Queue(ALuint piece) {
        std::string samples = stream_.Read(pieceBytes_);
        if (samples.empty() && loops_) {
            stream_.Rewind();
            samples = stream_.Read(pieceBytes_);
        }
        if (samples.empty()) {
            ended_ = true;
            return false;
        }
        alBufferData(piece, format_, samples.data(), static_cast<ALsizei>(samples.size()), sampleRate_);
        alSourceQueueBuffers(source_, 1, &piece);
        return true;
    }

    std::shared_ptr<AudioOutput> output_;
    ALuint source_;
    SampleStream stream_;
    ALenum format_;
    ALsizei sampleRate_;
    std::size_t pieceBytes_;
    std::array<ALuint, kPiecesAhead> pieces_{};
    bool loops_ = false;
    bool paused_ = true;
    bool ended_ = false;
};

class DeviceOutput final : public AudioOutput, public std::enable_shared_from_this<DeviceOutput> {
public:
    DeviceOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context);
    }

    ~DeviceOutput() override {
        kept_.clear();
        buffers_.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::unique_ptr<Voice> MakeVoice(const AudioClip& clip) override {
        ALuint source = 0;
        alGenSources(1, &source);
        if (source == 0) return nullptr;
        if (clip->seconds > kLongestKeptSeconds)
            return std::make_unique<StreamVoice>(shared_from_this(), source, *clip);
        return std::make_unique<DeviceVoice>(shared_from_this(), source, BufferOf(clip));
    }

    std::size_t keptBytes() const override { return keptBytes_; }

private:
    struct Kept {
        AudioClip clip;
        std::shared_ptr<Buffer> buffer;
    };

    /// A buffer let go here lives on in the voices that still play it.
    std::shared_ptr<Buffer> BufferOf(const AudioClip& clip) {
        if (const auto known = buffers_.find(clip); known != buffers_.end()) {
            kept_.splice(kept_.begin(), kept_, known->second);
            return known->second->buffer;
        }
        kept_.push_front({clip, std::make_shared<Buffer>(*clip)});
        buffers_[clip] = kept_.begin();
        keptBytes_ += kept_.front().buffer->bytes;
        while (keptBytes_ > kMostKeptBytes && kept_.size() > 1) {
            keptBytes_ -= kept_.back().buffer->bytes;
            buffers_.erase(kept_.back().clip);
            kept_.pop_back();
        }
        return kept_.front().buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    /// The most recently played first.
    std::list<Kept> kept_;
    std::map<AudioClip, std::list<Kept>::iterator> buffers_;
    std::size_t keptBytes_ = 0;
};

}  // namespace

std::shared_ptr<AudioOutput> OpenDeviceOutput() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        // The game has no effects: without their sends, each of the context's voices is smaller.
        const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
        if (ALCcontext* context = alcCreateContext(device, attributes))
            return std::make_shared<DeviceOutput>(device, context);
        alcCloseDevice(device);
    }
    Log::Info("There is no sound device: playing in silence");
    return nullptr;
}

}  // namespace kio
