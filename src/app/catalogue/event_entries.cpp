#include "app/catalogue/tables.h"
#include "app/scenes/scenes.h"
#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/score_events.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "data/user/levels/level_kind_data.h"
#include "data/user/user.h"
#include "engine/object/prefab.h"
#include "events/common/event_popups.h"
#include "events/tiles/tile_event_home.h"
#include "events/tournament/ranked_events.h"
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

/// The home scene anew, on a Tuesday for the golden week or a Saturday for the pearl one, with the ladder at
/// `index` and `value` and `tilesToAdd` waiting to be brought onto the bar.
Ref<Home_TileEventManager> SampleTileWeek(const TileEventEntry& entry, int index, int value, int tilesToAdd) {
    const DateTime today = Clock::UtcNow().date();
    const int wanted = entry.listFromTop ? 2 : 6;
    const int shift = (wanted - static_cast<int>(today.dayOfWeek()) + 7) % 7;
    Services::timer->SetFetchedDate(today.AddDays(shift).AddHours(10));
    User::cur().SetLevel(80);
    TileCollectionProgress& progress = entry.progress();
    progress.eventData.DurationLeft();
    progress.index = index;
    progress.value = value;
    progress.tilesToAdd = tilesToAdd;
    for (const Ref<Object>& object : SceneRoot().children()) object->DestroyNow();
    Instantiate(BuildHomeScene, SceneRoot());
    for (const auto& manager : SceneRoot().GetAllInChildren<Home_TileEventManager>(true)) {
        if (manager->entry == &entry) return manager;
    }
    return {};
}

void OpenTileInfo(const TileEventEntry& entry, int index) {
    SampleTileWeek(entry, index, 1, 0);
    Instantiate(BuildTileEventInfoPopup, SceneRoot(), entry)->Open();
}

void OpenTileTiers(const TileEventEntry& entry, int index) {
    SampleTileWeek(entry, index, 1, 0);
    Instantiate(BuildTileEventTierPopup, SceneRoot(), entry)->Open();
}

/// The tiles of the last levels fly onto the bar and pay what they reach.
void BringTilesHome(const TileEventEntry& entry, int index, int value, int tilesToAdd, bool doubled = false) {
    const auto manager = SampleTileWeek(entry, index, value, tilesToAdd);
    if (!manager) return;
    // The counter reads it as it appears, and nothing after it should.
    UserRewardMultiplierData::wasDoubleRewardsEnabled = doubled;
    manager->Open();
    UserRewardMultiplierData::wasDoubleRewardsEnabled = false;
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
        {"GoldenTileProgressBar", [] { SampleTileWeek(GoldenTileEntry(), 2, 4, 0); }},
        {"GoldenTileProgressBar_Finished", [] { SampleTileWeek(GoldenTileEntry(), 15, 0, 5); }},
        {"GoldenTileProgressBar_Flight", [] { BringTilesHome(GoldenTileEntry(), 2, 1, 4); }},
        {"GoldenTileProgressBar_FlightDouble", [] { BringTilesHome(GoldenTileEntry(), 2, 1, 7, true); }},
        {"GoldenTileRewardClaimPanel", [] { BringTilesHome(GoldenTileEntry(), 2, 4, 7); }},
        {"GoldenTileRewardClaimPanel_Last", [] { BringTilesHome(GoldenTileEntry(), 14, 55, 8); }},
        {"GoldenTileTwoTiers", [] { BringTilesHome(GoldenTileEntry(), 0, 1, 10); }},
        {"GoldenTileInfoPopup", [] { OpenTileInfo(GoldenTileEntry(), 0); }},
        {"GoldenTileProgressPopup", [] { OpenTileTiers(GoldenTileEntry(), 4); }},
        {"GoldenTileProgressPopup_Finished", [] { OpenTileTiers(GoldenTileEntry(), 15); }},
        {"PearlTileProgressBar", [] { SampleTileWeek(PearlTileEntry(), 3, 5, 0); }},
        {"PearlTileRewardClaimPanel", [] { BringTilesHome(PearlTileEntry(), 0, 2, 2); }},
        {"PearlTileInfoPopup", [] { OpenTileInfo(PearlTileEntry(), 0); }},
        {"PearlTileProgressPopup", [] { OpenTileTiers(PearlTileEntry(), 6); }},
    };
}

}  // namespace kio
