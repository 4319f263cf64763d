#include "app/catalogue/tables.h"
#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/score_events.h"
#include "cloud/events/waters_path.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "engine/object/prefab.h"
#include "events/common/event_popups.h"
#include "events/staged/staged_race.h"
#include "events/tournament/ranked_events.h"
#include "platform/storage/prefs.h"
#include "platform/time/clock.h"

namespace kio {
namespace {

constexpr const char* kNames[] = {"Aiko",  "Marta", "Jonas", "Leila", "Kenji",  "Sofia", "Omar", "Chloé", "Yuki",
                                  "Pavel", "Noor",  "Lucas", "Mei",   "Ingrid", "Tomás", "Zara", "Hiro",  "Amara"};

DateTime SampleNow() {
    if (!Services::timer->Now()) Services::timer->SetFetchedDate(Clock::UtcNow());
    return *Services::timer->Now();
}

/// A group of `count` with the player at `myPlace`, and scores falling down the list.
template <class Record>
std::shared_ptr<Record> SampleGroup(int count, int myPlace, bool over) {
    const DateTime now = SampleNow();
    auto record = std::make_shared<Record>();
    record->_id = "sample";
    record->endDate = over ? now.AddSeconds(-60) : now.AddSeconds(2 * 86400 + 3 * 3600);
    for (int i = 0; i < count; ++i) {
        auto& user = record->users.emplace_back();
        user.id = i == myPlace ? CloudSave::GetDeviceID() : "sample-" + std::to_string(i);
        user.name = i == myPlace ? "Lotus Blossom99" : kNames[i % std::size(kNames)];
        user.icon = i % 12;
        user.premiumType = i % 7 == 0 ? 2 : 0;
        user.score = std::max(0, 420 - i * 9 - (i * i) % 5);
    }
    return record;
}

void SampleRules() {
    Tournaments::ProvideRules(R"({"enabled": true, "rewards": [1000, 600, 400, 200, 150, 100, 80, 60, 40, 20]})");
    BadgeRun::ProvideRules(R"({"enabled": true, "rewards": [
        [{"reward": "coin", "value": 800}, {"reward": "lotus", "value": 5}],
        [{"reward": "coin", "value": 500}, {"reward": "lotus", "value": 3}],
        [{"reward": "coin", "value": 300}], [{"reward": "coin", "value": 150}], [{"reward": "coin", "value": 100}]]})");
}

void OpenTournament(bool claim, int count, int myPlace) {
    SampleRules();
    Tournaments::SetCurTournament(SampleGroup<TournamentData>(count, myPlace, claim));
    Instantiate(BuildEventRankingPopup, SceneRoot(), TournamentEntry(), claim)->Open();
}

void OpenBadgeRun(bool claim, int myPlace) {
    SampleRules();
    BadgeRun::SetData(SampleGroup<BadgeRunData>(50, myPlace, claim));
    Instantiate(BuildEventRankingPopup, SceneRoot(), BadgeRunEntry(), claim)->Open();
}

/// The event's own table, with its window open for two more days whatever the date.
const EventEntry& WindowOpen(const EventEntry& entry) {
    static std::vector<std::unique_ptr<EventEntry>> copies;
    auto copy = std::make_unique<EventEntry>(entry);
    copy->windowTimeLeft = [] { return TimeSpan::FromHours(50); };
    return *copies.emplace_back(std::move(copy));
}

void OpenJoin(const EventEntry& entry) {
    SampleNow();
    Instantiate(BuildEventJoinPopup, SceneRoot(), WindowOpen(entry))->Open();
}

/// How a sample room of the staged race stands.
enum class RoomEnd { Running, Won, Lost, TimeOver, Failed };

void StagedRaceRules() {
    WatersPath::ProvideRules(R"({"enabled": true, "rewards": [
        [{"reward": "coin", "value": 150}, {"reward": "lotus", "value": 2}],
        [{"reward": "coin", "value": 300}, {"reward": "lotus", "value": 4}],
        [{"reward": "coin", "value": 600}, {"reward": "lotus", "value": 8}]]})");
}

