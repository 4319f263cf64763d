/*
 * Checks the corner positions, covered area and texture coordinates of sliced and partly filled
 * sprites. Each test appends one sprite to a Mesh, then reads vertices directly or asks Covers
 * whether a probe point lies in a triangle. Positions grow upwards, while v is measured from the
 * top of the sprite.
 */
#include "engine/graphics/sprite_mesh.h"

#include <gmock/gmock.h>

namespace kio {
namespace {

// Being left of three edges or of none counts as inside, so both windings are accepted.
bool Covers(const Mesh& mesh, Vec2 point) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n % 3]].position; };
        int left = 0;
        for (int n = 0; n < 3; ++n) left += Cross(corner(n + 1) - corner(n), point - corner(n)) > 0;
        if (left % 3 == 0) return true;
    }
    return false;
}

TEST(SpriteMesh, SlicingKeepsTheBorderAndShrinksItOnlyWhereItCannotFit) {
    const SpriteData sprite{.size = {100, 100}, .border = {.left = 10, .top = 20, .right = 30, .bottom = 40}};
    Mesh mesh;
    // Borders 10 and 30 do not fit a width of 20, so they halve to 5 and 15 and meet at x = 5. The
    // height has room, so 40 and 20 stay whole and give y = 40 and 480.
    AddSlicedSprite(mesh, sprite, {0, 0, 20, 500}, 1);
    const Vertex& innerBottomLeft = mesh.vertices[5];
    const Vertex& innerTopRight = mesh.vertices[10];
    EXPECT_EQ(innerBottomLeft.position, Vec2(5, 40));
    EXPECT_EQ(innerTopRight.position, Vec2(5, 480));
    EXPECT_LT(Distance(innerBottomLeft.uv, Vec2(0.1f, 0.6f)), 1e-5);
    EXPECT_LT(Distance(innerTopRight.uv, Vec2(0.7f, 0.2f)), 1e-5);

    mesh.Clear();
    AddSlicedSprite(mesh, sprite, {0, 0, 500, 500}, 2, false);
    EXPECT_TRUE(Covers(mesh, {19, 250}));
    EXPECT_FALSE(Covers(mesh, {21, 250}));
}

TEST(SpriteMesh, FillsUncoverFromTheirOriginWithoutSquashing) {
    using enum FillMethod;
    using enum FillOrigin;
    // Radial fills turn clockwise unless the third field is false. Bottom at 0.9 leaves the last
    // 36 degrees bare: (60, 1) is about 12 degrees from straight down, (98, 1) about 44.
    const struct {
        ImageFill fill;
        float amount;
        Vec2 covered, bare;
    } cases[] = {
        {{Horizontal, Left}, 0.3f, {29, 50}, {31, 50}}, {{Horizontal, Right}, 0.3f, {71, 50}, {69, 50}},
        {{Vertical, Bottom}, 0.3f, {50, 29}, {50, 31}}, {{Vertical, Top}, 0.3f, {50, 71}, {50, 69}},
        {{Radial, Top}, 0.25f, {98, 99}, {99, 48}},     {{Radial, Top, false}, 0.25f, {2, 99}, {52, 99}},
        {{Radial, Bottom}, 0.9f, {98, 1}, {60, 1}},     {{Radial, Left}, 0.1f, {1, 80}, {1, 95}},
    };
    const SpriteData sprite;
    for (const auto& [fill, amount, covered, bare] : cases) {
        SCOPED_TRACE(testing::Message() << covered.x << ", " << covered.y);
        Mesh mesh;
        AddFilledSprite(mesh, sprite, {0, 0, 100, 100}, fill, amount);
        EXPECT_TRUE(Covers(mesh, covered));
        EXPECT_FALSE(Covers(mesh, bare));
        // Fails if the texture were squeezed into the filled part instead of cropped.
        for (const Vertex& vertex : mesh.vertices)
            EXPECT_LT(Distance(vertex.uv, sprite.Uv(vertex.position / 100)), 1e-5);
    }
}

}  // namespace
}  // namespace kio
