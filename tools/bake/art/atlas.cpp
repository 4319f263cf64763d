/*
 * Packs rasterized drawings into page images and writes a JSON index telling where each sprite
 * lies. Pictures that repeat, are too big to share or are large and opaque get a page of their
 * own; the rest are sorted by height and dropped into shared sheets. AtlasWriter numbers pages in
 * the order they are added, so the sprites of a page must be added before the page itself. The
 * library is read before the atlas sources, because their drawings are expanded with it. Files are
 * returned in memory, not written here.
 */
#include "bake/art/atlas.h"

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/assets/atlas.h"
#include "engine/assets/pictures.h"

namespace kio::bake {
namespace {

using nlohmann::json;

constexpr int kPageSide = 2048;
/// Sprites lie on a grid of this pitch inside a rim this wide, so that the first mip levels do not mix them.
constexpr int kPadding = 4;
// Counts area, not sides: 1024 by 256 reaches it as well.
constexpr int kLargeArea = 512 * 512;

// Counted in grid cells while a place is being sought, and in pixels once it is stored or handed
// to the writer.
struct Spot {
    int x = 0;
    int y = 0;
};

// Rounds up to whole cells and adds one cell of rim at either end: 10 pixels need 3 cells, so 5 in
// total.
int Cells(int pixels) { return (pixels + kPadding - 1) / kPadding + 2; }

/// A page being filled: each picture drops into the lowest gap of the skyline that holds it.
struct Sheet {
    // The first free row above each of the 2048 / 4 = 512 columns, in cells.
    std::vector<int> skyline = std::vector<int>(kPageSide / kPadding);
    // Points into the caller's pictures, which must neither move nor go away before the page is
    // drawn.
    std::vector<std::pair<const Picture*, Spot>> placed;
    int width = 0;
    int height = 0;

    // Tries every start column. A picture rests on the highest point beneath its width, and the
    // lowest such rest wins; on a tie the leftmost stays, since a later one must be strictly
    // lower. Returns false and changes nothing if no place is left.
    bool Place(const Picture& picture) {
        const int columns = Cells(picture.bitmap.width), rows = Cells(picture.bitmap.height);
        std::optional<Spot> best;
        for (int x = 0; x + columns <= std::ssize(skyline); ++x) {
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + columns);
            if ((y + rows) * kPadding <= kPageSide && (!best || y < best->y)) best = Spot{x, y};
        }
        if (!best) return false;
        // Levels the skyline over the full width, which gives up any hollow below: on columns at 5
        // and 3, the two free cells over the second are lost.
        std::fill_n(skyline.begin() + best->x, columns, best->y + rows);
        width = std::max(width, (best->x + columns) * kPadding);
        height = std::max(height, (best->y + rows) * kPadding);
        // Steps over the rim cell, so the stored spot is the first pixel of the picture itself.
        placed.push_back({&picture, {(best->x + 1) * kPadding, (best->y + 1) * kPadding}});
        return true;
    }
};

/// Copies `source` and repeats its edge pixels through the rim.
void Paste(const Bitmap& source, Spot at, Bitmap& page) {
    // Starts in the rim, so the spot must lie at least kPadding from every side of the page.
    // Clamping makes columns -4 to -1 repeat column 0, and likewise at the other edges.
    for (int y = -kPadding; y < source.height + kPadding; ++y) {
        const std::uint8_t* row = &source.pixels[4 * source.width * std::clamp(y, 0, source.height - 1)];
        std::uint8_t* target = &page.pixels[4 * ((at.y + y) * page.width + at.x)];
        for (int x = -kPadding; x < source.width + kPadding; ++x) {
            std::memcpy(target + 4 * x, row + 4 * std::clamp(x, 0, source.width - 1), 4);
        }
    }
}

// Looks at every fourth byte, the alpha, and lets 254 pass as opaque.
bool IsOpaque(const Bitmap& bitmap) {
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) {
        if (bitmap.pixels[i] < 254) return false;
    }
    return true;
}

// A repeating picture wraps at the edges of its texture, so it cannot share one. The size test
// includes the rim: 2040 pixels take 512 cells and just fit, 2041 take 513 and do not.
bool NeedsOwnPage(const Picture& picture) {
    const Bitmap& bitmap = picture.bitmap;
    return picture.drawing.repeats || Cells(std::max(bitmap.width, bitmap.height)) * kPadding > kPageSide ||
           (bitmap.width * bitmap.height >= kLargeArea && IsOpaque(bitmap));
}

