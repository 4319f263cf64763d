// The bunny race as a track over the start popup's lower edge: a lane for each racer, the rabbit on the spot of the
// levels it has won, and the chests of the first three to reach the goal.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "cloud/events/bunny_race.h"
#include "core/tween/tween_data.h"
#include "engine/object/component.h"

namespace kio {

class BunnyRaceNamePanel;
class BunnyRace_Rabbit;
class Image;
class Popup;
class RankBadgeRenderer;
class Text;

/// One racer's lane.
class PreboostersPopup_BunnyRacePlayerVisual2 : public Component {
public:
    Ref<BunnyRace_Rabbit> rabbitAnimator;
    Ref<RankBadgeRenderer> badge;
    Ref<Image> chestRenderer;
    /// By place, from the first.
    std::array<std::string, 3> chestSprites = {"rewards/chest_gold", "rewards/chest_silver", "rewards/chest_bronze"};
    Ref<Object> rabbit;
    Ref<BunnyRaceNamePanel> namePanel;

    /// `xStart` and `xEnd` are the world x of the spots of none and of nine levels won.
    PreboostersPopup_BunnyRacePlayerVisual2& Init(int rank, const BunnyRaceUser& data, float xStart, float xEnd);
    /// The chest of a racer among the first three at the goal; none for the others.
    void InitChest(int rank, int score);
    /// On the spot of its score. One that has reached the goal has gone into the hole, and is not seen.
    void InitRabbit(int score, float xStart, float xEnd);
};

class PreboostersPopup_BunnyRace : public Component {
public:
    static constexpr int kLanes = 5;

    TweenDataFloat showTD;
    TweenDataFloat hideTD;
    /// What slides; its animations are tagged with it.
    Ref<Object> rt;
    std::array<Ref<PreboostersPopup_BunnyRacePlayerVisual2>, kLanes> playerVisuals;
    Ref<Text> timerText;
    /// Their world x are the spots of none and of nine levels won.
    Ref<Object> bunnyXStart;
    Ref<Object> bunnyXEnd;
    Ref<Text> startLevelTextField;
    Ref<Text> endLevelTextField;
    std::shared_ptr<BunnyRaceData> data;
    /// The box is as tall as the lanes it shows: this without any, and a lane more for each racer.
    float bareHeight = 0;
    float laneStep = 0;

    /// Shows the current race, the player in the first lane, and slides in; it slides out as `popup` closes.
    void Open(Ref<Popup> popup);
    /// Slides out and hides; the countdown stops.
    void Close();
    /// The time left; once none is, it closes.
    void UpdateTimerText();
};

/// Made hidden below the lower edge of `parent`, the start popup.
Ref<PreboostersPopup_BunnyRace> BuildBunnyRaceTrack(Object& parent);

}  // namespace kio
