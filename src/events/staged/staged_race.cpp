/*
 * Connects the room held by WatersPath to the screens that show it and to the player's saved
 * progress. StagedRaceEntry gathers the race's calls in one table, whose callbacks open the panel
 * or the stage offer. The panel compares the room it kept in a preference with the current one,
 * gives both to the lanes so that they move by the difference, and then keeps the current one. A
 * win is claimed from the player's own lane and leads on to the chest and the next stage, while a
 * lost room is ended when the panel closes.
 */
#include "events/staged/staged_race.h"

#include <algorithm>

#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/event_windows.h"
#include "cloud/social/social_manager.h"
#include "core/localization/strings.h"
#include "core/log/jvx_debug.h"
#include "core/services/services.h"
#include "core/utils/geometry.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "events/common/event_popups.h"
#include "events/common/event_tables.h"
#include "home/rewards/reward_manager.h"
#include "platform/json/json_fields.h"
#include "platform/storage/prefs.h"
#include "services/analytics/analytics_manager.h"
#include "ui/buttons/button_extended.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/loading/block_input.h"
#include "ui/message_boxes/message_boxes.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

// Stages are zero-based. -1 becomes 0, and kStageCount or more becomes kStageCount - 1, so the
// result can serve as a key suffix or an index.
int ClampStage(int stage) { return std::clamp(stage, 0, WatersPathRules::kStageCount - 1); }

// A stage of -1 with the prefix "waters_path_name_" asks for "waters_path_name_0", and one too
// high asks for the last stage's key.
std::string StageText(std::string_view prefix, int stage) {
    return Strings::Get(std::string(prefix) + std::to_string(ClampStage(stage)));
}

template <class Picture>
void ShowStagePicture(Picture& renderer, const std::vector<std::string>& pictures, int stage) {
    // Must come first: with an empty list the index below would be -1, which the cast turns into a
    // huge number.
    if (pictures.empty()) return;
    // A list shorter than the stages repeats its last picture: two pictures and a clamped stage of
    // 3 give min(3, 1) = 1.
    renderer->SetSprite(LoadSprite(
        pictures[static_cast<std::size_t>(std::min(ClampStage(stage), static_cast<int>(pictures.size()) - 1))]));
}

// Rows are added in RaceOrder, so a row's index is its zero-based place. Without a room the
// standings are empty, and without a row of the player's myPlace keeps its default.
Standings RoomStandings() {
    const auto room = WatersPath::curWatersPath();
    if (!room) return {};
    Standings standings;
    const auto scoreOf = [&](const WatersPathPlayerData& row) { return room->GetPlayerScore(row.id); };
    for (const WatersPathPlayerData* row : RaceOrder(room->players, scoreOf, &WatersPathPlayerData::setDate)) {
        const bool me = row->isMe();
        // Read before the push, while the size still equals the index this row will get: with two
        // rows already in, the place is 2.
        if (me && !standings.myPlace) standings.myPlace = static_cast<int>(standings.players.size());
        standings.players.push_back({row->Name(), row->Icon(), row->PremiumType(), scoreOf(*row), me});
    }
    return standings;
}

/// Only the one who crossed first wins, and wins the stage's rewards.
std::vector<Reward> RoomPrize(int place) {
    const auto room = WatersPath::curWatersPath();
    const WatersPathPlayerData* winner = room ? room->Winner() : nullptr;
    // The place comes from the standings and the winner from the room, and both must name the
    // player. Place 0 alone pays nothing while nobody has crossed.
    if (place != 0 || !winner || !winner->isMe()) return {};
    // A winner exists only if the room does, so the check above covers this access too.
    return room->Rewards();
}

// Ends together with the panel's own task, so the join popup that awaits it resumes after the
// panel has gone.
Task<> OpenStagedRacePanel() { co_await Instantiate(BuildWatersPathPanel, SceneRoot())->OpenAsync(); }

Task<> OpenStageOffer() {
    co_await Instantiate(BuildWatersPathJoinPopup, SceneRoot(), StagedRaceEntry())
        ->OpenAsync(User::cur().watersPathData.GetNextStage());
}

/// The stage the strip tells of: the room's while there is one, else the one the player would join next.
int StripStage() {
    const auto room = WatersPath::curWatersPath();
    return room ? room->stage : User::cur().watersPathData.GetNextStage();
}

