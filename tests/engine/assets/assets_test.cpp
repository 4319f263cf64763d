/*
 * Exercises asset lookup, atlas loading, whole-file reading and picture decoding. Tests of roots,
 * bundles and files write small files into a scratch folder, and the halved decode also reads
 * shipped pages. Pictures are encoded from premultiplied pixels, decoded again and compared. Halve
 * is first checked against numbers worked by hand, then serves as the measure for
 * DecodeHalvedPicture.
 */
#include "engine/assets/assets.h"

#include <cstdio>

// Needs <cstdio> before it.
#include <png.h>

#include "engine/assets/atlas.h"
#include "engine/assets/files.h"
#include "engine/assets/pictures.h"
#include "support/scratch_folder.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Assets, LaterRootsWinAndNoPathLeavesThem) {
    const ScratchFolder folder;
    folder.Write("secret", "outside");
    folder.Write("base/notes/a", "base");
    folder.Write("base/notes/b", "base");
    folder.Write("patch/notes/a", "patch");
    Assets::AddRoot(folder.Path("base"));
    Assets::AddRoot(folder.Path("patch"));

    EXPECT_EQ(Assets::ReadText("notes/a"), "patch");
    EXPECT_EQ(Assets::ReadText("notes/b"), "base");
    EXPECT_THAT(Assets::List("notes"), ElementsAre("a", "b"));
    EXPECT_THROW(Assets::ReadText("notes"), CheckedError);
    // Each path would reach a real file if used as it stands: two climb out, one is absolute, and
    // the last becomes notes/a when cut at its null character.
    for (const std::string& path : {std::string("../secret"), std::string("notes/../../secret"), folder.Path("secret"),
                                    std::string("notes/a\0b", 9)}) {
        EXPECT_FALSE(Assets::TryReadText(path)) << path;
    }
    EXPECT_TRUE(Assets::List("..").empty());
}

TEST(Assets, AnAtlasStaysOnlyWhileOneOfItsSpritesIsHeld) {
    const Sprite held = LoadSprite("ui/panel");
    // A weak pointer does not keep the texture, so this shows whether the atlas was let go.
    const std::weak_ptr<const Texture> unused = LoadSprite("kio/idle")->texture;
    Assets::UnloadUnused();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(LoadSprite("ui/panel"), held);
    EXPECT_TRUE(HasSprite("kio/idle"));

    EXPECT_FALSE(HasSprite("nowhere/panel"));
    EXPECT_FALSE(LoadSprite("ui/nothing"));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("ui/nothing")));
}

TEST(Assets, ADamagedBundleIsRefused) {
    const ScratchFolder folder;
    folder.Write("outside.png", "");
    folder.Write("bundle/page.png", "not a picture");
    // Both arguments go into the JSON text as they are, which lets a page of { break the syntax,
    // while 1 names a page past the only one, 0.
    const auto load = [&](std::string file, std::string page) {
        folder.Write("bundle/atlas.json", R"({"pages": [{"width": 4, "height": 4, "file": ")" + file +
                                              R"("}], "sprites": {"a": {"rect": [0, 0, 4, 4], "size": [4, 4],
                                              "pivot": [0, 0], "border": [0, 0, 0, 0], "page": )" +
                                              page + "}}}");
        return Atlas::Load(folder.Path("bundle"));
    };
    EXPECT_FALSE(load("../outside.png", "0"));
    EXPECT_FALSE(load("missing.png", "0"));
    EXPECT_FALSE(load("page.png", "1"));
    EXPECT_FALSE(load("page.png", "{"));

    // A valid description with a picture that cannot be decoded still loads. Its pixels come out
    // as four zero bytes and the error is logged; the four refusals above log none.
    EXPECT_THAT(load("page.png", "0")->Find("a")->texture->Pixels()->pixels, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("page.png")));
}

TEST(Files, AFileIsReadWholeAndHeldAtItsLength) {
    const ScratchFolder folder;
    // Past a doubling of the pieces it is read in, which would leave room for nearly twice as much.
    std::string written(5 << 16 | 7, '\0');
    // The pattern repeats every 251 bytes, a prime, so it does not line up with pieces sized by
    // powers of two, and one put in the wrong place shows up in the comparison.
    for (std::size_t i = 0; i < written.size(); ++i) written[i] = static_cast<char>(i * 131 % 251);
    folder.Write("large", written);
    folder.Write("empty", "");

    const std::optional<std::string> read = ReadFileBytes(folder.Path("large"));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, written);
    EXPECT_LT(read->capacity(), written.size() + 64);
    // An empty file gives a value, the empty string, while a missing one gives no value.
    EXPECT_EQ(ReadFileBytes(folder.Path("empty")), "");
    EXPECT_FALSE(ReadFileBytes(folder.Path("missing")));
    EXPECT_FALSE(ReadFileBytes(folder.Path("")));
}

