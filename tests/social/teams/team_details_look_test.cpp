/*
 * Measures the layout of the two team details popups after they have been opened by script. For
 * each popup it compares the description's viewport with the height of four text lines, then walks
 * the name columns and checks that the visible lines sit in the middle of their row.
 */
#include "engine/text/text.h"
#include "social/teams/found_team_details.h"
#include "social/teams/my_team_details.h"
#include "support/game_test.h"
#include "ui/kit/lists.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_auto_resize.h"

namespace kio {
namespace {

/// The name with what shows under it, from the top of the first to the bottom of the last.
Rect LinesOf(const Object& column) {
    Rect lines;
    bool first = true;
    for (const Object* line : column.childList()) {
        if (!line->activeSelf()) continue;
        lines = first ? line->worldRect() : lines.Union(line->worldRect());
        first = false;
    }
    return lines;
}

TEST_F(GameTest, TeamDetailsShowWholeLinesOfTheDescriptionAndNamesCentredInTheirRows) {
    Start();
    for (const char* entry : {"MyTeamDetailsPopup", "FoundTeamDetailsPopup"}) {
        SCOPED_TRACE(entry);
        Do(std::string("open ") + entry + "\nwait 2");
        const Object& description = SceneRoot().GetInChildren<TextResizer>()->object();
        const float viewport = description.parent()->size().y;
        EXPECT_NEAR(viewport, kit::LinesHeight(TextStyle::Small, 4), 0.5f) << "four lines, none cut";

        int rows = 0;
        for (const auto& sorter : SceneRoot().GetAllInChildren<VerticalSorter>()) {
            const Object* column = &sorter->object();
            if (column->name != "NameColumn") continue;
            ++rows;
            const Rect row = column->parent()->worldRect();
            // The tolerance follows the row: one 100 high lets the centres differ by 5.
            EXPECT_NEAR(LinesOf(*column).center().y, row.center().y, row.height * 0.05f) << column->path();
        }
        // Without a minimum, a popup with no name columns would pass, as the loop would have
        // checked nothing.
        EXPECT_GT(rows, 3);
    }
}

}  // namespace
}  // namespace kio
