/*
 * Builds the leaderboards tab and switches between its weekly contest, players and teams pages.
 * BuildLeaderboardsPage lays out two button bars and three pages and hands them to
 * TabLeaderboards, which keeps the current page and marks its button in both bars. A change of the
 * weekly contest leads back to Init, which picks the bar with or without the contest and shows a
 * page that has a button there. The enum, the page names, the bars and the page list must keep one
 * order, because buttons and pages are matched by index. The mark on the tab's button follows the
 * same contest event and a one-second tick.
 */
#include "social/leaderboards/leaderboards_page.h"

#include <memory>

#include "cloud/events/score_events.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/listeners.h"
#include "engine/text/text.h"
#include "home/tabs/tab_strip.h"
#include "social/leaderboards/leaderboard_lists.h"
#include "social/leaderboards/weekly_contest_panel.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/scroll/tab_slider.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

// These add up from the top: the bar starts at 90 + 150 + 10 = 250 and ends at 360, and the pages
// begin 16 below it, at 376.
constexpr float kTitleTop = 90;
constexpr float kTitleHeight = 150;
constexpr float kBarTop = kTitleTop + kTitleHeight + 10;
constexpr float kBarHeight = 110;
constexpr std::string_view kPageNames[] = {"Weekly", "Players", "Teams"};

/// A bar of buttons across the page, one for each key.
Ref<Object> BuildBar(Object& page, std::string name, const std::vector<std::string_view>& keys,
                     std::vector<Ref<JuicyButton>>& buttons) {
    Object& bar = page.AddChild(std::move(name), TopBand(kBarHeight, kBarTop, 24));
    const float share = 1.0f / static_cast<float>(keys.size());
    // The labels of a bar shrink together, so that one long name does not leave its row in three sizes.
    const auto labels = std::make_shared<TextSizeGroup>();
    // With two keys the cells span 0 to 0.5 and 0.5 to 1 of the bar, and the name index starts at
    // 3 - 2 = 1, which gives PlayersButton and TeamsButton.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const float left = share * static_cast<float>(i);
        Object& cell = bar.AddChild("Cell", Placement{.anchorMin = {left, 0}, .anchorMax = {left + share, 1}});
        // Named after their pages, which are the last ones of `kPageNames`.
        const std::string_view pageName = kPageNames[std::size(kPageNames) - keys.size() + i];
        buttons.push_back(
            kit::Button(cell, std::string(pageName) + "Button", ButtonLook::Blue, Fill(Insets{6, 0, 6, 0}), keys[i]));
        kit::Choice(buttons.back(), ButtonLook::Blue);
        buttons.back()->textField->ShrinkWith(labels);
    }
    return bar;
}

/// A page with a ranking of the world and one of the player's country.
std::vector<Ref<LeaderboardList>> BuildRankings(Object& page, LeaderboardSource world, LeaderboardSource country) {
    const auto regions = kit::TabbedPages(page, "Regions", Fill(), {"leaderboard_world", "leaderboard_country"});
    return {BuildLeaderboardList(*regions->tabs[0].content, "World", std::move(world)),
            BuildLeaderboardList(*regions->tabs[1].content, "Country", std::move(country))};
}

}  // namespace

void TabLeaderboards::Start() {
    for (std::size_t i = 0; i < buttons3.size(); ++i) {
        buttons3[i]->onClick.Add(this, [this, i] { Show(static_cast<Page>(i)); });
    }
    for (std::size_t i = 0; i < buttons2.size(); ++i) {
        // This bar has no weekly button, so its button 0 stands for page 1, players.
        buttons2[i]->onClick.Add(this, [this, i] { Show(static_cast<Page>(i + 1)); });
    }
    Utils::AddListenerAndExecute(WeeklyContests::OnCurWeeklyContestChanged, this, &TabLeaderboards::Init);
}

void TabLeaderboards::OnDestroy() { WeeklyContests::OnCurWeeklyContestChanged.RemoveAll(this); }