TEST(Pictures, KeepPremultipliedPixelsAndRefuseACutFile) {
    // No colour exceeds its alpha here, as premultiplying demands. PNG stores colours straight, so
    // 3 at alpha 128 is written as about 6 and has to come back as exactly 3.
    const Bitmap translucent{3, 1, 4, {255, 10, 0, 255, 64, 128, 3, 128, 0, 0, 0, 0}};
    EXPECT_EQ(DecodePicture(EncodePng(translucent))->pixels, translucent.pixels);

    Bitmap opaque{64, 64};
    for (int i = 0; i < 64 * 64; ++i) opaque.pixels.insert(opaque.pixels.end(), {200, 100, 50, 255});
    for (const std::string& bytes : {EncodePng(opaque), EncodeJpeg(opaque)}) {
        const auto decoded = DecodePicture(bytes);
        ASSERT_TRUE(decoded);
        // JPEG loses a little, hence the tolerance of 2. The first pixel is enough, as the picture
        // has a single colour.
        for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(decoded->pixels[channel], opaque.pixels[channel], 2);
        for (const std::size_t kept : {0ul, 20ul, bytes.size() - 40})
            EXPECT_FALSE(DecodePicture(bytes.substr(0, kept)));
    }
}

TEST(Pictures, HalvingLeavesOutALastOddRowAndColumn) {
    // Premultiplied, 3 x 3: only the top left four count.
    Bitmap whole{3, 3, 4, {}};
    // The four that count add up to 101, and a quarter of that, 25.25, is stored as 25. Each value
    // fills all four channels.
    for (const int value : {10, 20, 99, 30, 41, 99, 99, 99, 99}) whole.pixels.insert(whole.pixels.end(), 4, value);
    const Bitmap half = Halve(whole);
    EXPECT_EQ(half.width, 1);
    EXPECT_EQ(half.height, 1);
    EXPECT_THAT(half.pixels, ElementsAre(25, 25, 25, 25));
}

/// An interlaced PNG, which can only be read whole, of straight RGBA.
std::string EncodeInterlacedPng(const Bitmap& bitmap) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp png, png_bytep data, std::size_t size) {
            static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // png_set_rows keeps the pointers without copying the pixels, so rows and bitmap must live
    // until png_write_png returns.
    std::vector<png_bytep> rows;
    for (int y = 0; y < bitmap.height; ++y)
        rows.push_back(const_cast<png_bytep>(&bitmap.pixels[4ul * bitmap.width * y]));
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

TEST(Pictures, AHalvedDecodeIsTheWholeDecodeHalved) {
    // Odd sides, translucent pixels and every channel varied, as PNG, grey PNG and JPEG; a column that halves to
    // nothing; and real pages.
    Bitmap odd{7, 5, 4, {}}, grey{7, 5, 1, {}};
    for (int i = 0; i < 7 * 5; ++i) {
        const int alpha = (i * 53) % 256;
        // The remainder by alpha + 1 keeps red and green at or below alpha, and avoids dividing by
        // zero when alpha is 0. At i = 5 alpha is 9, red and green are 5 and blue is 4.
        odd.pixels.insert(odd.pixels.end(), {static_cast<std::uint8_t>((i * 37) % (alpha + 1)),
                                             static_cast<std::uint8_t>((i * 11) % (alpha + 1)),
                                             static_cast<std::uint8_t>(alpha / 2), static_cast<std::uint8_t>(alpha)});
        grey.pixels.push_back(static_cast<std::uint8_t>(i * 7));
    }
    std::vector<std::pair<std::string, std::string>> pictures{
        {"odd PNG", EncodePng(odd)},
        {"grey PNG", EncodePng(grey)},
        {"odd JPEG", EncodeJpeg(odd)},
        {"one column", EncodePng(Bitmap{1, 3, 4, std::vector<std::uint8_t>(12, 255)})},
        {"interlaced", EncodeInterlacedPng(odd)}};
    for (const char* page : {"/atlases/ui/page0.png", "/atlases/splash/page0.jpg"}) {
        // A page that cannot be read is skipped here; the count of seven below then fails with its
        // message.
        if (const auto bytes = ReadFileBytes(Assets::ShippedRoot() + page)) pictures.emplace_back(page, *bytes);
    }
    ASSERT_EQ(pictures.size(), 7u) << "the shipped pages are missing";

    for (const auto& [name, bytes] : pictures) {
        SCOPED_TRACE(name);
        const auto whole = DecodePicture(bytes);
        const auto halved = DecodeHalvedPicture(bytes);
        ASSERT_TRUE(whole && halved);
        // The half alone cannot tell the whole size: a width of 3 may come from 6 or 7.
        EXPECT_EQ(halved->wholeWidth, whole->width);
        EXPECT_EQ(halved->wholeHeight, whole->height);
        const Bitmap expected = Halve(*whole);
        EXPECT_EQ(halved->half.width, expected.width);
        EXPECT_EQ(halved->half.height, expected.height);
        // Equal to the byte, JPEG included, so both ways of decoding must round alike.
        EXPECT_TRUE(halved->half.pixels == expected.pixels);
        for (const std::size_t kept : {0ul, 20ul, bytes.size() / 2, bytes.size() - 40})
            EXPECT_FALSE(DecodeHalvedPicture(bytes.substr(0, kept))) << kept;
    }
}

}  // namespace
}  // namespace kio
