#include <algorithm>

#include "app/catalogue/tables.h"
#include "data/user/user.h"
#include "engine/engine.h"
#include "home/calendar/daily_collection.h"
#include "home/calendar/daily_panel.h"
#include "home/challenges/tab_challenges.h"
#include "home/menu/menu_service_locator.h"
#include "platform/time/clock.h"
#include "ui/kit/kit.h"
#include "ui/widgets/tabs.h"

namespace kio {
namespace {

using Tab = TabController::Tab;

/// Easy and normal challenges are open there, hard ones not yet.
constexpr int kChallengesLevel = 45;

/// Wins on most days of this month and of the one before, which is won throughout.
void WinSampleDays() {
    User& user = User::cur();
    const DateTime today = Clock::Now();
    for (int day = 1; day < today.day(); ++day) {
        if (day % 4 != 2) user.AddCompletedDailyLevelToMonth(today.year(), today.month(), day);
    }
    const DateTime before = today.AddMonths(-1);
    for (int day = 1; day <= DateTime::DaysInMonth(before.year(), before.month()); ++day) {
        user.AddCompletedDailyLevelToMonth(before.year(), before.month(), day);
    }
}

/// The events tab's page `subTab`, as the player's taps reach it.
Task<> ShowEventsPage(int subTab) {
    MenuServiceLocator::tabEvents()->SetTab(subTab);
    MenuServiceLocator::tabController()->ChangeTab(Tab::events);
    // The page starts once it shows.
    co_await WaitFrames(SceneRoot().GetInChildren<MenuServiceLocator>(), 2);
}

Task<> ShowChallengeUnlock() {
    co_await ShowEventsPage(1);
    SceneRoot().GetInChildren<Menu_TabChallenges>()->Open();
}

Task<> ShowChallengesWithoutTickets() {
    co_await ShowEventsPage(0);
    SceneRoot().GetInChildren<Menu_ChallengeItem>()->OnClick();
}

/// After midnight, with the refill waiting for the player to look at the challenges.
void StartRefillWaiting() {
    UserArcadeData& arcade = User::cur().challengesData;
    arcade.RefreshChallenges();
    arcade.endTime = Clock::Now().AddMinutes(-1);
    arcade.SetTickets(2);
    User::cur().SetLevel(kChallengesLevel);
}

/// Home, after a look at the challenges.
Task<> ShowRefillWaiting() {
    co_await ShowEventsPage(0);
    MenuServiceLocator::tabController()->ChangeTab(Tab::home);
}

/// An entry on the events tab's page `subTab`, for a player given `give` and placed at `level`.
CatalogueEntry EventsEntry(std::string name, int level, int subTab, std::function<void()> give = {}) {
    return {.name = std::move(name),
            .open = [subTab] { ShowEventsPage(subTab); },
            .prepare =
                [level, give] {
                    if (give) give();
                    User::cur().SetLevel(level);
                }};
}

/// The collection as the collection page holds it, with two months that a damaged save could hold.
void ShowDailyCollection(bool withMonths) {
    User& user = User::cur();
    user.completedDailyLevelsOfMonths = {{"2024_13", {1, 2}}, {"junk", {3}}, {"2025_01", {}}};
    if (withMonths) {
        WinSampleDays();
        for (int day = 1; day <= 12; ++day) user.AddCompletedDailyLevelToMonth(2025, 11, day);
        for (int day = 1; day <= 3; ++day) user.AddCompletedDailyLevelToMonth(2025, 6, day);
    }
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "CollectionSample", {SortingLayer::Popup, 0});
    kit::Dimmer(canvas, Theme::kDim);
    // Without months, the page is sized to what it shows then.
    const float margin = withMonths ? 220 : 560;
    Object& panel = kit::Panel(canvas, "Page", Fill({40, margin, 40, margin}));
    kit::Ribbon(panel, "Title", AtTop(0), "daily_collection_title");
    BuildDailyCollection(kit::Inset(panel, "Collection", Fill({60, 110, 60, 60})));
}

}  // namespace

std::vector<CatalogueEntry> EventsEntries() {
    return {
        EventsEntry("EventsChallenges", kChallengesLevel, 0),
        EventsEntry("EventsChallengesLocked", 15, 0),
        {.name = "EventsChallengeUnlock",
         .open = ShowChallengeUnlock,
         .prepare =
             [] {
                 User::cur().challengesData.unlockAnimShown.clear();
                 User::cur().SetLevel(kChallengesLevel);
             }},
        {.name = "EventsChallengeWithoutTickets",
         .open = ShowChallengesWithoutTickets,
         .prepare =
             [] {
                 User::cur().challengesData.SetTickets(0);
                 User::cur().SetLevel(kChallengesLevel);
             }},
        {.name = "EventsTicketRefillWaiting", .open = ShowRefillWaiting, .prepare = StartRefillWaiting},
        EventsEntry("EventsCalendar", kChallengesLevel, 1, WinSampleDays),
        EventsEntry("EventsCalendarLocked", 5, 1),
        {"DailyCollection", [] { ShowDailyCollection(true); }},
        {"DailyCollectionEmpty", [] { ShowDailyCollection(false); }},
    };
}

}  // namespace kio
