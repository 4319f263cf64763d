#include "engine/render/gl/textures.h"

#include <GLES3/gl3.h>

#include <memory>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace kio::gl {
namespace {

/// Smaller levels would bleed between the sprites of an atlas.
constexpr int kSmallestLevel = 2;

/// A texture may die when no context is current, so its name waits here for the next frame.
struct Unused {
    std::vector<GLuint> names;
};

struct Uploaded {
    Uploaded() { glGenTextures(1, &name); }
    Uploaded(const Uploaded&) = delete;
    ~Uploaded() { Immortal<Unused>().names.push_back(name); }

    GLuint name = 0;
    std::uint32_t version = 0;
    /// Of a one-channel texture, which is rewritten in place while it keeps this size.
    Vec2 reusableSize;
};

void Upload(const Texture& texture, Uploaded& uploaded) {
    std::shared_ptr<const Bitmap> bitmap;
    Guarded([&] { bitmap = texture.Pixels(); });
    if (!bitmap || bitmap->pixels.empty()) bitmap = std::make_shared<Bitmap>(Bitmap{1, 1, 4, {0, 0, 0, 0}});

    const bool oneChannel = bitmap->channels == 1;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const Vec2 size(bitmap->width, bitmap->height);
    if (oneChannel && size == uploaded.reusableSize) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap->width, bitmap->height, GL_RED, GL_UNSIGNED_BYTE,
                        bitmap->pixels.data());
        return;
    }
    uploaded.reusableSize = oneChannel ? size : Vec2();
    glTexImage2D(GL_TEXTURE_2D, 0, oneChannel ? GL_R8 : GL_RGBA8, bitmap->width, bitmap->height, 0,
                 oneChannel ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bitmap->pixels.data());
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, oneChannel ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    if (oneChannel) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestLevel);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace

void BindTexture(int unit, const Texture& texture) {
    const bool isNew = !texture.uploaded;
    if (isNew) texture.uploaded = std::make_shared<Uploaded>();
    auto& uploaded = *static_cast<Uploaded*>(texture.uploaded.get());
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    if (isNew || uploaded.version != texture.version) Upload(texture, uploaded);
    uploaded.version = texture.version;
}

void DeleteUnusedTextures() {
    std::vector<GLuint>& names = Immortal<Unused>().names;
    glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
    names.clear();
}

}  // namespace kio::gl
