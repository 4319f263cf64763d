/*
 * Stages every event's popups and panels with made-up groups, teams, scores and rewards, without a
 * server. Each opener follows the same path: make sure the game has a date, provide the rules,
 * build the data around that date, hand it over, then create the popup. Where home itself reads
 * the event as it is built, as for the ranked events and the tile weeks, the data goes in during
 * `prepare` instead. The player's row always carries this device's id, while the other rows have
 * invented ones. The date, the user and the stored preferences are shared state, so each opener
 * sets what it depends on.
 */
#include "app/catalogue/tables.h"
#include "app/debug/debug_layer.h"
#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/bunny_race.h"
#include "cloud/events/score_events.h"
#include "cloud/events/waters_path.h"
#include "cloud/teams/team_records.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "data/user/levels/level_kind_data.h"
#include "data/user/user.h"
#include "engine/object/prefab.h"
#include "events/bunny/bunny_race_entry.h"
#include "events/bunny/bunny_race_panel.h"
#include "events/common/event_popups.h"
#include "events/path/path_of_success.h"
#include "events/staged/staged_race.h"
#include "events/star/star_popups.h"
#include "events/team/team_cup_popup.h"
#include "events/team/team_events.h"
#include "events/team/team_festival_popup.h"
#include "events/tiles/tile_event_home.h"
#include "events/tournament/ranked_events.h"
#include "home/rewards/reward_manager.h"
#include "platform/storage/prefs.h"
#include "platform/time/clock.h"
#include "services/attribution/adjust_manager.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/widgets/tabs.h"

namespace kio {
namespace {

// Rows take these names by index modulo the 18 there are. A step of 5 shares no factor with 18, so
// the races that use it go through the whole list before a name comes back.
constexpr const char* kNames[] = {"Aiko", "Marta",           "Jonas", "Leila", "Kenji", "Sofia",
                                  "Omar", "Chloé",           "Yuki",  "Pavel", "Noor",  "Lucas",
                                  "Mei",  "WWWWWWWWWWWWWWW", "Tomás", "Zara",  "Hiro",  "Amara"};

// The game's own time, which is empty until a date has been fetched. The device clock fills in
// then, so there is a value to return; a date already set is kept. Some callers drop the result
// and call this only to have the date set.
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
    // A group that is over ended a minute ago; a running one has two days and three hours left.
    record->endDate = over ? now.AddSeconds(-60) : now.AddSeconds(2 * 86400 + 3 * 3600);
    // One entry asks for ten thousand rows, so the space is taken in one go.
    record->users.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto& user = record->users.emplace_back();
        // The device id is what marks a row as the player's. `myPlace` counts from 0, so 6 is the
        // seventh row.
        user.id = i == myPlace ? CloudSave::GetDeviceID() : "sample-" + std::to_string(i);
        user.name = OutsideSample(i == myPlace ? "Lotus Blossom99" : kNames[i % std::size(kNames)]);
        user.icon = i % 12;
        user.premiumType = i % 7 == 0 ? 2 : 0;
        // The last term makes the gaps uneven, between 6 and 12 points, but never turns the order
        // round: index 6 gets 420 - 54 - 1 = 365. From index 47 on the result would be negative,
        // so all those rows share a score of 0, the player at 5120 included.
        user.score = std::max(0, 420 - i * 9 - (i * i) % 5);
    }
    return record;
}

// The position in a list stands for the place. Ten places pay in the first event, so a player at
// index 31 gets nothing; five pay in the second, where index 1 holds two rewards and index 3 only
// coins.
void SampleRules() {
    Tournaments::ProvideRules(R"({"enabled": true, "rewards": [1000, 600, 400, 200, 150, 100, 80, 60, 40, 20]})");
    BadgeRun::ProvideRules(R"({"enabled": true, "rewards": [
        [{"reward": "coin", "value": 800}, {"reward": "lotus", "value": 5}],
        [{"reward": "coin", "value": 500}, {"reward": "lotus", "value": 3}],
        [{"reward": "coin", "value": 300}], [{"reward": "coin", "value": 150}], [{"reward": "coin", "value": 100}]]})");
}

