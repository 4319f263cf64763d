/*
 * Checks canvas layout, draw order, raycasts and mesh reuse without reading pixels. The tests
 * build objects under `root` or the scene, then compare what the draw list, a raycast or a
 * rectangle reports. The expected numbers rest on the fixture's 540 x 960 screen, where a pixel is
 * two canvas units.
 */
#include "engine/canvas/box_collider.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/draw_order.h"
#include "engine/canvas/raycast.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CanvasTest = CanvasFixture;

/// Drawables in these tests are told apart by their red byte.
Color Id(int id) { return Color::Hex(id << 16); }

// The draw list repeats a colour at each vertex, so neighbours of one id are folded into one. An
// id drawn in two separate places would still be listed twice.
std::vector<int> DrawnIds() {
    std::vector<int> ids;
    for (const Vertex& vertex : BuildDrawList().vertices) ids.push_back(vertex.color.r);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::vector<int> HitIds(Vec2 screenPoint) {
    std::vector<int> ids;
    for (const Ref<Object>& hit : Raycast(screenPoint)) ids.push_back(Color32(hit->Get<Drawable>()->color()).r);
    return ids;
}

TEST_F(CanvasTest, ExpandsToEveryScreenShapeAndCentresInAWideWindow) {
    // The canvas covers at least 1080 x 1920 units and grows along one side: at 360 x 840 a pixel
    // is 3 units, and 840 * 3 = 2520. The last window is wider than the canvas's 1440 / 2 = 720
    // pixels, so (1920 - 720) / 2 = 600 are left on each side.
    const struct {
        int width, height;
        Vec2 canvas;
        float margin;
    } cases[] = {{540, 960, {1080, 1920}, 0},
                 {360, 840, {1080, 2520}, 0},
                 {720, 960, {1440, 1920}, 0},
                 {1920, 960, {1440, 1920}, 600}};
    for (const auto& [width, height, size, margin] : cases) {
        Screen::SetWindowSize(width, height);
        EXPECT_LT(Distance(root.size(), size), 0.01f);
        EXPECT_THAT(root.worldRect(), IsNearRect(Camera::MainView()));
        EXPECT_EQ(Screen::FromWindow({margin, 0}), Vec2(0, height));
    }
}

TEST_F(CanvasTest, FollowsTheCameraAtOnceAndOutlivesIt) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->object().SetPosition({3, 4, -10});
    // The size is half the view's height: 32 units high and 32 * 540 / 960 = 18 wide, centred on
    // (3, 4).
    camera->SetOrthographicSize(16);
    Spawn<Camera>()->SetOffscreen(true);
    EXPECT_THAT(root.worldRect(), IsNearRect(Rect{-6, -12, 18, 32}));
    EXPECT_EQ(camera->ScreenToWorldPoint({540, 0}), Vec2(12, -12));
    EXPECT_EQ(camera->WorldToScreenPoint({3, 4}), Vec2(270, 480));

    Object& nested = root.AddChild("Nested", At(0, 0).Sized(10));
    nested.Add<Canvas>();
    EXPECT_EQ(nested.size(), Vec2(10, 10));

    canvas->SetCamera(camera);
    camera->object().DestroyNow();
    StepFrame();
    EXPECT_THAT(root.worldRect(), IsNearRect(Rect{-5.4f, -9.6f, 10.8f, 19.2f}));
}

