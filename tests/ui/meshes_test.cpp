/*
 * Checks canvas mesh components at three depths: index lists straight from the triangulator,
 * vertex positions and texture coordinates read back from a mesh, and real pixels for masking. The
 * tests on meshes build a small one from bare points, attach or configure a component, then call
 * its setup by hand or step frames before reading the result. Logged errors are matched as a
 * complete list, so one extra message fails a test.
 */
#include "engine/base/immortal.h"
#include "engine/canvas/drawing.h"
#include "engine/canvas/image.h"
#include "engine/canvas/renderers.h"
#include "engine/window/window.h"
#include "support/widget_test.h"
#include "ui/dev/mesh_tests.h"
#include "ui/dev/scene_aids.h"
#include "ui/meshes/canvas_meshes.h"
#include "ui/meshes/mesh_shapes.h"
#include "ui/meshes/mesh_warps.h"
#include "ui/meshes/triangulator.h"

namespace kio {
namespace {

using MeshesTest = WidgetTest;
using testing::ElementsAre;

// Fills in positions but no triangles, so a mesh that is to be drawn still needs AddTriangle.
Mesh MeshOf(std::initializer_list<Vec2> points) {
    Mesh mesh;
    for (const Vec2 point : points) mesh.vertices.push_back({point});
    return mesh;
}

/// Never closed: unloading the graphics driver would make its memory look leaked.
struct OffscreenWindow : Window {
    OffscreenWindow() : Window({.width = 540, .height = 960, .offscreen = true}) {}
};

/// The colour at a point of the canvas, in its units from the centre.
Color32 PixelAt(const Bitmap& shot, Vec2 point) {
    // One pixel of the 540 by 960 window covers two canvas units, hence the halving. Canvas y
    // grows upward while image rows grow downward, so y is subtracted: {-400, -800} reads column
    // 270 - 200 = 70 and row 480 + 400 = 880.
    const int x = shot.width / 2 + static_cast<int>(point.x / 2);
    const int y = shot.height / 2 - static_cast<int>(point.y / 2);
    const std::uint8_t* bytes = &shot.pixels.at((y * shot.width + x) * 4);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

TEST(TriangulatorTest, ClipsEarsOfEitherWindingAndGivesUpOnFlatOutlines) {
    // The square comes once counter-clockwise and once clockwise, yet the expected triangles run
    // clockwise both times. An outline of n points gives n - 2 triangles, so the L of six points
    // needs twelve indices.
    const std::pair<std::vector<Vec2>, std::vector<int>> cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {3, 2, 1, 1, 0, 3}},
        {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {0, 1, 2, 2, 3, 0}},
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {0, 5, 3, 3, 2, 0, 5, 4, 3, 2, 1, 0}},
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {}},
        {{}, {}},
    };
    for (const auto& [points, indices] : cases) EXPECT_EQ(Triangulator(points).Triangulate(), indices);
}

TEST_F(MeshesTest, AMaskerShowsWhatLiesUnderItsMarkersAndReportsWhatItLacks) {
    const auto renderer = Make<MeshRenderer>();
    // The masker has no points at this moment, which is what the logged error is about.
    const auto masker = renderer->object().Add<MeshMasker>();
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("at least 3 points")));

    // The frame spans x 0 to 200 and y -50 to 50. Texture v runs down from its top edge, so the
    // marker at the lower left gets (0, 1) and the one at the upper right (1, 0).
    masker->maskRT = root.AddChild("Frame", At(100, 0).Sized(200, 100));
    for (const Placement& place : {At(0, -50), At(200, 50), At(200, -50)}) {
        masker->points.emplace_back(masker->object().AddChild("Marker", place));
    }
    StepFrame();
    EXPECT_THAT(renderer->mesh().vertices[0].uv, IsAt(0, 1));
    EXPECT_THAT(renderer->mesh().vertices[1].uv, IsAt(1, 0));
    // With a frame of no size, the division by its width must not leave an infinite or NaN
    // coordinate.
    masker->maskRT->SetSize({});
    StepFrame();
    EXPECT_TRUE(std::isfinite(renderer->mesh().vertices[1].uv.x));
}

