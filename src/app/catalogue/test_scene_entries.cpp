/*
 * Builds four catalogue entries, each of which opens a dialog full of samples to look at.
 * TestSceneEntries pairs a name and a height with a fill function, and TestScene wraps them in a
 * callback that builds the dialog and opens it. The image and mesh sheets place their samples
 * through Cell, which counts the sheet's children, so the order of the calls is the order on
 * screen. The tile sheet and the list bench place their objects themselves.
 */
#include <cmath>

#include "app/catalogue/tables.h"
#include "core/designer/sprite_tables.h"
#include "engine/assets/assets.h"
#include "engine/canvas/masks.h"
#include "engine/canvas/renderers.h"
#include "gameplay/board/special_tiles/golden_tiles.h"
#include "ui/dev/mesh_tests.h"
#include "ui/dev/scene_aids.h"
#include "ui/dev/scroll_optimizer_tester.h"
#include "ui/images/image_helpers.h"
#include "ui/images/image_v2.h"
#include "ui/images/mirrored_images.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/kit/kit.h"
#include "ui/layout/prefab_tiler.h"
#include "ui/meshes/canvas_meshes.h"
#include "ui/meshes/mesh_shapes.h"
#include "ui/meshes/mesh_warps.h"

namespace kio {
namespace {

constexpr const char* kPicture = "splash/backdrop";

/// An entry that shows what `fill` puts in a dialog.
CatalogueEntry TestScene(const char* name, float height, void (*fill)(Object& body)) {
    // Captured by copy, because the entry is opened long after TestScene has returned. Only the
    // pointer `name` is copied, so the text behind it must outlive the entry, as a literal does.
    const auto build = [=](Object& parent) {
        const auto dialog = kit::Dialog(parent, name, {.height = height, .width = 1000});
        dialog.title->SetText(name);
        fill(*dialog.body);
        return dialog.popup;
    };
    return {name, [=] { Instantiate(build, SceneRoot())->Open(); }};
}

/// The next captioned cell of a sheet that is three wide.
Object& Cell(Object& sheet, const char* caption) {
    // The sheet must hold nothing but cells, or the count gives a wrong place. With five cells
    // there already, the next goes to row 1, column 2: 175 + 350 = 525 down and 295 * (2 - 1) =
    // 295 to the right.
    const int index = sheet.childCount();
    Object& cell = kit::Inset(sheet, "Cell", AtTop(175 + 350.f * (index / 3), 295.f * (index % 3 - 1)).Sized(280, 330));
    kit::TextLabel(cell, "Caption", TextStyle::Small, AtBottom(36).Sized(260, 50), caption);
    // A sample gets its own child of the inset, so the components added to it leave the frame and
    // the caption alone.
    return cell.AddChild(caption, At(0, 28).Sized(220));
}

template <class T>
Ref<T> Showing(Object& cell, const char* sprite) {
    const Ref<T> graphic = cell.Add<T>();
    graphic->SetSprite(LoadSprite(sprite));
    return graphic;
}

/// The bottom left part of a sprite.
Sprite PartOf(const char* name, Vec2 share) {
    // A copy by value, so that the changes below leave the loaded sprite as it was.
    SpriteData part = *LoadSprite(name);
    // The bottom left corner stays and the top right one moves in. A share of {0.5, 1} keeps the
    // left half at full height: a size of 100 by 80 becomes 50 by 80.
    part.uvTopRight = part.Uv(share);
    part.size = part.size * share;
    // The borders were measured for the whole sprite and need not fit within the part.
    part.border = {};
    return std::make_shared<SpriteData>(part);
}

void FillImages(Object& sheet) {
    const auto bent = Showing<ImageV2>(Cell(sheet, "Bent"), "ui/button_green");
    bent->SetSliceType(ImageV2::SliceType::Sliced);
    bent->SetCornerOffsets({.TL = {30, 0}, .TR = {-30, -30}});
    Showing<ImageV2>(Cell(sheet, "Gradient"), "fx/star")
        ->SetGradient(ImageV2::GradientType::Vertical, {{0, Theme::kCoral}, {1, Theme::kLightGold}});
    const auto mirrored = Cell(sheet, "Mirrored").Add<ImageV2>();
    mirrored->SetSprite(PartOf("ui/heart", {0.5f, 1}));
    mirrored->SetSliceType(ImageV2::SliceType::SlicedHalf);
    mirrored->SetNativeSize();

    const auto half = Cell(sheet, "From half").Add<ImageFromHalf>();
    half->SetSprite(PartOf("ui/round_blue", {0.5f, 1}));
    half->SetSliceType(ImageFromHalf::SliceType::LastPixel);
    half->SetSkewTop(0.2f);
    Cell(sheet, "From quarter").Add<ImageFromQuarter>()->SetSprite(PartOf("ui/coin", {0.5f, 0.5f}));
    Showing<Image25Sliced>(Cell(sheet, "25 slices"), "ui/slot_selected");

    const auto filled = Showing<SlicedFilledImage>(Cell(sheet, "Sliced fill"), "ui/button_coral");
    filled->SetFillDirection(SlicedFilledImage::FillDirection::Up);
    filled->SetFillAmount(0.6f);

    Object& hole = Cell(sheet, "Inverse mask");
    Showing<Image>(hole, "ui/heart");
    // The heart lends only its shape to the mask and is not drawn itself. The cover reaches 8 past
    // the cell on each side.
    hole.Add<Mask>()->showMaskGraphic = false;
    const auto cover = hole.AddChild("Cover", Fill(-8)).Add<ImageInverseMask>();
    cover->SetSprite(LoadSprite("ui/button_blue"));
    cover->SetType(ImageType::Sliced);

    const auto tiler = Cell(sheet, "Tiler").Add<PrefabTiler>();
    for (const char* sprite : {"fx/lotus", "fx/coin", "fx/heart"}) {
        // The pool takes functions that make a tile, not finished tiles. Each keeps its own copy
        // of the `sprite` pointer, which stays good because it points to a literal.
        tiler->prefabPool.emplace_back(
            [=](Object& strip) { return Ref(&kit::Picture(strip, "Tile", sprite)->object()); });
    }
    tiler->scale = 0.5f;
}

// Ten points 36 degrees apart, at radius 110 and 55 by turns, make five tips. Sine for x and
// cosine for y start at the top and go clockwise: point 0 is (0, 110) and point 1 about (32, 45).
std::vector<Vec2> Star() {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * kPi / 5;
        points.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 2 == 0 ? 110.f : 55.f));
    }
    return points;
}