/// A ranked event's popup, its group given before home is built, as a player who is in it comes home to it.
CatalogueEntry TournamentPopup(std::string name, bool claim, int count, int myPlace) {
    // The lambdas run long after this function has returned, so they capture by value.
    return {.name = std::move(name),
            .open = [claim] { Instantiate(BuildEventRankingPopup, SceneRoot(), TournamentEntry(), claim)->Open(); },
            .prepare =
                [claim, count, myPlace] {
                    SampleRules();
                    // `claim` also decides whether the group is over. The popup is given the same
                    // flag in `open`, so the two cannot disagree.
                    Tournaments::SetCurTournament(SampleGroup<TournamentData>(count, myPlace, claim));
                }};
}

// Works as TournamentPopup does, with the group fixed at 50.
CatalogueEntry BadgeRunPopup(std::string name, bool claim, int myPlace) {
    return {.name = std::move(name),
            .open = [claim] { Instantiate(BuildEventRankingPopup, SceneRoot(), BadgeRunEntry(), claim)->Open(); },
            .prepare =
                [claim, myPlace] {
                    SampleRules();
                    BadgeRun::SetData(SampleGroup<BadgeRunData>(50, myPlace, claim));
                }};
}

/// The event's own table, with its window open for two more days whatever the date.
const EventEntry& WindowOpen(const EventEntry& entry) {
    // The popup is given a reference, so each copy is kept for the rest of the run. Holding them
    // by pointer matters: when the vector grows, only the pointers move and earlier references
    // stay good. Every call adds one more copy.
    static std::vector<std::unique_ptr<EventEntry>> copies;
    auto copy = std::make_unique<EventEntry>(entry);
    copy->windowTimeLeft = [] { return TimeSpan::FromHours(50); };
    return *copies.emplace_back(std::move(copy));
}

void OpenJoin(const EventEntry& entry) {
    // Called for its effect alone: the popup should find a date already set.
    SampleNow();
    Instantiate(BuildEventJoinPopup, SceneRoot(), WindowOpen(entry))->Open();
}

/// How a sample room of the staged race stands.
enum class RoomEnd { Running, Won, Lost, TimeOver, Failed };

/// Two rewards for the first stage and three for the others, as the shipped rules give.
void StagedRaceRules() {
    WatersPath::ProvideRules(R"({"enabled": true, "rewards": [
        [{"reward": "coin", "value": 150}, {"reward": "lotus", "value": 2}],
        [{"reward": "coin", "value": 300}, {"reward": "lotus", "value": 4}, {"reward": "shuffle", "value": 1}],
        [{"reward": "coin", "value": 600}, {"reward": "lotus", "value": 8}, {"reward": "infLife", "value": 15}]]})");
}

/// A full room of the stage, with the player second in the server's list and the others spread down the water.
void OpenStagedRace(int stage, RoomEnd end) {
    const DateTime now = SampleNow();
    StagedRaceRules();
    auto room = std::make_shared<WatersPathData>();
    room->roomId = "sample-room";
    room->stage = stage;
    room->endDate = end == RoomEnd::TimeOver ? now.AddSeconds(-60) : now.AddSeconds(86400 + 5 * 3600);
    // The goal and the size of the room come from the game's own tables, so the sample follows
    // them if they change. The stage counts from 0, and `at` refuses one that the tables do not
    // have.
    const int goal = WatersPath::scoreRequiredToWin.at(static_cast<std::size_t>(stage));
    const int count = WatersPath::playerCountPerStage.at(static_cast<std::size_t>(stage));
    for (int i = 0; i < count; ++i) {
        WatersPathPlayerData& row = room->players.emplace_back();
        const bool me = i == 1;
        row.id = me ? CloudSave::GetDeviceID() : "sample-" + std::to_string(i);
        row.name = OutsideSample(me ? "Lotus Blossom99" : kNames[(i * 5) % std::size(kNames)]);
        row.icon = (i * 7) % 12;
        row.premiumType = i == 2 ? 2 : 0;
        row.startLevel = 212;
        // Later lines override earlier ones here, so their order matters. With a goal of 15, the
        // rows get 14, 13, 12 and so on, none of them reaching it. The player has 13, or 15 when
        // the room is won. In a lost room the last row is lifted to 15 instead.
        int score = std::max(0, goal - 1 - i);
        if (me) score = end == RoomEnd::Won ? goal : goal - 2;
        if (end == RoomEnd::Lost && i == count - 1) score = goal;
        // Progress is not stored as a score but as the levels gained since the start, so a score
        // of 13 becomes level 225.
        row.curLevel = row.startLevel + std::max(score, 0);
        // The first row is the oldest, as many hours back as there are players, and the last is
        // one hour old.
        row.setDate = now.AddSeconds(-3600.0 * (count - i));
        // Only the state differs from a running room; the player keeps the same score.
        if (me && end == RoomEnd::Failed) row.state = WatersPathPlayerData::PlayerState::Failed;
    }
    // The panel is given nothing but the scene root, so the room has to be in the cache before it
    // is created.
    WatersPath::SetCachedData(room);
    // Without a snapshot the boats stand where they are.
    Prefs::DeleteKey("_lastProcessedData");
    Instantiate(BuildWatersPathPanel, SceneRoot())->Open();
}

