// The lanes of the staged race: the room's players side by side, each with a boat that rows up its lane from the
// start towards the goal, a bubble with its score, and the leader's flag or the winner's chest above it. Given the
// room as it was last shown and as it is now, each boat starts where it was and rows to where it is.
#pragma once

#include <string>
#include <vector>

#include "cloud/events/waters_path.h"
#include "core/tween/tween_data.h"
#include "engine/engine.h"

namespace kio {

class Drawable;
class Image;
class JuicyButton;
class PlayerIconRenderer;
class Text;
class TextAnimator;

/// Where a boat stands: at the winner's mark for the room's winner, else as far up as its score goes.
float BoatHeight(const WatersPathData& room, const WatersPathPlayerData& row, float startY, float endY, float winY);

/// The stones between the lanes.
class WatersPathPanel_Rocks : public Component {
public:
    std::vector<Ref<Object>> rocks;

    /// Of `count` lanes: the first `count` - 1 stand on the borders between them.
    void SetCount(int count);
};

/// The rowers' stroke: a pull forward, a push back, and a gentle swing while idle.
class WatersPathPanel_PlayerBoatRows : public Component {
public:
    /// Left first; the right one mirrors it.
    std::vector<Ref<Object>> oars;
    float idleSwing = 8;
    float strokeAngle = 34;
    float strokeSeconds = 0.28f;

    Task<> MoveForward();
    void MoveBack();
    void MoveCenter();

    void OnEnable() override;
    void Update() override;

private:
    Task<> Stroke(float angle, Ease ease);

    float phase_ = 0;
    bool stroking_ = false;
};

class WatersPathPanel_PlayerScoreField : public Component {
public:
    Ref<Object> bubble;
    Ref<Text> scoreText;
    TweenDataFloat showTD{1, 0.3f, Ease::OutBack};

    void Init(int score);
    void UpdateData(int score);
};

class WatersPathPanel_PlayerBoat : public Component {
public:
    Ref<Object> boat;
    TweenDataFloat moveTD{0, 1.1f, Ease::InOutSine};
    Ref<WatersPathPanel_PlayerScoreField> scoreField;
    Ref<WatersPathPanel_PlayerBoatRows> rows;
    /// Heights in the lane of a score of 0, of the goal, and of the winner.
    float startY = 0;
    float endY = 0;
    float winY = 0;

    Task<> Init(std::shared_ptr<const WatersPathData> old, std::shared_ptr<const WatersPathData> now,
                WatersPathPlayerData row);
    void UpdateData(const WatersPathData& room, const WatersPathPlayerData& row);
};

/// Above the lane: the leader's flag, or the winner's chest with its flag.
class WatersPathPanel_PlayerClaimButton : public Component {
public:
    TweenDataFloat showImagesTD{1, 0.35f};
    TweenDataFloat moveDownTD;
    TweenDataFloat badgeShowTD{1, 0.35f, Ease::OutBack};
    TweenDataFloat badgeHideTD{0, 0.25f, Ease::InBack};
    std::vector<Ref<Drawable>> graphicsToHideShow;
    Ref<Image> chestImage;
    Ref<Object> rt;
    Ref<Object> badgeRt;
    /// One a stage.
    std::vector<std::string> chestSprites;

    void Init(const WatersPathData& old, const WatersPathPlayerData& row);
    void UpdateData(const WatersPathData& now, const WatersPathPlayerData& row);
    void ShowClaimButton(bool smooth);
    void ShowBadge(bool smooth);
    void HideBadge(bool smooth);

private:
    void Show(const WatersPathData& room, const WatersPathPlayerData& row, bool smooth);
    void SetBadge(const TweenDataFloat& tween, float scale, bool smooth);
};

class WatersPathPanel_Player : public Component {
public:
    Ref<Object> rt;
    Ref<PlayerIconRenderer> icon;
    Ref<TextAnimator> nameField;
    Ref<WatersPathPanel_PlayerClaimButton> claimButton;
    Ref<WatersPathPanel_PlayerBoat> boat;

    Task<> Init(std::shared_ptr<const WatersPathData> old, std::shared_ptr<const WatersPathData> now,
                WatersPathPlayerData row);
};

class WatersPathPanel_Players : public Component {
public:
    /// As many as the largest room.
    std::vector<Ref<WatersPathPanel_Player>> players;

    /// Ends when every lane has rowed. Both rooms have the player's row first.
    Task<> Init(std::shared_ptr<const WatersPathData> old, std::shared_ptr<const WatersPathData> now);
    /// The number of lanes the room is laid out in: its stage's, or as many rows as fit when it has more.
    int LaneCount(const WatersPathData& room) const;
};

/// A floating leaf of its own shape, size and turn.
class WatersPathPanel_Leaf : public Component {
public:
    Vec2 scale{1, 1};
    /// Degrees.
    Vec2 rotation{360, 360};
    Ref<Image> imageRenderer;
    std::vector<std::string> sprites;

    void Set();

    void Start() override { Set(); }
};

/// Lets a boat drift about its rest point, never further than about `radius`, never faster than `maxSpeed` a frame.
class WaterPath_BoatShaker : public Component {
public:
    float radius = 5;
    float acceletarion = 0.1f;
    float changeTargetDur = 0.5f;
    float maxSpeed = 0.5f;

    void Start() override;
    void Update() override;

private:
    float timer_ = 0;
    Vec2 target_;
    Vec2 lastMoveVec_;
    Vec2 startPos_;
};

}  // namespace kio
