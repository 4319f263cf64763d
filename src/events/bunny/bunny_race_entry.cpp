/*
 * Fills the bunny race's table for the shared event screens and counts the paws that fly into its
 * home button. The table's functions look the race up anew when called, so they follow it as it
 * changes. The paws come from comparing that race with a snapshot held in memory and in `Prefs`:
 * `pointsToShow` reads the difference, and `pointsShown` makes the current race the new snapshot,
 * from which the next count starts.
 */
#include "events/bunny/bunny_race_entry.h"

#include <algorithm>
#include <optional>

#include "cloud/events/event_windows.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "data/user/user.h"
#include "engine/engine.h"
#include "events/bunny/bunny_race_panel.h"
#include "events/common/event_tables.h"
#include "platform/json/json_fields.h"
#include "platform/storage/prefs.h"

namespace kio {
namespace {

std::shared_ptr<BunnyRaceData> snapshot;
bool loaded = false;

}  // namespace

std::shared_ptr<BunnyRaceData> HomeButtonRewardCalculator_BunnyRace::lastProcessedData() {
    // The flag is set before the read, so the store is tried once and not again until `Unload`,
    // even when the key is missing.
    if (!std::exchange(loaded, true) && Prefs::HasKey(kPrefsKey)) {
        // A kept text that does not read counts as none, and is overwritten with the next snapshot.
        auto read = TryFromJsonText<BunnyRaceData>(Prefs::GetString(kPrefsKey));
        snapshot = read ? std::make_shared<BunnyRaceData>(std::move(*read)) : nullptr;
    }
    return snapshot;
}

void HomeButtonRewardCalculator_BunnyRace::SetLastProcessedData(std::shared_ptr<BunnyRaceData> race) {
    loaded = true;
    snapshot = std::move(race);
    // The snapshot shares the caller's object, while the stored text is fixed at this moment. A
    // null race is stored as the text "null", so the key exists from here on.
    Prefs::SetString(kPrefsKey, snapshot ? ToJsonText(*snapshot) : "null");
}

void HomeButtonRewardCalculator_BunnyRace::Unload() {
    loaded = false;
    snapshot.reset();
}

// The snapshot counts what the server had been told then; the current race counts the level on this device.
int HomeButtonRewardCalculator_BunnyRace::PawsToAdd() {
    const auto race = BunnyRace::curBunnyRace();
    const auto last = lastProcessedData();
    // Scores of two different races cannot be compared, so a new race gives no paws until it has
    // become the snapshot itself.
    if (!race || !last || race->_id != last->_id) return 0;
    const BunnyRaceUser* me = race->Me();
    const BunnyRaceUser* then = last->Me();
    if (!me || !then) return 0;
    // With 3 told to the server at the snapshot and 5 won now, 2 paws fly. A current score below
    // the old one gives 0 rather than a negative count.
    return std::max(0, me->score() - then->scoreOrig());
}

Standings BunnyRaceStandings() {
    const auto race = BunnyRace::curBunnyRace();
    if (!race) return {};
    std::vector<RankedPlayer> players;
    players.reserve(race->users.size());
    for (const BunnyRaceUser& user : race->users) {
        players.push_back({user.Name(), user.Icon(), user.PremiumType(), user.score(), user.isMe()});
    }
    // The indexes are used on `race->users`, so `players` must hold the same rows in the same
    // order: skipping a racer above would compare the wrong dates.
    return RankByScore(std::move(players), [&race](std::size_t a, std::size_t b) {
        return race->users[a].set_date < race->users[b].set_date;
    });
}

const EventEntry& BunnyRaceEntry() {
    using Snapshot = HomeButtonRewardCalculator_BunnyRace;
    // Built on the first call and kept until the process ends, so screens may hold its address, as
    // the race panel does.
    static const EventEntry entry{
        .name = "BunnyRace",
        .titleKey = "bunny_race_title",
        .joinTextKey = "bunny_race_join_text",
        .icon = "events/race_bunny",
        .pointsIcon = "events/paw",
        .claimedAnalyticsEvent = "c_ClaimReward_Bunny_Race",
        .phase = [] { return PhaseOf(BunnyRace::state()); },
        .changed = []() -> Event<>& { return BunnyRace::OnCurBunnyRaceChanged; },
        .fetch = [] { return BunnyRace::GetBunnyRace(); },
        .join = [] { return BunnyRace::JoinBunnyRace(); },
        .claim = [] { return BunnyRace::Claim(); },
        .roomId = [] { return RoomOf<BunnyRace>(BunnyRace::curBunnyRace(), &BunnyRaceData::_id); },
        .windowTimeLeft = [] { return EventWindows::GoldenTileTimeLeft(); },
        .endDate = [] { return EndOf(BunnyRace::curBunnyRace()); },
        .standings = BunnyRaceStandings,
        .prize = [](int place) { return PrizeOf(BunnyRace::rewards(), place); },
        .pointsToShow = Snapshot::PawsToAdd,
        .pointsShown = [] { Snapshot::SetLastProcessedData(BunnyRace::curBunnyRace()); },
        .pointsDoubled = false,
        // Only a finisher among the first three, once the race is over for them.
        .rewarded =
            [] { return BunnyRace::state() == RaceState::CanComplete && !BunnyRace::ShouldCompleteWithNoRewards(); },
        .joinedAnalyticsEvent = "c_Start_Bunny_Race",
        .goalLevel = []() -> std::optional<int> {
            const auto race = BunnyRace::curBunnyRace();
            const BunnyRaceUser* me = race ? race->Me() : nullptr;
            if (!me) return std::nullopt;
            return me->start_level + BunnyRace::MaxScore;
        },
        .offerJoinOnce =
            [] {
                // The exchange answers the old value: the first call finds false, saves the user
                // and offers; later ones find true and stop without saving.
                if (std::exchange(User::cur().bunnyRaceData.guided, true)) return false;
                User::SaveUser(false);
                return true;
            },
        .openScreen = []() -> Task<> {
            // The table asks for itself only when the screen opens, by which time it is fully
            // built.
            co_await Instantiate(BuildBunnyRacePanel, SceneRoot(), BunnyRaceEntry())->OpenAsync();
        },
        .strip =
            {
                .missingMeError = "My index not found in Bunny Race!",
                .infoKey = "bunny_race_join_info",
                .artwork = "events/race_bunny",
                .endedKey = "bunny_race_ended",
                .subtitle =
                    [] {
                        const auto race = BunnyRace::curBunnyRace();
                        const BunnyRaceUser* me = race ? race->Me() : nullptr;
                        if (!me) return std::string();
                        return Strings::Format("bunny_race_levels", me->start_level,
                                               me->start_level + BunnyRace::MaxScore);
                    },
                .goldBeyondThird = false,
                .finished =
                    [] {
                        const auto race = BunnyRace::curBunnyRace();
                        if (!race) return -1;
                        // Counts everyone at the goal, so more than three is possible; without a
                        // race the answer is -1, which draws no finish line.
                        return static_cast<int>(
                            std::count_if(race->users.begin(), race->users.end(),
                                          [](const auto& u) { return u.score() >= BunnyRace::MaxScore; }));
                    },
            },
    };
    return entry;
}

}  // namespace kio
