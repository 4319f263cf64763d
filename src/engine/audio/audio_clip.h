#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace kio {

/// A baked sound. Its samples stay on the disk until an output plays it.
struct AudioClipData {
    std::string name;
    std::string file;
    int channels = 1;
    int sampleRate = 0;
    double seconds = 0;

    /// 16-bit samples, the channels interleaved; none when the file has gone.
    std::string ReadSamples() const;
};

/// Reads a clip's samples a piece at a time, for a sound too long to hold whole.
class SampleStream {
public:
    explicit SampleStream(const AudioClipData& clip);

    /// The next `bytes` of samples; fewer at the end of the clip, and none after it or when the file has gone.
    std::string Read(std::size_t bytes);
    /// Back to the first sample.
    void Rewind();

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

/// Null is "no clip". The same name always gives the same pointer.
using AudioClip = std::shared_ptr<const AudioClipData>;

/// The clip "set/name". A missing or damaged one logs an error and is null.
AudioClip LoadClip(std::string_view name);
bool HasClip(std::string_view name);

}  // namespace kio
