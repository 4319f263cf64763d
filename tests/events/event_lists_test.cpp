#include <algorithm>

#include "engine/canvas/draw_order.h"
#include "engine/canvas/drawable.h"
#include "engine/canvas/image.h"
#include "support/game_test.h"
#include "ui/scroll/scroll_companions.h"
#include "ui/scroll/scroll_rect_simple.h"

namespace kio {
namespace {

struct EventList {
    const char* entry;
    /// The popup or page, and the list in it.
    const char* within;
    const char* list;
};

Ref<ScrollRectSimple> ListOf(const EventList& list) {
    for (const auto& scroll : SceneRoot().GetAllInChildren<ScrollRectSimple>()) {
        if (scroll->object().name != list.list || !scroll->object().activeInHierarchy()) continue;
        for (Ref<Object> above = scroll->object().parent(); above; above = above->parent()) {
            if (above->name == list.within) return scroll;
        }
    }
    return {};
}

/// Where each drawable of `object` and below stands in the order of drawing, back to front.
std::vector<int> DrawnAt(const DrawOrder& order, const Object& object) {
    std::vector<int> places;
    for (int i = 0; i < std::ssize(order.items()); ++i) {
        const Object* drawn = &order.items()[i]->element->object();
        while (drawn && drawn != &object) drawn = drawn->parent().get();
        if (drawn) places.push_back(i);
    }
    return places;
}

// Every ranking and event list fades its rows at an end past which it holds more, and the player's own row, pinned
// at that end, stays whole over the fade.
TEST_F(GameTest, EventListsFadeTheirRowsAtAnEdgePastWhichTheyHoldMore) {
    Start();
    const EventList lists[] = {
        {"TournamentActivePopup", "TournamentActivePopup", "Players"},
        {"TournamentClaimPopup", "TournamentClaimPopup", "Players"},
        {"BadgeRunActivePopup", "BadgeRunActivePopup", "Players"},
        {"DojoCupPopup", "DojoCupPopup", "Teams"},
        {"DojoCupPopup_MyTeam", "DojoCupPopup", "MyTeam"},
        {"TeamFestivalPopup", "TeamFestivalPopup", "Players"},
        {"GoldenTileProgressPopup", "GoldenTileProgressPopup", "Rewards"},
        {"LeaderboardPlayers", "World", "Rows"},
    };
    for (const EventList& list : lists) {
        SCOPED_TRACE(list.entry);
        Do(std::string("open ") + list.entry + "\nwait 2");
        const Ref<ScrollRectSimple> scroll = ListOf(list);
        ASSERT_TRUE(scroll);
        ASSERT_GT(scroll->GetMaxPos(), 0) << "the sample holds more rows than the list shows";
        const auto fades = scroll->object().GetInChildren<ScrollEdgeFades>();
        ASSERT_TRUE(fades);
        scroll->SetPos(scroll->GetMaxPos() / 2);
        Do("wait 0.1");
        EXPECT_EQ(fades->topFade->alpha(), 1);
        EXPECT_EQ(fades->bottomFade->alpha(), 1);

        const auto pinned = scroll->object().GetInChildren<ScrollMemberAlwaysOnTop>();
        if (!pinned) continue;
        // Pinned at the top edge, it draws over the fade there.
        scroll->SetPos(scroll->GetMaxPos());
        Do("wait 0.1");
        DrawOrder order;
        order.Collect();
        const std::vector<int> row = DrawnAt(order, pinned->object());
        const std::vector<int> fade = DrawnAt(order, fades->topFade->object());
        ASSERT_FALSE(row.empty());
        ASSERT_FALSE(fade.empty());
        EXPECT_GT(*std::ranges::min_element(row), *std::ranges::max_element(fade));
    }
}

}  // namespace
}  // namespace kio
