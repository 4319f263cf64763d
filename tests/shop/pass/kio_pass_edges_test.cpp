/*
 * Scrolls the pass panel to its stage, its top and its end, and checks that each edge fades only
 * when more rows lie beyond it.
 */
#include "engine/canvas/image.h"
#include "shop/pass/kio_pass_panel.h"
#include "support/game_test.h"
#include "ui/scroll/scroll_companions.h"
#include "ui/scroll/scroll_rect_simple.h"

namespace kio {
namespace {

TEST_F(GameTest, ThePassPanelFadesItsRowsAtAnEdgePastWhichItHoldsMore) {
    Start();
    Do("open KioPassPanel\nwait 1.5");
    const auto panel = SceneRoot().GetInChildren<Home_KioPassPanel>();
    const auto fades = panel->scroll->object().GetInChildren<ScrollEdgeFades>();
    ASSERT_TRUE(fades);
    // Top first, then bottom; an alpha of 0 means that the rows are not faded at that edge.
    const auto strengths = [&] { return std::pair{fades->topFade->alpha(), fades->bottomFade->alpha()}; };
    EXPECT_EQ(strengths(), std::pair(1.f, 1.f)) << "scrolled to the stage reached, with rows above and below";

    panel->scroll->SetPos(0);
    // Gives the fades a moment to follow the new position before they are read.
    Do("wait 0.1");
    EXPECT_EQ(strengths(), std::pair(0.f, 1.f)) << "at the first row, which shows whole";
    panel->scroll->SetPos(panel->scroll->GetMaxPos());
    Do("wait 0.1");
    EXPECT_EQ(strengths(), std::pair(1.f, 0.f)) << "at the grand prize";
}

}  // namespace
}  // namespace kio
