#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rewards/reward.h"
#include "engine/task/task.h"
#include "gameplay/flow/preboosters/panels/event_panel.h"

namespace kio {

class ButtonWithLoadingIcon;
class HorizontalSorter2;
class Image;
class Text;

/// A player as a ranking strip shows them.
struct StripPlayer {
    std::string id;
    std::string name;
    int score = 0;
    int premiumType = 0;
    int icon = 0;
    bool isMe = false;
};

/// All that tells one event's three strips from another's: joining it, watching one's place in it, and collecting
/// its result. The strips never change an event's record; its service does, in `join` and `claim`.
struct RaceStripTable {
    /// Logged when the record lacks the player's own row.
    std::string_view missingMeError;
    std::function<bool()> canJoin;
    std::function<bool()> isRunning;
    std::function<bool()> canClaim;

    /// The players in the order the event ranks them; empty without a record.
    std::function<std::vector<StripPlayer>()> players;
    /// What the place pays, from the rules: still known once the claim has cleared the record. Empty for nothing.
    std::function<std::vector<Reward>(int place)> rewardsOf;
    /// Whether the claim pays at all, asked before it; a race that ended without the player among its winners
    /// does not.
    std::function<bool()> isRewarded = [] { return true; };

    /// Texts of the join strip, and of the title of the other two.
    std::function<std::string()> title;
    std::function<std::string()> info;
    /// A line under the running strip's title: the start and goal of a race.
    std::function<std::string()> subtitle = [] { return std::string(); };
    /// The label of a place that pays; by default the place itself.
    std::function<std::string(int place)> wonLabel;
    std::string_view endedKey;
    /// The picture of the join strip.
    std::function<std::string()> artwork;
    /// From the third place on, a pile of gold rather than a chest.
    bool goldBeyondThird = true;
    /// How many players have reached the goal, to draw the finish line after them; none when negative.
    std::function<int()> finished = [] { return -1; };

    /// Joining first makes sure the player has a profile.
    bool needsProfile = true;
    std::function<Task<bool>()> join;
    std::string_view joinEvent;
    /// After a successful join, whether the running strip follows.
    std::function<bool()> runsAfterJoin = [] { return true; };
    /// Also records what the event keeps of the result in the player's record.
    std::function<Task<bool>()> claim;
};

/// The strip of an event that the player may join now.
class EventJoinPanel : public EventBottomPanel {
public:
    const RaceStripTable* table = nullptr;
    Ref<ButtonWithLoadingIcon> button;
    Ref<Text> titleField;
    Ref<Text> infoTextField;
    Ref<Image> artworkRenderer;
    Prefab<EventBottomPanel> runningPanelPrefab;

    void Open(Ref<Popup> popup) override;
    void Start() override;
    Task<> OnClick();

private:
    Ref<Popup> popup_;
};

/// The player's place among up to five players around them.
class EventRunningPanel : public EventBottomPanel {
public:
    const RaceStripTable* table = nullptr;
    Ref<Text> titleField;
    Ref<Text> subtitleField;
    Ref<HorizontalSorter2> playerVisualsSorter;
    Ref<Object> finishLine;

    void Open(Ref<Popup> popup) override;

protected:
    void Close() override { SlideOut(true); }
};

/// The result of an event that is over for the player, and the button that collects it.
class EventClaimPanel : public EventBottomPanel {
public:
    const RaceStripTable* table = nullptr;
    Ref<ButtonWithLoadingIcon> button;
    Ref<Text> titleField;
    Ref<Text> label;
    Ref<Object> cupIcon;
    Ref<Image> chestIcon;
    Ref<Object> goldIcon;
    /// By place, from the first.
    std::vector<std::string> chestSprites;
    Prefab<EventBottomPanel> joinPanelPrefab;

    /// The player's place from 0; -1 until `Open`.
    int myIndex = -1;
    /// What the place pays.
    std::vector<Reward> myRewards() const;

    void Open(Ref<Popup> popup) override;
    void Start() override;
    void SetVisuals();
    Task<> OnClick();

private:
    Ref<Popup> popup_;
};

/// The places counted from 1 in words: "1st", "2nd", "3rd", and "{0}th" from there on.
std::string PlaceLabel(int place);

/// The three strips of each event, in the order in which they take turns.
std::vector<PreboosterPopup_BottomPanel::Template> RaceStripTemplates();

/// The tables, for tests and the catalogue: tournament, badge run, bunny race, staged race.
const RaceStripTable& TournamentStrips();
const RaceStripTable& BadgeRunStrips();
const RaceStripTable& BunnyRaceStrips();
const RaceStripTable& StagedRaceStrips();

}  // namespace kio
