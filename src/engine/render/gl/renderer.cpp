#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/graphics/file_texture.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/textures.h"
#include "engine/render/texture_loader.h"

namespace kio::Renderer {
namespace {

/// A framebuffer that draws into `color` with a stencil of its own, for as long as it lives.
class Target {
public:
    Target(GLuint color, int width, int height) : bytes_(std::int64_t{width} * height * 4) {
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        gl::CountBytesOnDevice(bytes_);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
        Check(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE, "Cannot draw into a texture");
    }
    Target(const Target&) = delete;
    /// The window is drawn into again.
    ~Target() {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &stencil_);
        gl::CountBytesOnDevice(-bytes_);
    }

private:
    std::int64_t bytes_;
    GLuint stencil_ = 0;
    GLuint framebuffer_ = 0;
};

GLuint NewColorTexture(int width, int height) {
    GLuint color = 0;
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    return color;
}

/// A texture to draw into and read back, with its target.
class Offscreen {
public:
    Offscreen(int width, int height)
        : bytes_(std::int64_t{width} * height * 4),
          color_(NewColorTexture(width, height)),
          target_(color_, width, height) {
        gl::CountBytesOnDevice(bytes_);
    }
    Offscreen(const Offscreen&) = delete;
    ~Offscreen() {
        glDeleteTextures(1, &color_);
        gl::CountBytesOnDevice(-bytes_);
    }

private:
    std::int64_t bytes_;
    GLuint color_;
    Target target_;
};

/// Pixels that only the device has: what was drawn into it.
class DrawnTexture final : public Texture {
public:
    DrawnTexture(int pixelsWide, int pixelsHigh) {
        width = pixelsWide;
        height = pixelsHigh;
    }

    /// Never asked for while the device has them, which is for as long as the texture lives.
    std::shared_ptr<const Bitmap> Pixels() const override {
        return std::make_shared<Bitmap>(Bitmap{1, 1, 4, {0, 0, 0, 0}});
    }
};

/// By `Draw`.
std::uint64_t framesDrawn = 0;

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void SetEnabled(GLenum feature, bool enabled) { enabled ? glEnable(feature) : glDisable(feature); }

void UploadGeometry(const DrawList& list) {
    static GLuint buffers[2];
    if (buffers[0] == 0) glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(Vertex), list.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.indices.size() * sizeof(GLuint), list.indices.data(), GL_STREAM_DRAW);

    const auto describe = [](gl::Attribute attribute, int size, GLenum type, bool normalized, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, type, normalized, sizeof(Vertex), Offset(offset));
    };
    static_assert(offsetof(Vertex, mode) == offsetof(Vertex, field) + 3);
    describe(gl::kPosition, 2, GL_FLOAT, false, offsetof(Vertex, position));
    describe(gl::kUv, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    describe(gl::kColor, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    describe(gl::kOutlineColor, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, outlineColor));
    describe(gl::kFieldAndMode, 4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, field));
}

void ApplyStencil(const Stencil& stencil) {
    constexpr GLenum kCompares[] = {GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL};
    constexpr GLenum kOps[] = {GL_KEEP, GL_REPLACE, GL_ZERO};
    SetEnabled(GL_STENCIL_TEST, stencil.used());
    glStencilFunc(kCompares[static_cast<int>(stencil.compare)], stencil.reference, stencil.readMask);
    glStencilOp(GL_KEEP, GL_KEEP, kOps[static_cast<int>(stencil.op)]);
    glStencilMask(stencil.writeMask);
    glColorMask(stencil.writesColor, stencil.writesColor, stencil.writesColor, stencil.writesColor);
}

void ApplyClip(const std::optional<Rect>& clip, const Rect& view, const Rect& viewport, bool upsideDown) {
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const auto toPixel = [&](Vec2 world) {
        const float y =
            upsideDown ? InverseLerp(view.yMax(), view.y, world.y) : InverseLerp(view.y, view.yMax(), world.y);
        const Vec2 pixel = viewport.PointAt({InverseLerp(view.x, view.xMax(), world.x), y});
        return Vec2{std::round(pixel.x), std::round(pixel.y)};
    };
    // Upside down, the clip's lower corner is in the later row.
    const Vec2 from = toPixel({clip->x, upsideDown ? clip->yMax() : clip->y});
    const Vec2 to = toPixel({clip->xMax(), upsideDown ? clip->y : clip->yMax()});
    const Rect pixels = Rect::FromCorners(from, to);
    glScissor(pixels.x, pixels.y, std::max(pixels.width, 0.f), std::max(pixels.height, 0.f));
}

void Clear(const DrawList& list) {
    glDisable(GL_SCISSOR_TEST);
    ApplyStencil({});
    const Color& color = list.background;
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    const bool masks = std::ranges::any_of(list.calls, [](const DrawCall& call) { return call.state.stencil.used(); });
    // Depth shares its memory with the stencil: clearing both is a plain fill.
    glClear(GL_COLOR_BUFFER_BIT | (masks ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));
}

/// A call whose pictures are still being decoded or uploaded in bands, or would be uploaded by a frame that has
/// uploaded enough, waits for a later frame, unless others depend on it: it marks a mask.
bool IsDeferred(const DrawCall& call) {
    bool pending = false;
    for (int slot = 0; slot < call.textureCount; ++slot) pending |= gl::IsPending(*call.textures[slot]);
    const Stencil& stencil = call.state.stencil;
    if (stencil.op != StencilOp::Keep && stencil.writeMask != 0) return false;
    return pending || !gl::HasRoomToUpload(call);
}

