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

/// What the event's strip on the level's start popup needs beyond the home entry's part of the table.
struct EventStrip {
    /// Logged when the record lacks the player's own row.
    std::string missingMeError;
    /// The join strip's line under the title, and its picture.
    std::string infoKey;
    std::string artwork;
    /// In place of `artwork`, for a picture that changes with the player's record; the claim strip shows it too,
    /// behind its chest or cup.
    std::function<std::string()> currentArtwork;
    /// What the claim strip says to a place that pays nothing.
    std::string endedKey;
    /// In place of the title and the line from their keys, for texts that change with the event's record.
    std::function<std::string()> title;
    std::function<std::string()> info;
    /// A line under the running strip's title, such as the start and goal of a race.
    std::function<std::string()> subtitle;
    /// The line names what the player races in, such as a stage, and stands under the title of every strip.
    bool subtitleOnEveryStrip = false;
    /// The label of a place that pays; by default the place itself.
    std::function<std::string(int place)> wonLabel;
    /// From the fourth place on, a pile of gold rather than a chest.
    bool goldBeyondThird = true;
    /// How many players have reached the goal, to draw the finish line after them; none when empty or negative.
    std::function<int()> finished;
    /// Joining first makes sure the player has a profile.
    bool needsProfile = true;
    std::string joinedAnalyticsEvent;
    /// After a successful join, whether the running strip follows; by default when the event runs.
    std::function<bool()> runsAfterJoin;
    /// In place of the entry's claim, to also record what the event keeps of the result in the player's record.
    std::function<Task<bool>()> claim;
};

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
    /// The id of the player's group: empty in none, and none until the server has answered in this run. With it, a
    /// prize whose claim has gone out is kept in the record until it is paid, so that a run ended between the
    /// server's answer and the save pays it in the next.
    std::function<std::optional<std::string>()> roomId;
    /// Where the claim also completes a step of the event's own in the player's record (the staged race's stage),
    /// `claimStep` reads it before the claim goes out and `completeStep` writes it in the step that pays the prize,
    /// kept with the prize, so that a run ended before the answer neither marks a step it never paid nor loses one
    /// the server took.
    std::function<int()> claimStep;
    std::function<void(int)> completeStep;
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
    /// Whether a level's double rewards doubled those points, so that the flight shows the doubling; a race that
    /// counts levels won never doubles them.
    bool pointsDoubled = true;
    /// The join popup's button also spins while the player's profile is made, before the server is asked to join.
    bool spinsWhileProfileIsMade = true;

    /// Events other than `changed` that the button's rules read, such as another event's or the team's.
    std::vector<std::function<Event<>&()>> alsoChanged;
    /// A further reason to hide the button, such as another event that waits to be claimed; none for no such rule.
    std::function<bool()> hides;
    /// The claim waits for a tap on the button and never opens by itself; the button then shows in the running and
    /// claim phases whatever the window.
    bool claimWaitsForTap = false;
    /// The button's time panel also shows while the player may join, with the time left of the weekly window.
    bool timeWhileJoining = false;
    /// The mark also shows in the running phase while this holds, for something to take before the end.
    std::function<bool()> markWhileRunning;
    /// Whether the player may join from here. When it answers false the join popup closes without asking the
    /// server and `joinElsewhere` leads the player to what they lack.
    std::function<bool()> joinAllowed;
    std::function<void()> joinElsewhere;
    /// Whether the player's place pays at all; empty for always. A race that is over before the player finished
    /// among its winners pays none, whatever the place.
    std::function<bool()> rewarded;
    /// Logged when the join popup has joined.
    std::string joinedAnalyticsEvent;
    /// The level the player races to, on a sign on the home button while in the event; empty for events without.
    std::function<std::optional<int>()> goalLevel;
    /// Answers true once in the player's life, the first time the home screen may offer the join by itself; empty
    /// for never.
    std::function<bool()> offerJoinOnce;
    /// The event's own screen in place of the shared rankings, running and at the claim: opened from the button,
    /// after a join and, unless the claim waits for a tap, by itself when there is something to claim. Its task ends
    /// once it has closed.
    std::function<Task<>()> openScreen;
    /// The event's own join screen in place of the shared join popup: opened from the button in the join phase and
    /// when home offers the join by itself. Its task ends once it has closed, and after a join once the screen it
    /// leads to has closed too.
    std::function<Task<>()> openJoinScreen;

    EventStrip strip;
};

/// What the player's place pays now: nothing without a place, or when the event does not reward the player.
std::vector<Reward> PrizeOfMe(const EventEntry& entry, std::optional<int> place);

}  // namespace kio
