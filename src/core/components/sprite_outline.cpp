/*
 * Outlines a sprite by giving its renderer an outline material. The outline setters store their
 * value and call the virtual `Apply`, which builds the material anew. The renderer is looked up on
 * each use, so it must be on the object before `OnCreate` runs.
 */
#include "core/components/sprite_outline.h"

#include <algorithm>

#include "core/utils/geometry.h"
#include "engine/canvas/renderers.h"
#include "engine/object/object.h"

namespace kio {

Ref<SpriteRenderer> SpriteOutlineStatic::spriteRenderer() const { return object().Get<SpriteRenderer>(); }

Color SpriteOutlineStatic::color() const { return spriteRenderer()->color(); }

void SpriteOutlineStatic::SetColor(Color color) { spriteRenderer()->SetColor(color); }

void SpriteOutlineStatic::SetOutlineColor(Color color) {
    outlineColor_ = color;
    Apply();
}

void SpriteOutlineStatic::SetOutlineThickness(float thickness) {
    outlineThickness_ = thickness;
    Apply();
}

void SpriteOutlineStatic::Apply() { spriteRenderer()->material = Material::Outline(outlineColor_, outlineThickness_); }

void SpriteOutlineDynamic::SetOutlineResolution(int resolution) {
    outlineResolution_ = resolution;
    Apply();
}

std::vector<Vec2> SpriteOutlineDynamic::CalculateDisc() const {
    std::vector<Vec2> disc;
    const int count = directionCount();
    // Resolution 2 gives 4 directions at 90, 0, -90 and -180 degrees: up, right, down, left.
    for (int i = 0; i < count; ++i) disc.push_back(Utils::DegreeToVector2(90 - 360.f * i / count));
    return disc;
}

void SpriteOutlineDynamic::Apply() {
    // Comes first, because it replaces the whole material and would wipe the direction count.
    SpriteOutlineStatic::Apply();
    spriteRenderer()->material.outlineDirections = directionCount();
}

// The clamp keeps the count between 1 and 1024; the default of 5 gives 32.
int SpriteOutlineDynamic::directionCount() const { return 1 << std::clamp(outlineResolution_, 0, 10); }

}  // namespace kio
