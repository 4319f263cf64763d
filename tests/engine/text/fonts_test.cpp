#include "engine/text/fonts/fonts.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/text/fonts/distance_field.h"
#include "engine/text/fonts/font.h"

namespace kio {
namespace {

TEST(Fonts, CoverEveryLanguageAndNameWhatTheyLack) {
    EXPECT_EQ(Fonts::MissingCharacters("Çğış Řůě őű șț łż ữặ Ёж ไทย عربي हिंदी 繁體 ひらカナ 한글 ₽₺…\n🎋\u200D"), "");
    EXPECT_EQ(Fonts::MissingCharacters("a\U0010FFF0b\U0010FFF0"), "\U0010FFF0");
}

TEST(Fonts, HanCharactersTakeTheShapesOfTheLanguage) {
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
        disc.pixels.push_back(255 * Clamp01(0.5f + kRadius * kOversampling - Distance(pixel, center * kOversampling)));
    }

    const Bitmap field = FromCoverage(disc, 0.5f);
    for (int i = 0; i < field.width * field.height; ++i) {
        const Vec2 texel(i % field.width - kOutside + 0.5f, i / field.width - kOutside + 0.5f);
        const float expected = Clamp01(ValueAt(Distance(texel, center) - kRadius - 0.5f));
        ASSERT_NEAR(field.pixels[i] / 255.f, expected, 0.15f / (kOutside + kInside)) << texel.x << ", " << texel.y;
    }
}

TEST(GlyphAtlas, StartsANewPageWithoutDisturbingTheFullOne) {
    std::vector<GlyphImage> images;
    for (std::uint8_t value = 1; value <= 40; ++value) {
        const int side = 300 + value % 3 * 50;
        images.push_back(GlyphAtlas::AddField({side, side, 1, std::vector(side * side, value)}, {}));
    }
    EXPECT_EQ(images[0].texture, images[1].texture);
    EXPECT_NE(images.front().texture, images.back().texture);
    for (size_t i = 0; i < images.size(); ++i) {
        const auto page = images[i].texture->Pixels();
        for (const Vec2 uv : {images[i].uvBottomLeft, images[i].uvTopRight}) {
            EXPECT_EQ(page->pixels[int(uv.y * page->height) * page->width + int(uv.x * page->width)], i + 1);
        }
    }
}

}  // namespace
}  // namespace kio
