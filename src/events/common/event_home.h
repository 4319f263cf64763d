// The home screen's part of a live event: its button with a mark and a timer, the manager that shows the button
// while the event's window is open, and the points that fly into it. One set serves every event through its table.
#pragma once

#include "engine/engine.h"
#include "engine/task/wait.h"
#include "events/common/event_entry.h"
#include "home/openers/home_popup_opener.h"
#include "home/rewards/home_buttons/home_reward_openers.h"

namespace kio {

class EventJoinPopup;
class EventRankingPopup;
class HomeButtonRewardFx;
class JuicyButton;
class Text;
class VerticalSorter;

/// Opens the popup for the player's phase. Each is a fresh instance.
struct EventPopups {
    Prefab<EventJoinPopup> join;
    Prefab<EventRankingPopup> running;
    Prefab<EventRankingPopup> claim;

    /// Nothing in `Off`, and a toast when offline.
    void OpenFor(EventPhase phase) const;
};

/// Shows the button while the event's window is open and the player can do something in it, and offers a claim of
/// its own accord.
class Home_EventManager : public Component, public IHomePopupOpener {
public:
    const EventEntry* entry = nullptr;
    Ref<Object> button;
    Ref<VerticalSorter> buttonSorter;
    Prefab<EventRankingPopup> claimPopupPrefab;
    /// Offered by itself once, when the event's table asks for it.
    Prefab<EventJoinPopup> joinPopupPrefab;

    Task<> Open() override;

    void Start() override;
    void OnDestroy() override;

private:
    bool IsShown() const;
    void UpdateVisibility();
    void SetVisible(bool visible);
    void StartWindowTimer();

    std::optional<Routine> eventCoroutine_;
};

class Home_EventButton : public Component {
public:
    const EventEntry* entry = nullptr;
    Ref<JuicyButton> button;
    EventPopups popups;

    void Start() override;

private:
    Task<> OnClick();
};

/// Shows the mark while there is something to do: join or claim. It lives on the button, which stays active while
/// the mark comes and goes.
class Home_EventButton_ExclamationMark : public Component {
public:
    const EventEntry* entry = nullptr;
    Ref<Object> mark;

    void Start() override;

private:
    void Refresh();
};

/// The time left of the running event, on a panel that shows while the player is in it.
class Home_EventButton_TimePanel : public Component {
public:
    const EventEntry* entry = nullptr;
    Ref<Object> panel;
    Ref<Text> timeField;

    void Start() override;

private:
    void Refresh();
    void Tick();
};

/// The level the player races to, on a sign that shows while the player is in the event.
class Home_EventButton_Sign : public Component {
public:
    const EventEntry* entry = nullptr;
    Ref<Object> sign;
    Ref<Text> levelTextField;

    void Start() override;

private:
    void Refresh();
};

/// Flies the event points of the last levels into the button.
class HomeButtonRewardCalculator_Event : public HomeButtonRewardCalculatorBase {
public:
    const EventEntry* entry = nullptr;
    /// Where the points start; while it is not in view nothing plays.
    Ref<Object> fxParent;
    Ref<Object> buttonIcon;
    Prefab<HomeButtonRewardFx> fxPrefab;
    int pointsAdded = 0;

    void Prepare() override;
    bool ShouldPlay() override;
    Task<> Play() override;
    void ResetData() override;

private:
    bool IsLive() const;
};

struct EventHomeEntry {
    Ref<Home_EventManager> manager;
    Ref<Home_EventButton> button;
    Ref<HomeButtonRewardCalculator_Event> calculator;
};

/// A new last button of that side column, and its manager under `openers`.
EventHomeEntry BuildEventHomeEntry(const EventEntry& entry, VerticalSorter& column, Object& openers);

/// The time left until `end`, or "time_finished" once it has passed or when there is no end.
std::string TimeLeftText(std::optional<DateTime> end);

}  // namespace kio
