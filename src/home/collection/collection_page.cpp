/*
 * Lays out the collection tab: a ribbon, and below it sub-pages for the rooms, backgrounds, tiles
 * and whatever else the caller asks for. Background and tile cells are made once, one for each
 * entry of the rules or the sprite table, and then sorted into a grid. The three built-in lists
 * get the same `tabSlider`, and the extra sub-pages are handed back unfilled.
 */
#include "home/collection/collection_page.h"

#include "core/designer/sprite_tables.h"
#include "data/rules/general_rules.h"
#include "home/album/room_album.h"
#include "home/collection/collection_items.h"
#include "home/tabs/tab_strip.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/scroll/tab_slider.h"
#include "ui/sorters/grid_sorters.h"
#include "ui/widgets/tabs.h"

namespace kio {
namespace {

constexpr float kTitleTop = 90;
constexpr float kTitleHeight = 150;

void HandSidewaysDragsOn(ScrollRectSimple& scroll, Ref<ITabSlider> tabSlider) {
    scroll.routeToParentWhenPossible = true;
    scroll.tabSlider = tabSlider;
}

/// A scrolling grid, whose cells `fill` adds.
Ref<ScrollRectSimple> Grid(Object& parent, Vec2 cell, int columns, Ref<ITabSlider> tabSlider) {
    const auto scroll = kit::ScrollView(parent, "Items", Fill());
    HandSidewaysDragsOn(*scroll, tabSlider);
    const auto sorter = scroll->content->Add<GridSorter>();
    sorter->cellSize = cell;
    sorter->spacing = {24, 30};
    sorter->padding = {.top = 36, .bottom = 48};
    // Three backgrounds take 3 * 296 + 2 * 24 = 936 across, five tiles 5 * 180 + 4 * 24 = 996.
    sorter->constraintCount = columns;
    return scroll;
}

void SortGrid(const ScrollRectSimple& scroll) { scroll.content->Get<GridSorter>()->Sort(false); }

void BuildBackgrounds(Object& parent, Ref<ITabSlider> tabSlider) {
    const auto grid = Grid(parent, kBgSize, 3, tabSlider);
    const int count = static_cast<int>(Rules::general.gameplayBgs().size());
    for (int bg = 0; bg < count; ++bg) BuildCollectionBg(*grid->content, bg);
    // Sorted once, after the loop, when all cells are there to be placed.
    SortGrid(*grid);
}

void BuildTiles(Object& parent, Ref<ITabSlider> tabSlider) {
    const auto grid = Grid(parent, kTileSize, 5, tabSlider);
    const int count = static_cast<int>(SpriteArraySO::Get("tiles").data.size());
    for (int tile = 0; tile < count; ++tile) BuildCollectionTile(*grid->content, tile);
    SortGrid(*grid);
}

}  // namespace

CollectionPage BuildCollectionPage(Object& page, Ref<ITabSlider> tabSlider,
                                   const std::vector<std::string_view>& moreSections) {
    kit::Ribbon(page, "Title", AtTop(kTitleTop).Sized(640, kTitleHeight), "tab_collection");
    // The indices 0, 1 and 2 below rely on this order, so a new built-in section must also move
    // the start of the last loop.
    std::vector<std::string_view> keys{"collection_rooms", "collection_backgrounds", "collection_tiles"};
    keys.insert(keys.end(), moreSections.begin(), moreSections.end());
    // The top comes to 90 + 150 + 10 = 250, which leaves a gap of 10 under the ribbon.
    const Insets margins{
        .left = 24, .top = kTitleTop + kTitleHeight + 10, .right = 24, .bottom = TabStrip::kBarHeight + 24};
    const auto sections = kit::TabbedPages(page, "Sections", Fill(margins), keys);

    CollectionPage built{.sections = sections, .album = BuildRoomAlbum(*sections->tabs[0].content)};
    HandSidewaysDragsOn(*built.album->scrollRect, tabSlider);
    BuildBackgrounds(*sections->tabs[1].content, tabSlider);
    BuildTiles(*sections->tabs[2].content, tabSlider);
    // With two extra keys, tabs 3 and 4 become `more[0]` and `more[1]`.
    for (std::size_t i = 3; i < sections->tabs.size(); ++i) built.more.push_back(sections->tabs[i].content);
    return built;
}

}  // namespace kio