/// A full room of the stage, with the player second in the server's list and the others spread down the water.
void OpenStagedRace(int stage, RoomEnd end) {
    const DateTime now = SampleNow();
    StagedRaceRules();
    auto room = std::make_shared<WatersPathData>();
    room->roomId = "sample-room";
    room->stage = stage;
    room->endDate = end == RoomEnd::TimeOver ? now.AddSeconds(-60) : now.AddSeconds(86400 + 5 * 3600);
    const int goal = WatersPath::scoreRequiredToWin.at(static_cast<std::size_t>(stage));
    const int count = WatersPath::playerCountPerStage.at(static_cast<std::size_t>(stage));
    for (int i = 0; i < count; ++i) {
        WatersPathPlayerData& row = room->players.emplace_back();
        const bool me = i == 1;
        row.id = me ? CloudSave::GetDeviceID() : "sample-" + std::to_string(i);
        row.name = me ? "Lotus Blossom99" : kNames[(i * 5) % std::size(kNames)];
        row.icon = (i * 7) % 12;
        row.premiumType = i == 2 ? 2 : 0;
        row.startLevel = 212;
        int score = std::max(0, goal - 1 - i);
        if (me) score = end == RoomEnd::Won ? goal : goal - 2;
        if (end == RoomEnd::Lost && i == count - 1) score = goal;
        row.curLevel = row.startLevel + std::max(score, 0);
        row.setDate = now.AddSeconds(-3600.0 * (count - i));
        if (me && end == RoomEnd::Failed) row.state = WatersPathPlayerData::PlayerState::Failed;
    }
    WatersPath::SetCachedData(room);
    // Without a snapshot the boats stand where they are.
    Prefs::DeleteKey("_lastProcessedData");
    Instantiate(BuildWatersPathPanel, SceneRoot())->Open();
}

void OpenStagedJoin(int stage) {
    SampleNow();
    StagedRaceRules();
    Instantiate(BuildWatersPathJoinPopup, SceneRoot(), WindowOpen(StagedRaceEntry()))->Open(stage);
}

}  // namespace

std::vector<CatalogueEntry> EventEntries() {
    return {
        {"TournamentJoinPopup", [] { OpenJoin(TournamentEntry()); }},
        {"TournamentActivePopup", [] { OpenTournament(false, 50, 6); }},
        {"TournamentActivePopup_First", [] { OpenTournament(false, 50, 0); }},
        {"TournamentActivePopup_TenThousand", [] { OpenTournament(false, 10000, 5120); }},
        {"TournamentClaimPopup", [] { OpenTournament(true, 50, 4); }},
        {"TournamentClaimPopup_NoReward", [] { OpenTournament(true, 50, 31); }},
        {"BadgeRunJoinPopup", [] { OpenJoin(BadgeRunEntry()); }},
        {"BadgeRunActivePopup", [] { OpenBadgeRun(false, 12); }},
        {"BadgeRunClaimPopup_Chest", [] { OpenBadgeRun(true, 1); }},
        {"BadgeRunClaimPopup_Coins", [] { OpenBadgeRun(true, 3); }},
        {"WatersPathJoinPopup", [] { OpenStagedJoin(0); }},
        {"WatersPathJoinPopup_Stage2", [] { OpenStagedJoin(1); }},
        {"WatersPathJoinPopup_Stage3", [] { OpenStagedJoin(2); }},
        {"WatersPathPanel", [] { OpenStagedRace(0, RoomEnd::Running); }},
        {"WatersPathPanel_Stage3", [] { OpenStagedRace(2, RoomEnd::Running); }},
        {"WatersPathPanel_Won", [] { OpenStagedRace(1, RoomEnd::Won); }},
        {"WatersPathPanel_Lost", [] { OpenStagedRace(0, RoomEnd::Lost); }},
        {"WatersPathPanel_TimeOver", [] { OpenStagedRace(1, RoomEnd::TimeOver); }},
        {"WatersPathPanel_Failed", [] { OpenStagedRace(0, RoomEnd::Failed); }},
    };
}

}  // namespace kio
