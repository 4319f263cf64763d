#include "app/catalogue/samples.h"
#include "app/catalogue/tables.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "data/user/user.h"
#include "engine/canvas/screen.h"
#include "engine/engine.h"
#include "events/common/event_entry.h"
#include "events/common/event_home.h"
#include "home/buttons/infinite_booster_button.h"
#include "home/menu/menu_manager.h"
#include "home/menu/menu_service_locator.h"
#include "home/openers/progress_openers.h"
#include "home/openers/weekly_contest_manager.h"
#include "home/tabs/menu_tab_slider.h"
#include "platform/time/clock.h"
#include "ui/popups/popup.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/widgets/event_info_panel.h"

namespace kio {
namespace {

constexpr int kHour = 3600;
constexpr int kLastLevelSearched = 1000;

/// The home screen reads the player as it is built, so the sample player is given before.
void PlaceAt(LevelType type, int from = 2) {
    int level = from;
    while (level < kLastLevelSearched && User::GetLevelType(level) != type) ++level;
    User::cur().SetLevel(level);
}

void GiveNoLives() {
    User::cur().SetLifes(0);
    User::cur().SetGold(0);
    PlaceAt(LevelType::Hard);
}

void GiveEverything() {
    User& user = User::cur();
    user.SetGold(12'345'678);
    user.SetLotus(98'765);
    user.infiniteLifeData.AddInfiniteLifeDuration(26 * kHour);
    user.rewardMultiplierData.value.AddDuration(kHour);
    user.infiniteBoosterData.AddInfiniteBoosterDuration(Booster::discard, kHour / 2);
    user.infiniteBoosterData.AddInfiniteBoosterDuration(Booster::undo, 12 * kHour);
    user.infiniteBoosterData.AddInfiniteBoosterDuration(Booster::shuffle, 40 * kHour);
    PlaceAt(LevelType::SuperHard);
}

Task<> OpenInfiniteBoosters() {
    const auto boosters = SceneRoot().GetInChildren<Home_InfiniteBoosterInfoButton>();
    co_await WaitFrames(boosters);
    boosters->Open();
}

/// The event's own table, running for as long again as `left` whatever the server has said: offline no event runs.
const EventEntry& RunningFor(const EventEntry& entry, TimeSpan left) {
    static std::vector<std::unique_ptr<EventEntry>> copies;
    auto copy = std::make_unique<EventEntry>(entry);
    const DateTime end = *Services::timer->Now() + left;
    copy->phase = [] { return EventPhase::Running; };
    copy->endDate = [end] { return std::optional(end); };
    return *copies.emplace_back(std::move(copy));
}

/// Each event's time panel counts down, from its next tick, the time left of a running event, as a player in all of
/// them sees it.
void RunEveryEvent() {
    if (!Services::timer->Now()) Services::timer->SetFetchedDate(Clock::UtcNow());
    const auto panels = SceneRoot().GetAllInChildren<Home_EventButton_TimePanel>(true);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Ref<Home_EventButton_TimePanel>& panel = panels[i];
        if (!panel->entry) continue;
        const int hours = 5 + 17 * static_cast<int>(i);
        // The button itself still follows the event as it stands, and would hide again at a change of it.
        panel->entry = &RunningFor(*panel->entry, TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(12));
        panel->panel->SetActive(true);
    }
}

void PrepareEverySideButton() {
    SamplePass(0, 5, 1);
    StartEveryOffer();
    User::cur().infiniteBoosterData.AddInfiniteBoosterDuration(Booster::undo, 12 * kHour);
    PlaceAt(LevelType::Hard, User::cur().level());
}

/// Every side button at once, as on a day when every event of the week runs, the offers are up and a booster runs
/// without end: the columns must hold them all clear of the room and play row.
Task<> ShowEverySideButton() {
    std::vector<Ref<VerticalSorter>> columns;
    for (const Ref<VerticalSorter>& sorter : SceneRoot().GetAllInChildren<VerticalSorter>(true)) {
        if (sorter->object().name == "LeftColumn" || sorter->object().name == "RightColumn") columns.push_back(sorter);
    }
    if (columns.empty()) co_return;
    // After the buttons have looked at what runs, offline, and hidden themselves.
    co_await Wait(columns.front(), 1);
    for (const Ref<VerticalSorter>& column : columns) {
        for (int i = 0; i < column->object().childCount(); ++i) column->object().child(i).SetActive(true);
        column->Sort(false);
    }
    RunEveryEvent();
}

/// Half way through a swipe from home to the collection, so that both pages show.
void SwipeHalfWay() {
    const Ref<Menu_TabSlider> slider = SceneRoot().GetInChildren<Menu_TabSlider>();
    slider->OnBeginDrag({});
    slider->OnDrag({.delta = {0.45f * Screen::size().x, 0}});
}

/// Home as it comes up, nothing tapped.
void AsBuilt() {}

}  // namespace

std::vector<CatalogueEntry> HomeEntries() {
    return {
        {.name = "Home", .open = AsBuilt, .prepare = [] { PlaceAt(LevelType::Normal); }},
        {.name = "HomeWithoutLives", .open = AsBuilt, .prepare = GiveNoLives},
        {.name = "HomeWithEverything", .open = OpenInfiniteBoosters, .prepare = GiveEverything},
        {.name = "HomeWithEverySideButton", .open = ShowEverySideButton, .prepare = PrepareEverySideButton},
        {.name = "HomeChallengeLevel", .open = AsBuilt, .prepare = [] { PlaceAt(LevelType::Challenge); }},
        {.name = "HomeBonusLevel", .open = AsBuilt, .prepare = [] { PlaceAt(LevelType::Bonus); }},
        {.name = "HomeTabs", .open = SwipeHalfWay, .prepare = [] { PlaceAt(LevelType::Normal); }},
        {"QuitGameDialog", [] { MenuServiceLocator::menuManager()->OnBackButtonPressed(); }},
        {"AllLevelsCompletedPopup", [] { Instantiate(BuildAllLevelsCompletedPopup, SceneRoot())->Open(); }},
        {"WeeklyContestInfo", [] { Instantiate(BuildWeeklyContestInfoPanel, SceneRoot())->Open(); }},
    };
}

}  // namespace kio
