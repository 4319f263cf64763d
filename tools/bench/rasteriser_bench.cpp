// Whole frames at 540 x 960: one backdrop and 400 blended quads, through the engine and through a bare GL loop.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing.h"
#include "engine/canvas/image.h"
#include "engine/graphics/bitmap_texture.h"
#include "engine/object/object.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "scenery.h"

namespace kio::bench {
namespace {

constexpr int kQuads = 400;
constexpr int kQuadSide = 128;
// Half the field plus half a quad is 475 + 64 = 539 across and 895 + 64 = 959 down, so every quad
// stays whole within the 540 and 960 that the bare frame maps to the screen's edges.
constexpr Vec2 kField{950, 1790};

// The window is made on the first call and never destroyed, so both benchmarks and all their
// repeated runs draw in the same one.
void OpenWindow() {
    [[maybe_unused]] static const Window* const window = new Window({.width = 540, .height = 960, .offscreen = true});
}

GLuint UseBareProgram() {
    const char* vertex =
        "attribute vec4 v; varying vec2 uv; void main() { uv = v.zw; gl_Position = vec4(v.xy, 0, 1); }";
    const char* fragment =
        "uniform sampler2D t; varying highp vec2 uv; void main() { gl_FragColor = texture2D(t, uv); }";
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
    return program;
}

GLuint UploadBare(const Bitmap& bitmap) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // The default filter reads mipmaps, and without them the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    return name;
}

/// The harness calls it a few times, as many as it takes to settle on a count of iterations: each call gives back what
/// it made, so that its peak memory is the same however many that is.
void BareFrame(benchmark::State& state) {
    OpenWindow();
    const GLuint program = UseBareProgram();
    // The program's sampler is never set and so stays at 0, which is this unit.
    glActiveTexture(GL_TEXTURE0);
    const GLuint backdrop = UploadBare(BackdropBitmap());
    const GLuint disc = UploadBare(DiscBitmap(kQuadSide));

    std::vector<Vec2> vertices;
    const auto addQuad = [&](const Rect& rect) {
        for (const Vec2 corner : {Vec2{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}}) {
            // Centred canvas units become clip space, so x = 270 gives 0.5. The corner doubles as
            // the texture coordinate.
            vertices.insert(vertices.end(), {rect.PointAt(corner) * Vec2{1.f / 540, 1.f / 960}, corner});
        }
    };
    addQuad(Rect::Around({}, Canvas::kReferenceSize));
    for (int i = 0; i < kQuads; ++i) addQuad(Rect::Around(Scatter(i, kField), Vec2(kQuadSide, kQuadSide)));
    // With no buffer bound, the pointer below refers to the vector's own memory, so vertices must
    // not grow or go away while draw is in use.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, false, 0, vertices.data());
    // The disc's colour is already multiplied by its alpha, so the source is added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto draw = [&] {
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, backdrop);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glEnable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, disc);
        glDrawArrays(GL_TRIANGLES, 6, 6 * kQuads);
        // Waits for the pixels; otherwise the loop would time little more than the queueing of
        // commands.
        glFinish();
    };
    // An untimed frame takes the costs of first use.
    draw();
    for (auto _ : state) draw();

    const GLuint textures[] = {backdrop, disc};
    glDeleteTextures(2, textures);
    glDeleteProgram(program);
}

/// The quads take turns among that many textures: more than one is the batcher's worst case.
void EngineFrame(benchmark::State& state) {
    OpenWindow();
    const SceneScope scope;
    Object& root = SceneRoot().AddChild("Canvas");
    root.Add<Canvas>();
    root.AddChild("Backdrop", Fill()).Add<RawImage>()->SetTexture(MakeTexture(BackdropBitmap()));
    // Each gets a texture of its own, though the pixels are equal. With two, consecutive quads
    // never share a texture; with one, they all do.
    std::vector<Sprite> sprites(state.range(0));
    for (Sprite& sprite : sprites) sprite = MakeSprite(MakeTexture(DiscBitmap(kQuadSide)));
    for (int i = 0; i < kQuads; ++i) {
        // These are the same points as in BareFrame, so both benchmarks cover the same area.
        const Vec2 point = Scatter(i, kField);
        root.AddChild("Quad", At(point.x, point.y).Sized(kQuadSide))
            .Add<Image>()
            ->SetSprite(sprites[i % sprites.size()]);
    }

    const auto draw = [] {
        DrawFrame();
        Renderer::Finish();
    };
    draw();
    for (auto _ : state) draw();
    state.counters["drawCalls"] = LastDrawStats().drawCalls;
}

// Process time also counts the threads of a driver that rasterises on the CPU, which the
// benchmark's own thread would not show.
BENCHMARK(BareFrame)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EngineFrame)->Arg(1)->Arg(2)->Arg(4)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kio::bench