TEST_F(MeshesTest, MeshGraphicsFitTheirRectangles) {
    const auto stretched = Make<CanvasMesh>({200, 100});
    // The bounds of the mesh are stretched to the rectangle on each axis separately: x 2 to 4
    // becomes -100 to 100, and y 2 to 6 becomes -50 to 50.
    stretched->SetMesh(MeshOf({{2, 2}, {4, 6}}));
    EXPECT_THAT(PositionsOf(stretched->mesh()), ElementsAre(IsAt(-100, -50), IsAt(100, 50)));
    EXPECT_THAT(stretched->InverseTransformVertex(stretched->TransformVertex({3, 5})), IsAt(3, 5));

    const auto scaled = Make<UIMeshRenderer2>({200, 100});
    scaled->SetMesh(MeshOf({{-1, -1}, {1, 1}}));
    EXPECT_THAT(PositionsOf(scaled->mesh())[1], IsAt(100, 50));
    // The two axes would scale by 100 and 50; keeping the aspect applies the smaller to both.
    scaled->SetPreserveAspect(true);
    EXPECT_THAT(PositionsOf(scaled->mesh())[1], IsAt(50, 50));
    // A mesh without height puts no limit on the scale, so the width alone decides it.
    scaled->SetMesh(MeshOf({{-1, 0}, {1, 0}}));
    EXPECT_THAT(PositionsOf(scaled->mesh())[1], IsAt(100, 0));
}

TEST_F(MeshesTest, AMeshMaskShowsOnlyTheMaskableImagesBelowItAndOnlyWithinItsShape) {
    Immortal<OffscreenWindow>();
    const auto image = [](Object& parent, const Placement& placement, Color color) {
        const auto made = parent.AddChild("Image", placement).Add<Image>();
        made->SetColor(color);
        return made;
    };
    // Taken before any shape exists, as the reference for points where nothing may be drawn.
    const Color32 background = PixelAt(Capture(), {-400, -800});
    // Over 400 by 400 units this covers the half where x + y is below 0. The red image spans x
    // -100 to 300, so {-150, 0} lies in the mask but off the image, {50, -100} in both, and {150,
    // 150} on the image but outside the mask.
    Mesh triangle = MeshOf({{-1, -1}, {-1, 1}, {1, -1}});
    triangle.AddTriangle(0, 1, 2);
    const auto shape = Make<UIMeshRenderer>({400, 400});
    shape->SetMesh(triangle);
    shape->SetColor(Color::Hex(0x00FF00));
    shape->mask = true;
    image(shape->object(), At(100, 0).Sized(400), Color::Hex(0xFF0000));
    image(shape->object(), At(0, 500).Sized(100), Color::Hex(0x0000FF))->maskable = false;
    shape->SetupMesh();

    const Bitmap shot = Capture();
    EXPECT_EQ(PixelAt(shot, {-150, 0}), background);
    EXPECT_EQ(PixelAt(shot, {50, -100}), Color32(Color::Hex(0xFF0000)));
    EXPECT_EQ(PixelAt(shot, {150, 150}), background);
    EXPECT_EQ(PixelAt(shot, {0, 500}), Color32(Color::Hex(0x0000FF)));

    shape->showMaskGraphic = true;
    shape->SetupMesh();
    EXPECT_EQ(PixelAt(Capture(), {-150, 0}), Color32(Color::Hex(0x00FF00)));
}

TEST_F(MeshesTest, WarpsBendTheMeshOfTheirObject) {
    const auto wound = Make<MeshRenderer>();
    wound->SetMesh(MeshOf({{kPi, 0}}));
    const auto warp = wound->object().Add<VertexArcWarp>();
    warp->centerPoint = root;
    warp->angleOffset = kPi / 2;
    warp->Start();
    EXPECT_THAT(PositionsOf(wound->mesh()), ElementsAre(IsAt(0, 2)));

    const auto arched = Make<MeshRenderer>();
    // The middle vertex alone rises, although its x of 0 is not halfway between -3 and 1.
    arched->SetMesh(MeshOf({{-3, 0}, {0, 0}, {1, 0}}));
    arched->object().Add<MeshTest2>();
    // This one has no mesh beside it, and several frames of that may log just one error.
    Make<MeshTest2>();
    StepFor(0.1);
    EXPECT_THAT(PositionsOf(arched->mesh()), ElementsAre(IsAt(-3, 0), IsAt(0, 1), IsAt(1, 0)));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("Mesh or vertices not found")));
}

TEST_F(MeshesTest, SceneAidsHoldAPlaceRemoveThemselvesAndFixDigits) {
    Object& parent = root.AddChild("Parent");
    const auto pinned = parent.AddChild("Pinned", At(100, 0)).Add<TransformKeepWorldPos>();
    const auto clock = Make<TimeTest>();
    // Moving the parent by 300 would carry the child along; it must be back at its world place
    // after one frame. 100 canvas units are 1 world unit.
    parent.SetAnchoredY(300);
    StepFrame();
    EXPECT_THAT(pinned->object().position(), IsAt(1, 0));
    EXPECT_FALSE(clock);
    // Digits inside a tag must stay as they are, or the tag would no longer parse.
    EXPECT_EQ(Make<EditorArabFixTest>()->GetFixedText("<size=120%>12"), "<size=120%>١٢");
}

}  // namespace
}  // namespace kio