// Unlike the other join popups, this one is told the stage when it opens, and needs the rules for
// that stage's rewards.
void OpenStagedJoin(int stage) {
    SampleNow();
    StagedRaceRules();
    Instantiate(BuildWatersPathJoinPopup, SceneRoot(), WindowOpen(StagedRaceEntry()))->Open(stage);
}

/// A Tuesday for the golden week or a Saturday for the pearl one, with the ladder at `index` and `value` and
/// `tilesToAdd` waiting to be brought onto the bar.
void SampleTileWeek(const TileEventEntry& entry, int index, int value, int tilesToAdd) {
    const DateTime today = Clock::UtcNow().date();
    // Days count from Sunday as 0, so 2 is Tuesday and 6 is Saturday.
    const int wanted = entry.listFromTop ? 2 : 6;
    // Adding 7 keeps the remainder from going negative, so the date only moves forward: on a
    // Friday, wanting Tuesday, (2 - 5 + 7) % 7 = 4 days. If today is the day wanted, the shift is
    // 0.
    const int shift = (wanted - static_cast<int>(today.dayOfWeek()) + 7) % 7;
    // This moves the whole game's date, to ten in the morning of that day. SampleNow leaves it
    // alone afterwards, since a date is then set.
    Services::timer->SetFetchedDate(today.AddDays(shift).AddHours(10));
    User::cur().SetLevel(80);
    TileCollectionProgress& progress = entry.progress();
    // The result is dropped. The call comes before the three values are written, so nothing that
    // it may change in the progress can overwrite them.
    progress.eventData.DurationLeft();
    progress.index = index;
    progress.value = value;
    progress.tilesToAdd = tilesToAdd;
}

// Entries are told apart by address, so the caller has to pass the very object that home was built
// with, not a copy. The result is empty when home has no manager for it.
Ref<Home_TileEventManager> TileManagerOf(const TileEventEntry& entry) {
    for (const auto& manager : SceneRoot().GetAllInChildren<Home_TileEventManager>(true)) {
        if (manager->entry == &entry) return manager;
    }
    return {};
}

/// The tiles of the last levels fly onto the bar and pay what they reach.
void BringTilesHome(const TileEventEntry& entry, bool doubled) {
    const auto manager = TileManagerOf(entry);
    // Without a manager there is no bar to fly to, and the entry stays at plain home.
    if (!manager) return;
    // The counter reads it as it appears, and nothing after it should.
    UserRewardMultiplierData::wasDoubleRewardsEnabled = doubled;
    manager->Open();
    UserRewardMultiplierData::wasDoubleRewardsEnabled = false;
}

// What to do once home is up. Bar needs no action, as the bar comes with home itself.
enum class TileSample { Bar, Flight, FlightDoubled, Info, Tiers };

