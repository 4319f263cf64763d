#include "engine/render/gl/textures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/graphics/file_texture.h"
#include "engine/render/texture_loader.h"

namespace kio::gl {
namespace {

/// Smaller levels would bleed between the sprites of an atlas.
constexpr int kSmallestLevel = 2;

/// A picture file that no frame has drawn for this long gives back the device's memory, and is read again if it is
/// drawn again: two seconds, so that going back and forth between screens keeps their pictures.
constexpr std::uint64_t kIdleFrames = 120;
constexpr std::uint64_t kFramesBetweenSweeps = 30;
/// An upload copies every texel on the game thread, a few milliseconds for a large page. A frame takes up a few small
/// pages, or a band of rows of a larger one, and leaves the rest to the frames after it.
constexpr std::int64_t kTexelsUploadedAFrame = 1024 * 1024;

/// A texture may die when no context is current, so its name waits here for the next frame.
struct Unused {
    std::vector<GLuint> names;
};

struct Residents {
    std::vector<std::weak_ptr<const Texture>> files;
    std::uint64_t frame = 0;
};

/// The picture files that this frame uploads for the first time, whole or a band of them.
struct FirstUploads {
    std::vector<const Texture*> textures;
    std::int64_t texels = 0;
};

/// Every texel sent to the device so far.
struct UploadedTexels {
    std::int64_t count = 0;
};

/// What the device holds in textures and targets, and what picture files may bring it to, for each pixel of the screen,
/// before the least recently drawn of them go; none at 0.
struct DeviceMemory {
    std::int64_t bytes = 0;
    double budgetPerPixel = 0;
};

std::int64_t BytesOfLevels(int width, int height, int bytesPerTexel, int smallestLevel) {
    std::int64_t bytes = 0;
    for (int level = 0; level <= smallestLevel; ++level) {
        bytes += std::int64_t{std::max(width >> level, 1)} * std::max(height >> level, 1) * bytesPerTexel;
    }
    return bytes;
}

struct Uploaded {
    Uploaded() { glGenTextures(1, &name); }
    Uploaded(const Uploaded&) = delete;
    ~Uploaded() {
        Immortal<Unused>().names.push_back(name);
        Immortal<DeviceMemory>().bytes -= bytes;
    }

    /// Of the storage that the device has set aside for it now.
    void SetBytes(std::int64_t count) { Immortal<DeviceMemory>().bytes += count - std::exchange(bytes, count); }

    GLuint name = 0;
    std::int64_t bytes = 0;
    /// Of the texture's pixels that it holds; none yet while it is empty.
    std::optional<std::uint32_t> version;
    int smallestLevel = 0;
    /// Its first level is the picture's second.
    bool halved = false;
    /// Holds the levels down to `smallestLevel`, not only the first.
    bool mipmapped = false;
    /// Of a one-channel texture, which is rewritten in place while it keeps this size.
    Vec2 reusableSize;
    int width = 0;
    int height = 0;
    int bytesPerTexel = 4;
    std::uint64_t lastDrawnFrame = 0;
    /// Of a page too large for one frame: its pixels, until the rows from `bandedRows` on are on the device too, and
    /// the version that they are of.
    std::shared_ptr<const Bitmap> banded;
    int bandedRows = 0;
    std::uint32_t bandedVersion = 0;
};

/// Of the picture file that the device gets: a halved one has a quarter of the page's.
std::int64_t TexelsOf(const Texture& texture) {
    return std::int64_t{texture.width} * texture.height / (TextureLoader::IsHalved(texture) ? 4 : 1);
}

/// Sets up the storage of the bound texture for those pixels, and fills it with them unless told not to.
void Allocate(const Texture& texture, Uploaded& uploaded, const Bitmap& bitmap, bool fill) {
    const bool oneChannel = bitmap.channels == 1;
    uploaded.reusableSize = oneChannel ? Vec2(bitmap.width, bitmap.height) : Vec2();
    // One level until a smaller one is drawn: the device would otherwise set aside room for all of them.
    uploaded.mipmapped = false;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, oneChannel ? GL_R8 : GL_RGBA8, bitmap.width, bitmap.height, 0,
                 oneChannel ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, fill ? bitmap.pixels.data() : nullptr);
    uploaded.width = bitmap.width;
    uploaded.height = bitmap.height;
    uploaded.bytesPerTexel = oneChannel ? 1 : 4;
    uploaded.SetBytes(BytesOfLevels(bitmap.width, bitmap.height, uploaded.bytesPerTexel, 0));
    if (fill) Immortal<UploadedTexels>().count += std::int64_t{bitmap.width} * bitmap.height;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (oneChannel) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        uploaded.smallestLevel = 0;
        return;
    }
    uploaded.smallestLevel =
        std::min(kSmallestLevel - uploaded.halved, std::ilogb(std::max(bitmap.width, bitmap.height)));
}

