// The objects of the staged race's join popup and race panel.
#include "core/localization/strings.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "events/common/event_popups.h"
#include "events/staged/staged_race.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/kit/players.h"
#include "ui/popups/popup.h"
#include "ui/text_effects/text_animator.h"
#include "ui/widgets/player_badges.h"

namespace kio {
namespace {

const std::vector<std::string> kArtworks = {"events/stage_0", "events/stage_1", "events/stage_2"};
const std::vector<std::string> kChests = {"rewards/chest_bronze", "rewards/chest_silver", "rewards/chest_gold"};

constexpr float kPanelHeight = 1720;
/// Of the river, under the stage's band.
constexpr float kRiverTop = 330;
constexpr float kRiverHeight = kPanelHeight - 190 - kRiverTop - 20;
constexpr int kLaneViews = 5;

// A lane from the top of the river down, so that nothing in it hides another thing. First open water, where the box
// of the stage's rewards hangs from its chest when the panel opens. Then the leader's flag, or the winner's chest come
// down with its flag and, in the player's lane, the word that claims it. Then the rope of the goal, which the winner's
// bow reaches under its chest, its score clear of the chest's foot; one who reached the goal too but later stops short.
// At the foot, where the boats start, the players' pictures and names.
constexpr float kOpenWater = 180;
constexpr float kChestSize = 130;
/// The middles of the flag's place, and of the winner's chest; the flag stands high on the chest's left.
constexpr float kFlagAt = kOpenWater + 76;
constexpr float kChestAt = kFlagAt + 40;
/// How far the claim stands out under the chest.
constexpr float kClaimBelowChest = 13;
constexpr float kGoalFromTop = 385;
constexpr float kBoatHeight = 180;
/// How far a score stands out over its boat's bow.
constexpr float kScoreOverBow = 24;
constexpr float kWinnerBow = kChestAt + kChestSize / 2 + kClaimBelowChest + kScoreOverBow + 6;
constexpr float kGoalBow = kWinnerBow + 31;
/// Clear of the top of the players' pictures.
constexpr float kStartHeight = 256;

Ref<EventTimer> RoomTimer(Object& parent, Placement placement, const EventEntry& entry, bool showsWindow) {
    const auto pill = kit::Pill(parent, "Timer", placement);
    const auto timer = pill.root->Add<EventTimer>();
    timer->entry = &entry;
    timer->timeField = pill.label;
    timer->showsWindow = showsWindow;
    timer->countsToTheEnd = !showsWindow;
    return timer;
}

Ref<WatersPathPanel_Player> BuildLane(Object& river, int index, const Ref<WatersPathPanel>& panel) {
    Object& root = river.AddChild("Lane" + std::to_string(index), Placement{{0.5f, 0}, {0.5f, 1}}.Sized(168, 0));
    const auto lane = root.Add<WatersPathPanel_Player>();
    lane->rt = root;

    // The boat, with its rowers, rocks about a point that climbs the lane.
    Object& boatRoot = root.AddChild("Boat", AtBottom(0).Sized(120, kBoatHeight));
    boatRoot.SetPivot({0.5f, 0});
    Object& hull = boatRoot.AddChild("Hull", Fill());
    hull.Add<WaterPath_BoatShaker>();
    const auto rows = hull.Add<WatersPathPanel_PlayerBoatRows>();
    // Each oar turns about its lock on the side of the boat; the left one is the right one turned half round. They
    // reach no further than half a lane of the fullest room, so that neighbours' oars and the river's banks stay clear.
    for (const float side : {1.f, -1.f}) {
        Object& lock = hull.AddChild(side > 0 ? "OarRight" : "OarLeft", At(side * 22, 20).Sized(0, 0));
        kit::Picture(lock, "Oar", "events/oar", At(26, 0).Sized(60, 22));
        rows->oars.push_back(Ref<Object>(lock));
    }
    kit::Picture(hull, "Picture", "events/boat", Centered().Sized(120, kBoatHeight));
    const auto score = kit::Badge(hull, "Score", AtTopRight(0, 30 - kScoreOverBow).Sized(64, 60), ButtonLook::Coral);
    const auto scoreField = root.Add<WatersPathPanel_PlayerScoreField>();
    scoreField->bubble = score.root;
    scoreField->scoreText = score.label;

    const auto boat = root.Add<WatersPathPanel_PlayerBoat>();
    boat->boat = boatRoot;
    boat->rows = rows;
    boat->scoreField = scoreField;
    boat->startY = kStartHeight;
    boat->endY = kRiverHeight - kGoalBow - kBoatHeight;
    boat->winY = kRiverHeight - kWinnerBow - kBoatHeight;
    lane->boat = boat;

    Object& who = root.AddChild("Player", AtBottom(100).Sized(168, 190));
    lane->icon = kit::Avatar(who, "Avatar", AtTop(0).Sized(110));
    // A long name is cut near the size of the others rather than shrunk to fit.
    const Ref<Text> name =
        kit::OneLine(kit::Resized(kit::TextLabel(who, "Name", TextStyle::Light, AtBottom(4).Sized(160, 48), ""), 30));
    TextFormat format = name->format();
    format.minFontSize = format.fontSize * 0.85f;
    name->SetFormat(std::move(format));
    lane->nameField = kit::Gilded(name);

    // Above the goal: the leader's flag, or the winner's chest sliding down with it.
    Object& claim = root.AddChild("ClaimButton", AtTop(kFlagAt).Sized(140, kChestSize));
    const auto chest = kit::Picture(claim, "Chest", "rewards/chest_bronze", Centered().Sized(kChestSize));
    const auto flag = kit::Picture(claim, "Flag", "events/leader_flag", At(-34, 34).Sized(72, 84));
    const auto button = claim.Add<WatersPathPanel_PlayerClaimButton>();
    button->rt = claim;
    button->badgeRt = flag->object();
    button->chestImage = chest;
    button->chestSprites = kChests;
    button->graphicsToHideShow = {chest};
    button->moveDownTD = TweenDataFloat(-kChestAt, 0.45f, Ease::OutBack).StartingAt(-kFlagAt);
    lane->claimButton = button;

    if (index == 0) {
        const auto take =
            kit::Badge(claim, "ClaimLabel", AtBottom(27 - kClaimBelowChest).Sized(150, 54), ButtonLook::Green);
        Strings::SetTextViaKey(take.label, "tournament_claim");
        button->graphicsToHideShow.push_back(take.image);
        button->graphicsToHideShow.push_back(take.label);
        const auto me = claim.Add<WatersPathPanel_PlayerClaimButtonMe>();
        me->button = kit::MakeButton(claim);
        me->watersPathPanel = panel;
        me->joinNextStagePopup = [](Object& parent) { return BuildWatersPathJoinPopup(parent, StagedRaceEntry()); };
    }
    return lane;
}

}  // namespace

Ref<WatersPath_JoinNextStagePopup> BuildWatersPathJoinPopup(Object& parent, const EventEntry& entry) {
    const auto dialog =
        kit::Dialog(parent, "WatersPathJoinPopup", {.titleKey = "waters_path_event_title", .height = 1280});
    const auto view = dialog.root->Add<WatersPath_JoinNextStagePopup>();
    view->entry = &entry;
    view->popup = dialog.popup;
    Object& body = *dialog.body;
    Object& stage = kit::Inset(body, "Stage", TopBand(360));
    kit::Glow(stage, Centered().Sized(380));
    view->artworkRenderer = kit::Picture(stage, "Artwork", kArtworks[0], Centered().Sized(300));
    view->artworks = kArtworks;
    view->titleField = kit::TextLabel(body, "Title", TextStyle::Heading, AtTop(400).Sized(760, 70), "");
    view->subtitleField =
        kit::Resized(kit::TextLabel(body, "Subtitle", TextStyle::Body, AtTop(470).Sized(760, 60), ""), 40);
    view->infoTextField = kit::TextLabel(body, "Text", TextStyle::Body, AtTop(620).Sized(760, 230), "");
    RoomTimer(body, AtBottom(230), entry, true);
    view->button = kit::LoadingButton(body, "JoinButton", ButtonLook::Green, AtBottom(60), "event_join");
    return view;
}

Ref<WatersPathPanel> BuildWatersPathPanel(Object& parent) {
    const auto dialog =
        kit::Dialog(parent, "WatersPathPanel",
                    {.titleKey = "waters_path_event_title", .height = kPanelHeight, .closesOnBackground = false});
    const auto view = dialog.root->Add<WatersPathPanel>();
    view->popup = dialog.popup;
    Object& body = *dialog.body;

    // The stage: its picture, its names and what it asks, its time, and its chest.
    Object& band = kit::Inset(body, "StagePanel", TopBand(310));
    Object& art = band.AddChild("Artwork", AtLeft(120).Sized(210, 210));
    const auto artwork = band.Add<WatersPathPanel_Artwork>();
    artwork->artworkRenderer = kit::Picture(art, "Picture", kArtworks[0], Fill());
    artwork->artworks = kArtworks;
    view->artwork = artwork;
    const auto resizer = band.Add<WatersPath_ArtworkResizer>();
    resizer->rt = art;
    resizer->panel = band;
    resizer->widthMin = 700;
    resizer->widthMax = 900;
    resizer->heightMin = 190;
    resizer->heightMax = 230;

    const auto title = band.Add<WatersPathPanel_TitlePanel>();
    // A column inside the band, down to the timer: the tall letters of a title (accents, Thai, kana) stay on it.
    title->titleField = kit::TextLabel(band, "Title", TextStyle::Heading, AtTop(44, 10).Sized(380, 60), "");
    title->subtitleField =
        kit::Resized(kit::TextLabel(band, "Subtitle", TextStyle::Small, AtTop(98, 10).Sized(380, 48), ""), 34);
    title->infoTextField =
        kit::Resized(kit::TextLabel(band, "Info", TextStyle::Small, AtTop(172, 10).Sized(380, 92), ""), 32);
    RoomTimer(band, AtBottom(40, 10).Sized(260, 64), StagedRaceEntry(), false);
    view->titlePanel = title;

    // Low on the band, so that the box of its rewards, which hangs from it and is wider, clears the timer.
    Object& chestRoot = band.AddChild("ChestPlace", AtRight(100, -40).Sized(170, 170));
    const auto chest = chestRoot.Add<WatersPathPanel_ChestPlace>();
    chest->chestRenderer = kit::Picture(chestRoot, "Chest", kChests[0], Fill());
    chest->chestButton = kit::MakeTapArea(chestRoot);
    chest->rewardBoxPlace = dialog.root;
    chest->frame = body;
    chest->chestSprites = kChests;
    view->chestPlace = chest;

    // The river: a lane for each player, stones between them, and the rope of the goal across.
    Object& river = body.AddChild("River", Fill(Insets{0, kRiverTop, 0, 20}));
    kit::Picture(river, "Water", "events/river", Fill())->SetPreserveAspect(false);
    kit::Picture(river, "Goal", "events/goal_rope", AtTop(kGoalFromTop).Sized(840, 60));
    constexpr float kLeaves[][3] = {{0.2f, 0.62f, 0.5f}, {0.4f, 0.3f, 0.4f},  {0.6f, 0.7f, 0.45f},
                                    {0.8f, 0.42f, 0.5f}, {0.02f, 0.2f, 0.6f}, {0.97f, 0.85f, 0.55f}};
    for (const auto& [x, y, size] : kLeaves) {
        const auto leaf = kit::Picture(river, "Leaf", "events/leaf_0", Placement{{x, y}, {x, y}}.Sized(110));
        const auto floating = leaf->object().Add<WatersPathPanel_Leaf>();
        floating->imageRenderer = leaf;
        floating->sprites = {"events/leaf_0", "events/leaf_1", "events/leaf_2"};
        floating->scale = {size * 0.8f, size * 1.1f};
        floating->rotation = {0, 360};
    }
    const auto rocks = river.Add<WatersPathPanel_Rocks>();
    for (int i = 0; i < kLaneViews - 1; ++i) {
        rocks->rocks.push_back(Ref<Object>(
            kit::Picture(river, "Rock" + std::to_string(i), "events/rock_line", Centered().Sized(56, kRiverHeight - 60))
                ->object()));
    }
    view->rocks = rocks;
    const auto players = river.Add<WatersPathPanel_Players>();
    for (int i = 0; i < kLaneViews; ++i) players->players.push_back(BuildLane(river, i, view));
    view->players = players;
    return view;
}

}  // namespace kio
