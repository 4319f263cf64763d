// The bunny race as five lanes, one rabbit for each racer, hopping a step for each level won and into the hole at
// the goal. The first three to get there earn a chest; the player's own lane, always the first, claims it.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cloud/events/bunny_race.h"
#include "core/debug/debug_options.h"
#include "engine/engine.h"
#include "engine/task/promise.h"

namespace kio {

class ButtonWithLoadingIcon;
class EventTimer;
class Image;
class Popup;
class RankBadgeRenderer;
class Text;
class TextAnimator;
struct EventEntry;

/// A rabbit on its track: ten spots from the start, and the hole after the last.
class BunnyRace_Rabbit : public Component {
public:
    /// Anchored x of the first spot, the last spot and the hole.
    float startX = 0;
    float endX = 0;
    float holeX = 0;
    float hopHeight = 46;
    float hopDuration = 0.3f;
    float holeDuration = 0.45f;

    float StepLength() const { return (endX - startX) / 9; }
    /// On spot `steps`, from 0.
    void SetPos(int steps);
    /// One hop after another, a spot each.
    Task<> Jump(int count);
    /// From where it stands into the hole, where it disappears.
    Task<> JumpToHole();
    /// Stands at the hole: a finisher too late for a chest.
    void SitInHole();

    // The moves one at a time, to tune them by eye from the debug panel.
    Task<> JumpTest(int count) { return Jump(count); }
    Task<> JumpToHoleTestHere() { return JumpToHole(); }
    /// The jump into the hole from the last spot, shifted to start where the rabbit stands.
    Task<> JumpToHoleTestFromEnd();
    /// Back on the last spot, the one before the hole.
    void ResetToLastPos() { SetPos(9); }
    void ResetPosTest() { SetPos(0); }

    /// A slow breath, started at a point of its own so that the lanes do not breathe in step.
    void Idle();

    void OnEnable() override;

private:
    Task<> Hop(float toX);
    Task<> HopIntoHole(float toX);
};

/// A racer's name, in the premium look where they have one, and their score.
class BunnyRaceNamePanel : public Component {
public:
    Ref<TextAnimator> nicknameField;
    Ref<Text> scoreField;

    BunnyRaceNamePanel& Init(const std::string& nickname, int score, int premiumType);
};

/// One lane.
class BunnyRacePanelPlayer : public Component {
public:
    Ref<BunnyRace_Rabbit> bunny;
    Ref<Object> claimButtonRT;
    Ref<ButtonWithLoadingIcon> claimButton;
    Ref<RankBadgeRenderer> badge;
    Ref<Image> chestIcon;
    Ref<BunnyRaceNamePanel> namePanel;

    void InitNamePanel(const std::string& name, int score, int premiumType);
    /// The chest of a finisher among the first three, popping up over the hole.
    void ShowChest(const std::string& sprite, bool animated);
};

class BunnyRacePanel : public Component {
public:
    static constexpr int kLanes = 5;
    static constexpr const char* kLastKnownIdKey = "last_known_bunny_race_id";
    static constexpr const char* kLastKnownScoreKey = "last_known_bunny_race_score_";

    /// The bunny race's own table, whose phase tells whether the race is over for the player.
    const EventEntry* entry = nullptr;
    Ref<Popup> popup;
    float delayBetweenBunnies = 0.15f;
    std::array<Ref<BunnyRacePanelPlayer>, kLanes> players;
    Ref<Object> closeButton;
    Ref<Text> infoTextField;
    Ref<Text> startLevelTextField;
    Ref<Text> endLevelTextField;
    /// Anchored x of the own claim button once shown, and how far right of it it starts.
    float claimButtonX = 0;
    float claimButtonSlide = 500;
    /// By place, from the first.
    std::array<std::string, 3> chestSprites = {"rewards/chest_gold", "rewards/chest_silver", "rewards/chest_bronze"};

    /// Shows the current race, which must exist, and starts the lanes' hops.
    void Open();
    /// Ends when the panel has closed.
    Task<bool> OpenAsync();
    Task<> OnClaimClicked();

    int myRank() const { return myRank_; }
    bool didIFinish() const { return didIFinish_; }
    /// The racers by lane, the player first; at most five.
    const std::vector<const BunnyRaceUser*>& lanes() const { return lanes_; }

    /// The scores shown at the last opening, by lane, each within 0 and the goal.
    static std::array<int, kLanes> GetLastKnownScores();
    static void SetLastKnownScores(const std::vector<int>& scores);
    static void ResetLastKnownScores();
    static std::string LastKnownBunnyRaceId();
    static void SetLastKnownBunnyRaceId(const std::string& id);

    void Start() override;

private:
    void Fill();
    Task<> SetUpLane(int lane, BunnyRaceUser row, int place, int submitOrder, int lastKnown);
    /// Ends a race that pays nothing, so that the next can be joined; a race with a prize waits for its claim.
    void CompleteQuietly();

    std::shared_ptr<BunnyRaceData> race_;
    std::vector<const BunnyRaceUser*> lanes_;
    int myRank_ = -1;
    bool didIFinish_ = false;
    bool filled_ = false;
};

/// `entry` is the bunny race's own table but for the catalogue, which shows a race as it stands whatever the network.
Ref<BunnyRacePanel> BuildBunnyRacePanel(Object& parent, const EventEntry& entry);

/// The debug panel's page of the rabbits' moves, made on every lane of the race panels open.
struct BunnyRaceRabbitTestPage : DebugOptionsContainerBaseGeneric<BunnyRaceRabbitTestPage> {
    BunnyRaceRabbitTestPage();
};

}  // namespace kio
