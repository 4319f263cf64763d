/*
 * Covers the tools for developers: the option panel, the guide shapes, the block generator, the
 * layout checker and the size texts. The panel tests follow references to buttons to see when a
 * page is torn down. The layout test records how the game dealt a level, disturbs it and expects
 * the checker to bring the same numbers back.
 */
#include "app/debug/debug_layer.h"
#include "app/debug/layout_checkers.h"
#include "app/debug/test_tools.h"
#include "core/debug/debug_options.h"
#include "core/debug/gizmos.h"
#include "engine/assets/assets.h"
#include "engine/canvas/renderers.h"
#include "gameplay/board/board_test.h"
#include "gameplay/board/field/block_board.h"
#include "support/services_test.h"

namespace kio {
namespace {

using DebugTest = ServicesTest;

// The letter makes each page a type of its own, so Page<'A'> and Page<'B'> have separate instances
// and can replace each other in the panel.
template <char Name>
struct Page : DebugOptionsContainerBaseGeneric<Page<Name>> {
    Page() {
        // The this-> is needed because the base depends on the template parameter, and a bare name
        // would not be looked up there.
        this->options = {{std::string(1, Name), [] {}}};
    }
};

TEST_F(DebugTest, ThePanelShowsOnePageAtATime) {
    const auto layer = Instantiate(BuildDebugLayer, PersistentRoot());
    StepFrame();
    EXPECT_FALSE(layer->panel->activeSelf());

    Page<'A'>::Open();
    const auto button = layer->page->Find("A");
    // Opening the page that is already open must keep its button, so the reference is still valid
    // a frame later.
    Page<'A'>::Open();
    StepFrame();
    EXPECT_TRUE(button && button->activeInHierarchy());

    Page<'B'>::Open();
    StepFrame();
    // The reference has turned false: opening B destroyed the contents of A instead of hiding
    // them.
    EXPECT_FALSE(button);
    EXPECT_FALSE(Page<'A'>::instance().isOpen());
    EXPECT_TRUE(layer->page->Find("B"));

    DebugOptionsContainerBase::Close();
    EXPECT_FALSE(layer->panel->activeSelf());
}

TEST_F(DebugTest, GuideShapesFollowTheirDrawers) {
    const auto gizmos = Spawn<Gizmos>();
    const auto marker = Spawn<ShowTransformPosition>();
    marker->object().SetPosition({2, 3});
    StepFrame();
    EXPECT_LT(Distance(gizmos->bounds().center(), {2, 3}), 1e-4);
    marker->SetEnabled(false);
    // The shapes are drawn anew for the frame, so a disabled drawer leaves an empty mesh.
    StepFrame();
    EXPECT_TRUE(gizmos->mesh().vertices.empty());
}

TEST_F(DebugTest, TheGeneratorPutsEachFaceOnATile) {
    const auto generator = Spawn<Test_BlockGenerator>();
    generator->tiles = {LoadSprite("ui/coin"), LoadSprite("ui/star")};
    generator->prefab = [](Object& parent) -> Ref<Object> { return BuildBlockVisual(parent)->object(); };
    generator->Place();
    StepFrame();

    std::vector<Sprite> faces;
    for (const auto& tile : generator->object().GetAllInChildren<BlockVisual>()) {
        faces.push_back(tile->tileRenderer->sprite());
    }
    // Comparing the whole lists checks the order too, and that no face is missing or used twice.
    EXPECT_EQ(faces, generator->tiles);
}

using LayoutCheckerTest = BoardTest;

TEST_F(LayoutCheckerTest, ADisturbedLevelIsLaidOutAsTheGameDealtIt) {
    Play(Stage("AAA", {{-2, 14}, {0, 3}, {2, -9}}));
    Object& tray = GameplayServices::blockBoard->object();
    const auto layout = [&] {
        // Camera size, tray height and height of the first tile: the disturbances below touch one
        // of these each.
        return std::vector{Camera::main()->orthographicSize(), tray.position().y, tiles[0]->object().position().y};
    };
    const auto dealt = layout();

    const auto checker = Spawn<CamSetterTest>();
    checker->gameplayFrameTop = GameplayServices::gameplayFrameTop;
    checker->gameplayFrameBottom = GameplayServices::gameplayFrameBottom;
    checker->blocksParent = blocks().blocksParent;
    checker->SetBlockPositions();
    // From here the camera, the tray and the parent of the blocks are moved away from the dealt
    // layout, so the checker has something to restore.
    Camera::main()->SetOrthographicSize(40);
    tray.SetAnchoredY(5);
    checker->blocksParent->SetAnchoredY(9);
    Run();

    // The second run has guide shapes in the scene, and the layout must come out the same with
    // them.
    Spawn<Gizmos>();
    Run();
    EXPECT_THAT(layout(), testing::Pointwise(testing::FloatNear(0.01f), dealt));
}

TEST_F(DebugTest, SizeTexts) {
    EXPECT_EQ(TestButton::SizeSuffix(999, 1), "999.0 bytes");
    EXPECT_EQ(TestButton::SizeSuffix(1000, 1), "1.0 KB");
    // The unit changes at 1000 but the division is by 1024: 1000 bytes are 0.98, shown as 1.0 KB,
    // and 2,000,000 / 1,048,576 gives 1.9 MB. The unit of a negative size goes by its magnitude,
    // so -2048 becomes -2 KB.
    EXPECT_EQ(TestButton::SizeSuffix(2'000'000, 1), "1.9 MB");
    EXPECT_EQ(TestButton::SizeSuffix(-2048, 0), "-2 KB");
}

}  // namespace
}  // namespace kio