void TabLeaderboards::Init() {
    const bool hasContest = WeeklyContests::curWeeklyContest() != nullptr;
    tabButtons2->SetActive(!hasContest);
    tabButtons3->SetActive(hasContest);
    // The weekly page has no button in the two-button bar, so it gives way to players once the
    // contest is gone. Another page stays as the player left it.
    if (!hasContest && current_ == weekly) current_ = players;
    Show(current_);
}

void TabLeaderboards::Show(Page page) {
    current_ = page;
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(static_cast<int>(i) == page);
    // The button of the page shown is the chosen one: a tap on it does nothing more.
    for (std::size_t i = 0; i < buttons3.size(); ++i) {
        buttons3[i]->object().Get<UISkin>()->Init(static_cast<int>(i) == page ? 0 : 1);
    }
    // Both bars are marked, also the hidden one, so that either is right when Init swaps them. On
    // the weekly page no button here matches, since i + 1 starts at 1.
    for (std::size_t i = 0; i < buttons2.size(); ++i) {
        buttons2[i]->object().Get<UISkin>()->Init(static_cast<int>(i + 1) == page ? 0 : 1);
    }
}

void LeaderboardsTabExclamationMark::Start() {
    Utils::AddListenerAndExecute(WeeklyContests::OnCurWeeklyContestChanged, this,
                                 &LeaderboardsTabExclamationMark::SetVisual);
    // A contest can run out just by time passing, while the current contest stays the same, so the
    // mark also looks once a second.
    TimerManager::OneSecondStatic.Add(this, &LeaderboardsTabExclamationMark::SetVisual);
}

void LeaderboardsTabExclamationMark::OnDestroy() {
    WeeklyContests::OnCurWeeklyContestChanged.RemoveAll(this);
    TimerManager::OneSecondStatic.RemoveAll(this);
}

void LeaderboardsTabExclamationMark::SetVisual() {
    const auto contest = WeeklyContests::curWeeklyContest();
    // This may switch off the object the component sits on. The listeners stay until OnDestroy, so
    // a later tick can switch it on again.
    object().SetActive(Services::timer->Now().has_value() && contest && contest->isOver());
}

LeaderboardsPage BuildLeaderboardsPage(Object& page, Object& tabButton, Ref<ITabSlider> tabSlider) {
    kit::Ribbon(page, "Title", AtTop(kTitleTop).Sized(640, kTitleHeight), "tab_leaderboards");
    const auto tab = page.Add<TabLeaderboards>();
    tab->tabButtons3 = BuildBar(page, "TabButtons3",
                                {"weekly_contest_title", "leaderboard_players", "leaderboard_teams"}, tab->buttons3);
    tab->tabButtons2 = BuildBar(page, "TabButtons2", {"leaderboard_players", "leaderboard_teams"}, tab->buttons2);

    const Insets margins{
        .left = 24, .top = kBarTop + kBarHeight + 16, .right = 24, .bottom = TabStrip::kBarHeight + 24};
    LeaderboardsPage built{.tab = tab};
    for (const std::string_view name : kPageNames)
        tab->pages.push_back(page.AddChild(std::string(name), Fill(margins)));
    // The pages were pushed in the order of kPageNames, which is that of Page, so the enum values
    // can index them here and in Show.
    built.weekly = BuildWeeklyContestPanel(*tab->pages[TabLeaderboards::weekly]);
    built.lists = BuildRankings(*tab->pages[TabLeaderboards::players], PlayersGlobal(), PlayersLocal());
    for (auto& list : BuildRankings(*tab->pages[TabLeaderboards::teams], TeamsGlobal(), TeamsLocal())) {
        built.lists.push_back(list);
    }

    // Sideways drags on the lists move between the home tabs.
    std::vector<Ref<ScrollRectSimple>> scrolls{built.weekly->scroll};
    for (const auto& list : built.lists) scrolls.push_back(list->scroll);
    for (const auto& scroll : scrolls) {
        scroll->routeToParentWhenPossible = true;
        scroll->tabSlider = tabSlider;
    }

    // The mark manages its own object, so it sits on one of its own.
    const kit::Labelled mark = kit::Badge(tabButton, "ExclamationMark", Fill());
    mark.label->SetText("!");
    mark.root->Add<LeaderboardsTabExclamationMark>();
    return built;
}

}  // namespace kio