void Upload(const Texture& texture, Uploaded& uploaded) {
    const std::shared_ptr<const Bitmap> bitmap = TextureLoader::Take(texture);
    uploaded.halved = TextureLoader::IsHalved(texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (bitmap->channels == 1 && Vec2(bitmap->width, bitmap->height) == uploaded.reusableSize) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap->width, bitmap->height, GL_RED, GL_UNSIGNED_BYTE,
                        bitmap->pixels.data());
        Immortal<UploadedTexels>().count += std::int64_t{bitmap->width} * bitmap->height;
        return;
    }
    Allocate(texture, uploaded, *bitmap, true);
}

/// Sends the bound texture's next band of rows, as many as `texels` allow: at least one if the frame has sent nothing
/// yet. Answers whether the page is whole on the device now.
bool UploadBand(Uploaded& uploaded, std::int64_t texels) {
    const Bitmap& bitmap = *uploaded.banded;
    FirstUploads& uploads = Immortal<FirstUploads>();
    const std::int64_t rows = std::min<std::int64_t>(std::max<std::int64_t>(texels / bitmap.width, uploads.texels == 0),
                                                     bitmap.height - uploaded.bandedRows);
    if (rows == 0) return false;
    const std::size_t stride = std::size_t{4} * bitmap.width;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, uploaded.bandedRows, bitmap.width, static_cast<GLsizei>(rows), GL_RGBA,
                    GL_UNSIGNED_BYTE, &bitmap.pixels[stride * uploaded.bandedRows]);
    Immortal<UploadedTexels>().count += rows * bitmap.width;
    uploads.texels += rows * bitmap.width;
    uploaded.bandedRows += static_cast<int>(rows);
    if (uploaded.bandedRows < bitmap.height) return false;
    uploaded.version = uploaded.bandedVersion;
    uploaded.banded.reset();
    return true;
}

/// Of a page being sent in bands, what the frame still has room for, or the rest if it is to `wait`. Answers whether
/// the page is whole on the device.
bool ContinueBands(Uploaded& uploaded, bool wait) {
    uploaded.lastDrawnFrame = Immortal<Residents>().frame;
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    if (wait) return UploadBand(uploaded, std::numeric_limits<std::int64_t>::max());
    return UploadBand(uploaded, kTexelsUploadedAFrame - Immortal<FirstUploads>().texels);
}

/// Makes room on the device for a page too large for one frame's uploads, and sends its first band.
void BeginBands(const Texture& texture) {
    texture.uploaded = std::make_shared<Uploaded>();
    Immortal<Residents>().files.push_back(texture.weak_from_this());
    auto& uploaded = *static_cast<Uploaded*>(texture.uploaded.get());
    uploaded.banded = TextureLoader::Take(texture);
    uploaded.bandedVersion = texture.version;
    uploaded.halved = TextureLoader::IsHalved(texture);
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    Allocate(texture, uploaded, *uploaded.banded, false);
}

/// Makes the smaller levels, the first time one of them is drawn.
void Mipmap(Uploaded& uploaded) {
    if (uploaded.mipmapped || uploaded.smallestLevel == 0) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, uploaded.smallestLevel);
    glGenerateMipmap(GL_TEXTURE_2D);
    uploaded.mipmapped = true;
    uploaded.SetBytes(BytesOfLevels(uploaded.width, uploaded.height, uploaded.bytesPerTexel, uploaded.smallestLevel));
}

