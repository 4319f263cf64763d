/*
 * Turns a baked folder into a map of sprites by name. Loading builds the pages from the JSON index
 * first, then the sprites, which refer to a page by its position and are fed back to it to work
 * out its mean texel density. An exception at any step discards the whole atlas and gives null. No
 * pixels are read while loading: a page decodes its picture when asked for them. Each sprite
 * shares ownership of its page.
 */
#include "engine/assets/atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/files.h"
#include "engine/assets/pictures.h"
#include "engine/base/log.h"
#include "engine/graphics/file_texture.h"
#include "engine/render/texture_loader.h"

namespace kio {
namespace {

using nlohmann::json;

class Page final : public FileTexture {
public:
    // `file`, `width` and `height` are required, and the JSON library throws without them, which
    // `Atlas::Load` catches. The two flags may be left out and then count as false.
    Page(const std::string& folder, const json& entry) {
        const auto name = entry.at("file").get<std::string>();
        file = folder + "/" + name;
        width = entry.at("width");
        height = entry.at("height");
        opaque = entry.value("opaque", false);
        repeats = entry.value("repeats", false);
        // The containment test takes the name from the index, not the joined path, so that an
        // index cannot point outside its own folder.
        Check(Assets::IsContained(name) && std::filesystem::is_regular_file(file), "a page is missing");
        Check(width > 0 && height > 0, "a page has no size");
    }

    std::shared_ptr<const Bitmap> Pixels() const override {
        auto bitmap = ReadPicture(file);
        // The sprites' texture coordinates were divided by the size in the index, so a picture of
        // another size counts as unreadable.
        if (bitmap && bitmap->width == width && bitmap->height == height) {
            return std::make_shared<Bitmap>(std::move(*bitmap));
        }
        Log::Error(fmt::format("Cannot read the picture {}", file));
        // One transparent pixel stands in, so the caller gets a bitmap even on failure.
        return std::make_shared<Bitmap>(Bitmap{1, 1, 4, {0, 0, 0, 0}});
    }

    /// Keeps `texelsPerUnit` the mean over the page's sprites, each weighed by its texels.
    void Include(const SpriteData& sprite) {
        // The v coordinate grows downwards, so the difference in v is negative and `-height` turns
        // it positive: from 0.5 to 0.25 on a page 256 high gives 64 texels.
        const Vec2 texels = (sprite.uvTopRight - sprite.uvBottomLeft) * Vec2(width, -height);
        const float area = texels.x * texels.y;
        // This also keeps the divisions below from dividing by zero.
        if (area <= 0 || sprite.size.x <= 0) return;
        usedTexels_ += area;
        // The area must be in the total already. A first sprite of density 100 and area 1000 has
        // weight 1 and sets the mean to 100; a second of density 200 and area 3000 moves it by 100
        // * 3000 / 4000, to 175.
        texelsPerUnit += (texels.x / sprite.size.x - texelsPerUnit) * area / usedTexels_;
    }

private:
    float usedTexels_ = 0;
};

template <std::size_t Count>
std::array<float, Count> Numbers(const json& entry, const char* member) {
    return entry.at(member).get<std::array<float, Count>>();
}

Sprite ReadSprite(const std::string& name, const json& entry, const TexturePtr& page) {
    const auto [x, y, pixelWidth, pixelHeight] = Numbers<4>(entry, "rect");
    const auto [width, height] = Numbers<2>(entry, "size");
    const auto [pivotX, pivotY] = Numbers<2>(entry, "pivot");
    const auto [left, top, right, bottom] = Numbers<4>(entry, "border");
    // The rect is in pixels with y at its top edge. On a page of 100 by 200, the rect 10, 20, 30,
    // 40 gives a bottom left of (0.1, 0.3) and a top right of (0.4, 0.1).
    return std::make_shared<SpriteData>(SpriteData{
        .name = name,
        .texture = page,
        .uvBottomLeft = {x / page->width, (y + pixelHeight) / page->height},
        .uvTopRight = {(x + pixelWidth) / page->width, y / page->height},
        .size = {width, height},
        .pivot = {pivotX, pivotY},
        .border = {left, top, right, bottom},
    });
}

}  // namespace

AtlasPtr Atlas::Load(const std::string& folder) {
    try {
        const auto text = ReadFileBytes(fmt::format("{}/{}", folder, kIndexFile));
        Check(text.has_value(), "it has no index");
        const json index = json::parse(*text);

        std::vector<std::shared_ptr<Page>> pages;
        for (const json& entry : index.at("pages")) pages.push_back(std::make_shared<Page>(folder, entry));

        auto atlas = std::make_shared<Atlas>();
        for (const auto& [name, entry] : index.at("sprites").items()) {
            // A page number out of range throws here and so rejects the atlas.
            const auto& page = pages.at(entry.at("page").get<std::size_t>());
            page->Include(*(atlas->sprites_[name] = ReadSprite(name, entry, page)));
        }
        return atlas;
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Cannot load the atlas in {}: {}", folder, error.what()));
        return nullptr;
    }
}

Sprite Atlas::Find(std::string_view name) const {
    const auto found = sprites_.find(name);
    if (found == sprites_.end()) return nullptr;
    // Whoever looks a sprite up is about to show it: its page is decoded ahead, and only the pages so needed are.
    TextureLoader::Enqueue(found->second->texture);
    return found->second;
}

std::vector<std::string> Atlas::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : sprites_) names.push_back(entry.first);
    return names;
}

bool Atlas::InUse() const {
    // The map itself holds one handle to each sprite, so a count above one means that someone else
    // holds it too.
    return std::any_of(sprites_.begin(), sprites_.end(),
                       [](const auto& entry) { return entry.second.use_count() > 1; });
}

}  // namespace kio
