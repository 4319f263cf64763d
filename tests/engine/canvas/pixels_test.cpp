/*
 * Draws scenes on a real device in an offscreen window and checks the colours that come out, along
 * with what is held in the device's memory. `Capture` fills `shot`, which `Pixel` reads, and it
 * waits for pictures still being decoded; `DrawFrame` does not wait, and `Drawn` reads its result
 * straight from the window. Tests of loading write pages to a scratch folder or feed a picture
 * through a pipe to control when its decode ends. Those that depend on decoding poll with a
 * bounded number of frames, so that a failure ends the test instead of hanging it.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

#include "engine/assets/atlas.h"
#include "engine/assets/pictures.h"
#include "engine/base/immortal.h"
#include "engine/canvas/baked_picture.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/graphics/file_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_loader.h"
#include "engine/window/window.h"
#include "support/scratch_folder.h"

namespace kio {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr Color kBlue = Color::Hex(0x0000FF);

// Allows each channel to be off by 4 of 255 for rounding and blending, and leaves alpha out. The
// unary plus prints a byte as a number instead of a character.
MATCHER_P(Shows, color, "") {
    const Color32 expected(color);
    *result_listener << "is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <= 4;
}

/// 64 pixels square; `texel` takes a point from (-1, -1) at the bottom left to (1, 1).
template <class Texel>
Bitmap Paint(int channels, Texel texel) {
    Bitmap bitmap{64, 64, channels};
    for (int i = 0; i < 64 * 64; ++i) {
        // Rows run from the top down and `i / 64` is an integer division, so the first texel is at
        // (-31.5, 31.5) / 32, near the upper left corner. Half-texel offsets make each point a
        // texel's centre.
        const Color32 color(texel(Vec2(i % 64 - 31.5f, 31.5f - i / 64) / 32));
        const std::uint8_t bytes[] = {color.r, color.g, color.b, color.a};
        // Copies the leading bytes of the colour, so that a bitmap of one channel keeps just its
        // red.
        bitmap.pixels.insert(bitmap.pixels.end(), bytes, bytes + channels);
    }
    return bitmap;
}

Sprite Disc() {
    return MakeSprite(MakeTexture(Paint(4, [](Vec2 point) { return point.Length() < 1 ? kWhite : kClear; })));
}

/// A picture file that is read through a pipe, so that its decode lasts until the test writes the picture.
class PipedPicture final : public FileTexture {
public:
    // The size is set here because nothing can be read from the pipe until the test feeds it.
    // `Check` stops a test whose pipe could not be made, since the file would otherwise be missing
    // when the writer opens it.
    explicit PipedPicture(std::string pipe) {
        file = std::move(pipe);
        width = height = 64;
        texelsPerUnit = 1;
        Check(mkfifo(file.c_str(), 0600) == 0, "cannot make a pipe");
    }

    /// At once when told to, or after a while, so that a renderer that waited for it does not wait for ever. Answers
    /// when the whole picture has been read.
    std::shared_future<void> Feed(std::shared_future<void> told, Color color) {
        // The promise is shared with the writer thread, which may outlast this call. `told` and
        // `color` are copied into the thread for the same reason.
        auto fed = std::make_shared<std::promise<void>>();
        writer_ = std::jthread([this, told, color, fed] {
            told.wait_for(std::chrono::seconds(3));
            const std::string png = EncodePng(Paint(4, [&](Vec2) { return color; }));
            // Opening a pipe for writing blocks until a reader opens it, so the thread stays here
            // until the decode of this picture has begun. Closing it afterwards gives the reader
            // its end of file.
            const int pipe = open(file.c_str(), O_WRONLY);
            Check(pipe >= 0 && write(pipe, png.data(), png.size()) == static_cast<ssize_t>(png.size()), "cannot feed");
            close(pipe);
            fed->set_value();
        });
        return fed->get_future().share();
    }

    // Answers without touching the pipe, where a read would block until the writer came.
    std::shared_ptr<const Bitmap> Pixels() const override { return std::make_shared<Bitmap>(Bitmap{1, 1, 4, {}}); }

private:
    // Joined on destruction, before the base class lets go of `file`, which the thread still
    // reads.
    std::jthread writer_;
};

/// Never closed: unloading the graphics driver would make its memory look leaked.
struct OffscreenWindow : Window {
    OffscreenWindow() : Window({.width = 540, .height = 960, .offscreen = true}) {}
};

class PixelsTest : public CanvasFixture {
protected:
    PixelsTest() { Immortal<OffscreenWindow>(); }

    /// In canvas units from the centre of the latest `shot`.
    Color32 Pixel(float x, float y) const {
        const Vec2 point = Screen::ToWindow(OnScreen(x, y));
        // A shot holds four bytes a pixel with its top row first, hence the turn to window
        // coordinates. The centre of a 540 x 960 shot is pixel (270, 480), at byte (480 * 540 +
        // 270) * 4. `at` throws for a point outside the shot.
        const std::uint8_t* bytes = &shot.pixels.at((int(point.y) * shot.width + int(point.x)) * 4);
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

    /// In canvas units from the centre, as the latest `DrawFrame` left the window.
    Color32 Drawn(float x, float y) const {
        // OpenGL counts rows from the bottom, as the screen does, so the point is not turned over;
        // it is only moved by the viewport's corner within the window.
        const Vec2 point = Screen::viewport().min() + OnScreen(x, y);
        std::uint8_t bytes[4] = {};
        glReadPixels(static_cast<GLint>(point.x), static_cast<GLint>(point.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

    /// Of one sprite, "a", on a page of that size, of one colour, and that many units wide.
    static AtlasPtr WriteAtlas(const ScratchFolder& folder, const std::string& name, int side, Color color,
                               int units = 64) {
        // `side` sets the texels and `units` the drawn size, which together give the sharpness. On
        // this screen a pixel is two canvas units, so 2048 texels over 4096 units come to one
        // texel a pixel at natural size.
        const std::string size = std::to_string(side);
        const std::string drawn = std::to_string(units);
        folder.Write(name + "/atlas.json", R"({"pages":[{"file":"0.png","width":)" + size + R"(,"height":)" + size +
                                               R"(}],"sprites":{"a":{"page":0,"rect":[0,0,)" + size + "," + size +
                                               R"(],"pivot":[0,0],"border":[0,0,0,0],"size":[)" + drawn + "," + drawn +
                                               "]}}}");
        Bitmap page{side, side, 4, {}};
        const Color32 texel(color);
        for (int i = 0; i < side * side; ++i)
            page.pixels.insert(page.pixels.end(), {texel.r, texel.g, texel.b, texel.a});
        WritePicture(folder.Path(name + "/0.png"), page);
        return Atlas::Load(folder.Path(name));
    }

    /// Of the device's memory on this screen.
    static void SetBudget(std::int64_t bytes) {
        // The renderer takes its budget in bytes for each pixel of the viewport, so the total is
        // divided by 540 * 960 = 518400 here. Tests can then reason in whole pages.
        Renderer::SetTextureBudget(static_cast<double>(bytes) / (Screen::viewport().width * Screen::viewport().height));
    }

    // The disc has a radius of 200 units and is itself not shown, so any colour seen within it
    // comes from what the mask holds.
    static Object& AddDiscMask(Object& parent, float x) {
        const auto shape = AddImage(parent, At(x, 0).Sized(400));
        shape->SetSprite(Disc());
        shape->object().Add<Mask>()->showMaskGraphic = false;
        return shape->object();
    }

    Bitmap shot;
};

TEST_F(PixelsTest, MaterialsBlendAsTheySay) {
    AddImage(root, Fill(), kBlue);
    Object& faded = root.AddChild("Faded");
    // The group's alpha multiplies the image's: 0.5 * 0.5 = 0.25 of red over 0.75 of blue.
    faded.Add<CanvasGroup>()->alpha = 0.5f;
    AddImage(faded, At(-300, 0).Sized(100), kRed.WithAlpha(0.5f));
    AddImage(root, At(-100, 0).Sized(100), kRed)->material = Material::Additive();
    // 0.587 is the usual weight of green in a grey made from red, green and blue.
    AddImage(root, At(100, 0).Sized(100), kGreen)->material = Material::Grey();
    const auto outlined = AddImage(root, At(300, 0).Sized(100), kGreen);
    outlined->SetSprite(Disc());
    // The disc's radius is 50 and its outline adds 20. A point 62 up falls in the outline, while
    // (60, 60) from the centre is about 85 away and shows the background, although a square grown
    // by 20 would cover it.
    outlined->material = Material::Outline(kRed, 20);

    shot = Capture();
    EXPECT_THAT(Pixel(-300, 0), Shows(Color{0.25f, 0, 0.75f}));
    EXPECT_THAT(Pixel(-100, 0), Shows(Color{1, 0, 1}));
    EXPECT_THAT(Pixel(100, 0), Shows(kWhite * 0.587f));
    EXPECT_THAT(Pixel(300, 0), Shows(kGreen));
    EXPECT_THAT(Pixel(300, 62), Shows(kRed));
    EXPECT_THAT(Pixel(360, 60), Shows(kBlue));
}

TEST_F(PixelsTest, TexturesAreUprightRepeatFlipAndFollowTheirVersion) {
    // One red quarter, at the upper left, tells apart a picture that is upright, turned over or
    // mirrored.
    const auto texture = MakeTexture(Paint(4, [](Vec2 point) { return point.x < 0 && point.y > 0 ? kRed : kGreen; }));
    texture->repeats = true;
    const auto tiled = root.AddChild("Tiled", At(0, 400).Sized(400, 200)).Add<RawImage>();
    tiled->SetTexture(texture);
    // Two copies share 400 units. The second spans x 0 to 200, so its red quarter covers x 0 to
    // 100 and y 400 to 500, which holds (50, 450) but not (50, 350).
    tiled->SetUvRect({0, 0, 2, 1});
    const auto flipped = AddSprite(SceneRoot(), {}, 2);
    flipped->SetSprite(MakeSprite(texture));
    // Mirrored, the red quarter moves to the upper right, where (50, 50) lies.
    flipped->SetFlipX(true);

    shot = Capture();
    EXPECT_THAT(Pixel(50, 450), Shows(kRed));
    EXPECT_THAT(Pixel(50, 350), Shows(kGreen));
    EXPECT_THAT(Pixel(50, 50), Shows(kRed));

    *std::const_pointer_cast<Bitmap>(texture->Pixels()) = Paint(4, [](Vec2) { return kBlue; });
    // The texels were changed in place behind the same texture, so the version is what tells the
    // renderer that the device's copy is out of date.
    ++texture->version;
    shot = Capture();
    EXPECT_THAT(Pixel(50, 50), Shows(kBlue));
}

TEST_F(PixelsTest, FineDetailAveragesOutWhenDrawnSmall) {
    // Columns alternate, with the even ones black. Sampling single texels would therefore give
    // black or white, and only averaging gives grey.
    const auto stripes = Paint(4, [](Vec2 point) { return int((point.x + 1) * 32) % 2 ? kWhite : kBlack; });
    const Sprite sprite = MakeSprite(MakeTexture(stripes));
    // 38 units are 19 pixels for 64 columns, more than three columns a pixel. The loop below moves
    // by 2 units, which is one pixel.
    AddImage(root, At(0, 0).Sized(38))->SetSprite(sprite);
    shot = Capture();
    for (float x = -10; x < 10; x += 2) EXPECT_THAT(Pixel(x, 0), Shows(kWhite * 0.5f));

    // In one call with a copy drawn pixel for pixel, each gets its own level of detail.
    AddImage(root, At(0, 200).Sized(128))->SetSprite(sprite);
    shot = Capture();
    for (float x = -10; x < 10; x += 2) EXPECT_THAT(Pixel(x, 0), Shows(kWhite * 0.5f));
    // 128 units are 64 pixels, one for each column. Column 32 starts at the centre, so x = 1 falls
    // in it and shows black, and x = 3 falls in the odd column 33.
    EXPECT_THAT(Pixel(1, 200), Shows(kBlack));
    EXPECT_THAT(Pixel(3, 200), Shows(kWhite));
}

TEST_F(PixelsTest, ADistanceFieldGivesFaceAndOutlineInOneCallWithSprites) {
    Mesh mesh;
    // Added before `UseTexture`, so it takes the renderer's own texture, the disc. Its coordinates
    // stay near the disc's middle, where the texels are solid white and leave the blue as it is.
    mesh.AddQuad({-3, 0, 1, 1}, {0.4f, 0.4f}, {0.6f, 0.6f}, kBlue);
    mesh.UseTexture(MakeTexture(Paint(1, [](Vec2 point) { return kWhite * (1 - point.Length()); })), true);
    mesh.AddQuad({-1, -1, 2, 2}, {0, 1}, {1, 0}, kGreen);
    for (Vertex& vertex : mesh.vertices) {
        vertex.outlineColor = kRed;
        // The field falls from 1 at the centre to 0 at 100 units. A face from 128 of 255 on ends
        // near 50 units and an outline from 64 on near 75, so 46 is face, 54 is outline and 80 is
        // neither.
        vertex.field = {.face = 128, .outline = 64};
    }
    const auto renderer = Spawn<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetTexture(Disc()->texture);

    shot = Capture();
    // One call for both quads, although they use different textures and only one is a distance
    // field.
    EXPECT_EQ(LastDrawStats().drawCalls, 1);
    EXPECT_THAT(Pixel(-250, 50), Shows(kBlue));
    EXPECT_THAT(Pixel(46, 0), Shows(kGreen));
    EXPECT_THAT(Pixel(54, 0), Shows(kRed));
    EXPECT_THAT(Pixel(80, 0), Shows(kBlack));
}

TEST_F(PixelsTest, MasksNestClipAndLeaveNothingBehind) {
    Object& outer = AddDiscMask(root, -100);
    // Placed relative to `outer`, so its centre is at x = 100. The two discs overlap between x =
    // -100 and 100.
    Object& inner = AddDiscMask(outer, 200);
    AddImage(inner, At(0, 0).Sized(2000), kRed);
    AddImage(outer, At(-200, 0).Sized(100), kGreen);
    // Far outside both discs, it shows only because it opts out of masking.
    AddImage(inner, At(0, 500).Sized(100), kBlue)->maskable = false;

    Object& clip = root.AddChild("Clip", At(0, -100).Sized(2000, 100));
    clip.Add<RectClip>();
    AddImage(AddDiscMask(clip, 300), At(0, 0).Sized(2000), kBlue);

    shot = Capture();
    // About 141 units from both centres, so inside both discs. The next point is inside the inner
    // disc alone and the one after inside the outer alone; a nested mask must show neither.
    EXPECT_THAT(Pixel(0, -100), Shows(kRed));
    EXPECT_THAT(Pixel(90, 190), Shows(kBlack));
    EXPECT_THAT(Pixel(-150, -100), Shows(kBlack));
    EXPECT_THAT(Pixel(-280, 0), Shows(kGreen));
    EXPECT_THAT(Pixel(-320, 0), Shows(kBlack));
    EXPECT_THAT(Pixel(100, 500), Shows(kBlue));
    // The clip covers y from -150 to -50, so these two points lie on either side of its upper edge
    // while both are within the disc.
    EXPECT_THAT(Pixel(300, -54), Shows(kBlue));
    EXPECT_THAT(Pixel(300, -46), Shows(kBlack));
}

TEST_F(PixelsTest, AMaterialsOwnMarkCutsWhatFollowsAndDoesNotWidenALaterMask) {
    AddImage(root, Fill(), kBlue);
    // Writes 1 to the stencil without any colour, so the mark itself stays unseen and blue remains
    // until something is drawn through it.
    AddImage(root, At(-300, 0).Sized(200))->material.stencil = {
        .reference = 1, .op = StencilOp::Replace, .writeMask = 1, .writesColor = false};
    AddImage(root, Fill(), kGreen)->material.stencil = Stencil::InsideMasks(1);
    // The red image is large enough to cover the marked square too. If the mark were still taken
    // for part of this mask, red would show at x = -300 instead of green.
    AddImage(AddDiscMask(root, 200), Centered().Sized(3000), kRed);

    shot = Capture();
    EXPECT_THAT(Pixel(-300, 0), Shows(kGreen));
    EXPECT_THAT(Pixel(-100, 0), Shows(kBlue));
    EXPECT_THAT(Pixel(200, 0), Shows(kRed));
}

TEST_F(PixelsTest, AGraphicCanTurnItsMaskInsideOut) {
    struct Outside : Graphic {
        void ModifyMaterial(Material& forRendering) const override {
            // Keeps the reference set by the mask above and only reverses the comparison, so the
            // graphic fills what lies outside the disc. The point (190, 190) is about 269 from the
            // centre, beyond the radius of 200.
            forRendering.stencil.compare = StencilCompare::NotEqual;
        }
    };
    AddDiscMask(root, 0).AddChild("Dim", At(0, 0).Sized(2000)).Add<Outside>();
    shot = Capture();
    EXPECT_THAT(Pixel(0, 0), Shows(kBlack));
    EXPECT_THAT(Pixel(190, 190), Shows(kWhite));
}

TEST_F(PixelsTest, SpriteMasksReachOnlyTheirGroupOrRange) {
    using enum MaskInteraction;
    const auto add = [](Object& parent, Vec3 position, Color color, MaskInteraction interaction, int order) {
        const auto sprite = AddSprite(parent, position, 3, color);
        sprite->maskInteraction = interaction;
        sprite->sortingOrder = order;
    };
    Object& group = SceneRoot().AddChild("Group");
    group.Add<SortingGroup>();
    // A disc of radius 100 canvas units. The sprites are 300 wide, so (-90, 90), about 127 away,
    // is outside the disc but still within them.
    AddSprite<SpriteMask>(group, {}, 2)->SetSprite(Disc());
    add(group, {}, kRed, VisibleInsideMask, 0);
    add(group, {}, kGreen, VisibleOutsideMask, 1);
    // Reaches from x = 30 to 330 and so overlaps the disc. That it shows at x = 50, although it is
    // visible only outside masks, proves that the group's mask does not reach it.
    add(SceneRoot(), {1.8f, 0}, kBlue, VisibleOutsideMask, 1);

    // The range leaves out its lower end and takes in its upper one. Order 4 is not masked and
    // shows green at the centre, order 5 is cut there and shows red only beyond 100 units, and
    // order 6 finds no mask to be inside of.
    AddSprite<SpriteMask>(SceneRoot(), {0, 5}, 2)->range = {{.order = 4}, {.order = 5}};
    add(SceneRoot(), {0, 5}, kGreen, VisibleOutsideMask, 4);
    add(SceneRoot(), {0, 5}, kRed, VisibleOutsideMask, 5);
    add(SceneRoot(), {0, 5}, kBlue, VisibleInsideMask, 6);

    shot = Capture();
    EXPECT_THAT(Pixel(-50, 0), Shows(kRed));
    EXPECT_THAT(Pixel(-90, 90), Shows(kGreen));
    EXPECT_THAT(Pixel(50, 0), Shows(kBlue));
    EXPECT_THAT(Pixel(0, 500), Shows(kGreen));
    EXPECT_THAT(Pixel(130, 500), Shows(kRed));
}

TEST_F(PixelsTest, AnOffscreenCameraCapturesOnlyItsCanvases) {
    AddImage(root, At(0, 0).Sized(100), kRed);
    AddSprite(SceneRoot(), {3, 0}, 1, kRed);
    Object& room = SceneRoot().AddChild("Room");
    const auto camera = Spawn<Camera>();
    camera->SetOffscreen(true);
    camera->backgroundColor = kBlue;
    // A half height of 30 units gives 960 / 60 = 16 pixels a world unit. The red sprite at x = 3
    // would land 48 pixels or 96 canvas units from the centre, so blue at (96, 0) shows that it is
    // left out.
    camera->SetOrthographicSize(30);
    room.Add<Canvas>()->SetCamera(camera);
    AddImage(room, At(0, 300).Sized(100), kGreen);

    shot = Capture(*camera);
    EXPECT_THAT(Pixel(0, 300), Shows(kGreen));
    EXPECT_THAT(Pixel(0, 0), Shows(kBlue));
    EXPECT_THAT(Pixel(96, 0), Shows(kBlue));
    // The main capture shows neither the room nor the other camera's background.
    shot = Capture();
    EXPECT_THAT(Pixel(0, 0), Shows(kRed));
    EXPECT_THAT(Pixel(0, 900), Shows(kBlack));
}

TEST_F(PixelsTest, AFrameDrawsWithoutAPictureStillBeingDecodedAndACaptureWaitsForIt) {
    DrawFrame();
    const ScratchFolder folder;
    const auto picture = std::make_shared<PipedPicture>(folder.Path("picture.png"));
    std::promise<void> written;
    // Nothing is written until `written` is fulfilled. Should a frame wait for the decode after
    // all, the writer goes ahead after three seconds and the check on `uploaded` fails, so the
    // test does not hang.
    picture->Feed(written.get_future().share(), kRed);
    AddImage(root, At(0, 0).Sized(200), kWhite)->SetSprite(MakeSprite(picture));
    AddImage(root, At(0, 300).Sized(100), kGreen);

    DrawFrame();
    DrawFrame();
    EXPECT_FALSE(picture->uploaded);
    written.set_value();
    shot = Capture();
    EXPECT_THAT(Pixel(0, 0), Shows(kRed));
    EXPECT_THAT(Pixel(0, 300), Shows(kGreen));
    EXPECT_TRUE(picture->uploaded);
}

TEST_F(PixelsTest, ACaptureDecodesItsPicturesSideBySide) {
    DrawFrame();
    const ScratchFolder folder;
    std::vector<std::shared_ptr<PipedPicture>> pictures;
    std::promise<void> started;
    // Each picture arrives only once the one after it has: decoded one after another, they would wait for each other.
    std::shared_future<void> told = started.get_future().share();
    for (int index = 0; index < 4; ++index) {
        pictures.push_back(std::make_shared<PipedPicture>(folder.Path(std::to_string(index) + ".png")));
    }
    // Built from the last to the first, as each needs the future of the one after it: picture 3
    // waits for `started`, 2 for 3, 1 for 2 and 0 for 1.
    for (int index = 3; index >= 0; --index) told = pictures[index]->Feed(told, kRed);
    for (int index = 0; index < 4; ++index) {
        AddImage(root, At(-300 + 200 * index, 0).Sized(100))->SetSprite(MakeSprite(pictures[index]));
    }
    started.set_value();

    const auto start = std::chrono::steady_clock::now();
    shot = Capture();
    // Decoded in order, picture 0 alone would hold things up for the three seconds its writer
    // waits to be told, which is over this limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    for (int index = 0; index < 4; ++index) EXPECT_THAT(Pixel(-300 + 200 * index, 0), Shows(kRed));
}

TEST_F(PixelsTest, TheDevicesShareOfTheThreadLeavesItsWaitsForDecodesToTheGame) {
    const auto threadMilliseconds = [] {
        // Processor time of this thread alone, which hardly moves while the thread sleeps or
        // waits.
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    DrawFrame();
    const ScratchFolder folder;
    const auto picture = std::make_shared<PipedPicture>(folder.Path("picture.png"));
    // Not fulfilled while the capture runs, so the writer sits out its three seconds.
    std::promise<void> never;
    // Arrives after a while: the capture waits that long for it, with the thread idle.
    const std::shared_future<void> fed = picture->Feed(never.get_future().share(), kRed);
    AddImage(root, At(0, 0).Sized(200))->SetSprite(MakeSprite(picture));

    const double thread = threadMilliseconds();
    const double device = Renderer::MillisecondsInDevice();
    shot = Capture();
    // The thread's clock nearly stands still during the wait, so this passes 2500 only if the
    // device's count goes down by the time waited. The limit lies 500 below the writer's 3000, as
    // part of that time passes before the capture begins.
    const double ours = threadMilliseconds() - thread - (Renderer::MillisecondsInDevice() - device);
    EXPECT_THAT(Pixel(0, 0), Shows(kRed));
    EXPECT_GT(ours, 2500);
    // Ends the feeding before the picture and its folder go away.
    fed.wait();
}

TEST_F(PixelsTest, APageLookedUpForAHiddenPictureReachesTheDeviceOnlyOnceItIsDrawn) {
    const ScratchFolder folder;
    const Sprite sprite = WriteAtlas(folder, "hidden", 64, kRed)->Find("a");
    const auto image = AddImage(root, At(0, 0).Sized(100));
    image->SetSprite(sprite);
    image->object().SetActive(false);
    // Frames are drawn while waiting, so the page has its chance to reach the device. `IsDecoded`
    // only looks, whereas the other tests call `Request`.
    for (int frame = 0; frame < 600 && !TextureLoader::IsDecoded(*sprite->texture); ++frame) {
        DrawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(TextureLoader::IsDecoded(*sprite->texture)) << "decoded ahead";
    // Being decoded is not enough to be sent: ten more frames pass over the page because its image
    // is hidden.
    for (int frame = 0; frame < 10; ++frame) DrawFrame();
    EXPECT_FALSE(sprite->texture->uploaded);

    image->object().SetActive(true);
    DrawFrame();
    EXPECT_TRUE(sprite->texture->uploaded);
    shot = Capture();
    EXPECT_THAT(Pixel(0, 0), Shows(kRed));
}

TEST_F(PixelsTest, AFrameUploadsOneLargePageAndLeavesTheNextNewOneToTheFrameAfter) {
    const ScratchFolder folder;
    const Sprite large = WriteAtlas(folder, "large", 2048, kRed)->Find("a");
    const Sprite small = WriteAtlas(folder, "small", 64, kGreen)->Find("a");
    DrawFrame();
    AddImage(root, At(-300, 0).Sized(100))->SetSprite(large);
    // Inside a mask, so that the two are not drawn by one call.
    AddImage(AddDiscMask(root, 200), Fill())->SetSprite(small);
    // Both pages have to be ready before the first frame, or their order would depend on which
    // decode ended first. The small one is asked for only once the large one is ready, and no
    // frame is drawn meanwhile.
    for (int frame = 0;
         frame < 600 && !(TextureLoader::Request(*large->texture) && TextureLoader::Request(*small->texture));
         ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    DrawFrame();
    EXPECT_TRUE(large->texture->uploaded);
    EXPECT_FALSE(small->texture->uploaded);
    DrawFrame();
    EXPECT_TRUE(small->texture->uploaded);
    shot = Capture();
    EXPECT_THAT(Pixel(-300, 0), Shows(kRed));
    EXPECT_THAT(Pixel(200, 0), Shows(kGreen));
}

TEST_F(PixelsTest, APageTooLargeForAFrameGoesToTheDeviceInBandsAndIsDrawnOnlyOnceWhole) {
    // In texels, not bytes: 4194304, so a quarter of it, 1048576, is the most that one frame may
    // send.
    constexpr std::int64_t kPage = 2048 * 2048;
    const ScratchFolder folder;
    // No sharper than the screen, so that it is not halved.
    const Sprite large = WriteAtlas(folder, "large", 2048, kRed, 4096)->Find("a");
    DrawFrame();
    const auto image = AddImage(root, At(0, 0).Sized(200));
    image->SetSprite(large);
    for (int wait = 0; wait < 600 && !TextureLoader::Request(*large->texture); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(TextureLoader::IsHalved(*large->texture));

    const std::int64_t start = Renderer::TexelsUploaded();
    int frames = 0;
    // Each frame has to send something, and the loop ends with the first that shows the page. The
    // page must therefore appear in the same frame that sends its last band, as a later frame
    // would have nothing left to send.
    for (bool whole = false; !whole && frames < 20; ++frames) {
        const std::int64_t before = Renderer::TexelsUploaded();
        DrawFrame();
        EXPECT_GT(Renderer::TexelsUploaded() - before, 0);
        EXPECT_LE(Renderer::TexelsUploaded() - before, kPage / 4) << "frame " << frames;
        // Each band is a quarter of the page at most: one of these would show the first.
        whole = true;
        // The image spans y -100 to 100, and these are the middles of its four quarters.
        // `testing::Value` answers with a bool and does not fail the test.
        for (const float y : {-75, -25, 25, 75}) whole &= testing::Value(Drawn(0, y), Shows(kRed));
        if (!whole) {
            for (const float y : {-75, -25, 25, 75}) EXPECT_THAT(Drawn(0, y), Shows(kBlack)) << "frame " << frames;
        }
    }
    EXPECT_GE(frames, 2);
    EXPECT_LE(frames, 8);
    // An exact sum, so a row sent twice or left out between two bands would show.
    EXPECT_EQ(Renderer::TexelsUploaded() - start, kPage) << "each row sent once";

    // One let go half sent is sent again from its first row once it is drawn again.
    const Sprite other = WriteAtlas(folder, "other", 2048, kBlue, 4096)->Find("a");
    image->SetSprite(other);
    for (int wait = 0; wait < 600 && !TextureLoader::Request(*other->texture); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    DrawFrame();
    // `uploaded` is already true after the first band, so it does not tell whether the page is
    // whole.
    ASSERT_TRUE(other->texture->uploaded);
    image->object().SetActive(false);
    const std::int64_t halfSent = Renderer::TexelsUploaded();
    // Long enough for an undrawn page to leave the device, half sent as it is.
    for (int frame = 0; frame < 150; ++frame) DrawFrame();
    EXPECT_EQ(Renderer::TexelsUploaded(), halfSent) << "nothing sent for a page that nothing draws";
    EXPECT_FALSE(other->texture->uploaded);
    image->object().SetActive(true);
    // The page is gone from the device, so this allows time for it to be made ready and sent again
    // over several frames.
    for (int frame = 0; frame < 600 && !testing::Value(Drawn(0, 0), Shows(kBlue)); ++frame) {
        DrawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_THAT(Drawn(0, 0), Shows(kBlue));
}

TEST_F(PixelsTest, APageTooLargeForAFrameIsSentWholeAtOnceWhereItMarksAMask) {
    const ScratchFolder folder;
    const Sprite large = WriteAtlas(folder, "large", 2048, kRed, 4096)->Find("a");
    DrawFrame();
    const auto shape = AddImage(root, At(0, 0).Sized(200));
    shape->SetSprite(large);
    shape->object().Add<Mask>()->showMaskGraphic = false;
    AddImage(shape->object(), Fill(), kGreen);
    for (int wait = 0; wait < 600 && !TextureLoader::Request(*large->texture); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(TextureLoader::IsHalved(*large->texture));
    // A single frame has to be enough. A mask cut from the first band alone would leave the
    // content out of the other quarters, so the page cannot be spread over frames here.
    DrawFrame();
    for (const float y : {-75, -25, 25, 75}) EXPECT_THAT(Drawn(0, y), Shows(kGreen)) << y;
}

TEST_F(PixelsTest, APictureFileThatNoFrameDrawsLeavesTheDeviceUnlessItIsResident) {
    const ScratchFolder folder;
    folder.Write("atlas.json",
                 R"({"pages":[{"file":"0.png","width":64,"height":64},{"file":"1.png","width":64,"height":64}],
        "sprites":{"a":{"page":0,"rect":[0,0,64,64],"pivot":[0,0],"border":[0,0,0,0],"size":[64,64]},
                   "b":{"page":1,"rect":[0,0,64,64],"pivot":[0,0],"border":[0,0,0,0],"size":[64,64]}}})");
    for (const char* page : {"0.png", "1.png"}) WritePicture(folder.Path(page), Paint(4, [](Vec2) { return kRed; }));
    const AtlasPtr atlas = Atlas::Load(folder.Path(""));
    const Sprite passing = atlas->Find("a");
    const Sprite resident = atlas->Find("b");
    // Set before the page is first drawn; it is the only difference between the two.
    resident->texture->resident = true;
    const auto image = AddImage(root, At(-100, 0).Sized(100));
    image->SetSprite(passing);
    AddImage(root, At(100, 0).Sized(100))->SetSprite(resident);
    shot = Capture();
    ASSERT_TRUE(passing->texture->uploaded && resident->texture->uploaded);

    image->object().SetActive(false);
    for (int frame = 0; frame < 60; ++frame) DrawFrame();
    EXPECT_TRUE(passing->texture->uploaded) << "a second without it is too soon";
    // With the 60 frames before, the page has now gone undrawn for 180.
    for (int frame = 0; frame < 120; ++frame) DrawFrame();
    EXPECT_FALSE(passing->texture->uploaded);
    EXPECT_TRUE(resident->texture->uploaded);

    image->object().SetActive(true);
    // A capture waits for the page, so its return can be checked at once.
    shot = Capture();
    EXPECT_THAT(Pixel(-100, 0), Shows(kRed));
}

// Screens that each show a page of their own, beside one that every screen shows, under a budget that holds that one
// and two others.
TEST_F(PixelsTest, UnderABudgetTheLeastRecentlyDrawnPagesLeaveTheDeviceAndOneDrawnEveryFrameStays) {
    // In bytes here: 16384 for a page of four bytes a texel.
    constexpr std::int64_t kPage = 64 * 64 * 4;
    const ScratchFolder folder;
    // No sharper than the screen, so that they are not halved.
    const Sprite shared = WriteAtlas(folder, "shared", 64, kGreen, 128)->Find("a");
    std::vector<Sprite> pages;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        pages.push_back(WriteAtlas(folder, name, 64, kRed, 128)->Find("a"));
    }
    AddImage(root, At(-200, 0).Sized(100))->SetSprite(shared);
    const auto screen = AddImage(root, At(200, 0).Sized(100));
    // Taken before any of these pages is drawn, so that what else the device holds does not count
    // against them.
    const std::int64_t before = Renderer::TextureBytes();
    // Of three pages and a half.
    SetBudget(before + 3 * kPage + kPage / 2);

    const auto show = [&](const Sprite& page) {
        screen->SetSprite(page);
        // The pages are all the same red, so the colour could still be that of the page before.
        // Only together with `uploaded` does it mean that this one is shown.
        for (int frame = 0; frame < 600 && !(page->texture->uploaded && testing::Value(Drawn(200, 0), Shows(kRed)));
             ++frame) {
            DrawFrame();
            // Checked in each frame, so the old page has to leave before the new one is taken in,
            // not some frames later.
            EXPECT_LE(Renderer::TextureBytes(), before + 3 * kPage + kPage / 2);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Leaves the page shown before undrawn for more than two frames, so that it may be let go
        // for the next one.
        for (int frame = 0; frame < 3; ++frame) DrawFrame();
        EXPECT_THAT(Drawn(200, 0), Shows(kRed));
        EXPECT_THAT(Drawn(-200, 0), Shows(kGreen));
        EXPECT_TRUE(shared->texture->uploaded) << "drawn in every frame";
    };
    show(pages[0]);
    EXPECT_EQ(Renderer::TextureBytes(), before + 2 * kPage) << "each page counted once, at its size";
    show(pages[1]);
    // Needs a fourth page beside the shared one, 0 and 1, which is half a page over the budget, so
    // page 0 goes.
    show(pages[2]);
    EXPECT_FALSE(pages[0]->texture->uploaded) << "the least recently drawn";
    EXPECT_TRUE(pages[1]->texture->uploaded);
    show(pages[3]);
    EXPECT_FALSE(pages[1]->texture->uploaded);
    EXPECT_TRUE(pages[2]->texture->uploaded);
    // Page 0 was let go and counts as new again. Page 2 was drawn less recently than 3 and makes
    // room for it.
    show(pages[0]);
    EXPECT_FALSE(pages[2]->texture->uploaded);
    EXPECT_EQ(Renderer::TextureBytes(), before + 3 * kPage);

    // What the last two frames drew stays even where it alone is over the budget.
    SetBudget(1024);
    show(pages[4]);
    for (int frame = 0; frame < 10; ++frame) DrawFrame();
    EXPECT_TRUE(shared->texture->uploaded && pages[4]->texture->uploaded);
    EXPECT_FALSE(pages[0]->texture->uploaded || pages[3]->texture->uploaded);
}

TEST_F(PixelsTest, APageLetGoForTheBudgetComesBackInBandsAndIsDrawnOnlyOnceWhole) {
    constexpr std::int64_t kPage = 2048 * 2048;
    const ScratchFolder folder;
    const Sprite large = WriteAtlas(folder, "large", 2048, kRed, 4096)->Find("a");
    const Sprite small = WriteAtlas(folder, "small", 64, kGreen)->Find("a");
    DrawFrame();
    const auto image = AddImage(root, At(0, 0).Sized(200));
    // Used as the condition of the loops below, so it checks each frame for a page shown in part
    // as well as telling when it is whole.
    const auto wholeOrNone = [&](Color color) {
        int shown = 0;
        for (const float y : {-75, -25, 25, 75}) shown += testing::Value(Drawn(0, y), Shows(color));
        EXPECT_TRUE(shown == 0 || shown == 4) << shown << " of 4 rows";
        return shown == 4;
    };
    image->SetSprite(large);
    for (int frame = 0; frame < 600 && !wholeOrNone(kRed); ++frame) {
        DrawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(large->texture->uploaded);

    // Room for anything but it.
    SetBudget(Renderer::TextureBytes() - kPage);
    image->SetSprite(small);
    for (int frame = 0; frame < 600 && !testing::Value(Drawn(0, 0), Shows(kGreen)); ++frame) {
        DrawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The loop ended with the first frame that shows the small page; this one makes two without
    // the large page.
    DrawFrame();
    ASSERT_FALSE(large->texture->uploaded) << "let go two frames after it was last drawn";

    const std::int64_t sent = Renderer::TexelsUploaded();
    image->SetSprite(large);
    int frames = 0;
    for (; frames < 600 && !wholeOrNone(kRed); ++frames) {
        DrawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(frames, 2) << "in bands, over frames";
    // Also shows that nothing else was sent meanwhile, the small page included.
    EXPECT_EQ(Renderer::TexelsUploaded() - sent, kPage) << "sent again whole, each row once";
}

TEST_F(PixelsTest, ABakedPictureShowsWhatItsContentDidWithoutItsPagesAndBakesAgainWhenShownLarger) {
    const ScratchFolder folder;
    const Sprite page = WriteAtlas(folder, "room", 64, kRed)->Find("a");
    // Turned and scaled, so that the picture has to stand upright in the frame's own units.
    Object& frame = root.AddChild("Frame", At(40, -60).Sized(300, 200));
    frame.SetLocalScale(1.5f);
    frame.SetLocalRotation(6);
    const auto baked = frame.Add<BakedPicture>();
    Object& content = frame.AddChild("Content", Fill());
    AddImage(content, At(-75, 0).Sized(150, 200))->SetSprite(page);
    // Clipped to the upper right quarter, so that a clip that stood upside down in the picture would show.
    Object& clipped = content.AddChild("Clipped", At(75, 50).Sized(150, 100));
    clipped.Add<RectClip>();
    // Reaches 100 units below the clip, over the blue quarter, so that only the clip keeps it to
    // the upper right.
    AddImage(clipped, At(0, -50).Sized(150, 200), kGreen);
    AddImage(content, At(75, -50).Sized(150, 100), kBlue);
    AddImage(content, At(0, 0).Sized(40), Color{1, 1, 1, 0.5f});
    baked->content = content;
    const auto draw = [] { DrawFrame(); };
    StepFrame(kFrameSeconds, draw);
    // Taken before baking, as the measure for the baked picture.
    const Bitmap live = Capture();

    // Only asks for the picture; it is made in a later frame, so frames are stepped until it is
    // there.
    baked->Bake();
    for (int frames = 0; frames < 600 && !baked->isBaked(); ++frames) {
        StepFrame(kFrameSeconds, draw);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(baked->isBaked());
    ASSERT_TRUE(baked->picture());
    EXPECT_TRUE(baked->picture()->uploaded) << "drawn on the device";
    // The width follows the size on screen, not the frame's own units: 300 * 1.5 * 540 / 1080 =
    // 225 pixels.
    EXPECT_NEAR(baked->picture()->width, 300 * 1.5f * Screen::width() / Canvas::kReferenceSize.x, 1) << "as shown";
    EXPECT_FALSE(page->texture->uploaded) << "let go once baked";
    for (int frames = 0; frames < 10; ++frames) StepFrame(kFrameSeconds, draw);
    EXPECT_FALSE(page->texture->uploaded) << "drawn no longer";

    shot = Capture();
    int differing = 0;
    for (std::size_t index = 0; index < live.pixels.size(); ++index) {
        // Counts bytes, not pixels. At 540 x 960 a shot has 2073600 of them, so at most about 5184
        // may differ by more than 24.
        differing += std::abs(live.pixels[index] - shot.pixels[index]) > 24;
    }
    // Only along the turned edges, where the picture's own edge is smoothed.
    EXPECT_LT(differing, live.pixels.size() / 400) << "of " << live.pixels.size();
    EXPECT_THAT(Pixel(40 - 100, -60), Shows(kRed));
    EXPECT_THAT(Pixel(40 + 100, -60 + 70), Shows(kGreen));
    EXPECT_THAT(Pixel(40 + 100, -60 - 75), Shows(kBlue));

    const TexturePtr first = baked->picture();
    // Needs 180 pixels of width where the picture has 225, so the same one serves.
    frame.SetLocalScale(1.2f);
    StepFrame(kFrameSeconds, draw);
    EXPECT_EQ(baked->picture(), first) << "shown smaller, it is only scaled down";
    frame.SetLocalScale(2);
    // The first picture stays in place until the sharper one, 300 pixels wide, takes over.
    for (int frames = 0; frames < 600 && baked->picture() == first; ++frames) {
        StepFrame(kFrameSeconds, draw);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(baked->picture(), first);
    EXPECT_TRUE(baked->isBaked());
    EXPECT_NEAR(baked->picture()->width, 300 * 2 * Screen::width() / Canvas::kReferenceSize.x, 1);
}

TEST_F(PixelsTest, PicturesAskedForTogetherAreBakedOneAFrame) {
    std::vector<Ref<BakedPicture>> pictures;
    for (const float x : {-200, 0, 200}) {
        Object& frame = root.AddChild("Frame", At(x, 0).Sized(150));
        pictures.push_back(frame.Add<BakedPicture>());
        // The content may be a single image; it needs no parent of its own.
        pictures.back()->content = AddImage(frame, Fill(), kGreen)->object();
    }
    const auto draw = [] { DrawFrame(); };
    StepFrame(kFrameSeconds, draw);
    for (const auto& picture : pictures) picture->Bake();
    for (int frames = 1; frames <= 3; ++frames) {
        StepFrame(kFrameSeconds, draw);
        // All three were asked for before the first of these frames, so the count must be exactly
        // 1, 2 and 3.
        EXPECT_EQ(std::ranges::count_if(pictures, [](const auto& picture) { return picture->isBaked(); }), frames);
    }
    shot = Capture();
    for (const float x : {-200, 0, 200}) EXPECT_THAT(Pixel(x, 0), Shows(kGreen));
}

}  // namespace
}  // namespace kio
