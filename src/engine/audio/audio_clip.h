#pragma once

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

/// Null is "no clip". The same name always gives the same pointer.
using AudioClip = std::shared_ptr<const AudioClipData>;

/// The clip "set/name". A missing or damaged one logs an error and is null.
AudioClip LoadClip(std::string_view name);
bool HasClip(std::string_view name);

}  // namespace kio