/// Home in a tile week, with the bar as it comes up, its tiles flying in, or one of its popups open.
CatalogueEntry TileWeekEntry(std::string name, const TileEventEntry& entry, TileSample sample, int index, int value = 1,
                             int tilesToAdd = 0) {
    // Both lambdas hold a reference to the event's table, so it has to outlive the catalogue. A
    // copy would also fail the comparison by address in TileManagerOf.
    return {.name = std::move(name),
            .open =
                [&entry, sample] {
                    switch (sample) {
                        case TileSample::Bar: break;
                        case TileSample::Flight: BringTilesHome(entry, false); break;
                        case TileSample::FlightDoubled: BringTilesHome(entry, true); break;
                        case TileSample::Info: Instantiate(BuildTileEventInfoPopup, SceneRoot(), entry)->Open(); break;
                        case TileSample::Tiers: Instantiate(BuildTileEventTierPopup, SceneRoot(), entry)->Open(); break;
                    }
                },
            .prepare = [&entry, index, value, tilesToAdd] { SampleTileWeek(entry, index, value, tilesToAdd); }};
}

// The team events

void SampleTeamRules() {
    // There are three chest lists, one for each of the festival's usual three targets. The sample
    // with two targets leaves the last one unused.
    TeamFestivals::ProvideRules(R"({"enabled": true, "topPlayerRewards": [
        {"reward": "coin", "value": 300}, {"reward": "lotus", "value": 4}, {"reward": "coin", "value": 100}],
        "chestRewards": [[{"reward": "coin", "value": 50}], [{"reward": "coin", "value": 120}, {"reward": "lotus", "value": 2}],
        [{"reward": "coin", "value": 250}, {"reward": "lotus", "value": 5}]]})");
    DojoCups::ProvideRules(R"({"enabled": true, "teamGoldRewards": [500, 300, 200, 100],
        "topPlayerRewards": [{"reward": "coin", "value": 200}, {"reward": "lotus", "value": 3}]})");
}

/// A team of twelve with the player, under a name that holds markup, which is drawn as written.
std::shared_ptr<MyTeamChatData> SampleTeam() {
    auto team = std::make_shared<MyTeamChatData>();
    team->teamID = "sample-team";
    team->teamName = OutsideSample("Lotus <b>Lanterns</b> & Koi of the Misty Bamboo Valley");
    team->emblem = 3;
    for (int i = 0; i < 12; ++i) {
        MyTeamChatMember member;
        // The member's id is also its key in membersDict, so the player is found there under this
        // device's id.
        member.deviceID = i == 2 ? CloudSave::GetDeviceID() : "member-" + std::to_string(i);
        member.nickname = OutsideSample(i == 2 ? "Lotus Blossom99" : kNames[i % std::size(kNames)]);
        member.icon = i % 12;
        team->membersDict.emplace(member.deviceID, member);
    }
    return team;
}

/// The team's contributors: the first eight members and one who has left, with the player third.
template <class Player>
std::vector<Player> SampleContributors(const MyTeamChatData& team, DateTime now) {
    std::vector<Player> players;
    int i = 0;
    for (const auto& [id, member] : team.membersDict) {
        if (i == 8) break;
        Player& player = players.emplace_back();
        player.id = id;
        player.name = member.nickname;
        player.icon = member.icon;
        // The scores go 140, 126, 112 and so on down to 42 for the eighth member, whose date is
        // eight hours back.
        player.score = 140 - i * 14;
        player.set_date = now.AddSeconds(-3600 * (i + 1));
        ++i;
    }
    // This id is not in the team's membersDict, which is what makes it someone who has left. The
    // row is added last, although its 65 points belong between the 70 and the 56 above.
    Player& left = players.emplace_back();
    left.id = "former-member";
    left.name = OutsideSample("Gone Fishing");
    left.score = 65;
    return players;
}

// The phase is fixed by the caller and does not follow the clock, so a popup stays in the state it
// was opened for.
TeamEventView SampleView(EventPhase phase, std::shared_ptr<MyTeamChatData> team) {
    return {std::move(team), [phase] { return phase; }};
}

// Claim and ClaimFailed get the same data; the second also presses the claim button.
enum class FestivalSample { Running, Claim, ClaimFailed, NotTakingPart, TwoTargets };

