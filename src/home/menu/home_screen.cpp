#include "home/menu/home_screen.h"

#include <algorithm>
#include <vector>

#include "core/services/services.h"
#include "ui/popups/popup_manager.h"

#include "engine/text/text.h"
#include "home/buttons/home_buttons.h"
#include "home/buttons/infinite_booster_button.h"
#include "home/buttons/play_button.h"
#include "home/menu/menu_manager.h"
#include "home/menu/menu_service_locator.h"
#include "home/openers/progress_openers.h"
#include "home/panels/currency_panels.h"
#include "home/panels/life_panel.h"
#include "home/panels/panel_frame.h"
#include "home/tabs/menu_tab_slider.h"
#include "home/tabs/tab_strip.h"
#include "ui/kit/kit.h"
#include "ui/offers/more_lives_popup.h"
#include "ui/popups/giving_way.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {
namespace {

/// From a column of side buttons to the next one beside it.
constexpr float kColumnStep = 176;
/// The share of the width, from either side, that its side buttons keep within.
constexpr float kColumnsReach = 0.28f;

/// The share of their full size that the plates under the side buttons shrink to at most, rather than the half that
/// other labels may: smaller, a timer no longer reads on a phone. The longest plate ("time_finished" in Polish) fits.
constexpr float kSideLabelFloor = 0.75f;

Ref<VerticalSorter> BuildColumn(Object& page, std::string name, Placement top) {
    const auto sorter = page.AddChild(std::move(name), top.Sized(160, 900).Pivoted(Edge::kTop)).Add<VerticalSorter>();
    sorter->spacing = 28;
    return sorter;
}

}  // namespace

HomeScreen BuildHomeScreen(Object& root, const std::vector<TabController::Tab>& otherTabs) {
    Object& canvas = kit::ScreenCanvas(root, "HomeCanvas");
    // First, so that everything else finds it when it is created.
    MenuServiceLocator::References& located = canvas.Add<MenuServiceLocator>()->references;
    located.homeCanvas = canvas;
    located.menuManager = canvas.Add<MenuManager>();
    located.menuManager->moreLivesPopupPrefab = BuildMoreLivesPopup;
    located.menuManager->crossPromoPopupPrefab = BuildAllLevelsCompletedPopup;

    const TabStrip strip = BuildTabStrip(canvas, otherTabs);
    located.tabController = strip.controller;
    Object& page = *strip.controller->DataOf(TabController::Tab::home).panel;

    Object& top = page.AddChild("TopPanel", TopBar::Band());
    located.lifePanel = BuildLifePanel(top, TopBar::Across(TopBar::kLives));
    located.coinPanel = BuildGoldPanel(top, TopBar::Across(TopBar::kCoins), Services::popupManager->shopPanelPrefab);
    located.lotusPanel = BuildLotusPanel(top, TopBar::Across(TopBar::kLotus));

    const auto left = BuildColumn(page, "LeftColumn", AtTopLeft(104, TopBar::kHeight + 20));
    const auto right = BuildColumn(page, "RightColumn", AtTopRight(104, TopBar::kHeight + 20));
    BuildInfiniteBoosterInfoButton(*left);

    const float floor = strip.bar->activeSelf() ? TabStrip::kBarHeight : 0;
    Object& row = page.AddChild("ButtonRow", BottomBand(220, floor + 110));
    Object& decoration = row.AddChild("DecorationSlot", At(-296, -5).Sized(400, 190));
    located.playButton = BuildPlayButton(row, At(216, 0));
    // However many buttons come and go on either side, they stay clear of the room and play row and the tags over
    // its buttons, and of the room's middle: what doesn't fit goes on in a second column, smaller, within the outer
    // part of the width.
    for (const auto& [column, across] : {std::pair{left, 1.f}, {right, -1.f}}) {
        column->fitAbove = row;
        column->fitMargin = 70;
        column->wrapStep = across * kColumnStep;
        column->wrapReach = kColumnsReach;
    }

    // A popup's ribbon, cross, counters or frame over the bar or a column: it fades rather than peek out beside them.
    for (Object* chrome : {&top, &left->object(), &right->object()}) chrome->Add<GivesWayToPopups>();

    const auto centerer = canvas.Add<PlayButtonCenterer>();
    centerer->bottomPanel = strip.bar;
    centerer->tabSlider = strip.slider;
    centerer->decorationButton = decoration;
    centerer->playButton = located.playButton->object();

    return {.canvas = canvas,
            .backdrop = strip.backdrop,
            .page = page,
            .topPanel = top,
            .leftColumn = left,
            .rightColumn = right,
            .buttonRow = row,
            .decorationSlot = decoration,
            .bottomPanel = strip.bar,
            .menuManager = located.menuManager,
            .tabController = strip.controller,
            .tabSlider = strip.slider};
}

void ShrinkSideLabelsByRow(const HomeScreen& home) {
    std::vector<Ref<Text>> labels;
    for (const Ref<VerticalSorter>& column : {home.leftColumn, home.rightColumn}) {
        for (const Ref<Text>& label : column->object().GetAllInChildren<Text>(true)) {
            // A plate's letters, and not the mark that calls for a tap.
            if (label->object().name != "Count" || label->object().parent()->name == "ExclamationMark") continue;
            TextFormat format = label->format();
            format.minFontSize = std::max(format.minFontSize, format.fontSize * kSideLabelFloor);
            label->SetFormat(std::move(format));
            labels.push_back(label);
        }
    }
    Text::ShrinkTogether(labels, true);
}

}  // namespace kio
