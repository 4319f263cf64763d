#pragma once

#include <GLES3/gl3.h>

#include "engine/render/draw_list.h"

namespace kio::gl {

/// The vertex attributes, by location.
enum Attribute : GLuint { kPosition, kUv, kColor, kOutlineColor, kFieldAndMode };

struct Program {
    GLuint id = 0;
    /// Scale (xy) and offset (zw) from world units to clip space.
    GLint projection = -1;
    GLint alphaCutoff = -1;
};

/// The cheapest program that can draw `call`, compiled on first use. It samples texture unit n for slot n.
const Program& ProgramFor(const DrawCall& call);

}  // namespace kio::gl
