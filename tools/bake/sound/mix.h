#pragma once

#include <string>
#include <vector>

namespace kio::bake {

/// A clip being put together. A loop has two channels and a fixed length, and whatever rings past its end sounds at
/// its start, so it has no seam. Anything else has one channel and grows as needed.
class Mix {
public:
    /// `loopSeconds` is 0 for a clip that plays once.
    explicit Mix(double loopSeconds);

    /// `pan` runs from -1 (left) to 1.
    void Add(const std::vector<float>& samples, double seconds, double gain, double pan);
    void AddReverb(double amount);
    /// Brings the level to `decibels` below full scale, or as near as it can get without clipping.
    void Normalize(double decibels);

    /// 16-bit PCM.
    std::string ToWav() const;

private:
    bool loops_;
    std::vector<std::vector<float>> channels_;
};

}  // namespace kio::bake
