/*
 * Opens screens whose lists are empty and checks the card each shows in their place: its size, its
 * line of text and its picture. The card is looked up by name in the scene after a wait. A chat
 * that has rows is opened last, as the opposite case.
 */
#include "engine/canvas/camera.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "support/game_test.h"

namespace kio {
namespace {

/// The card that `entry` shows while its list is empty, if it is in view.
Ref<Object> ShownCard(const char* name) {
    // The card is found by its own Image. Inactive ones of that name are passed over, and an empty
    // Ref means that none is showing.
    for (const auto& image : SceneRoot().GetAllInChildren<Image>()) {
        if (image->object().name == name && image->object().activeInHierarchy()) return image->object();
    }
    return {};
}

TEST_F(GameTest, EmptyListsShowACardWithAPictureAndALineSizedToThem) {
    Start();
    const std::pair<const char*, const char*> empties[] = {
        {"CollectionEmptyAlbum", "Empty"}, {"CollectionEmptyFlowers", "Empty"}, {"Teams_ChatPanelEmpty", "EmptyChat"}};
    for (const auto& [entry, name] : empties) {
        SCOPED_TRACE(entry);
        Do(std::string("open ") + entry + "\nwait 1.5");
        const Ref<Object> card = ShownCard(name);
        ASSERT_TRUE(card);
        const Rect frame = card->worldRect();
        EXPECT_LT(frame.height, Camera::MainView().height / 3) << "sized to what it holds";
        const auto line = card->GetInChildren<Text>();
        ASSERT_TRUE(line);
        EXPECT_FALSE(line->plainText().empty());
        EXPECT_FALSE(line->layout().overflows);
        // The overlap equals the line's own rectangle only if the card holds all of it.
        EXPECT_TRUE(frame.Intersection(line->object().worldRect()) == line->object().worldRect());
        const Object& stage = *card->Find("Stage");
        EXPECT_GE(stage.GetAllInChildren<Image>().size(), 2u) << "a picture over its glow";
        EXPECT_FALSE(stage.worldRect().Overlaps(line->object().worldRect())) << "the picture above the line";
    }
    Do("open Teams_ChatPanel\nwait 1.5");
    EXPECT_FALSE(ShownCard("EmptyChat")) << "a chat with rows";
}

}  // namespace
}  // namespace kio