/// A renderer of the picture on a strip of several quads.
Ref<MeshRenderer> Strip(Object& cell) {
    const auto renderer = cell.Add<MeshRenderer>();
    renderer->inCanvasOrder = true;
    // Only the texture is taken, so the coordinates below count over the whole texture and not
    // over the sprite's part of it.
    renderer->SetTexture(LoadSprite(kPicture)->texture);
    Mesh mesh;
    // Ten quads side by side cover -100 to 100, which gives a component that bends the mesh
    // vertices to move along the way. Quad 3 spans -40 to -20 and shows 0.3 to 0.4 of the
    // texture's width, so neighbours join without a seam.
    for (float x = 0; x < 10; ++x) mesh.AddQuad({x * 20 - 100, -70, 20, 90}, {x / 10, 0.8f}, {(x + 1) / 10, 0.4f});
    renderer->SetMesh(mesh);
    return renderer;
}

// The renderer and its mesh come first, so they are already on the object when T is added.
template <class T>
Ref<T> OnStrip(Object& cell) {
    Strip(cell);
    return cell.Add<T>();
}

// Here T takes the mesh and the texture itself, so the cell gets no MeshRenderer.
template <class T>
Ref<T> StarGraphic(Object& cell) {
    const Ref<T> graphic = cell.Add<T>();
    graphic->SetMesh(CutOut(Star(), cell, cell));
    graphic->SetTexture(LoadSprite(kPicture)->texture);
    return graphic;
}

