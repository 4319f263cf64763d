/*
 * Runs whole bakes on small sources and checks what comes out. A test writes files under `in`,
 * bakes them into `out` with `cache` beside it, then loads sprites, text or clips through the
 * asset classes. The three folders live as long as one test, so a second bake in the same test
 * meets the output and cache of the first. The tests of partial bakes and of repeated failures
 * rest on that.
 */
#include "bake/baker.h"

#include <cstring>

#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/audio/audio_clip.h"
#include "support/scratch_folder.h"

namespace kio::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Bakes sources written by the test, and reads the result as the game does.
class BakerTest : public testing::Test {
protected:
    void Source(const std::string& path, std::string_view text) { folder.Write("in/" + path, text); }

    // The result is Bake's own count. In the test of partial bakes it is 2 for two art folders,
    // and the copied text file beside them adds nothing.
    int BakeAll() {
        Assets::AddRoot(folder.Path("out"));
        return Bake({folder.Path("in"), folder.Path("out"), folder.Path("cache")});
    }

    /// As 0xRRGGBBAA, at a fraction of the sprite from its bottom left.
    static std::uint32_t PixelOf(const Sprite& sprite, Vec2 fraction) {
        const auto page = sprite->texture->Pixels();
        // A fraction below 0 or above 1 lands outside the sprite's rectangle, which is how the
        // tests look at the extruded edge.
        const Vec2 at = sprite->Uv(fraction) * Vec2(page->width, page->height);
        // Four bytes to a pixel, rows of `page->width` pixels; the casts drop the fraction to pick
        // the pixel that holds the point.
        const std::uint8_t* pixel = &page->pixels[4 * (int(at.y) * page->width + int(at.x))];
        return pixel[0] << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3];
    }

    ScratchFolder folder;
};

TEST_F(BakerTest, ASheetBecomesUprightSpritesWithExtrudedEdges) {
    Source("parts/flag.svg", R"(<svg><part id="flag" top="" bottom="#00f">
        <rect width="40" height="10" fill="{top}"/><rect y="10" width="40" height="10" fill="{bottom}"/></part></svg>)");
    Source("art/t/atlas.json", R"({"scale": 2})");
    Source("art/t/flags.svg", R"(<svg width="40" height="20" data-border="1 2 3 4" data-pivot="0 1">
        <each var="name color" in="red #f00; green #0f0">
          <sprite name="{name}"><draw part="flag" top="{color}"/></sprite>
        </each></svg>)");
    BakeAll();

    const Sprite red = LoadSprite("t/red"), green = LoadSprite("t/green");
    EXPECT_EQ(red->texture, green->texture);
    EXPECT_EQ(red->size, Vec2(40, 20));
    EXPECT_EQ(red->pivot, Vec2(0, 1));
    EXPECT_EQ(red->border, (Insets{1, 2, 3, 4}));
    // The UV width times the page width gives pixels: 40 units at scale 2 are 80.
    EXPECT_FLOAT_EQ((red->uvTopRight.x - red->uvBottomLeft.x) * red->texture->width, 80);
    // The sprite is 80 by 40 pixels, so -0.04 and 1.04 across, and -0.08 and 1.08 up, each lie 3.2
    // pixels outside it. Red or green above and the part's default blue below show that the
    // picture is upright.
    for (const float x : {-0.04f, 0.5f, 1.04f}) {
        EXPECT_EQ(PixelOf(red, {x, 1.08f}), 0xff0000ff);
        EXPECT_EQ(PixelOf(green, {x, 0.75f}), 0x00ff00ff);
        EXPECT_EQ(PixelOf(green, {x, -0.08f}), 0x0000ffff);
    }
}

TEST_F(BakerTest, ABundleKeepsTrimmedPiecesInPlaceAndIsCatalogued) {
    Source("remote/room/room.svg", R"(<svg width="600" height="800">
        <sprite name="wall"><rect width="600" height="800"/></sprite>
        <sprite name="vase" data-trim="1"><rect x="400" y="100" width="40" height="80"/></sprite></svg>)");
    Source("remote/room/layout.json", "{}");
    BakeAll();

    const AtlasPtr atlas = Atlas::Load(folder.Path("out/remote/room"));
    const Sprite vase = atlas->Find("vase");
    EXPECT_LT(vase->size.x, 60);
    // From the pivot to the middle of the trimmed piece. The rect's middle is (420, 140) and the
    // canvas's is (300, 400), so the offset is 120 right and, with y turned upwards, 260 up. The
    // pivot thus still marks the middle of the whole canvas.
    EXPECT_LT(Distance((Vec2(0.5f, 0.5f) - vase->pivot) * vase->size, Vec2(120, 260)), 0.01f);
    // The wall fills its canvas and the vase has clear pixels around it, so the two need different
    // pages for both flags to hold.
    EXPECT_TRUE(atlas->Find("wall")->texture->opaque);
    EXPECT_FALSE(vase->texture->opaque);
    EXPECT_THAT(Assets::ReadText("remote/catalogue.json"), AllOf(HasSubstr("layout.json"), HasSubstr(Sha256("{}"))));
}