/// What follows a paid win, once the panel has gone: the stage's chest, and the next stage while the week's race
/// still runs.
Task<> ShowWonStage(RewardDeliveries deliveries, int nextStage, Prefab<WatersPath_JoinNextStagePopup> joinPopup) {
    if (!deliveries.empty()) {
        co_await Services::rewardManager->ShowChest(std::move(deliveries), Strings::Get("all_levels_completed_title"));
    }
    // Asked only after the chest has been shown, since the week may run out while the player looks
    // at it.
    if (WatersPath::isEventActive()) joinPopup.Instantiate()->Open(nextStage);
}

}  // namespace

// Snapshots

std::shared_ptr<WatersPathData> RoomSnapshot::Get() const {
    if (!Prefs::HasKey(key_)) return nullptr;
    try {
        // A kept "null" parses to an empty optional, and broken text throws JsonError. Both end as
        // nullptr, like a missing key, so callers have a single case for nothing seen yet.
        auto room = FromJsonText<std::optional<WatersPathData>>(Prefs::GetString(key_));
        return room ? std::make_shared<WatersPathData>(std::move(*room)) : nullptr;
    } catch (const JsonError&) {
        return nullptr;
    }
}

void RoomSnapshot::Set(const std::shared_ptr<WatersPathData>& room) const {
    // Writing "null" replaces the room kept before; leaving the key alone would let Get return a
    // room the player is no longer in.
    Prefs::SetString(key_, room ? ToJsonText(*room) : std::string("null"));
}

const RoomSnapshot& HomeButtonRoomSnapshot() {
    // The key finds what earlier sessions saved. Under another key Get would return none, and the
    // next comparison would start afresh.
    static const RoomSnapshot snapshot("Home_WatersPath_Button_lastProcessedData");
    return snapshot;
}

const RoomSnapshot& PanelRoomSnapshot() {
    // Separate from the home button's key, so that opening the panel does not use up the shovels
    // home has still to show, nor the reverse.
    static const RoomSnapshot snapshot("_lastProcessedData");
    return snapshot;
}

int ShovelsSince(const WatersPathData* before, const WatersPathData* now) {
    if (!before || !now || before->roomId != now->roomId || before->stage != now->stage) return 0;
    const std::string me = CloudSave::GetDeviceID();
    // 4 kept and 7 now give 3; 4 kept and 2 now give 0, not -2.
    return std::max(0, now->GetPlayerScore(me) - before->GetPlayerScore(me));
}

std::shared_ptr<WatersPathData> OwnRowFirst(const WatersPathData& room) {
    // The copy leaves the service's room in its own order. Rows B, me, C become me, B, C, and as
    // lane i shows row i, the player gets the first lane.
    auto copy = std::make_shared<WatersPathData>(room);
    std::stable_partition(copy->players.begin(), copy->players.end(), [](const auto& row) { return row.isMe(); });
    return copy;
}

// The claim clears the room, so the stage it completes is read before it goes out. Once paid, a won stage opens the
// next one this week, and any other ending starts the path again; a claim that fails records nothing.
int StagedRaceClaimStep() {
    const auto room = WatersPath::curWatersPath();
    const bool won =
        WatersPath::state() == RaceState::CanComplete && WatersPath::completeType() == WatersPath::CompleteType::Won;
    // -1 stands for any ending but a win, the same value CompleteLostRoom records.
    return won && room ? room->stage : -1;
}

