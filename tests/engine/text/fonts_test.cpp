/*
 * Checks the fonts from character lookup down to texels: which face serves a character, how
 * coverage becomes a distance field, and how fields are packed into atlas pages. The
 * GlyphsOnWorkers tests switch on outlines made by other threads, and compare them with glyphs
 * made at once on the main thread. That switch and the glyph budget are static settings, so the
 * fixture sets them and puts them back.
 */
#include "engine/text/fonts/fonts.h"

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "engine/task/main_thread.h"
#include "engine/text/fonts/distance_field.h"
#include "engine/text/fonts/font.h"
#include "engine/text/fonts/glyph_budget.h"
#include "support/engine_test.h"

namespace kio {
namespace {

TEST(Fonts, CoverEveryLanguageAndNameWhatTheyLack) {
    EXPECT_EQ(Fonts::MissingCharacters("Çğış Řůě őű șț łż ữặ Ёж ไทย عربي हिंदी 繁體 ひらカナ 한글 ₽₺…\n🎋\u200D"), "");
    // A character that is missing twice is named once.
    EXPECT_EQ(Fonts::MissingCharacters("a\U0010FFF0b\U0010FFF0"), "\U0010FFF0");
}

TEST(Fonts, HanCharactersTakeTheShapesOfTheLanguage) {
    // Compares addresses: three different fonts for one code point mean that the language chose
    // the face. The digit and the Latin letter below share one face in spite of their languages.
    EXPECT_EQ(std::set({&Fonts::For(U'骨', "ja"), &Fonts::For(U'骨', "ko"), &Fonts::For(U'骨', "zh-Hant")}).size(), 3u);
    EXPECT_EQ(&Fonts::For(U'7', "zh-Hant"), &Fonts::For(U'A', "en"));
}

TEST(DistanceField, MeasuresADiscToAFractionOfATexel) {
    using namespace DistanceField;
    constexpr int kTexels = 24;
    constexpr float kRadius = 9.3f;
    const Vec2 center(12.2f, 11.7f);
    Bitmap disc{kTexels * kOversampling, kTexels * kOversampling, 1};
    for (int i = 0; i < disc.width * disc.height; ++i) {
        const Vec2 pixel(i % disc.width + 0.5f, i / disc.width + 0.5f);
        // Coverage is half at the rim and fades over one oversampled pixel, as an antialiased
        // drawing would. The centre and radius are in texels and are scaled up here.
        disc.pixels.push_back(255 * Clamp01(0.5f + kRadius * kOversampling - Distance(pixel, center * kOversampling)));
    }

    const Bitmap field = FromCoverage(disc, 0.5f);
    for (int i = 0; i < field.width * field.height; ++i) {
        // The field has a margin of kOutside texels on each side, so its first texel lies at 0.5 -
        // kOutside in the disc's coordinates.
        const Vec2 texel(i % field.width - kOutside + 0.5f, i / field.width - kOutside + 0.5f);
        // The 0.5 given to FromCoverage moves the edge outwards, so the outline is expected at 9.3
        // + 0.5 = 9.8 texels from the centre.
        const float expected = Clamp01(ValueAt(Distance(texel, center) - kRadius - 0.5f));
        // The tolerance is 0.15 of a texel, expressed as a share of the whole distance range that
        // a value spans.
        ASSERT_NEAR(field.pixels[i] / 255.f, expected, 0.15f / (kOutside + kInside)) << texel.x << ", " << texel.y;
    }
}

TEST(GlyphAtlas, StartsANewPageWithoutDisturbingTheFullOne) {
    std::vector<GlyphImage> images;
    for (std::uint8_t value = 1; value <= 40; ++value) {
        // Sides cycle through 350, 400 and 300. The forty squares come to nearly five million
        // texels, which is more than the first page takes.
        const int side = 300 + value % 3 * 50;
        images.push_back(GlyphAtlas::AddField({side, side, 1, std::vector(side * side, value)}, {}));
    }
    EXPECT_EQ(images[0].texture, images[1].texture);
    EXPECT_NE(images.front().texture, images.back().texture);
    for (size_t i = 0; i < images.size(); ++i) {
        const auto page = images[i].texture->Pixels();
        for (const Vec2 uv : {images[i].uvBottomLeft, images[i].uvTopRight}) {
            // Each field is filled with its own number, so image i must still read i + 1 at both
            // corners; any other value means that a later field overwrote it.
            EXPECT_EQ(page->pixels[int(uv.y * page->height) * page->width + int(uv.x * page->width)], i + 1);
        }
    }
}

/// As the game makes them: outlines on other threads, the rest within a budget.
class GlyphsOnWorkers : public EngineTest {
protected:
    GlyphsOnWorkers() {
        GlyphBudget::SetMillisecondsPerFrame(3);
        Font::MakeOutlinesOnWorkers(true);
    }
    // Undoes both settings, which would otherwise carry over into tests that expect glyphs at
    // once.
    ~GlyphsOnWorkers() override {
        Font::MakeOutlinesOnWorkers(false);
        GlyphBudget::Unlimit();
    }