TEST_F(BakerTest, OnlyWhatChangedIsBakedAndWhatIsGoneIsRemoved) {
    Source("parts/p.svg", R"(<svg><values tint="#f00"/></svg>)");
    Source("art/a/s.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="{tint}"/></svg>)");
    Source("art/b/s.svg", R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)");
    Source("notes/old.txt", "text");
    EXPECT_EQ(BakeAll(), 2);
    EXPECT_EQ(Assets::ReadText("notes/old.txt"), "text");

    Source("parts/p.svg", R"(<svg><values tint="#00ff00"/></svg>)");
    fs::remove(folder.Path("in/notes/old.txt"));
    // Only `art/a` uses the tint, so the changed part leaves `art/b` alone, and removing the note
    // is not counted.
    EXPECT_EQ(BakeAll(), 1);
    EXPECT_EQ(PixelOf(LoadSprite("a/s"), {0.5f, 0.5f}), 0x00ff00ff);
    EXPECT_FALSE(fs::exists(folder.Path("out/notes")));
}

TEST_F(BakerTest, NeverTidiesAFolderThatIsNotItsOwn) {
    Source("a.txt", "");
    folder.Write("out/diary.txt", "precious");
    EXPECT_THROW(BakeAll(), std::runtime_error);
    EXPECT_TRUE(fs::exists(folder.Path("out/diary.txt")));
}

TEST_F(BakerTest, AMistakeFailsEveryBakeAndNamesItsFile) {
    // Each entry pairs the content of an SVG with words its error must hold. The third part draws
    // itself; in the fifth, two variables meet a second row, `3`, with one value.
    const std::pair<std::string, std::string> mistakes[] = {
        {"<g>", "mismatched tag"},
        {"<draw part='ghost'/>", "unknown part \"ghost\""},
        {"<part id='p'><draw part='p'/></part><draw part='p'/>", "without end"},
        {"<rect x='{left + 1}'/>", "\"left\" has no value"},
        {"<each var='a b' in='1 2; 3'/>", "short row"},
        {"<sprite name='a'/><sprite name='a'/>", "two sprites"},
    };
    for (const auto& [content, message] : mistakes) {
        Source("art/t/bad.svg", "<svg width='8' height='8'>" + content + "</svg>");
        // The second attempt finds the source unchanged. It would pass without an error if a
        // failed bake were remembered as done.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT([&] { BakeAll(); },
                        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("art/t: bad.svg"), HasSubstr(message))));
        }
    }
}

TEST_F(BakerTest, SoundsAreInTuneEvenlyLoudAndLoopWithoutASeam) {
    Source("sounds/t.json", R"({
        "faint": {"reverb": 0, "layers": [{"voice": "sine", "notes": "4", "gain": 0.001}]},
        "harsh": {"loudness": 30, "layers": [{"voice": "gong", "notes": "0+1+2", "gain": 50}]},
        "loop": {"loop": 2, "reverb": 0.4, "layers": [{"voice": "pad", "at": 1, "octave": -2}]}})");
    BakeAll();
    const auto samplesOf = [](const AudioClip& clip) {
        const std::string bytes = clip->ReadSamples();
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        return samples;
    };

    const AudioClip faint = LoadClip("t/faint");
    const auto tone = samplesOf(faint);
    int cycles = 0;
    // A sine crosses zero upwards once a cycle, so the count over one second of a single channel
    // is its pitch in hertz.
    for (int i = 1; i < faint->sampleRate; ++i) cycles += tone[i - 1] < 0 && tone[i] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
    // A sine's mean level is its peak over the root of 2, so -17 dB means a peak near 6545 of
    // 32767. With a gain of 0.001, the level must come from the loudness step.
    EXPECT_NEAR(20 * std::log10(*std::max_element(tone.begin(), tone.end()) / 32767.0 / std::sqrt(2)), -17, 0.2);

    const auto harsh = samplesOf(LoadClip("t/harsh"));
    EXPECT_THAT(harsh, testing::Each(AllOf(testing::Gt(-30000), testing::Lt(30000))));

    EXPECT_EQ(LoadClip("t/loop")->seconds, 2);
    const auto loop = samplesOf(LoadClip("t/loop"));
    int steepest = 0;
    // Steps of two compare neighbours within one channel, as left and right samples alternate.
    for (std::size_t i = 2; i < loop.size(); ++i) steepest = std::max(steepest, std::abs(loop[i] - loop[i - 2]));
    // The first and last samples of the second channel meet when the clip repeats; their jump may
    // be no greater than the steepest inside it.
    EXPECT_LE(std::abs(loop[1] - loop.back()), steepest);
    EXPECT_GT(*std::max_element(loop.begin(), loop.begin() + 2000), 1000) << "the note rings on from the end";
}

}  // namespace
}  // namespace kio::bake
