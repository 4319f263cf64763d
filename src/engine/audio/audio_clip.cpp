/*
 * Finds baked wave files by name and describes them from their header alone. Clips that are found
 * stay in one shared map, which is why a name keeps giving the same pointer. The samples are read
 * later, either whole or in pieces through a stream, and both ways skip the header.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include <cstdint>
#include <fstream>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/files.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace kio {
namespace {

/// The start of a PCM wave file, as the baker writes it.
struct WaveHeader {
    char riff[4];
    std::uint32_t fileSize;
    char waveAndFormat[8];
    std::uint32_t formatSize;
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t frameSize;
    std::uint16_t bits;
    char data[4];
    std::uint32_t dataSize;

    // The data chunk must follow the format directly, at byte 36. A header left zeroed fails here
    // too.
    bool playable() const {
        return std::string_view(data, 4) == "data" && bits == 16 && (channels == 1 || channels == 2) && sampleRate > 0;
    }
};
// The file's bytes are read straight over the struct, so it must have no padding.
static_assert(sizeof(WaveHeader) == 44);

AudioClip FindClip(std::string_view name) {
    auto& clips = Immortal<std::map<std::string, AudioClip, std::less<>>>();
    if (const auto known = clips.find(name); known != clips.end()) return known->second;

    const auto file = Assets::Find(fmt::format("sounds/{}.wav", name));
    WaveHeader header{};
    if (file) std::ifstream(*file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    // A missing file leaves the header zeroed, so past this line `file` has a value. Failures are
    // not stored, and the next call looks again.
    if (!header.playable()) return nullptr;

    // A sample takes two bytes: 176400 bytes of stereo at 44100 Hz last 176400 / (2 * 2 * 44100) =
    // 1 second.
    const double seconds = header.dataSize / (2.0 * header.channels * header.sampleRate);
    const AudioClipData clip{std::string(name), *file, header.channels, static_cast<int>(header.sampleRate), seconds};
    return clips[clip.name] = std::make_shared<AudioClipData>(clip);
}

}  // namespace

std::string AudioClipData::ReadSamples() const {
    // `erase` stops at the end of the string, so a missing or very short file gives no samples.
    return std::move(ReadFileBytes(file).value_or("").erase(0, sizeof(WaveHeader)));
}

SampleStream::SampleStream(const AudioClipData& clip) : file_(std::fopen(clip.file.c_str(), "rb"), std::fclose) {
    Rewind();
}

std::string SampleStream::Read(std::size_t bytes) {
    std::string samples(bytes, '\0');
    // Cuts the buffer to what was read, so a short or empty result marks the end.
    samples.resize(file_ ? std::fread(samples.data(), 1, bytes, file_.get()) : 0);
    return samples;
}

void SampleStream::Rewind() {
    if (file_) std::fseek(file_.get(), sizeof(WaveHeader), SEEK_SET);
}

AudioClip LoadClip(std::string_view name) {
    AudioClip clip = FindClip(name);
    if (!clip) Log::Error(fmt::format("Missing sound \"{}\"", name));
    return clip;
}

bool HasClip(std::string_view name) { return FindClip(name) != nullptr; }

}  // namespace kio
