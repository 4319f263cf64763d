#include <algorithm>

#include "app/catalogue/tables.h"
#include "app/scenes/scenes.h"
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

/// The home screen afresh for a player at `level`, on the events tab's page `subTab`.
Task<> ShowEventsAt(int level, int subTab) {
    User::cur().SetLevel(level);
    for (const Ref<Object>& object : SceneRoot().children()) object->DestroyNow();
    Instantiate(BuildHomeScene, SceneRoot());
    const auto locator = SceneRoot().GetInChildren<MenuServiceLocator>();
    co_await WaitFrames(locator);
    MenuServiceLocator::tabEvents()->SetTab(subTab);
    MenuServiceLocator::tabController()->ChangeTab(Tab::events);
    // The page starts once it shows.
    co_await WaitFrames(locator, 2);
}

Task<> ShowChallengeUnlock() {
    User::cur().challengesData.unlockAnimShown.clear();
    co_await ShowEventsAt(kChallengesLevel, 1);
    SceneRoot().GetInChildren<Menu_TabChallenges>()->Open();
}

Task<> ShowChallengesWithoutTickets() {
    User::cur().challengesData.SetTickets(0);
    co_await ShowEventsAt(kChallengesLevel, 0);
    SceneRoot().GetInChildren<Menu_ChallengeItem>()->OnClick();
}

/// Home after midnight, with the refill waiting for the player to look at the challenges.
Task<> ShowRefillWaiting() {
    UserArcadeData& arcade = User::cur().challengesData;
    arcade.RefreshChallenges();
    arcade.endTime = Clock::Now().AddMinutes(-1);
    arcade.SetTickets(2);
    co_await ShowEventsAt(kChallengesLevel, 0);
    MenuServiceLocator::tabController()->ChangeTab(Tab::home);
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
    Object& panel = kit::Panel(canvas, "Page", Fill({40, 220, 40, 220}));
    kit::Ribbon(panel, "Title", AtTop(0), "daily_collection_title");
    BuildDailyCollection(kit::Inset(panel, "Collection", Fill({60, 110, 60, 60})));
}

}  // namespace

std::vector<CatalogueEntry> EventsEntries() {
    return {
        {"EventsChallenges", [] { ShowEventsAt(kChallengesLevel, 0); }},
        {"EventsChallengesLocked", [] { ShowEventsAt(15, 0); }},
        {"EventsChallengeUnlock", ShowChallengeUnlock},
        {"EventsChallengeWithoutTickets", ShowChallengesWithoutTickets},
        {"EventsTicketRefillWaiting", ShowRefillWaiting},
        {"EventsCalendar",
         [] {
             WinSampleDays();
             ShowEventsAt(kChallengesLevel, 1);
         }},
        {"EventsCalendarLocked", [] { ShowEventsAt(5, 1); }},
        {"DailyCollection", [] { ShowDailyCollection(true); }},
        {"DailyCollectionEmpty", [] { ShowDailyCollection(false); }},
    };
}

}  // namespace kio