TEST_F(CanvasTest, DrawsByLayerOrderDepthAndHierarchyAndHitsInReverse) {
    const auto world = [](Object& parent, int id, float z, int order = 0) -> Object& {
        const auto sprite = AddSprite(parent, {0, 0, z}, 1, Id(id));
        sprite->sortingOrder = order;
        sprite->object().Add<BoxCollider>();
        return sprite->object();
    };
    const auto image = [](Object& parent, int id) -> Object& { return AddImage(parent, Fill(), Id(id))->object(); };

    Object& raised = image(root, 10);
    raised.Add<Canvas>()->overrideSorting = true;
    raised.Get<Canvas>()->sortingOrder = 1;
    // Without `overrideSorting` the order of 50 has no effect: 7 stays between 6 and 8.
    image(image(root, 6), 7).Add<Canvas>()->sortingOrder = 50;
    Object& inCanvas = world(root, 8, 0);
    inCanvas.Get<Drawable>()->inCanvasOrder = true;
    inCanvas.SetLocalScale(100);
    image(root, 9);

    world(root, 5, 9, 1).SetLocalScale(100);
    world(SceneRoot(), 4, -0.2f);
    Object& group = SceneRoot().AddChild("Group");
    group.Add<SortingGroup>();
    // The group is sorted as one at z -0.1, between 1 at 0 and 4 at -0.2. Inside it, order 99 puts
    // 3 over 2 although 2 is nearer.
    group.SetPosition({0, 0, -0.1f});
    world(group, 3, 0, 99);
    world(group, 2, -5);
    world(SceneRoot(), 1, 0);

    EXPECT_THAT(HitIds(OnScreen(0, 0)), ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_THAT(DrawnIds(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(CanvasTest, AMovingListCostsOnlyItsShownRowsAndARowShownAgainIsInPlace) {
    Object& list = root.AddChild("List", At(0, 0).Sized(100, 2000));
    std::vector<Object*> rows;
    for (int i = 0; i < 200; ++i) {
        rows.push_back(&AddImage(list, AtTop(10.0f * i).Sized(100, 10).Pivoted(Edge::kTop), Id(i + 1))->object());
        if (i < 100 || i > 104) rows.back()->SetActive(false);
    }
    Object& badge = rows[7]->AddChild("Badge", AtTopLeft(2, 3).Sized(4));
    const auto expectAt = [&](const Object& row, int i, float listY) {
        // A row's lower edge lies 10 below its top: row 150 with the list at 300 has it at 300 +
        // 990 - 1500 = -210.
        EXPECT_THAT(row.worldRect(),
                    IsNearRect(root.worldMatrix().Bounds(Rect{-50, listY + 990 - 10.0f * i, 100, 10})));
    };
    EXPECT_THAT(DrawnIds(), ElementsAre(101, 102, 103, 104, 105));

    DrawOrder order;
    order.Collect();
    EXPECT_LT(order.visitedCount(), 20);
    const std::uint64_t marks = StaleMarkCount();
    list.SetAnchoredY(300);
    // Room for the list and its five shown rows; marking the 195 hidden ones as well would go far
    // beyond it.
    EXPECT_LE(StaleMarkCount() - marks, std::uint64_t{6});

    // Hidden rows and what they hold are read right, and a row shown again is drawn in its place at once.
    expectAt(*rows[150], 150, 300);
    // The top of row 7 is at 1000 - 70 = 930, so the badge's centre is at 927 and its lower edge
    // at 925, before the list's own move.
    EXPECT_THAT(badge.worldRect(), IsNearRect(root.worldMatrix().Bounds(Rect{-50, 300 + 925, 4, 4})));
    list.SetAnchoredY(-200);
    rows[7]->SetActive(true);
    rows[150]->SetActive(true);
    rows[102]->SetActive(false);
    rows[150]->SetAsFirstSibling();
    EXPECT_THAT(DrawnIds(), ElementsAre(151, 8, 101, 102, 104, 105));
    expectAt(*rows[7], 7, -200);
    expectAt(*rows[150], 150, -200);
    EXPECT_THAT(badge.worldRect(), IsNearRect(root.worldMatrix().Bounds(Rect{-50, -200 + 925, 4, 4})));

    // A row switched on under a hidden list follows the moves the list made meanwhile.
    list.SetActive(false);
    rows[0]->SetActive(true);
    list.SetAnchoredY(-300);
    list.SetActive(true);
    expectAt(*rows[0], 0, -300);
    expectAt(*rows[7], 7, -300);
    rows[0]->DestroyNow();
    EXPECT_THAT(DrawnIds(), ElementsAre(151, 8, 101, 102, 104, 105));
}

TEST_F(CanvasTest, RebuildsOnlyMeshesWhoseShapeChanged) {
    Object& panel = root.AddChild("Panel", At(0, 0).Sized(300));
    const auto stretched = AddImage(panel, Fill());
    const auto fixed = AddImage(panel, At(0, 0).Sized(50));
    // The comma operator builds first, then reads the count that this build left.
    const auto rebuilt = [] { return BuildDrawList(), LastDrawStats().meshesRebuilt; };
    EXPECT_EQ(rebuilt(), 2);

    panel.SetAnchoredX(40);
    panel.SetLocalScale(2);
    fixed->SetAlpha(0.5f);
    fixed->SetFillAmount(1);
    EXPECT_EQ(rebuilt(), 0);

    // The stretched image takes on the panel's new size and is rebuilt; the one of fixed size 50
    // keeps its mesh.
    panel.SetSize({200, 200});
    EXPECT_EQ(rebuilt(), 1);
    EXPECT_EQ(stretched->meshBounds().size(), Vec2(200, 200));
}

TEST_F(CanvasTest, ABrokenMeshIsLoggedAndTheRestIsDrawn) {
    Mesh broken;
    // The indices name vertices that the mesh does not have.
    broken.AddTriangle(0, 1, 2);
    Spawn<MeshRenderer>()->SetMesh(broken);
    AddImage(root, Fill(), Id(1));
    EXPECT_THAT(DrawnIds(), ElementsAre(1));
    EXPECT_THAT(Log::TakeErrors(), testing::SizeIs(1));
}

TEST_F(CanvasTest, TouchesRespectPaddingClipsMasksAndSwitches) {
    Object& clip = root.AddChild("Clip", At(0, 0).Sized(200, 1000));
    clip.Add<RectClip>();
    const auto mask = AddImage(clip, At(0, 0).Sized(1000, 200));
    // The mask's own image must not answer, or points beside the small image would count as hits.
    mask->raycastTarget = false;
    mask->object().Add<Mask>();
    const auto image = AddImage(mask->object(), At(0, 0).Sized(20), Id(1).WithAlpha(0));
    const auto hits = [&](float x, float y) { return !Raycast(OnScreen(x, y)).empty(); };

    EXPECT_FALSE(hits(90, 90));
    // Negative padding grows the 20-unit square to reach 10 + 300 = 310 from its centre, so what
    // limits it now is the clip at 100 in x and the mask at 100 in y.
    image->raycastPadding = {-300, -300, -300, -300};
    EXPECT_TRUE(hits(90, 90));
    EXPECT_FALSE(hits(110, 0));
    EXPECT_FALSE(hits(0, 110));

    const auto own = image->object().Add<Canvas>();
    // A canvas that overrides sorting escapes the clip and the mask above it, and takes input even
    // with the outer canvas switched off.
    own->overrideSorting = true;
    canvas->receivesInput = false;
    EXPECT_TRUE(hits(110, 110));
    own->receivesInput = false;
    EXPECT_FALSE(hits(0, 0));
    own->receivesInput = true;

    // Unlike the clip, the group still reaches through the nested canvas, as long as it is
    // enabled.
    const auto group = clip.Add<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_FALSE(hits(0, 0));
    group->SetEnabled(false);
    EXPECT_TRUE(hits(0, 0));
    clip.SetLocalScale({0, 1});
    EXPECT_FALSE(hits(0, 0));
}

TEST_F(CanvasTest, ReportsTheVisiblePartOfAnObject) {
    Object& clip = root.AddChild("Clip", At(0, 0).Sized(200));
    clip.Add<RectClip>();
    Object& row = clip.AddChild("Row", At(100, 0).Sized(100));
    // The row spans 50 to 150 units and the clip ends at 100, so 50 units or 25 pixels remain,
    // starting at 270 + 25 = 295.
    EXPECT_THAT(VisibleScreenRect(row), testing::Optional(IsNearRect(Rect{295, 455, 25, 50})));
    row.SetAnchoredX(151);
    EXPECT_FALSE(VisibleScreenRect(row));
    root.Add<CanvasGroup>()->alpha = 0;
    EXPECT_FALSE(VisibleScreenRect(clip));

    Object& tile = SceneRoot().AddChild("Tile");
    AddSprite(tile, {1, 0}, 2);
    // `tile` draws nothing itself, so the rectangle is its child's: 0 to 2 world units across, or
    // 100 pixels from the centre at 270.
    EXPECT_THAT(VisibleScreenRect(tile), testing::Optional(IsNearRect(Rect{270, 430, 100, 100})));
    tile.SetActive(false);
    EXPECT_FALSE(VisibleScreenRect(tile));
    EXPECT_THAT(DrawnIds(), IsEmpty());
}

}  // namespace
}  // namespace kio