void OpenTeamFestival(FestivalSample sample) {
    SampleTeamRules();
    const DateTime now = SampleNow();
    const auto team = SampleTeam();
    auto festival = std::make_shared<TeamFestivalData>();
    festival->teamID = team->teamID;
    const bool over = sample == FestivalSample::Claim || sample == FestivalSample::ClaimFailed;
    festival->endDate = over ? now.AddSeconds(-60) : now.AddSeconds(2 * 86400 + 5 * 3600);
    festival->targets = sample == FestivalSample::TwoTargets ? std::vector{100, 250} : std::vector{100, 250, 500};
    // 520 is past all three targets. 310 is past 100 and 250 but short of 500, so a running
    // festival has a chest still to reach.
    festival->totalScore = over ? 520 : 310;
    festival->contributors = SampleContributors<TeamFestivalPlayer>(*team, now);
    festival->not_contributors = {"member-10", "member-11"};
    for (TeamFestivalPlayer& player : festival->contributors) {
        // Those with fewer than 60 points, the 56 and the 42, came in when the team already had
        // 150, which is past the first target of 100.
        player.team_score_when_first_contributed = player.score < 60 ? 150 : 0;
        // While the festival runs, the player has taken the first chest. With the second target
        // reached too, that leaves one taken and one not.
        if (player.isMe() && !over) player.claimed_chests = {0};
    }
    // The player moves from one list to the other, so as never to be in both.
    if (sample == FestivalSample::NotTakingPart) {
        std::erase_if(festival->contributors, [](const TeamFestivalPlayer& player) { return player.isMe(); });
        festival->not_contributors.push_back(CloudSave::GetDeviceID());
    }
    const bool claim = sample == FestivalSample::Claim || sample == FestivalSample::ClaimFailed;
    const auto popup = Instantiate(BuildTeamFestivalPopup, SceneRoot());
    // The phase is given apart from the end date. Both are derived from the same sample, so a
    // claim goes with a date that has passed.
    popup->OpenAsync(festival, SampleView(claim ? EventPhase::Claim : EventPhase::Running, team));
    // Without the team's connection the claim fails, and says so.
    if (sample == FestivalSample::ClaimFailed) After(popup, 0.3f, [popup] { popup->claimButton->button->onClick(); });
}

void OpenTeamCup(bool claim, bool myTeamTab, bool claimFails = false) {
    SampleTeamRules();
    const DateTime now = SampleNow();
    const auto team = SampleTeam();
    auto cup = std::make_shared<DojoCupData>();
    cup->endDate = claim ? now.AddSeconds(-60) : now.AddSeconds(86400 + 7 * 3600);
    // The player's team appears twice: here with its members, and as one row of the ranking below.
    // Its id, name and emblem are copied from one source so that the two match.
    DojoCupMyTeam& mine = cup->myTeam.emplace();
    mine.teamID = team->teamID;
    mine.teamName = team->teamName;
    mine.emblem = team->emblem;
    mine.contributors = SampleContributors<DojoCupPlayer>(*team, now);
    mine.not_contributors = {"member-11"};
    constexpr const char* kTeams[] = {"Bamboo Breeze", "竹の道場",    "Koi Pond Crew", "نجوم الحديقة",  "Lantern Light",
                                      "Zen Masters",   "Teetrinker",  "Sakura Storm",  "Moonlit Tiles", "Paper Cranes",
                                      "Tide Pool",     "Misty Peaks", "Ember Fox",     "Stone Garden"};
    // There are fifteen teams and fourteen names. The player's team takes index 1, so the second
    // name is not used, and index 14 comes back to the first name.
    for (int i = 0; i < 15; ++i) {
        DojoCupTeam& entry = cup->teams.emplace_back();
        const bool own = i == 1;
        entry.teamID = own ? team->teamID : "team-" + std::to_string(i);
        entry.teamName = own ? team->teamName : OutsideSample(kTeams[i % std::size(kTeams)]);
        entry.emblem = own ? team->emblem : i % 9;
        // Each place is 55 points below the one before: 900 at the top, 845 for the player's team,
        // 130 for the last.
        entry.totalScore = 900 - i * 55;
        entry.set_date = now.AddSeconds(-600 * i);
    }
    const EventPhase phase = claim ? EventPhase::Claim : EventPhase::Running;
    const auto popup = Instantiate(BuildDojoCupPopup, SceneRoot());
    popup->OpenAsync(cup, SampleView(phase, team));
    // The press comes a little after opening and goes through the button's own handler, as a tap
    // would.
    if (claimFails) After(popup, 0.3f, [popup] { popup->claimButton->button->onClick(); });
    // The tabs are looked up when the delay has passed, not now, since the popup may not have
    // built them yet. If there are none, nothing is switched.
    if (myTeamTab) {
        After(popup, 0.05f, [popup] {
            if (const auto tabs = popup->object().GetInChildren<Tabs>()) tabs->SetTab(1);
        });
    }
}