void FillMeshes(Object& sheet) {
    const auto generator = OnStrip<MeshGenerator>(Cell(sheet, "Generator"));
    generator->points = Star();
    generator->uvRT = generator->object();
    // Called after the points and `uvRT` are set, so that it works from the finished outline.
    generator->Triangulate();

    const auto masker = OnStrip<MeshMasker>(Cell(sheet, "Masker"));
    masker->maskRT = sheet;
    // The masker takes its outline from objects instead of coordinates, so each point of the star
    // becomes an empty child.
    for (const Vec2 point : Star())
        masker->points.emplace_back(masker->object().AddChild("Point", At(point.x, -point.y)));

    const auto quad = OnStrip<MeshMaskerQuad>(Cell(sheet, "Quad"));
    // The corners go round the diamond: left, top, right, bottom. Swapping two neighbours would
    // make its sides cross.
    quad->p0 = {-110, 0};
    quad->p1 = {0, 110};
    quad->p2 = {110, 0};
    quad->p3 = {0, -110};
    quad->maskRect = {0, 0, 220, 220};

    const auto deformer = OnStrip<MeshDeformer>(Cell(sheet, "Deformer"));
    // With this scale one local unit is one world unit, which is what the shift of 0.4 below
    // counts in.
    deformer->object().SetLocalScale(kCanvasUnitsPerWorldUnit);
    deformer->sprite = LoadSprite("ui/gift");
    // Has to come before the third point is moved, since a reset afterwards would undo the shift.
    deformer->ResetPoints();
    deformer->points[2] += {0.4f, 0.4f};
    deformer->updateMeshContinously = true;

    OnStrip<MeshTest>(Cell(sheet, "Turned"))->eulerAngles = {20, 30, 25};
    const auto arc = OnStrip<MeshTest2>(Cell(sheet, "Arc"));
    arc->arcWidth = 200;
    arc->arcHeight = 60;

    StarGraphic<CanvasMesh>(Cell(sheet, "Canvas mesh"))->object().SetSizeDelta({240, 130});
    StarGraphic<UIMeshRenderer2>(Cell(sheet, "Kept aspect"))->SetPreserveAspect(true);
    const auto mask = StarGraphic<UIMeshRenderer>(Cell(sheet, "Mesh mask"));
    mask->mask = true;
    kit::Picture(mask->object(), "Masked", "avatars/normal_1", Fill(-16));
}

void FillTileSheet(Object& body) {
    constexpr int kColumns = 8;
    const auto sheet = body.Add<ss_tile>();
    sheet->tileSprites = SpriteArraySO::Get("tiles").data;
    sheet->goldenTileSprites = SpriteArraySO::Get("golden_tiles").data;

    // Returns the new object, so that calls can be nested to put one layer inside another.
    const auto layer = [](Object& parent, const Sprite& sprite) -> Object& {
        const auto renderer = parent.AddChild("Layer").Add<SpriteRenderer>();
        renderer->inCanvasOrder = true;
        renderer->SetSprite(sprite);
        return renderer->object();
    };
    for (int i = 0; i < std::ssize(sheet->tileSprites) + std::ssize(sheet->goldenTileSprites); ++i) {
        // Subtracting 3.5 centres the eight columns, from -378 to 378. Tile 9 is in row 1, column
        // 1: 202 down and 108 * -2.5 = -270 across.
        Object& tile = body.AddChild("Tile", AtTop(80 + 122.f * (i / kColumns), 108 * (i % kColumns - 3.5f)));
        tile.SetLocalScale(52);
        Object& layers = tile.AddChild("Layers");
        // Each ground layer gets a child layer that has no sprite yet.
        for (const char* ground : {"tiles/body", "tiles/shell_0"}) layer(layer(layers, LoadSprite(ground)), {});
        // Child 1 is the shell, because the loop above adds the body first; the order of the two
        // names matters.
        layers.child(1).Add<BlockVisual_GoldenExtension>();
    }
    // Comes last, when the sprites are assigned and all the tiles exist.
    sheet->Set();
}

void FillListBench(Object& body) {
    // The inset of 160 keeps the bottom free for the two buttons.
    const auto tester = BuildScrollOptimizerTester(body.AddChild("Room", Fill(Insets{.bottom = 160})), 100'000, true);
    kit::IconButton(body, "Add", ButtonLook::Green, "ui/icon_plus", AtBottom(70, 90))->onClick.Add(tester, [tester] {
        tester->AddItem(tester->itemCount());
    });
    kit::IconButton(body, "Remove", ButtonLook::Coral, "ui/icon_minus", AtBottom(70, -90))
        ->onClick.Add(tester, [tester] {
            // An empty list has no item 0 to remove, so the press does nothing then.
            if (tester->itemCount() > 0) tester->RemoveItem(0);
        });
}

}  // namespace

std::vector<CatalogueEntry> TestSceneEntries() {
    return {TestScene("ImageVariants", 1250, FillImages), TestScene("Meshes", 1250, FillMeshes),
            TestScene("TileSheet", 1580, FillTileSheet), TestScene("ListBench", 1600, FillListBench)};
}

}  // namespace kio
