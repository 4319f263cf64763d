#include "engine/text/fonts/distance_field.h"

#include <algorithm>
#include <cmath>

namespace kio::DistanceField {
namespace {

/// For each texel, the nearest known point of the edge. Texel centres have whole coordinates.
class NearestEdge {
public:
    NearestEdge(int width, int height) : width_(width), height_(height), cells_(width * height) {}

    /// Tells the four texels around a point of the edge about it.
    void Seed(float x, float y) {
        const int left = static_cast<int>(x);
        const int top = static_cast<int>(y);
        for (int row = top; row <= top + 1; ++row) {
            for (int column = left; column <= left + 1; ++column)
                cells_[row * width_ + column].Offer(x - column, y - row);
        }
    }

    /// Hands the points from neighbour to neighbour: one sweep down and one up reach every texel.
    void Spread() {
        for (int y = 1; y < height_; ++y) SweepRow(y, -1);
        for (int y = height_ - 2; y >= 0; --y) SweepRow(y, 1);
    }

    float Distance(int x, int y) const { return std::sqrt(cells_[y * width_ + x].squaredDistance); }

private:
    struct Cell {
        float dx = 1e3f;
        float dy = 1e3f;
        float squaredDistance = 2e6f;

        void Offer(float x, float y) {
            const float squared = x * x + y * y;
            if (squared < squaredDistance) *this = {x, y, squared};
        }
    };

    void SweepRow(int y, int towardsDone) {
        Cell* row = &cells_[y * width_];
        const Cell* done = row + towardsDone * width_;
        const float step = towardsDone;
        for (int x = 1; x < width_ - 1; ++x) {
            Cell cell = row[x];
            cell.Offer(done[x].dx, done[x].dy + step);
            cell.Offer(done[x - 1].dx - 1, done[x - 1].dy + step);
            cell.Offer(done[x + 1].dx + 1, done[x + 1].dy + step);
            cell.Offer(row[x - 1].dx - 1, row[x - 1].dy);
            row[x] = cell;
        }
        for (int x = width_ - 2; x >= 0; --x) row[x].Offer(row[x + 1].dx + 1, row[x + 1].dy);
    }

    int width_;
    int height_;
    std::vector<Cell> cells_;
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
    NearestEdge nearest(field.width, field.height);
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
