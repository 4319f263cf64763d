// What one live event gives the shared home entry, join flow, ranked list and claim routine.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/rewards/reward.h"
#include "engine/base/event.h"
#include "engine/task/task.h"
#include "platform/time/date_time.h"

namespace kio {

/// Where the player stands in an event, whatever the event calls its states.
enum class EventPhase { Off, Offline, Join, Running, Claim };

/// One row of a ranking, as shown.
struct RankedPlayer {
    std::string name;
    int icon = 0;
    int premiumType = 0;
    int score = 0;
    bool isMe = false;
};

/// The finishing order of a group and the player's place in it. A group without the player's row has no place.
struct Standings {
    std::vector<RankedPlayer> players;
    std::optional<int> myPlace;
};

/// Sorts by score, the higher first; the event decides what comes first among equal scores through `before`, which
/// may be empty for the server's order.
Standings RankByScore(std::vector<RankedPlayer> players,
                      const std::function<bool(std::size_t, std::size_t)>& before = {});

/// An event's table. The shared screens read it and never name the event: adding an event is filling one.
struct EventEntry {
    /// Names the objects, as "Home_" + name + "Button".
    std::string name;
    std::string titleKey;
    /// What the join popup says the event is about.
    std::string joinTextKey;
    /// The picture on the home button, the popups and the flying points.
    std::string icon;
    std::string pointsIcon;
    std::string claimedAnalyticsEvent;

    std::function<EventPhase()> phase;
    std::function<Event<>&()> changed;
    /// Each answers true when the server's answer was taken.
    std::function<Task<bool>()> fetch;
    std::function<Task<bool>()> join;
    std::function<Task<bool>()> claim;
    /// The time left of the weekly window the event runs in; zero when it is shut or the time is unknown.
    std::function<TimeSpan()> windowTimeLeft;
    /// Of the group the player is in; none without one.
    std::function<std::optional<DateTime>()> endDate;
    std::function<Standings()> standings;
    /// What a place wins; empty for nothing.
    std::function<std::vector<Reward>(int place)> prize;
    /// How many of the first places show a chest in the ranking rather than their reward's amount.
    int chestPlaces = 3;
    /// Whether the claim shows those places' chest too, and opens the whole prize on the full screen.
    bool claimShowsChest = false;

    /// Points won since home was last seen, to fly into the button: read when the home screen starts, and used up
    /// when they have flown or when the home screen is left.
    std::function<int()> pointsToShow;
    std::function<void()> pointsShown;

    /// For an event with screens of its own: opens the one for the phase (join, running or claim), and ends when it
    /// has closed. Without it the shared join popup and ranking serve.
    std::function<Task<>(EventPhase)> openScreen;
    /// Whether home opens the join screen by itself in the join phase. Asked once a visit; it remembers that it did.
    std::function<bool()> offersJoin;
};

}  // namespace kio
