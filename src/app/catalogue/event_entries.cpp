#include "app/catalogue/tables.h"
#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/score_events.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "data/user/user.h"
#include "engine/object/prefab.h"
#include "events/common/event_popups.h"
#include "events/path/path_of_success.h"
#include "events/star/star_popups.h"
#include "events/tournament/ranked_events.h"
#include "home/rewards/reward_manager.h"
#include "platform/storage/prefs.h"
#include "platform/time/clock.h"
#include "services/attribution/adjust_manager.h"
#include "ui/kit/kit.h"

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

/// A player on level 40, past the ladder's first levels, at that streak; known to the attribution service or not.
void SampleLadder(int streak, bool campaignKnown = true) {
    User& user = User::cur();
    user.SetLevel(40);
    user.pathOfSuccessProgress.value = streak;
    user.pathOfSuccessProgress.maxStreak = 14;
    user.starEventData = {.totalStarsCollected = 23, .starsCollected = 2, .claimedRewards = 6};
    for (const char* key : {AdjustManager::kNetworkKey, AdjustManager::kCampaignKey, AdjustManager::kChannelKey}) {
        if (campaignKnown) {
            Prefs::SetString(key, "Organic");
        } else {
            Prefs::DeleteKey(key);
        }
    }
}

void OpenLadderPopup(int streak, int level = 40) {
    SampleLadder(streak);
    User::cur().SetLevel(level);
    Instantiate(BuildPathOfSuccessPopup, SceneRoot())->OpenAsync();
}

void OpenLadderChest(bool withStar) {
    SampleLadder(3, withStar);
    const Object& chest = kit::ScreenCanvas(SceneRoot(), "Sample").AddChild("Chest", At(200, 250).Sized(120));
    Instantiate(BuildPathOfSuccessChestOpener, SceneRoot())->Open(50, chest);
}

/// A star into a bar of three that holds two already, which pays its reward, or into an empty one.
void OpenStarGoingIn(bool pays) {
    SampleLadder(3);
    StarEventStep step{.totalBefore = 23,
                       .starsBefore = pays ? 2 : 0,
                       .reward = {RewardType::shuffle, 2},
                       .target = 3,
                       .next = {RewardType::infLife, 30},
                       .nextTarget = 4};
    if (pays) step.paid = Services::rewardManager->Credit(step.reward);
    Instantiate(BuildStarEventPopup, SceneRoot())->OpenAndIncreaseAsync(std::move(step));
}

void OpenStarInfo(int level, bool campaignKnown) {
    SampleLadder(4, campaignKnown);
    User::cur().SetLevel(level);
    Instantiate(BuildHomeStarEventPopup, SceneRoot())->Open();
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
        {"PathOfSuccessPopup", [] { OpenLadderPopup(4); }},
        {"PathOfSuccessPopup_OneWinFromTheChest", [] { OpenLadderPopup(5); }},
        {"PathOfSuccessPopup_Locked", [] { OpenLadderPopup(0, 12); }},
        {"PathOfSuccessChestOpener", [] { OpenLadderChest(true); }},
        {"PathOfSuccessChestOpener_NoStar", [] { OpenLadderChest(false); }},
        {"StarEventPopup", [] { OpenStarGoingIn(false); }},
        {"StarEventPopup_Reward", [] { OpenStarGoingIn(true); }},
        {"StarEventInfoPopup", [] { OpenStarInfo(40, true); }},
        {"StarEventInfoPopup_NoInternet", [] { OpenStarInfo(40, false); }},
        {"StarEventInfoPopup_Locked", [] { OpenStarInfo(12, true); }},
    };
}

}  // namespace kio
