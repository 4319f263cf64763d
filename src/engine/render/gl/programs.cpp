/*
 * Builds the shader programs that draw calls need, one for each combination of texture count,
 * mixed vertices and alpha test. One pair of shader texts serves them all: `Compile` puts a header
 * of macros in front, `Attach` compiles each stage with it, and `ProgramFor` keeps the linked
 * result. A first request compiles on the spot, so it needs a current GL context and leaves the
 * new program in use.
 */
#include "engine/render/gl/programs.h"

#include <fmt/core.h>

#include <string>

#include "engine/base/log.h"
#include "engine/render/gl/textures.h"
#include "engine/text/fonts/distance_field.h"

namespace kio::gl {
namespace {

// The locations must match `Attribute`. The last attribute's bytes arrive unnormalised, so the
// mode converts back to its exact bits, while the field values are divided by 255 here. Color (1,
// 0.5, 0) with alpha 0.5 becomes (0.5, 0.25, 0), its alpha staying 0.5, or 0 if additive, which
// leaves what is behind undimmed.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec4 fieldAndMode;
uniform vec4 projection;
out vec2 vUv;
out vec4 vColor;
#if MIXED
flat out vec4 vOutlineColor;
flat out vec3 vField;
flat out int vMode;
flat out float vFieldSlope;
uniform sampler2D textures[4];

int TextureWidth(int slot) {
    return slot == 0 ? textureSize(textures[0], 0).x : slot == 1 ? textureSize(textures[1], 0).x
         : slot == 2 ? textureSize(textures[2], 0).x : textureSize(textures[3], 0).x;
}
#endif

// Premultiplied. With no alpha, the one blend function adds.
vec4 Premultiply(vec4 c, int mode) { return vec4(c.rgb * c.a, (mode & ADDITIVE) != 0 ? 0.0 : c.a); }

void main() {
    int mode = int(fieldAndMode.w);
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    vUv = uv;
    vColor = Premultiply(color, mode);
#if MIXED
    vOutlineColor = Premultiply(outlineColor, mode);
    vField = fieldAndMode.xyz / 255.0;
    vMode = mode;
    vFieldSlope = float(TextureWidth(mode & SLOT_BITS)) / float(FIELD_TEXELS);
#endif
})";

// The mixed variant samples first and selects afterwards, because derivatives are undefined inside
// a branch that differs between pixels. Slot 7 matches no texture and stays white. A distance
// equal to a threshold gives a cover of 0.5. The grey and distance field bits are read only in
// this variant, so a call that uses either must be mixed.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D textures[4];
uniform float alphaCutoff;
in vec2 vUv;
in vec4 vColor;
#if MIXED
flat in vec4 vOutlineColor;
flat in vec3 vField;
flat in int vMode;
flat in float vFieldSlope;
#endif
out vec4 result;

#define SAMPLE(slot) texture(textures[slot], vUv, LEVEL_BIAS)

void main() {
    vec4 texel = vec4(1.0);
#if MIXED
    int slot = vMode & SLOT_BITS;
#if TEXTURES > 0
    texel = mix(texel, SAMPLE(0), bvec4(slot == 0));
#endif
#if TEXTURES > 1
    texel = mix(texel, SAMPLE(1), bvec4(slot == 1));
#endif
#if TEXTURES > 2
    texel = mix(texel, SAMPLE(2), bvec4(slot == 2));
#endif
#if TEXTURES > 3
    texel = mix(texel, SAMPLE(3), bvec4(slot == 3));
#endif
    // Measured across a thin stroke, the slope comes out too low and the edge jagged; a glyph's own is known.
    float perPixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), length(dFdx(vUv)) * vFieldSlope);
    vec2 cover = clamp((texel.a - vField.xy) / (perPixel + vField.z + 0.0001) + 0.5, 0.0, 1.0);
    vec4 shape = vColor * cover.x + vOutlineColor * max(cover.y - cover.x, 0.0);
    result = mix(texel * vColor, shape, bvec4((vMode & DISTANCE_FIELD) != 0));
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), bvec3((vMode & GREY) != 0));
#else
#if TEXTURES > 0
    texel = SAMPLE(0);
#endif
    result = texel * vColor;
#endif
#if ALPHA_TEST
    if (result.a < alphaCutoff) discard;
#endif
})";

void Attach(GLuint program, GLenum stage, const std::string& header, const char* body) {
    const GLuint shader = glCreateShader(stage);
    const char* sources[] = {header.c_str(), body};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[1024] = "";
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        Fail(fmt::format("A shader does not compile: {}", reason));
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while the program holds it.
    glDeleteShader(shader);
}

Program Compile(int textures, bool mixed, bool alphaTest) {
    // The version directive has to come first. `{:d}` writes a bool as 0 or 1, which `#if` can
    // test, and `{:f}` keeps a decimal point, as GLSL ES does not turn an int into a float.
    const std::string header = fmt::format(
        "#version 300 es\n#define TEXTURES {}\n#define MIXED {:d}\n#define ALPHA_TEST {:d}\n"
        "#define SLOT_BITS {}\n#define ADDITIVE {}\n#define GREY {}\n#define DISTANCE_FIELD {}\n"
        "#define FIELD_TEXELS {}\n#define LEVEL_BIAS {:f}\n",
        textures, mixed, alphaTest, VertexMode::kSlotBits, VertexMode::kAdditive, VertexMode::kGrey,
        VertexMode::kDistanceField, DistanceField::kOutside + DistanceField::kInside, kLevelBias);
    const GLuint id = glCreateProgram();
    Attach(id, GL_VERTEX_SHADER, header, kVertexShader);
    Attach(id, GL_FRAGMENT_SHADER, header, kFragmentShader);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    Check(linked, "A shader program does not link");

    // `glUniform1i` writes to the program in use. The units stay with the program, so once is
    // enough.
    glUseProgram(id);
    for (int slot = 0; slot < textures; ++slot) {
        glUniform1i(glGetUniformLocation(id, fmt::format("textures[{}]", slot).c_str()), slot);
    }
    // Without the alpha test the cutoff has no location, -1, which `glUniform1f` silently ignores.
    return {id, glGetUniformLocation(id, "projection"), glGetUniformLocation(id, "alphaCutoff")};
}

}  // namespace

const Program& ProgramFor(const DrawCall& call) {
    // Two textures, mixed, without a cutoff use `programs[2][1][0]`. GL names no program 0, so
    // that id marks an entry not compiled yet.
    static Program programs[kMaxTexturesPerCall + 1][2][2];
    const bool alphaTest = call.state.alphaCutoff > 0;
    Program& program = programs[call.textureCount][call.mixed][alphaTest];
    if (program.id == 0) program = Compile(call.textureCount, call.mixed, alphaTest);
    return program;
}

}  // namespace kio::gl