/// `upsideDown` puts the top of the view in the target's first row, as a texture's pixels are: for a texture drawn
/// into.
void Submit(const DrawList& list, const Rect& viewport, bool whole, bool upsideDown = false) {
    gl::DeleteUnusedTextures();
    TextureLoader::Advance();
    // Decided for every call before any is drawn, so that what this picture lacks is decoded side by side.
    static std::vector<bool> deferred;
    deferred.clear();
    for (const DrawCall& call : list.calls) deferred.push_back(IsDeferred(call) && !whole);
    if (whole) TextureLoader::HurryRequested();

    Clear(list);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    UploadGeometry(list);

    const Vec2 scale{2 / list.view.width, (upsideDown ? -2 : 2) / list.view.height};
    const Vec2 offset = -list.view.center() * scale;
    for (std::size_t index = 0; index < list.calls.size(); ++index) {
        if (deferred[index]) continue;
        const DrawCall& call = list.calls[index];
        const gl::Program& program = gl::ProgramFor(call);
        glUseProgram(program.id);
        glUniform4f(program.projection, scale.x, scale.y, offset.x, offset.y);
        glUniform1f(program.alphaCutoff, call.state.alphaCutoff);
        gl::BindTextures(call, viewport.height / list.view.height, whole);
        SetEnabled(GL_BLEND, !call.opaque);
        ApplyStencil(call.state.stencil);
        ApplyClip(call.state.clip, list.view, viewport, upsideDown);
        glDrawElements(GL_TRIANGLES, call.indexCount, GL_UNSIGNED_INT, Offset(call.firstIndex * sizeof(GLuint)));
    }
}

/// Of the game thread's own time, in milliseconds.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_nsec) / 1e6;
}

constinit double millisecondsInDevice = 0;

/// Counts the game thread's time, for as long as it lives, as spent in the device's calls, less however long it was
/// held up there for pictures to be decoded: that is the game's own work. A wait for a decode under way elsewhere takes
/// none of the thread's time, so a call that waits longer than the device works takes more than it adds.
class InDevice {
public:
    InDevice() : start_(ThreadMilliseconds()), decodedBefore_(TextureLoader::millisecondsTaken()) {}
    InDevice(const InDevice&) = delete;
    InDevice& operator=(const InDevice&) = delete;
    ~InDevice() {
        const double decoding = TextureLoader::millisecondsTaken() - decodedBefore_;
        millisecondsInDevice += ThreadMilliseconds() - start_ - decoding;
    }

private:
    double start_;
    double decodedBefore_;
};

}  // namespace

void Draw(const DrawList& list, const Rect& viewport) {
    const InDevice counted;
    ++framesDrawn;
    gl::ReleaseIdleTextures();
    // Before the first picture there is nothing to show instead, so that one waits.
    static bool shownBefore = false;
    Submit(list, viewport, !std::exchange(shownBefore, true));
    gl::KeepWithinBudget(static_cast<std::int64_t>(viewport.width) * static_cast<std::int64_t>(viewport.height));
    gl::DeleteUnusedTextures();
}

Bitmap DrawToBitmap(const DrawList& list, int width, int height) {
    const InDevice counted;
    const Offscreen target(width, height);
    Submit(list, Rect::FromCorners({}, Vec2(width, height)), true);

    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    Bitmap bitmap{width, height, 4, std::vector<std::uint8_t>(stride * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * stride; };
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return bitmap;
}

std::int64_t TexelsUploaded() { return gl::TexelsUploaded(); }

void SetTextureBudget(double bytesPerScreenPixel) { gl::SetBudget(bytesPerScreenPixel); }

std::int64_t TextureBytes() { return gl::BytesOnDevice(); }

TexturePtr Bake(const DrawList& list, int width, int height) {
    const InDevice counted;
    // Where frames are drawn, the bake keeps to a frame's share of uploads, like a frame. Where none is, it asks for
    // every picture still to come, decoded side by side, and each try has a frame's room of its own.
    static std::uint64_t framesSeen = 0;
    const bool framesGoOn = std::exchange(framesSeen, framesDrawn) != framesDrawn;
    if (!framesGoOn) gl::BeginUploads();
    bool pending = false;
    for (const DrawCall& call : list.calls) {
        if (framesGoOn) pending |= IsDeferred(call);
        for (int slot = 0; slot < call.textureCount; ++slot) pending |= gl::IsPending(*call.textures[slot]);
    }
    if (pending) {
        if (!framesGoOn) TextureLoader::HurryRequested();
        return nullptr;
    }
    auto picture = std::make_shared<DrawnTexture>(width, height);
    {
        const Target target(gl::MakeDrawnInto(*picture), width, height);
        Submit(list, Rect::FromCorners({}, Vec2(width, height)), true, true);
    }
    for (const DrawCall& call : list.calls) {
        for (int slot = 0; slot < call.textureCount; ++slot) {
            const Texture& texture = *call.textures[slot];
            if (!texture.resident && dynamic_cast<const FileTexture*>(&texture)) texture.uploaded.reset();
        }
    }
    return picture;
}

void Finish() {
    const InDevice counted;
    glFinish();
}

double MillisecondsInDevice() { return millisecondsInDevice; }

}  // namespace kio::Renderer