// Built on the first call and shared from then on. What changes is reached through functions, so a
// call sees the room and the user as they are at that moment.
const EventEntry& StagedRaceEntry() {
    static const EventEntry entry{
        .name = "WatersPath",
        .titleKey = "waters_path_event_title",
        .joinTextKey = "water_path_info_3",
        .icon = "events/staged_race",
        .pointsIcon = "events/shovel",
        .claimedAnalyticsEvent = "c_ClaimReward_WaterPath",
        .phase = [] { return PhaseOf(WatersPath::state()); },
        .changed = []() -> Event<>& { return WatersPath::OnCurWatersPathChanged; },
        .fetch = [] { return WatersPath::Get(); },
        .join = [] { return WatersPath::Join(User::cur().watersPathData.GetNextStage()); },
        .claim = [] { return WatersPath::Claim(); },
        .roomId = [] { return RoomOf<WatersPath>(WatersPath::curWatersPath(), &WatersPathData::roomId); },
        .claimStep = StagedRaceClaimStep,
        .completeStep = [](int stage) { User::cur().watersPathData.SetCompletedStage(stage); },
        .windowTimeLeft =
            [] { return WatersPath::isEventActive() ? EventWindows::PearlTileTimeLeft() : TimeSpan::Zero(); },
        .endDate = [] { return EndOf(WatersPath::curWatersPath()); },
        .standings = RoomStandings,
        .prize = RoomPrize,
        .chestPlaces = 1,
        .claimShowsChest = true,
        // The levels won in this room since home last showed it; another room or stage flies nothing.
        .pointsToShow =
            [] {
                const auto room = WatersPath::curWatersPath();
                // The temporary pointers live until the end of this statement, so the raw ones
                // stay valid during the call.
                const int shovels = ShovelsSince(HomeButtonRoomSnapshot().Get().get(), room.get());
                // Has to follow the comparison, or the difference would be lost. It also means
                // that the same shovels are returned once: a second call without a new win gives
                // 0.
                HomeButtonRoomSnapshot().Set(room);
                return shovels;
            },
        .pointsShown = [] { HomeButtonRoomSnapshot().Set(WatersPath::curWatersPath()); },
        // Shovels are levels won, which double rewards never double.
        .pointsDoubled = false,
        // Offered by itself the first time home may, and never again: later stages are offered by the win before.
        .offerJoinOnce =
            [] {
                // The exchange sets the flag and returns its former value, so the first call goes
                // on and later ones stop here without saving again.
                if (std::exchange(User::cur().watersPathData.guided, true)) return false;
                User::SaveUser(true);
                return true;
            },
        .openScreen = OpenStagedRacePanel,
        .openJoinScreen = OpenStageOffer,
        .strip =
            {
                .missingMeError = "My index not found in waters path!",
                .currentArtwork = [] { return "events/stage_" + std::to_string(ClampStage(StripStage())); },
                .endedKey = "waters_path_lose",
                .title = [] { return StageText("waters_path_title_", StripStage()); },
                .info = [] { return Strings::Get("waters_path_info_2"); },
                .subtitle = [] { return StageText("waters_path_name_", StripStage()); },
                .subtitleOnEveryStrip = true,
                .wonLabel = [](int) { return Strings::Get("waters_path_win"); },
                .goldBeyondThird = false,
            },
    };
    return entry;
}

// Join popup

void WatersPath_JoinNextStagePopup::Start() {
    button->button->onClick.Add(this, &WatersPath_JoinNextStagePopup::Join);
    // Ends OpenAsync when the popup closes without a join. After a join the flag holds this back,
    // and Join resolves the promise itself once the race screen has closed.
    popup->OnAfterClosed.Add(this, [this] {
        if (!joined_) promise_.Resolve(true);
    });
    // Read once, at the start: with 90 seconds left the popup closes 90 seconds later, and a
    // window already over gives a delay of 0.
    const double seconds = entry->windowTimeLeft().totalSeconds();
    After(this, static_cast<float>(std::max(0.0, seconds)), [this] { popup->Close(); });
}

void WatersPath_JoinNextStagePopup::Open(int stageToOffer) {
    // Kept in the member because Join later sends this same stage to the server, so what is shown
    // is what is joined.
    stage = ClampStage(stageToOffer);
    button->object().SetActive(true);
    const std::string title = StageText("waters_path_title_", stage);
    const std::string name = StageText("waters_path_name_", stage);
    Strings::SetTextViaText(titleField, title);
    Strings::SetTextViaText(subtitleField, name);
    // The stage's title and name stand above, so the text under them does not say them again.
    Strings::SetTextViaKey(infoTextField, stage == 0 ? "water_path_info_3" : "waters_path_info_2");
    ShowStagePicture(artworkRenderer, artworks, stage);
    popup->Open();
}

Task<bool> WatersPath_JoinNextStagePopup::OpenAsync(int stageToOffer) {
    Open(stageToOffer);
    // Both places that resolve the promise pass true, so the result tells when the offer is over,
    // not whether the player joined.
    return promise_.task();
}