/// A player on level 40, past the ladder's first levels, at that streak; known to the attribution service or not.
void SampleLadder(int streak, bool campaignKnown = true) {
    User& user = User::cur();
    user.SetLevel(40);
    // The streak varies by entry, while the best streak and the stars stay the same for all.
    user.pathOfSuccessProgress.value = streak;
    user.pathOfSuccessProgress.maxStreak = 14;
    user.starEventData = {.totalStarsCollected = 23, .starsCollected = 2, .claimedRewards = 6};
    // The three keys are written or removed together. Removing them matters as much as writing
    // them, since preferences outlast the entry that stored them.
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
    // This has to follow SampleLadder, which sets level 40 and would undo it.
    User::cur().SetLevel(level);
    Instantiate(BuildPathOfSuccessPopup, SceneRoot())->OpenAsync();
}

void OpenLadderChest(bool withStar) {
    // The star depends on the campaign being known, so the entry without a star is made by
    // removing the attribution keys.
    SampleLadder(3, withStar);
    // The opener works from a chest object. The ladder popup is not open here, so a chest is
    // placed on a canvas of its own.
    const Object& chest = kit::ScreenCanvas(SceneRoot(), "Sample").AddChild("Chest", At(200, 250).Sized(120));
    Instantiate(BuildPathOfSuccessChestOpener, SceneRoot())->Open(50, chest);
}

/// A star into a bar of three that holds two already, which pays its reward, or into an empty one.
void OpenStarGoingIn(bool pays) {
    SampleLadder(3);
    // When it pays, the bar goes from 2 to 3, meets the target, and the next reward with its
    // target of 4 follows. Otherwise it goes from 0 to 1 of 3. The total of 23 matches the one
    // SampleLadder gives the user.
    StarEventStep step{.totalBefore = 23,
                       .starsBefore = pays ? 2 : 0,
                       .reward = {RewardType::shuffle, 2},
                       .target = 3,
                       .next = {RewardType::infLife, 30},
                       .nextTarget = 4};
    // The reward is credited before the popup opens, and the popup is given the result to show. It
    // has to happen before the step is moved away in the next line.
    if (pays) step.paid = Services::rewardManager->Credit(step.reward);
    Instantiate(BuildStarEventPopup, SceneRoot())->OpenAndIncreaseAsync(std::move(step));
}

// Level 12 shows the locked form, and an unknown campaign the one for no internet.
void OpenStarInfo(int level, bool campaignKnown) {
    SampleLadder(4, campaignKnown);
    User::cur().SetLevel(level);
    Instantiate(BuildHomeStarEventPopup, SceneRoot())->Open();
}

/// The bunny race's own table, with the phase that its sample race has for a player online: over once its end has
/// passed, the player has finished or three have. Offline, the race itself would have no phase but that.
const EventEntry& BunnyRaceAsItStands() {
    // The copy is made on the first call and then shared. Its phase is worked out anew each time
    // it is asked for, from the race that is current then.
    static const EventEntry entry = [] {
        EventEntry copy = BunnyRaceEntry();
        copy.phase = [] {
            const bool over =
                BunnyRace::isBunnyRaceOver() || BunnyRace::isMyScoreMax() || BunnyRace::isEnoughUsersCompleted();
            return over ? EventPhase::Claim : EventPhase::Running;
        };
        return copy;
    }();
    return entry;
}

