/*
 * Turns a laid-out text into textured quads. `PaintCharacters` stores corner colours in the
 * layout, and `BuildTextMesh` then walks the same glyph list once for each layer, from the back to
 * the front. `AddLayer` gives each vertex distance levels, so one glyph image serves as face,
 * outline and shadow. Effects belong between the two calls: painting resets colours and edges,
 * while building reads colours, positions and edges as it finds them.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>

#include "engine/graphics/mesh.h"
#include "engine/text/fonts/distance_field.h"
#include "engine/text/layout/wrapping.h"

namespace kio {
namespace {

using enum TextCharacter::Corner;

constexpr float kEmsPerTexel = 1.f / GlyphAtlas::kTexelsPerEm;
/// Room around a shape for its smoothed edge, in ems: half a pixel of the smallest text.
constexpr float kFringe = 3 * kEmsPerTexel;
// The field knows distances only up to `kOutside` texels from the shape, and the smoothed edge
// needs its share of them. A layer that reached further would be cut off.
constexpr float kFarthestReach = DistanceField::kOutside * kEmsPerTexel - kFringe;

/// One of the copies of the text that are drawn over each other. Lengths are in ems.
struct Layer {
    /// None takes the characters' own colours.
    std::optional<Color> color;
    float growth = 0;
    float softness = 0;
    Vec2 offset;
    /// Leaves out the letters themselves, so that it does not darken their faces while the text fades.
    bool hollow = false;
    /// Only for the characters that have an edge, in its colour.
    bool edges = false;
};

/// The edge and shadow of a character that has one, in ems: those of an outlined look.
constexpr float kEdgeWidth = 0.11f;
// Shorter than `kEdgeWidth` (0.06 against 0.11), so the edge hides the hole of its hollow shadow.
constexpr Vec2 kEdgeShadowOffset{0, -0.06f};

// The field's byte value at a distance from the shape's border: positive lies outside, negative
// inside, and values fall on the way out.
std::uint8_t LevelAt(float ems) {
    return static_cast<std::uint8_t>(std::lround(DistanceField::ValueAt(ems / kEmsPerTexel) * 255));
}

// May give results outside 0..1 for points beyond `rect`. Both sides of `rect` are divisors and
// must not be zero.
Vec2 FractionOf(const Rect& rect, Vec2 point) {
    return {(point.x - rect.x) / rect.width, (point.y - rect.y) / rect.height};
}

/// The value at `fraction` of the way across and up the character.
template <class T>
T Blend(const std::array<T, 4>& corners, Vec2 fraction) {
    return Lerp(Lerp(corners[kBottomLeft], corners[kBottomRight], fraction.x),
                Lerp(corners[kTopLeft], corners[kTopRight], fraction.x), fraction.y);
}

// Four equal corners return their exact bytes without a trip through floats. Otherwise the
// fraction is clamped, since a quad's margin lies outside the ink and would extrapolate to colours
// out of range.
Color32 ColorAt(const TextCharacter& character, Vec2 fraction) {
    const auto& colors = character.colors;
    if (std::count(colors.begin(), colors.end(), colors[0]) == 4) return colors[0];
    return Blend(std::array{colors[0].ToColor(), colors[1].ToColor(), colors[2].ToColor(), colors[3].ToColor()},
                 {Clamp01(fraction.x), Clamp01(fraction.y)});
}

void AddLayer(const TextLayout& layout, Layer layer, float alpha, Mesh& mesh) {
    layer.softness = std::clamp(layer.softness, 0.f, kFarthestReach);
    // Softness is limited first and growth gets what is left, so that growth plus half the
    // softness stays within reach. The upper bound can't turn negative, as softness takes at most
    // half of the reach here.
    layer.growth = std::clamp(layer.growth, 0.f, kFarthestReach - layer.softness / 2);
    const std::uint8_t level = LevelAt(layer.growth);
    // A hollow layer is cut out from one texel inside the letter, so that it still runs under the
    // smoothed edge of the face drawn over it.
    const FieldLevels field{layer.hollow ? LevelAt(-kEmsPerTexel) : level, level,
                            static_cast<std::uint8_t>(LevelAt(0) - LevelAt(layer.softness))};
    const Color32 layerColor = layer.color.value_or(kWhite);

    for (const TextGlyph& glyph : layout.glyphs) {
        const GlyphImage& image = glyph.image;
        // Sprites have no distance field to grow or cut out, so they appear only in the layer that
        // uses the characters' own colours.
        if ((layer.color || layer.edges) && !image.isDistanceField) continue;
        const TextCharacter& character = layout.characters[glyph.character];
        if (layer.edges && !character.edge) continue;
        const Color32 tone = layer.edges ? *character.edge : layerColor;
        // Without this margin the quad would end at the ink and clip the grown, softened edge.
        const float margin = image.isDistanceField ? layer.growth + layer.softness / 2 + kFringe : 0;
        const Rect quad = image.ink.Inset({-margin, -margin, -margin, -margin});
        const float opacity = Clamp01(alpha) * tone.a / 255;

        const auto vertexAt = [&](Vec2 corner) {
            const Vec2 point = quad.PointAt(corner);
            const Vec2 inImage = FractionOf(image.ink, point);
            // The offset moves the place within the character but not the spot in the image. The
            // fraction is left unclamped for `positions`, so margin and shadow follow a character
            // that an effect has turned or stretched.
            const Vec2 inCharacter = FractionOf(character.ink, glyph.origin + (point + layer.offset) * glyph.size);
            const Color32 own = ColorAt(character, inCharacter);
            Color32 color = layer.color || layer.edges ? tone : own;
            // The letter's own alpha counts in coloured layers too, so a fading letter takes its
            // outline along. With `alpha` 1, a letter at 200 and a tone at 128 give 100.
            color.a = static_cast<std::uint8_t>(own.a * opacity + 0.5f);
            return Vertex{.position = Blend(character.positions, inCharacter),
                          .uv = image.uvBottomLeft + (image.uvTopRight - image.uvBottomLeft) * inImage,
                          .color = layer.hollow ? Color32(0, 0, 0, 0) : color,
                          .outlineColor = layer.hollow ? color : Color32(0, 0, 0, 0),
                          .field = field};
        };
        mesh.UseTexture(image.texture, image.isDistanceField);
        mesh.AddQuad(vertexAt({0, 0}), vertexAt({0, 1}), vertexAt({1, 1}), vertexAt({1, 0}));
    }
}

}  // namespace

void PaintCharacters(TextLayout& layout, Color color, const std::optional<TextGradient>& gradient) {
    for (TextCharacter& character : layout.characters) character.edge.reset();
    // Goes by glyphs: a character without one keeps its old colours, and where a character has
    // several, the last decides.
    for (const TextGlyph& glyph : layout.glyphs) {
        TextCharacter& character = layout.characters[glyph.character];
        if (!glyph.image.isDistanceField) {
            character.colors.fill(kWhite);
            continue;
        }
        const Color base = character.tagColor ? character.tagColor->ToColor() : color;
        const auto colorAt = [&](float y) -> Color32 {
            if (!gradient) return base;
            // Measured from the baseline, not from the ink, so that letters of different heights
            // share one gradient. Ink that ends at half the capital height gets the colour halfway
            // between `bottom` and `top` there.
            const float height = InverseLerp(0, kCapitalHeight * glyph.size, y - character.baseline);
            return base * Lerp(gradient->bottom, gradient->top, height);
        };
        character.colors[kBottomLeft] = character.colors[kBottomRight] = colorAt(character.ink.y);
        character.colors[kTopLeft] = character.colors[kTopRight] = colorAt(character.ink.yMax());
    }
}

void BuildTextMesh(const TextLayout& layout, const TextLook& look, float alpha, Mesh& mesh) {
    const bool edges = look.outlineWidth <= 0 && std::ranges::any_of(layout.characters, [](const auto& character) {
                           return character.edge.has_value();
                       });
    if (look.shadowColor.a > 0) {
        // A hollow shadow shows its hole where the offset moves it out from under the outline. An
        // offset of 0.06 is hidden by an outline of 0.1 but not by one of 0.05, where the shadow
        // has to be solid.
        const bool coveredByOutline = look.shadowSoftness == 0 && look.shadowOffset.Length() < look.outlineWidth;
        AddLayer(layout,
                 {look.shadowColor, look.outlineWidth, look.shadowSoftness, look.shadowOffset, coveredByOutline}, alpha,
                 mesh);
    }
    if (edges) {
        AddLayer(layout, {.growth = kEdgeWidth, .offset = kEdgeShadowOffset, .hollow = true, .edges = true}, alpha,
                 mesh);
    }
    if (look.outlineWidth > 0)
        AddLayer(layout, {.color = look.outlineColor, .growth = look.outlineWidth, .hollow = true}, alpha, mesh);
    if (edges) AddLayer(layout, {.growth = kEdgeWidth, .hollow = true, .edges = true}, alpha, mesh);
    // Last, so that the faces lie on top. With no colour set, this is the layer that also draws
    // sprites.
    AddLayer(layout, {}, alpha, mesh);
}

}  // namespace kio
