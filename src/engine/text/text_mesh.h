#pragma once

#include "engine/text/text_format.h"
#include "engine/text/text_layout.h"

namespace kio {

struct Mesh;

/// Sets the colours of every character from its tag or else `color`, and the gradient. Sprites stay white.
void PaintCharacters(TextLayout& layout, Color color, const std::optional<TextGradient>& gradient);

/// Adds all shadows, then all outlines, then all faces, so that no letter's outline covers its neighbour.
void BuildTextMesh(const TextLayout& layout, const TextLook& look, float alpha, Mesh& mesh);

}  // namespace kio