/// A race of five with these scores, the player's first; the player's own counts from the level of this device.
/// With `fresh` every rabbit hops from the start; otherwise they stand where they were last shown.
void OpenBunnyRace(std::vector<int> scores, bool over, bool fresh, std::string firstName = "Lotus Blossom99") {
    const DateTime now = SampleNow();
    BunnyRace::ProvideRules(R"({"enabled": true, "rewards": [600, 350, 200]})");
    // The level is at least 60 because the player's start is counted back from it: with a score of
    // 4 the player began at 56. A device already past 60 keeps its level.
    const int level = std::max(User::cur().level(), 60);
    User::cur().SetLevel(level);
    auto race = std::make_shared<BunnyRaceData>();
    // The ticks make a fresh race's id differ from the last one shown, so no earlier positions
    // apply to it. The fixed id goes with the scores recorded below.
    race->_id = fresh ? "sample-fresh-" + std::to_string(now.ticks()) : "sample";
    race->endDate = over ? now.AddSeconds(-60) : now.AddSeconds(86400 + 5 * 3600);
    for (std::size_t i = 0; i < scores.size(); ++i) {
        auto& user = race->users.emplace_back();
        user.id = i == 0 ? CloudSave::GetDeviceID() : "sample-" + std::to_string(i);
        user.name = OutsideSample(i == 0 ? firstName : kNames[(i * 5) % std::size(kNames)]);
        user.icon = static_cast<int>(i * 3 % 12);
        user.premiumType = i == 2 ? 2 : 0;
        // The others' scores are added to a start of their own: index 1 starts at 34, and with a
        // score of 7 stands at 41.
        user.start_level = i == 0 ? level - scores[i] : 30 + static_cast<int>(i) * 4;
        user.cur_level = user.start_level + scores[i];
        // The player joined second: the first to join hops first.
        user.set_date = now.AddSeconds(-86400 + (i == 0 ? 60 : static_cast<double>(i) * 600));
    }
    BunnyRace::SetCurBunnyRace(race);
    // Recording the present scores as the ones last shown leaves the rabbits no distance to cover.
    // The id is recorded with them, so that they count for this race.
    if (!fresh) {
        BunnyRacePanel::SetLastKnownBunnyRaceId(race->_id);
        BunnyRacePanel::SetLastKnownScores(scores);
    }
    // Created last, as the panel reads the current race and the positions last shown.
    Instantiate(BuildBunnyRacePanel, SceneRoot(), BunnyRaceAsItStands())->Open();
}

}  // namespace

