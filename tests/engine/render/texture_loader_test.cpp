#include "engine/render/texture_loader.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/assets/atlas.h"
#include "engine/assets/pictures.h"
#include "engine/base/log.h"
#include "support/scratch_folder.h"

namespace kio {
namespace {

class TextureLoaderTest : public testing::Test {
protected:
    /// A page of 2 x 2 texels, one of them white and the rest black, holding a sprite that many units wide.
    TexturePtr LoadPage(int units) { return LoadAtlas(units)->Find("a")->texture; }

    /// In `subfolder`, which ends with a slash. A larger page is black but for its first texel.
    AtlasPtr LoadAtlas(int units, const std::string& subfolder = "", int width = 2, int height = 2) {
        Bitmap pixels{width, height, 4, std::vector<std::uint8_t>(4ul * width * height)};
        for (std::size_t i = 3; i < pixels.pixels.size(); i += 4) pixels.pixels[i] = 255;
        std::fill_n(pixels.pixels.begin(), 4, 255);
        const std::string side = std::to_string(units);
        folder.Write(subfolder + "atlas.json", R"({"pages":[{"file":"page.png","width":)" + std::to_string(width) +
                                                   R"(,"height":)" + std::to_string(height) +
                                                   R"(}],"sprites":{"a":{"page":0,"rect":[0,0,2,2],)"
                                                   R"("pivot":[0,0],"border":[0,0,0,0],"size":[)" +
                                                   side + "," + side + "]}}}");
        WritePicture(folder.Path(subfolder + "page.png"), pixels);
        return Atlas::Load(folder.Path(subfolder));
    }

