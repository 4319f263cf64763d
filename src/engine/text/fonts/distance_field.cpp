#include "engine/text/fonts/distance_field.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kio::DistanceField {
namespace {

/// For each texel, the way to the nearest known point of the edge. Texel centres have whole coordinates.
class NearestEdge {
public:
    void Reset(int width, int height) {
        width_ = width;
        height_ = height;
        dx_.assign(width * height, kFar);
        dy_.assign(width * height, kFar);
    }

    /// Tells the four texels around a point of the edge about it.
    void Seed(float x, float y) {
        const int left = static_cast<int>(x);
        const int top = static_cast<int>(y);
        for (int row = top; row <= top + 1; ++row) {
            for (int column = left; column <= left + 1; ++column) {
                Offer(dx_[row * width_ + column], dy_[row * width_ + column], x - column, y - row);
            }
        }
    }

    /// Hands the points from neighbour to neighbour, down, up, right and left. Only whole rows are swept, with the grid
    /// turned over for the last two, because then no texel waits for the one beside it and the loops vectorise.
    void Spread() {
        for (int turn = 0; turn < 2; ++turn) {
            for (int y = 1; y < height_; ++y) SweepRow(y, -1);
            for (int y = height_ - 2; y >= 0; --y) SweepRow(y, 1);
            Transpose(dx_);
            Transpose(dy_);
            std::swap(dx_, dy_);
            std::swap(width_, height_);
        }
    }

    const float* RowX(int y) const { return &dx_[y * width_]; }
    const float* RowY(int y) const { return &dy_[y * width_]; }

private:
    static constexpr float kFar = 1000;

    static void Offer(float& dx, float& dy, float x, float y) {
        float squared = dx * dx + dy * dy;
        Offer(dx, dy, squared, x, y);
    }

    /// The same, with the square of the way known so far, which a texel that hears of several points keeps.
    static void Offer(float& dx, float& dy, float& squared, float x, float y) {
        const float offered = x * x + y * y;
        const bool nearer = offered < squared;
        dx = nearer ? x : dx;
        dy = nearer ? y : dy;
        squared = nearer ? offered : squared;
    }

    void SweepRow(int y, int towardsDone) {
        const int row = y * width_;
        const int done = row + towardsDone * width_;
        SweepRow(&dx_[row], &dy_[row], &dx_[done], &dy_[done], towardsDone);
    }

    void SweepRow(float* __restrict rowX, float* __restrict rowY, const float* doneX, const float* doneY,
                  float step) const {
        for (int x = 1; x < width_ - 1; ++x) {
            float dx = rowX[x];
            float dy = rowY[x];
            float squared = dx * dx + dy * dy;
            for (int side = -1; side <= 1; ++side) {
                Offer(dx, dy, squared, doneX[x + side] + side, doneY[x + side] + step);
            }
            rowX[x] = dx;
            rowY[x] = dy;
        }
    }