bool IsCurrent(const Texture& texture) {
    const auto* uploaded = static_cast<const Uploaded*>(texture.uploaded.get());
    const bool outgrown = uploaded && uploaded->halved && !TextureLoader::IsHalved(texture);
    return uploaded && uploaded->version == texture.version && !outgrown;
}

Uploaded& Bind(int unit, const Texture& texture, bool wait) {
    const bool isNew = !texture.uploaded;
    if (isNew) {
        texture.uploaded = std::make_shared<Uploaded>();
        if (dynamic_cast<const FileTexture*>(&texture)) Immortal<Residents>().files.push_back(texture.weak_from_this());
    }
    auto& uploaded = *static_cast<Uploaded*>(texture.uploaded.get());
    uploaded.lastDrawnFrame = Immortal<Residents>().frame;
    glActiveTexture(GL_TEXTURE0 + unit);
    // Only a whole page is drawn, and one that marks a mask is drawn now.
    if (uploaded.banded) ContinueBands(uploaded, true);
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    // What the device has is drawn until the new pixels are ready.
    if (!IsCurrent(texture) && (isNew || wait || TextureLoader::Request(texture))) {
        Upload(texture, uploaded);
        uploaded.version = texture.version;
    }
    return uploaded;
}

/// The level that the device would pick.
int LevelFor(float density, float pixelsPerWorldUnit, const Uploaded& uploaded) {
    const float level = std::log2(std::sqrt(density) / pixelsPerWorldUnit) + kLevelBias - uploaded.halved;
    return level > 0 ? static_cast<int>(std::round(std::min(level, static_cast<float>(uploaded.smallestLevel)))) : 0;
}

}  // namespace

bool IsPending(const Texture& texture) {
    auto* uploaded = static_cast<Uploaded*>(texture.uploaded.get());
    // Wanted by this frame, even where what draws it waits for another page: it is not to be let go.
    if (uploaded) uploaded->lastDrawnFrame = Immortal<Residents>().frame;
    if (IsCurrent(texture)) return false;
    if (uploaded && uploaded->banded) {
        return !ContinueBands(*uploaded, false);
    }
    if (texture.uploaded) {
        TextureLoader::Request(texture);
        return false;
    }
    if (!TextureLoader::Request(texture)) return true;
    // Decoded, and new: one too large for a frame goes to the device a band at a time, and is drawn once it is whole.
    if (!dynamic_cast<const FileTexture*>(&texture) || TexelsOf(texture) <= kTexelsUploadedAFrame) return false;
    BeginBands(texture);
    return !ContinueBands(*static_cast<Uploaded*>(texture.uploaded.get()), false);
}

GLuint MakeDrawnInto(const Texture& texture) {
    texture.uploaded = std::make_shared<Uploaded>();
    auto& uploaded = *static_cast<Uploaded*>(texture.uploaded.get());
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    Allocate(texture, uploaded, Bitmap{texture.width, texture.height, 4, {}}, false);
    uploaded.version = texture.version;
    // Not to be read by what draws into it.
    glBindTexture(GL_TEXTURE_2D, 0);
    return uploaded.name;
}

bool HasRoomToUpload(const DrawCall& call) {
    FirstUploads& uploads = Immortal<FirstUploads>();
    std::int64_t texels = 0;
    for (int slot = 0; slot < call.textureCount; ++slot) {
        const Texture& texture = *call.textures[slot];
        if (texture.uploaded || !dynamic_cast<const FileTexture*>(&texture) ||
            std::ranges::find(uploads.textures, &texture) != uploads.textures.end()) {
            continue;
        }
        texels += TexelsOf(texture);
    }
    if (texels == 0) return true;
    // The first call with something new is drawn whatever its size, so that every picture gets its turn.
    if (uploads.texels > 0 && uploads.texels + texels > kTexelsUploadedAFrame) return false;
    uploads.texels += texels;
    for (int slot = 0; slot < call.textureCount; ++slot) {
        if (!call.textures[slot]->uploaded) uploads.textures.push_back(call.textures[slot]);
    }
    return true;
}