// Places, stages and ladder positions count from 0. The numbers that end a tile entry are the
// ladder index, the value on the bar and the tiles still to be added, so 2, 1, 4 brings four tiles
// to a bar at index 2 that holds one. An index of 15 is used for a finished ladder.
std::vector<CatalogueEntry> EventEntries() {
    return {
        {"TournamentJoinPopup", [] { OpenJoin(TournamentEntry()); }},
        TournamentPopup("TournamentActivePopup", false, 50, 6),
        TournamentPopup("TournamentActivePopup_First", false, 50, 0),
        TournamentPopup("TournamentActivePopup_TenThousand", false, 10000, 5120),
        TournamentPopup("TournamentClaimPopup", true, 50, 4),
        TournamentPopup("TournamentClaimPopup_NoReward", true, 50, 31),
        {"BadgeRunJoinPopup", [] { OpenJoin(BadgeRunEntry()); }},
        BadgeRunPopup("BadgeRunActivePopup", false, 12),
        BadgeRunPopup("BadgeRunClaimPopup_Chest", true, 1),
        BadgeRunPopup("BadgeRunClaimPopup_Coins", true, 3),
        {"WatersPathJoinPopup", [] { OpenStagedJoin(0); }},
        {"WatersPathJoinPopup_Stage2", [] { OpenStagedJoin(1); }},
        {"WatersPathJoinPopup_Stage3", [] { OpenStagedJoin(2); }},
        {"WatersPathPanel", [] { OpenStagedRace(0, RoomEnd::Running); }},
        {"WatersPathPanel_Stage3", [] { OpenStagedRace(2, RoomEnd::Running); }},
        {"WatersPathPanel_Won", [] { OpenStagedRace(1, RoomEnd::Won); }},
        {"WatersPathPanel_Lost", [] { OpenStagedRace(0, RoomEnd::Lost); }},
        {"WatersPathPanel_TimeOver", [] { OpenStagedRace(1, RoomEnd::TimeOver); }},
        {"WatersPathPanel_Failed", [] { OpenStagedRace(0, RoomEnd::Failed); }},
        TileWeekEntry("GoldenTileProgressBar", GoldenTileEntry(), TileSample::Bar, 2, 4),
        TileWeekEntry("GoldenTileProgressBar_Finished", GoldenTileEntry(), TileSample::Bar, 15, 0, 5),
        TileWeekEntry("GoldenTileProgressBar_Flight", GoldenTileEntry(), TileSample::Flight, 2, 1, 4),
        TileWeekEntry("GoldenTileProgressBar_FlightDouble", GoldenTileEntry(), TileSample::FlightDoubled, 2, 1, 7),
        TileWeekEntry("GoldenTileRewardClaimPanel", GoldenTileEntry(), TileSample::Flight, 2, 4, 7),
        TileWeekEntry("GoldenTileRewardClaimPanel_Last", GoldenTileEntry(), TileSample::Flight, 14, 55, 8),
        TileWeekEntry("GoldenTileTwoTiers", GoldenTileEntry(), TileSample::Flight, 0, 1, 10),
        TileWeekEntry("GoldenTileInfoPopup", GoldenTileEntry(), TileSample::Info, 0),
        TileWeekEntry("GoldenTileProgressPopup", GoldenTileEntry(), TileSample::Tiers, 4),
        TileWeekEntry("GoldenTileProgressPopup_Finished", GoldenTileEntry(), TileSample::Tiers, 15),
        TileWeekEntry("PearlTileProgressBar", PearlTileEntry(), TileSample::Bar, 3, 5),
        TileWeekEntry("PearlTileRewardClaimPanel", PearlTileEntry(), TileSample::Flight, 0, 2, 2),
        TileWeekEntry("PearlTileInfoPopup", PearlTileEntry(), TileSample::Info, 0),
        TileWeekEntry("PearlTileProgressPopup", PearlTileEntry(), TileSample::Tiers, 6),
        {"TeamFestivalJoinPopup", [] { OpenJoin(TeamFestivalEntry()); }},
        {"TeamFestivalPopup", [] { OpenTeamFestival(FestivalSample::Running); }},
        {"TeamFestivalPopup_Claim", [] { OpenTeamFestival(FestivalSample::Claim); }},
        {"TeamFestivalPopup_ClaimFailed", [] { OpenTeamFestival(FestivalSample::ClaimFailed); }},
        {"TeamFestivalPopup_NotTakingPart", [] { OpenTeamFestival(FestivalSample::NotTakingPart); }},
        {"TeamFestivalPopup_TwoTargets", [] { OpenTeamFestival(FestivalSample::TwoTargets); }},
        {"DojoCupJoinPopup", [] { OpenJoin(TeamCupEntry()); }},
        {"DojoCupPopup", [] { OpenTeamCup(false, false); }},
        {"DojoCupPopup_MyTeam", [] { OpenTeamCup(false, true); }},
        {"DojoCupPopup_Claim", [] { OpenTeamCup(true, false); }},
        {"DojoCupPopup_ClaimFailed", [] { OpenTeamCup(true, false, true); }},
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
        {"BunnyRaceJoinPopup", [] { OpenJoin(BunnyRaceEntry()); }},
        {"BunnyRacePanel", [] { OpenBunnyRace({4, 7, 2, 9, 5}, false, false); }},
        {"BunnyRacePanel_Hopping", [] { OpenBunnyRace({4, 7, 2, 10, 5}, false, true); }},
        {"BunnyRacePanel_Claim", [] { OpenBunnyRace({10, 10, 6, 10, 3}, false, false); }},
        {"BunnyRacePanel_Late", [] { OpenBunnyRace({10, 10, 10, 10, 8}, false, false); }},
        {"BunnyRacePanel_Over", [] { OpenBunnyRace({6, 8, 3, 5, 1}, true, false); }},
        {"BunnyRacePanel_LongName", [] { OpenBunnyRace({3, 5, 1, 2, 0}, false, false, "Wunderbarer Hasenkönig"); }},
        {"BunnyRacePanel_RabbitMoves",
         [] {
             // The order matters: the race and the debug layer are both in the scene before the
             // test page opens.
             OpenBunnyRace({4, 7, 2, 9, 5}, false, false);
             Instantiate(BuildDebugLayer, SceneRoot());
             BunnyRaceRabbitTestPage::Open();
         }},
    };
}

}  // namespace kio