    /// Frames until that page is decoded, for a few seconds at most; whether it was.
    static bool AdvanceUntilDecoded(const TexturePtr& page) {
        for (int frame = 0; frame < 3000 && !TextureLoader::IsDecoded(*page); ++frame) {
            TextureLoader::Advance();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return TextureLoader::IsDecoded(*page);
    }

    static void AdvanceFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            TextureLoader::Advance();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ScratchFolder folder;
};

TEST_F(TextureLoaderTest, APageIsHalvedOnlyWhereTheScreenCannotShowItsDetail) {
    EXPECT_EQ(TextureLoader::Take(*LoadPage(2))->width, 2);
    TextureLoader::SetScreenScale(0.5f);
    EXPECT_THAT(TextureLoader::Take(*LoadPage(2))->pixels, testing::ElementsAre(64, 64, 64, 255));
    EXPECT_EQ(TextureLoader::Take(*LoadPage(4))->width, 2);
}

TEST_F(TextureLoaderTest, APageIsDecodedAheadOfItsFirstUseOnceOneOfItsSpritesIsLookedUp) {
    const AtlasPtr atlas = LoadAtlas(2);
    AdvanceFrames(30);
    // Read any earlier, the page would still be the one written first.
    WritePicture(folder.Path("page.png"), Bitmap{2, 2, 4, std::vector<std::uint8_t>(16, 255)});
    const TexturePtr page = atlas->Find("a")->texture;
    ASSERT_TRUE(AdvanceUntilDecoded(page));
    std::filesystem::remove(folder.Path("page.png"));
    EXPECT_THAT(TextureLoader::Take(*page)->pixels, testing::Each(255));
    TextureLoader::Advance();
    EXPECT_FALSE(TextureLoader::IsDecoded(*page));

    EXPECT_EQ(TextureLoader::Take(*page)->width, 1);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot read the picture")));
}

TEST_F(TextureLoaderTest, APageDecodedAheadIsDrawnOrLetGoBeforeTheNextIsRead) {
    // Each nearly 8 MB: the pixels that decoding ahead may hold are those of one.
    std::vector<TexturePtr> pages;
    for (const char* subfolder : {"a/", "b/"}) pages.push_back(LoadAtlas(2, subfolder, 1448, 1448)->Find("a")->texture);
    ASSERT_TRUE(AdvanceUntilDecoded(pages[0]));
    AdvanceFrames(30);
    EXPECT_FALSE(TextureLoader::IsDecoded(*pages[1]));

    // A page that no frame draws for a second, such as one of a hidden screen, gives way to the next.
    AdvanceFrames(40);
    EXPECT_FALSE(TextureLoader::IsDecoded(*pages[0]));
    ASSERT_TRUE(AdvanceUntilDecoded(pages[1]));
    std::filesystem::remove(folder.Path("a/page.png"));
    EXPECT_EQ(TextureLoader::Take(*pages[1])->width, 1448);
    EXPECT_EQ(TextureLoader::Take(*pages[0])->width, 1);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot read the picture")));
}

TEST_F(TextureLoaderTest, DecodesHoldNoMorePixelsThanTheirBoundButALargerPageIsDecodedAlone) {
    constexpr std::size_t kMegabyte = 1 << 20;
    std::vector<TexturePtr> pages;
    for (int i = 0; i < 6; ++i) pages.push_back(LoadAtlas(2, std::to_string(i) + "/", 1024, 1024)->Find("a")->texture);
    for (const TexturePtr& page : pages) TextureLoader::Request(*page);
    EXPECT_EQ(TextureLoader::bytesHeld(), 16 * kMegabyte);
    EXPECT_EQ(TextureLoader::Take(*pages[0])->width, 1024);
    TextureLoader::Advance();
    EXPECT_EQ(TextureLoader::bytesHeld(), 16 * kMegabyte);
    for (const TexturePtr& page : pages) EXPECT_EQ(TextureLoader::Take(*page)->width, 1024);
    EXPECT_EQ(TextureLoader::bytesHeld(), 0u);

    const TexturePtr large = LoadAtlas(2, "large/", 2048, 2560)->Find("a")->texture;
    TextureLoader::Request(*large);
    TextureLoader::Request(*pages[0]);
    EXPECT_EQ(TextureLoader::bytesHeld(), 20 * kMegabyte);
    EXPECT_EQ(TextureLoader::Take(*large)->height, 2560);
    TextureLoader::Advance();
    EXPECT_EQ(TextureLoader::bytesHeld(), 4 * kMegabyte);
}

TEST_F(TextureLoaderTest, APageThatFramesAskForStaysReadyUntilItIsTaken) {
    const TexturePtr page = LoadPage(2);
    while (!TextureLoader::Request(*page)) std::this_thread::yield();
    for (int frame = 0; frame < 120; ++frame) {
        TextureLoader::Advance();
        ASSERT_TRUE(TextureLoader::Request(*page));
    }
    std::filesystem::remove(folder.Path("page.png"));
    EXPECT_EQ(TextureLoader::Take(*page)->width, 2);
}

TEST_F(TextureLoaderTest, APageDecodedForAScreenOfAnotherSizeIsNotAnsweredAsReady) {
    // One still to come is decoded again at the size that is wanted now.
    const TexturePtr ahead = LoadPage(2);
    ASSERT_TRUE(AdvanceUntilDecoded(ahead));
    TextureLoader::SetScreenScale(0.5f);
    EXPECT_FALSE(TextureLoader::IsDecoded(*ahead));
    ASSERT_TRUE(AdvanceUntilDecoded(ahead));
    std::filesystem::remove(folder.Path("page.png"));
    EXPECT_THAT(TextureLoader::Take(*ahead)->pixels, testing::ElementsAre(64, 64, 64, 255));

    // One that the device has at the wanted size, since the screen went back, is let go.
    TextureLoader::SetScreenScale(1);
    const TexturePtr shown = LoadPage(2);
    shown->uploaded = std::make_shared<int>();
    while (!TextureLoader::Request(*shown)) std::this_thread::yield();
    TextureLoader::SetScreenScale(0.5f);
    AdvanceFrames(30);
    EXPECT_FALSE(TextureLoader::IsDecoded(*shown));
}

}  // namespace
}  // namespace kio
