#include "engine/text/fonts/distance_field.h"

#include <algorithm>
#include <vector>

#include "engine/base/immortal.h"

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

    float Distance(int x, int y) const { return Vec2(dx_[y * width_ + x], dy_[y * width_ + x]).Length(); }

private:
    static constexpr float kFar = 1000;

    static void Offer(float& dx, float& dy, float x, float y) {
        const bool nearer = x * x + y * y < dx * dx + dy * dy;
        dx = nearer ? x : dx;
        dy = nearer ? y : dy;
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
            for (int side = -1; side <= 1; ++side) Offer(dx, dy, doneX[x + side] + side, doneY[x + side] + step);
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

// The edge comes from the filled raster, not from the contours, which overlap in some fonts.
void SeedEdge(const Bitmap& coverage, NearestEdge& nearest) {
    for (int y = 0; y + 1 < coverage.height; ++y) {
        const std::uint8_t* row = &coverage.pixels[y * coverage.width];
        const std::uint8_t* below = row + coverage.width;
        for (int x = 0; x + 1 < coverage.width; ++x) {
            const int here = row[x];
            if (IsInside(here ^ row[x + 1])) nearest.Seed(ToTexels(x + Crossing(here, row[x + 1])), ToTexels(y));
            if (IsInside(here ^ below[x])) nearest.Seed(ToTexels(x), ToTexels(y + Crossing(here, below[x])));
        }
    }
}

int CoverageAtTexel(const Bitmap& coverage, int column, int row) {
    const int x = (column - kOutside) * kOversampling + kOversampling / 2;
    const int y = (row - kOutside) * kOversampling + kOversampling / 2;
    const bool within = x >= 0 && y >= 0 && x < coverage.width && y < coverage.height;
    return within ? coverage.pixels[y * coverage.width + x] : 0;
}

}  // namespace

Bitmap FromCoverage(const Bitmap& coverage, float growth) {
    Bitmap field{coverage.width / kOversampling + 2 * kOutside, coverage.height / kOversampling + 2 * kOutside, 1};
    // Kept between glyphs: fresh memory of this size costs as much as the sweeps.
    NearestEdge& nearest = Immortal<NearestEdge>();
    nearest.Reset(field.width, field.height);
    SeedEdge(coverage, nearest);
    nearest.Spread();

    field.pixels.resize(field.width * field.height);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const int covered = CoverageAtTexel(coverage, x, y);
            // Right on the edge, the coverage says more than the nearest of the sampled points.
            const float distance = covered == 0     ? nearest.Distance(x, y)
                                   : covered == 255 ? -nearest.Distance(x, y)
                                                    : (0.5f - covered / 255.f) / kOversampling;
            field.pixels[y * field.width + x] =
                static_cast<std::uint8_t>(Clamp01(ValueAt(distance - growth)) * 255 + 0.5f);
        }
    }
    return field;
}

}  // namespace kio::DistanceField
