/*
 * Covers how a team emblem is drawn from its table and how one is picked. The view turns an index
 * into a pair of colours and falls back to the first entry when the index is out of range. The
 * popup answers with the position of the tapped button, or with no value when it is closed.
 */
#include "social/teams/team_emblem.h"

#include "core/designer/sprite_tables.h"
#include "engine/canvas/image.h"
#include "support/ui_test.h"
#include "ui/buttons/juicy_button.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

using TeamEmblemTest = UiTest;

TEST_F(TeamEmblemTest, AnIndexFromOutsideTheTableShowsTheFirstEmblem) {
    const auto& table = TeamEmblemDataSO::Get().emblems;
    ASSERT_GE(table.size(), 8u);
    const auto view = BuildTeamEmblem(SceneRoot(), "Emblem", Centered());
    // With a table of 8, the valid indices are 0 to 7, so -1 and 8 are the nearest misses on
    // either side; both show entry 0.
    for (const auto& [index, shown] : {std::pair{3, 3}, {-1, 0}, {static_cast<int>(table.size()), 0}, {7000, 0}}) {
        SCOPED_TRACE(index);
        view->Init(index);
        EXPECT_EQ(view->emblem, shown);
        EXPECT_EQ(view->bgRenderer->color(), table[shown].bgColor);
        EXPECT_EQ(view->emblemRenderer->color(), table[shown].emblemColor);
    }

    // Without an index both renderers are switched off, and a later `Init` with one has to switch
    // them on again.
    view->Init();
    EXPECT_FALSE(view->bgRenderer->enabled());
    EXPECT_FALSE(view->emblemRenderer->enabled());
    view->Init(1);
    EXPECT_TRUE(view->bgRenderer->enabled());
    EXPECT_TRUE(view->emblemRenderer->enabled());

    // An empty table has no first entry to fall back to, so the view must hide itself instead of
    // reading entry 0.
    const TeamEmblemDataSO empty;
    view->emblemData = &empty;
    view->Init(1);
    EXPECT_EQ(view->emblemCount(), 0);
    EXPECT_FALSE(view->bgRenderer->enabled());
}

TEST_F(TeamEmblemTest, TheChoiceIsTheButtonsPositionAndClosingKeepsNone) {
    const auto popup = Instantiate(BuildChooseEmblemPopup, SceneRoot());
    ASSERT_EQ(popup->emblemButtons.size(), TeamEmblemDataSO::Get().emblems.size());
    const auto chosen = popup->Open();
    Settle();
    Tap(popup->emblemButtons[5]);
    // The first tap has already settled the answer, so this one must not change it from 5 to 2.
    Tap(popup->emblemButtons[2]);
    Settle();
    ASSERT_FALSE(chosen.pending());
    EXPECT_EQ(chosen.result(), 5);

    const auto closed = Instantiate(BuildChooseEmblemPopup, SceneRoot());
    const auto none = closed->Open();
    Settle();
    Back();
    Settle();
    ASSERT_FALSE(none.pending());
    EXPECT_EQ(none.result(), std::nullopt);
}

}  // namespace
}  // namespace kio