Task<> WatersPath_JoinNextStagePopup::Join() {
    // Drops taps made while a join is on its way, so that one popup does not send two at once.
    if (button->IsLoading()) co_return;
    // The profile popup opens above, and takes the taps meanwhile.
    const auto shown = [this] { return popup && popup->isOpen(); };
    // A player without social data is asked for it first. If it is still not set afterwards, or
    // the popup has closed meanwhile, nothing is sent to the server.
    if (SocialManager::status() != SocialManager::Status::Set) {
        co_await SocialManager::SetSocialData();
        if (!shown() || SocialManager::status() != SocialManager::Status::Set) co_return;
    }
    bool joined = false;
    {
        // The handle lives only in this block, so the button has stopped loading before the
        // outcome is handled, and after a failure the player can tap again.
        const auto loading = button->SetLoading();
        joined = co_await WatersPath::Join(stage);
    }
    if (!joined) {
        Services::popupManager->ShowFloatingTextConnectionProblem();
        co_return;
    }
    // Logged with stages counted from one, so stage 0 is sent as 1. It comes before the check
    // below because the join has happened even if the popup is gone.
    AnalyticsManager::LogFirebaseEventWithIntDimension("c_Start_WaterPath", "stage", stage + 1);
    // Closed while the server answered: the player is in the room all the same, and the panel waits for a tap.
    if (!shown()) co_return;
    // Must be set before Close, whose OnAfterClosed handler would otherwise end OpenAsync before
    // the race screen has opened.
    joined_ = true;
    co_await popup->Close();
    co_await entry->openScreen();
    promise_.Resolve(true);
}

// Race panel

// Told from the room as the panel shows it, as the service tells it of the room it holds.
void WatersPathPanel_TitlePanel::Init(const WatersPathData& room) {
    Strings::SetTextViaText(titleField, StageText("waters_path_title_", room.stage));
    Strings::SetTextViaText(subtitleField, StageText("waters_path_name_", room.stage));
    const WatersPathPlayerData* winner = room.Winner();
    const WatersPathPlayerData* me = room.Me();
    // The order of the cases matters: a winner decides the text even when the time is over, the
    // player's own failure comes next, and the time only after that. The first key remains for a
    // race still running.
    std::string_view key = "waters_path_info";
    if (winner) {
        key = winner->isMe() ? "waters_path_win" : "waters_path_lose";
    } else if (me && me->state == WatersPathPlayerData::PlayerState::Failed) {
        key = "waters_path_lose";
    } else if (!room.isActive()) {
        key = "waters_path_time_over";
    }
    Strings::SetTextViaText(infoTextField, Strings::Format(key, room.MaxScore()));
}

void WatersPathPanel_ChestPlace::Start() { chestButton->onClick.Add(this, &WatersPathPanel_ChestPlace::ShowRewards); }

void WatersPathPanel_ChestPlace::Init(const WatersPathData& room) {
    // Stored before ShowRewards can run, which reads this member both below and on later taps.
    rewards = room.Rewards();
    ShowStagePicture(chestRenderer, chestSprites, room.stage);
    // The box opens by itself once for a newly shown stage. The member starts at -1, so stage 0
    // counts as new too; another Init with the same stage only refreshes the picture and the
    // rewards.
    if (lastInitializedStage != room.stage) {
        ShowRewards();
        lastInitializedStage = room.stage;
    }
}

void WatersPathPanel_ChestPlace::ShowRewards() {
    if (rewards.empty()) return;
    const auto box = Instantiate(BuildRewardMessageBox, *rewardBoxPlace);
    // Under the chest, over the water: above it stand the stage's names and the panel's title.
    const Rect chest = chestRenderer->object().worldRect();
    box->PointUpAt({chest.center().x, chest.y, chestRenderer->object().position().z});
    box->Open(rewards, *frame);
}

void WatersPathPanel_Artwork::Init(int stage) { ShowStagePicture(artworkRenderer, artworks, stage); }

float WatersPath_ArtworkResizer::HeightFor(float width) const {
    // Linear between the limits: with the default values a width of 1603, halfway from 1378 to
    // 1828, gives 903.5. Panels narrower or wider than the limits get 775 or 1032.
    return Utils::MapClamped(width, widthMin, widthMax, heightMin, heightMax);
}

// Only the height changes, the width is written back as it was. Start calls this once; a panel
// that changes its width later needs another call.
void WatersPath_ArtworkResizer::Resize() { rt->SetSizeDelta({rt->sizeDelta().x, HeightFor(panel->rect().width)}); }

void WatersPathPanel_PlayerClaimButtonMe::Start() {
    button->onClick.Add(this, &WatersPathPanel_PlayerClaimButtonMe::Claim);
}