    /// Another of the display face, with nothing made yet.
    static std::unique_ptr<Font> FreshDisplayFace() {
        const Font& display = Fonts::For(U'A', "en");
        return std::make_unique<Font>(display.file(), display.faceIndex(), display.tuning());
    }

    /// The texels of a glyph's ink in its page.
    static std::vector<std::uint8_t> InkOf(const GlyphImage& image) {
        const auto page = image.texture->Pixels();
        // Rounded rather than cut off, because a fraction multiplied back by the page size can
        // fall just short of the whole texel. Rows count downwards, so the top right corner gives
        // the first row.
        const int left = std::lround(image.uvBottomLeft.x * page->width);
        const int right = std::lround(image.uvTopRight.x * page->width);
        const int top = std::lround(image.uvTopRight.y * page->height);
        const int bottom = std::lround(image.uvBottomLeft.y * page->height);
        std::vector<std::uint8_t> texels;
        for (int y = top; y < bottom; ++y) {
            texels.insert(texels.end(), &page->pixels[y * page->width + left], &page->pixels[y * page->width + right]);
        }
        return texels;
    }
};

TEST_F(GlyphsOnWorkers, AreTheFieldsTheMainThreadMakesAndComeInTheNextFrame) {
    constexpr unsigned kGlyphs = 80;
    const auto onWorkers = FreshDisplayFace();
    // The first request starts the glyph and answers null; only a later frame has it.
    for (unsigned glyph = 1; glyph <= kGlyphs; ++glyph) EXPECT_EQ(onWorkers->Image(glyph), nullptr);
    StepSettled();
    for (unsigned glyph = 1; glyph <= kGlyphs; ++glyph) ASSERT_NE(onWorkers->Image(glyph), nullptr) << glyph;

    // Made at once, on this thread, as for a picture of the screen.
    const GlyphBudget::Unlimited whole;
    const auto onMain = FreshDisplayFace();
    int inked = 0;
    for (unsigned glyph = 1; glyph <= kGlyphs; ++glyph) {
        const GlyphImage& made = *onMain->Image(glyph);
        const GlyphImage& brought = *onWorkers->Image(glyph);
        // A glyph without ink has no texture, and both ways of making it must agree on that before
        // texels are compared.
        ASSERT_EQ(made.texture == nullptr, brought.texture == nullptr) << glyph;
        if (!made.texture) continue;
        ++inked;
        EXPECT_EQ(made.ink, brought.ink) << glyph;
        // Texels are compared instead of positions, as the two fonts' glyphs lie at different
        // places in the atlas.
        EXPECT_EQ(InkOf(made), InkOf(brought)) << glyph;
    }
    // Guards against a pass that compared nothing: more than 40 of the 80 glyphs must have had
    // ink.
    EXPECT_GT(inked, kGlyphs / 2);
}

TEST_F(GlyphsOnWorkers, ArriveForNobodyCleanlyWhenTheirFontAndTheEngineHaveGone) {
    {
        const auto gone = FreshDisplayFace();
        // Far more glyphs than the font lives to see, so their outlines arrive after it was
        // destroyed at the closing brace.
        for (unsigned glyph = 1; glyph <= 300; ++glyph) gone->Image(glyph);
    }
    QuitEngine();
    EXPECT_EQ(MainThread::pendingWorkCount(), 0) << "Quitting waits for the glyphs under way";
    StepFrame();

    // A picture of the screen makes what it shows at once, also on a font that waits for its workers.
    const auto shown = FreshDisplayFace();
    const GlyphBudget::Unlimited whole;
    EXPECT_NE(shown->Image(40), nullptr);
}

}  // namespace
}  // namespace kio