    void Transpose(std::vector<float>& grid) {
        spare_.resize(grid.size());
        for (int x = 0; x < width_; ++x) {
            for (int y = 0; y < height_; ++y) spare_[x * height_ + y] = grid[y * width_ + x];
        }
        std::swap(grid, spare_);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<float> dx_;
    std::vector<float> dy_;
    std::vector<float> spare_;
};

bool IsInside(int coverage) { return coverage >= 128; }

/// How far past the centre of pixel `a` the edge lies, on the way to its neighbour `b` on the other side.
float Crossing(int a, int b) {
    const float surplus = (a + b) / 255.f - 1;
    return 0.5f + (IsInside(a) ? surplus : -surplus);
}

float ToTexels(float pixel) { return (pixel - kOversampling / 2) / kOversampling + kOutside; }

/// Eight pixels from `pixels` on, as one word.
std::uint64_t EightAt(const std::uint8_t* pixels) {
    std::uint64_t word;
    std::memcpy(&word, pixels, sizeof word);
    return word;
}

// The edge comes from the filled raster, not from the contours, which overlap in some fonts.
void SeedEdge(const Bitmap& coverage, NearestEdge& nearest) {
    // A pixel is inside by its top bit, so eight pixels that are inside or outside as their neighbours to the right
    // and below are passed over at once: most of a raster is wholly in or out.
    constexpr std::uint64_t kTopBits = 0x8080808080808080;
    for (int y = 0; y + 1 < coverage.height; ++y) {
        const std::uint8_t* row = &coverage.pixels[y * coverage.width];
        const std::uint8_t* below = row + coverage.width;
        for (int x = 0; x + 1 < coverage.width; ++x) {
            if (x + 9 <= coverage.width) {
                const std::uint64_t eight = EightAt(row + x);
                if ((((eight ^ EightAt(row + x + 1)) | (eight ^ EightAt(below + x))) & kTopBits) == 0) {
                    x += 7;
                    continue;
                }
            }
            const int here = row[x];
            if (IsInside(here ^ row[x + 1])) nearest.Seed(ToTexels(x + Crossing(here, row[x + 1])), ToTexels(y));
            if (IsInside(here ^ below[x])) nearest.Seed(ToTexels(x), ToTexels(y + Crossing(here, below[x])));
        }
    }
}

/// The raster's pixel at the centre of each texel of a row of the field; blank in the margin.
void CoverageAlongRow(const Bitmap& coverage, int row, std::vector<std::uint8_t>& texels) {
    std::ranges::fill(texels, 0);
    const int y = (row - kOutside) * kOversampling + kOversampling / 2;
    if (y < 0 || y >= coverage.height) return;
    const std::uint8_t* pixels = &coverage.pixels[y * coverage.width + kOversampling / 2];
    for (int column = 0; column < coverage.width / kOversampling; ++column) {
        texels[column + kOutside] = pixels[column * kOversampling];
    }
}

/// The field's values along a row, from the way to the nearest point of the edge and the coverage of each texel.
/// Apart from everything else, so that the loop vectorises.
void StoreRow(const float* __restrict dx, const float* __restrict dy, const std::uint8_t* __restrict covered,
              std::uint8_t* __restrict values, int width, float growth) {
    for (int x = 0; x < width; ++x) {
        // A square root that sets no error, which a length never needs.
        const float nearestPoint = __builtin_elementwise_sqrt(dx[x] * dx[x] + dy[x] * dy[x]);
        // Right on the edge, the coverage says more than the nearest of the sampled points. Selects, not branches.
        const int coverage = covered[x];
        const float signedNearest = coverage == 0 ? nearestPoint : -nearestPoint;
        const float onEdge = (0.5f - coverage / 255.f) / kOversampling;
        const float distance = ((coverage == 0) | (coverage == 255)) ? signedNearest : onEdge;
        values[x] = static_cast<std::uint8_t>(Clamp01(ValueAt(distance - growth)) * 255 + 0.5f);
    }
}

}  // namespace

Bitmap FromCoverage(const Bitmap& coverage, float growth) {
    Bitmap field{coverage.width / kOversampling + 2 * kOutside, coverage.height / kOversampling + 2 * kOutside, 1};
    // Kept between glyphs: fresh memory of this size costs as much as the sweeps. One for each thread that makes them.
    static thread_local NearestEdge nearest;
    nearest.Reset(field.width, field.height);
    SeedEdge(coverage, nearest);
    nearest.Spread();

    field.pixels.resize(field.width * field.height);
    std::vector<std::uint8_t> covered(field.width);
    for (int y = 0; y < field.height; ++y) {
        CoverageAlongRow(coverage, y, covered);
        StoreRow(nearest.RowX(y), nearest.RowY(y), covered.data(), &field.pixels[y * field.width], field.width, growth);
    }
    return field;
}

}  // namespace kio::DistanceField