void WatersPathPanel_PlayerClaimButtonMe::OnEnable() {
    // Read when the component is enabled, so the button reflects the race at that moment. Both
    // tests are needed, as a room that can be completed may also have been lost.
    button->SetInteractable(WatersPath::state() == RaceState::CanComplete &&
                            WatersPath::completeType() == WatersPath::CompleteType::Won);
}

// The prize is paid and saved in the step in which the server takes the claim; only then does the panel close and
// the chest show it. A claim that fails leaves the panel, and the room, as they were.
Task<> WatersPathPanel_PlayerClaimButtonMe::Claim() {
    // The flag keeps a second tap from sending a second claim during the wait; without a room
    // there is no stage to claim.
    if (claiming_ || !watersPathPanel->room()) co_return;
    claiming_ = true;
    // Taken before the wait, since the panel may be gone when the server answers and the stage is
    // still needed for the log and the next offer.
    const int stage = watersPathPanel->room()->stage;
    // An empty optional means that the claim failed; a list without deliveries is still a paid
    // claim, which then shows no chest.
    std::optional<RewardDeliveries> paid;
    {
        // Input is blocked only for the length of this scope, so after a failure the player can
        // try again or close the panel.
        const BlockInput block;
        paid = co_await ClaimEventPrize(StagedRaceEntry(), StagedRaceEntry().standings().myPlace);
    }
    claiming_ = false;
    if (!paid) {
        Services::popupManager->ShowFloatingTextConnectionProblem();
        co_return;
    }
    AnalyticsManager::LogFirebaseEventWithIntDimension("c_ClaimReward_WaterPath", "stage", stage + 1);
    // Copied to a local because closing the panel may destroy this component and its members.
    const Prefab<WatersPath_JoinNextStagePopup> next = joinNextStagePopup;
    if (watersPathPanel) co_await watersPathPanel->popup->Close();
    // Not awaited, so the claim ends here while the chest and the offer go on. The minimum keeps
    // the last stage on offer: with five stages, winning stage 2 offers 3, and winning stage 4
    // offers 4 again.
    ShowWonStage(std::move(*paid), std::min(stage + 1, WatersPathRules::kStageCount - 1), next);
}

void WatersPathPanel::Start() { popup->OnBeforeClosed.Add(this, &WatersPathPanel::CompleteLostRoom); }

void WatersPathPanel::CompleteLostRoom() {
    if (WatersPath::state() != RaceState::CanComplete) return;
    // A won room is left for the claim button, so closing the panel without claiming does not give
    // up the prize.
    if (WatersPath::completeType() == WatersPath::CompleteType::Won) return;
    // Recorded and saved before the claim goes out, as the claim is not awaited and the panel goes
    // on closing.
    User::cur().watersPathData.SetCompletedStage(-1);
    User::SaveUser(true);
    WatersPath::Claim();
}

bool WatersPathPanel::Init() {
    // The work is done once for a panel. Later calls answer from room_, which stays null after a
    // failure, so a failed Init is not tried again.
    if (std::exchange(initialized_, true)) return room_ != nullptr;
    const auto current = WatersPath::curWatersPath();
    if (!current || !current->Me()) {
        JVXDebug::LogError("My index not found in waters path!");
        return false;
    }
    const RoomSnapshot& snapshot = PanelRoomSnapshot();
    auto before = snapshot.Get();
    // A room of another id or stage cannot be compared. The current one then stands in for it, so
    // old and new scores are equal and the boats take their places without rowing.
    if (!before || before->roomId != current->roomId || before->stage != current->stage) {
        before = current;
        snapshot.Set(current);
    }
    const auto old = OwnRowFirst(*before);
    room_ = OwnRowFirst(*current);

    // Counted from the same room the lanes are laid out from, so that the rocks fall on the
    // borders between lanes.
    rocks->SetCount(players->LaneCount(*room_));
    players->Init(old, room_);
    artwork->Init(room_->stage);
    chestPlace->Init(*room_);
    titlePanel->Init(*room_);
    // Comes after the lanes have received the old room. The lanes' movement is not awaited, so the
    // next panel starts from this room even if this one closes halfway.
    snapshot.Set(current);
    return true;
}

void WatersPathPanel::Open() {
    if (!Init()) return object().Destroy();
    popup->Open();
}

Task<bool> WatersPathPanel::OpenAsync() {
    if (!Init()) {
        object().Destroy();
        // Ends at once, so a caller that awaits the panel is not left waiting for one that never
        // opened.
        co_return true;
    }
    co_return co_await popup->OpenAsync();
}

}  // namespace kio
