#include "app/catalogue/tables.h"
#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/bunny_race.h"
#include "cloud/events/score_events.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "data/user/user.h"
#include "engine/object/prefab.h"
#include "events/bunny/bunny_race_entry.h"
#include "events/bunny/bunny_race_panel.h"
#include "events/common/event_popups.h"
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

/// A race of five with these scores, the player's first; the player's own counts from the level of this device.
/// With `fresh` every rabbit hops from the start; otherwise they stand where they were last shown.
void OpenBunnyRace(std::vector<int> scores, bool over, bool fresh, std::string firstName = "Lotus Blossom99") {
    const DateTime now = SampleNow();
    BunnyRace::ProvideRules(R"({"enabled": true, "rewards": [600, 350, 200]})");
    const int level = std::max(User::cur().level(), 60);
    User::cur().SetLevel(level);
    auto race = std::make_shared<BunnyRaceData>();
    race->_id = fresh ? "sample-fresh-" + std::to_string(now.ticks()) : "sample";
    race->endDate = over ? now.AddSeconds(-60) : now.AddSeconds(86400 + 5 * 3600);
    for (std::size_t i = 0; i < scores.size(); ++i) {
        auto& user = race->users.emplace_back();
        user.id = i == 0 ? CloudSave::GetDeviceID() : "sample-" + std::to_string(i);
        user.name = i == 0 ? firstName : kNames[(i * 5) % std::size(kNames)];
        user.icon = static_cast<int>(i * 3 % 12);
        user.premiumType = i == 2 ? 2 : 0;
        user.start_level = i == 0 ? level - scores[i] : 30 + static_cast<int>(i) * 4;
        user.cur_level = user.start_level + scores[i];
        // The player joined second: the first to join hops first.
        user.set_date = now.AddSeconds(-86400 + (i == 0 ? 60 : static_cast<double>(i) * 600));
    }
    BunnyRace::SetCurBunnyRace(race);
    if (!fresh) {
        BunnyRacePanel::SetLastKnownBunnyRaceId(race->_id);
        BunnyRacePanel::SetLastKnownScores(scores);
    }
    Instantiate(BuildBunnyRacePanel, SceneRoot())->Open();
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
        {"BunnyRaceJoinPopup", [] { OpenJoin(BunnyRaceEntry()); }},
        {"BunnyRacePanel", [] { OpenBunnyRace({4, 7, 2, 9, 5}, false, false); }},
        {"BunnyRacePanel_Hopping", [] { OpenBunnyRace({4, 7, 2, 10, 5}, false, true); }},
        {"BunnyRacePanel_Claim", [] { OpenBunnyRace({10, 10, 6, 10, 3}, false, false); }},
        {"BunnyRacePanel_Late", [] { OpenBunnyRace({10, 10, 10, 10, 8}, false, false); }},
        {"BunnyRacePanel_Over", [] { OpenBunnyRace({6, 8, 3, 5, 1}, true, false); }},
        {"BunnyRacePanel_LongName", [] { OpenBunnyRace({3, 5, 1, 2, 0}, false, false, "Wunderbarer Hasenkönig"); }},
    };
}

}  // namespace kio
