/*
 * Builds image widgets on the test canvas, changes their size, slicing and fill, and compares the
 * vertices of the resulting mesh with numbers worked out by hand. The sprites are mostly 100 x
 * 100, so a border of 30 is 0.3 in u. Positions are relative to the centre of the image: one 400
 * wide runs from -200 to 200.
 */
#include "support/widget_test.h"
#include "ui/images/image_helpers.h"
#include "ui/images/image_v2.h"
#include "ui/images/mirrored_images.h"
#include "ui/images/sliced_filled_image.h"

namespace kio {
namespace {

class ImagesTest : public WidgetTest {
protected:
    template <class T>
    Ref<T> Showing(Vec2 size, Insets border = {}) {
        const Ref<T> image = Make<T>(size);
        image->SetSprite(Square(border));
        return image;
    }

    /// The x of the vertices of the bottom row, and their u.
    static std::vector<float> Columns(Drawable& image, Vec2 Vertex::* member = &Vertex::position) {
        std::vector<float> xs;
        for (const Vertex& vertex : image.mesh().vertices) {
            // Keeps mesh order and repeats, so an edge shared by two separate quads is listed
            // twice, as -170 is in the first fill below.
            if (vertex.position.y == image.meshBounds().y) xs.push_back((vertex.*member).x);
        }
        return xs;
    }
};

TEST_F(ImagesTest, AFillUncoversTheSlicesWithoutSquashingThem) {
    const auto bar = Showing<SlicedFilledImage>({400, 50}, {30, 0, 30, 0});
    bar->SetFillAmount(0.5f);
    // Half of 400 ends at x = 0. The left slice keeps its 30 units, and the centre shows 170 of
    // its 340, so u goes from 0.3 halfway to 0.7, which is 0.5.
    EXPECT_THAT(Columns(*bar), AreNear({-200, -170, -170, 0}));
    EXPECT_THAT(Columns(*bar, &Vertex::uv), AreNear({0, 0.3f, 0.3f, 0.5f}));

    bar->SetFillDirection(SlicedFilledImage::FillDirection::Left);
    bar->SetFillAmount(0);
    EXPECT_THAT(Columns(*bar), testing::IsEmpty());
    // An amount of 0 now maps to 0.2 of 400, so the last 80 units show, filling from the right:
    // 120 to 200.
    bar->SetFillMinMax({0.2f, 1});
    EXPECT_THAT(Columns(*bar), AreNear({120, 170, 170, 200}));
    bar->SetFillCenter(false);
    EXPECT_THAT(Columns(*bar), AreNear({170, 200}));

    bar->SetFillAmount(1.5f);
    bar->object().SetSize({40, 50});
    // Borders of 30 + 30 do not fit into 40, so they shrink to 20 each and meet at 0.
    EXPECT_THAT(Columns(*bar), AreNear({-20, 0, 0, 20}));
    bar->object().SetSize({});
    EXPECT_THAT(bar->mesh().vertices, testing::IsEmpty());
}

TEST_F(ImagesTest, AFillWithAnAlphaThresholdIsHitOnlyWhereItShows) {
    const auto bar = Make<SlicedFilledImage>({400, 50});
    // Four texels, the first one transparent, each covering 100 units of the bar. With the
    // threshold set, -180 misses because of its alpha and 180 because the fill ends at 100.
    bar->SetSprite(MakeSprite(MakeTexture({4, 1, 1, {0, 255, 255, 255}})));
    bar->raycastTarget = true;
    bar->SetFillAmount(0.75f);
    const auto hit = [&](float x) { return bar->IsHit(root.ToWorld({x, 0})); };
    EXPECT_TRUE(hit(-180) && hit(180));
    bar->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_TRUE(hit(0));
    EXPECT_FALSE(hit(-180) || hit(180));
}

TEST_F(ImagesTest, TheGridImageSlicesMirrorsBendsAndTints) {
    const auto image = Showing<ImageV2>({40, 100}, {30, 0, 30, 0});
    const auto xs = [&](Vec2 Vertex::* member) {
        std::vector<float> row = Columns(*image, member);
        // Keeps one row of the five by five grid, as several rows may lie on the bottom edge.
        row.resize(5);
        return row;
    };
    image->SetSliceType(ImageV2::SliceType::Sliced);
    EXPECT_THAT(xs(&Vertex::position), AreNear({-20, 0, 0, 0, 20}));
    image->SetSliceType(ImageV2::SliceType::SlicedHalf);
    image->SetNativeSize();
    EXPECT_THAT(xs(&Vertex::position), AreNear({-100, -30, 0, 30, 100}));
    // The sprite is drawn once and then mirrored: u rises to 1 in the middle and falls back to 0.
    EXPECT_THAT(xs(&Vertex::uv), AreNear({0, 0.7f, 1, 0.7f, 0}));

    image->SetSliceType(ImageV2::SliceType::Simple);
    image->SetCornerOffsets({.TL = {10, 0}});
    image->SetColor(Theme::kCoral);
    image->SetGradient(ImageV2::GradientType::Vertical, {{0, kBlack}, {1, kWhite}},
                       ImageV2::GradientBlendType::Override);
    const auto& vertices = image->mesh().vertices;
    EXPECT_THAT(vertices[0].position, IsAt(-100, -50));
    EXPECT_THAT(vertices[20].position, IsAt(-90, 50));
    // The top left corner moved from -100 to -90, and the top middle follows by half: midway
    // between -90 and 100 is 5.
    EXPECT_THAT(vertices[22].position, IsAt(5, 50));
    // The second row is a quarter of the way up from black to white, and 255 / 4 rounds to 64.
    // Override leaves no trace of the coral.
    EXPECT_EQ(vertices[5].color, Color32(64, 64, 64));

    image->object().SetSize({0, 100});
    EXPECT_THAT(image->mesh().vertices, testing::IsEmpty());
}

TEST_F(ImagesTest, MirroredImagesKeepTheirNativePartsWhileThereIsRoom) {
    const auto half = Showing<ImageFromHalf>({300, 100});
    half->SetSliceSizeNormalized(0.25f);
    EXPECT_THAT(Columns(*half), AreNear({-150, -75, 0, 75, 150}));
    half->SetSliceType(ImageFromHalf::SliceType::LastPixel);
    // Both halves keep their native 100 units, and the gap from -50 to 50 is stretched.
    EXPECT_THAT(Columns(*half), AreNear({-150, -50, 50, 150}));
    half->SetNativeSize();
    half->SetSkewTop(0.5f);
    EXPECT_THAT(Columns(*half), AreNear({-100, 0, 100}));
    EXPECT_THAT(half->mesh().vertices[3].position, IsAt(-50, 50));

    EXPECT_THAT(Columns(*Showing<ImageFromQuarter>({150, 300})), AreNear({-75, 0, 0, 75}));

    const auto sliced = Showing<Image25Sliced>({300, 300}, {30, 30, 30, 30});
    sliced->SetMidConstantOffset({10, 0});
    // The middle keeps its native 40, from -20 to 20, and the offset of 10 moves it to -10 and 30.
    EXPECT_THAT(Columns(*sliced), AreNear({-150, -120, -10, 30, 120, 150}));
}

TEST_F(ImagesTest, ProgressIsMappedIntoAPartOfTheFill) {
    const auto image = Make<Image>();
    const auto range = image->object().Add<ImageFillMinMax>();
    range->fillMinMax = {0.2f, 0.8f};
    for (const auto& [progress, fill] : {std::pair{0.f, 0.2f}, {0.5f, 0.5f}, {1.5f, 0.8f}}) {
        range->SetFillAmount(progress);
        EXPECT_FLOAT_EQ(image->fillAmount(), fill);
    }
}

}  // namespace
}  // namespace kio
