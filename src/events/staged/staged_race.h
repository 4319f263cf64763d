// The staged race across water: its table for the shared home entry, the snapshots that let each screen move only
// what changed since it was last seen, the popup that offers a stage, and the race panel with the room's lanes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cloud/events/waters_path.h"
#include "engine/engine.h"
#include "engine/task/promise.h"
#include "events/common/event_entry.h"
#include "events/staged/staged_race_lanes.h"

namespace kio {

class ButtonExtended;
class ButtonWithLoadingIcon;
class Image;
class JuicyButton;
class Popup;
class Text;

/// The room as a screen showed it last, kept in a preference so that it outlives the screen and the game. What
/// cannot be read counts as none, and is overwritten by the next room kept.
class RoomSnapshot {
public:
    explicit RoomSnapshot(std::string key) : key_(std::move(key)) {}

    std::shared_ptr<WatersPathData> Get() const;
    /// None is kept as null.
    void Set(const std::shared_ptr<WatersPathData>& room) const;

private:
    std::string key_;
};

/// The home button's snapshot, and the race panel's, which is its own.
const RoomSnapshot& HomeButtonRoomSnapshot();
const RoomSnapshot& PanelRoomSnapshot();

/// The levels the player has won since `before`, when `now` is the same room at the same stage; else none.
int ShovelsSince(const WatersPathData* before, const WatersPathData* now);

/// A copy of the room with the player's own row first, the others in the server's order.
std::shared_ptr<WatersPathData> OwnRowFirst(const WatersPathData& room);

const EventEntry& StagedRaceEntry();

class WatersPathPanel;

/// Introduces a stage and joins it.
class WatersPath_JoinNextStagePopup : public Component {
public:
    /// Whose weekly window closes the popup.
    const EventEntry* entry = nullptr;
    Ref<Popup> popup;
    Ref<ButtonWithLoadingIcon> button;
    Ref<Image> artworkRenderer;
    Ref<Text> titleField;
    Ref<Text> subtitleField;
    Ref<Text> infoTextField;
    /// One picture a stage.
    std::vector<std::string> artworks;
    int stage = 0;

    void Open(int stageToOffer);
    /// Ends when the popup has closed, and after a join once the race panel it leads to (the table's `openScreen`)
    /// has closed too.
    Task<bool> OpenAsync(int stageToOffer);
    Task<> Join();

    void Start() override;

private:
    Promise<bool> promise_{this};
    bool joined_ = false;
};

/// The stage's title, what it asks, and the time left of the room.
class WatersPathPanel_TitlePanel : public Component {
public:
    Ref<Text> titleField;
    Ref<Text> subtitleField;
    Ref<Text> infoTextField;

    void Init(const WatersPathData& room);
};

/// The stage's chest; a tap shows what it holds.
class WatersPathPanel_ChestPlace : public Component {
public:
    Ref<Image> chestRenderer;
    Ref<ButtonExtended> chestButton;
    Ref<Object> rewardBoxPlace;
    /// What the box of rewards is fitted into.
    Ref<Object> frame;
    std::vector<std::string> chestSprites;
    int lastInitializedStage = -1;
    std::vector<Reward> rewards;

    void Init(const WatersPathData& room);
    void ShowRewards();

    void Start() override;
};

class WatersPathPanel_Artwork : public Component {
public:
    Ref<Image> artworkRenderer;
    std::vector<std::string> artworks;

    void Init(int stage);
};

/// Gives the artwork a height that follows the panel's width.
class WatersPath_ArtworkResizer : public Component {
public:
    Ref<Object> rt;
    Ref<Object> panel;
    float widthMin = 1378;
    float widthMax = 1828;
    float heightMin = 775;
    float heightMax = 1032;

    float HeightFor(float width) const;
    void Resize();

    void Start() override { Resize(); }
};

/// The chest on the player's own lane, which claims the stage once the player has crossed first.
class WatersPathPanel_PlayerClaimButtonMe : public Component {
public:
    Ref<JuicyButton> button;
    Ref<WatersPathPanel> watersPathPanel;
    Prefab<WatersPath_JoinNextStagePopup> joinNextStagePopup;

    Task<> Claim();

    void OnEnable() override;
    void Start() override;

private:
    bool claiming_ = false;
};

/// The player's room: a lane for each player, the stage with its chest and its time, and the claim of a win.
class WatersPathPanel : public Component {
public:
    Ref<Popup> popup;
    Ref<WatersPathPanel_Rocks> rocks;
    Ref<WatersPathPanel_Players> players;
    Ref<WatersPathPanel_Artwork> artwork;
    Ref<WatersPathPanel_ChestPlace> chestPlace;
    Ref<WatersPathPanel_TitlePanel> titlePanel;

    void Open();
    /// Ends when the panel is gone, whatever closed it.
    Task<bool> OpenAsync();
    /// Fills the panel from the room; false without a room that holds the player, and then it stays empty.
    bool Init();

    void Start() override;

    /// The room as the panel shows it, the player's row first.
    const std::shared_ptr<WatersPathData>& room() const { return room_; }

private:
    /// A room that ended without the player crossing first is ended with the server when the panel closes.
    void CompleteLostRoom();

    std::shared_ptr<WatersPathData> room_;
    bool initialized_ = false;
};

/// `entry` is the staged race's own table but for the catalogue, which keeps its window open.
Ref<WatersPath_JoinNextStagePopup> BuildWatersPathJoinPopup(Object& parent, const EventEntry& entry);
Ref<WatersPathPanel> BuildWatersPathPanel(Object& parent);

}  // namespace kio