// Picking a level for each pixel doubles a software rasteriser's cost of a sample, so where a whole call needs only one
// level of each texture, that is fixed here. All or none, because each combination would be compiled separately.
void BindTextures(const DrawCall& call, float pixelsPerWorldUnit, bool wait) {
    Uploaded* uploaded[kMaxTexturesPerCall] = {};
    int levels[kMaxTexturesPerCall] = {};
    bool fixed = true;
    for (int slot = 0; slot < call.textureCount; ++slot) {
        uploaded[slot] = &Bind(slot, *call.textures[slot], wait);
        levels[slot] = LevelFor(call.densities[slot].least, pixelsPerWorldUnit, *uploaded[slot]);
        fixed &= levels[slot] == LevelFor(call.densities[slot].most, pixelsPerWorldUnit, *uploaded[slot]);
    }
    for (int slot = 0; slot < call.textureCount; ++slot) {
        const bool oneLevel = fixed || uploaded[slot]->smallestLevel == 0;
        glActiveTexture(GL_TEXTURE0 + slot);
        if (!oneLevel || levels[slot] > 0) Mipmap(*uploaded[slot]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, fixed ? levels[slot] : 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, oneLevel ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    }
}

void BeginUploads() { Immortal<FirstUploads>() = {}; }

void ReleaseIdleTextures() {
    BeginUploads();
    Residents& residents = Immortal<Residents>();
    if (++residents.frame % kFramesBetweenSweeps != 0) return;
    std::erase_if(residents.files, [&](const std::weak_ptr<const Texture>& file) {
        const TexturePtr texture = file.lock();
        const auto* uploaded = texture ? static_cast<const Uploaded*>(texture->uploaded.get()) : nullptr;
        if (uploaded && (texture->resident || residents.frame - uploaded->lastDrawnFrame < kIdleFrames)) return false;
        if (texture) texture->uploaded.reset();
        return true;
    });
}

void KeepWithinBudget(std::int64_t screenPixels) {
    DeviceMemory& memory = Immortal<DeviceMemory>();
    const auto budget = static_cast<std::int64_t>(memory.budgetPerPixel * static_cast<double>(screenPixels));
    if (budget <= 0 || memory.bytes <= budget) return;
    // A page drawn in this frame or the last is still in use: the next frame would only send it again.
    const std::uint64_t frame = Immortal<Residents>().frame;
    std::vector<std::pair<std::uint64_t, TexturePtr>> idle;
    for (const std::weak_ptr<const Texture>& file : Immortal<Residents>().files) {
        TexturePtr texture = file.lock();
        const auto* uploaded = texture ? static_cast<const Uploaded*>(texture->uploaded.get()) : nullptr;
        if (!uploaded || texture->resident || uploaded->lastDrawnFrame + 1 >= frame) continue;
        idle.emplace_back(uploaded->lastDrawnFrame, std::move(texture));
    }
    std::ranges::stable_sort(idle, {}, &std::pair<std::uint64_t, TexturePtr>::first);
    for (const auto& [lastDrawn, texture] : idle) {
        if (memory.bytes <= budget) break;
        texture->uploaded.reset();
    }
    // Listed again once it is sent again.
    std::erase_if(Immortal<Residents>().files,
                  [](const std::weak_ptr<const Texture>& file) { return file.expired() || !file.lock()->uploaded; });
}

void SetBudget(double bytesPerScreenPixel) { Immortal<DeviceMemory>().budgetPerPixel = bytesPerScreenPixel; }

std::int64_t BytesOnDevice() { return Immortal<DeviceMemory>().bytes; }

void CountBytesOnDevice(std::int64_t bytes) { Immortal<DeviceMemory>().bytes += bytes; }

std::int64_t TexelsUploaded() { return Immortal<UploadedTexels>().count; }

void DeleteUnusedTextures() {
    std::vector<GLuint>& names = Immortal<Unused>().names;
    glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
    names.clear();
}

}  // namespace kio::gl