class AtlasWriter {
public:
    /// Puts the picture on the page that is added next.
    void AddSprite(const Picture& picture, Spot at) {
        const Drawing& d = picture.drawing;
        // The page count before the page is added equals its future index. "rect" is in page
        // pixels, while "size" keeps the drawing's own units whatever its scale.
        index_["sprites"][d.name] = {
            {"page", index_["pages"].size()},
            {"rect", {at.x, at.y, picture.bitmap.width, picture.bitmap.height}},
            {"size", {d.size.x, d.size.y}},
            {"pivot", {d.pivot.x, d.pivot.y}},
            {"border", {d.border.left, d.border.top, d.border.right, d.border.bottom}},
        };
    }

    void AddPage(const Bitmap& page, bool opaque, bool repeats) {
        // JPEG has no alpha channel, so a page must be opaque to use it. Repeating pages stay
        // lossless, as JPEG errors could show at the seams.
        const bool lossy = opaque && !repeats;
        const std::string file = fmt::format("page{}.{}", index_["pages"].size(), lossy ? "jpg" : "png");
        files_[file] = lossy ? EncodeJpeg(page, 92) : EncodePng(page);
        index_["pages"].push_back(
            {{"file", file}, {"width", page.width}, {"height", page.height}, {"opaque", opaque}, {"repeats", repeats}});
    }

    // Moves the files out, so it is called once, after the last page.
    Files Finish() {
        files_[std::string(Atlas::kIndexFile)] = index_.dump();
        return std::move(files_);
    }

private:
    json index_{{"pages", json::array()}, {"sprites", json::object()}};
    Files files_;
};

}  // namespace

Library ReadLibrary(const fs::path& folder) {
    Library library;
    for (const std::string& file : FilesBelow(folder)) {
        if (file.ends_with(".svg")) Within(file, [&] { library.Add(ParseXml(Read(folder / file))); });
    }
    return library;
}

std::vector<Drawing> ReadAtlasSources(const fs::path& folder, const Library& library) {
    const fs::path settings = folder / Atlas::kIndexFile;
    // The scale is 1 both without a settings file and without a "scale" in it.
    const float scale = fs::exists(settings) ? json::parse(Read(settings)).value("scale", 1.f) : 1;

    std::vector<Drawing> drawings;
    std::set<std::string> names;
    for (const std::string& file : FilesBelow(folder)) {
        if (!file.ends_with(".svg")) continue;
        Within(file, [&] {
            for (auto& drawing :
                 ReadDrawings(ParseXml(Read(folder / file)), fs::path(file).replace_extension(), scale, library)) {
                // Names must be unique over the whole folder: the index is keyed by name, and a
                // second sprite would overwrite the first.
                if (!names.insert(drawing.name).second) Reject("there are two sprites \"{}\"", drawing.name);
                drawings.push_back(std::move(drawing));
            }
        });
    }
    return drawings;
}

Files BakeAtlas(const std::vector<Drawing>& drawings) {
    AtlasWriter writer;
    std::vector<Picture> packed;
    for (const Drawing& drawing : drawings) {
        Picture picture = Within(drawing.name, [&] { return Rasterize(drawing); });
        if (NeedsOwnPage(picture)) {
            // A page of its own has no rim, so the picture starts at 0, 0.
            writer.AddSprite(picture, {});
            writer.AddPage(picture.bitmap, IsOpaque(picture.bitmap), drawing.repeats);
        } else {
            packed.push_back(std::move(picture));
        }
    }

    // Tall pictures go first so that low ones can fill the space beside them. From here on
    // `packed` must not change, because the sheets point into it.
    std::sort(packed.begin(), packed.end(),
              [](const Picture& a, const Picture& b) { return a.bitmap.height > b.bitmap.height; });
    std::vector<Sheet> sheets;
    for (const Picture& picture : packed) {
        // The test itself places the picture: it stops at the first sheet that takes it. A fresh
        // sheet is sure to have room, since anything larger went to its own page above.
        if (std::none_of(sheets.begin(), sheets.end(), [&](Sheet& sheet) { return sheet.Place(picture); })) {
            sheets.emplace_back().Place(picture);
        }
    }
    for (const Sheet& sheet : sheets) {
        // Starts as zeros, so whatever no sprite or rim covers stays transparent.
        Bitmap page{sheet.width, sheet.height, 4, std::vector<std::uint8_t>(4ul * sheet.width * sheet.height)};
        for (const auto& [picture, at] : sheet.placed) {
            Paste(picture->bitmap, at, page);
            writer.AddSprite(*picture, at);
        }
        writer.AddPage(page, false, false);
    }
    return writer.Finish();
}

}  // namespace kio::bake
