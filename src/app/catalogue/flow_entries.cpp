/*
 * Fills the catalogue with the screens around a level: the popup shown before it with its event
 * strips, the buy and unlock popups, and the lose, warning and win panels. Most helpers write
 * sample values into the shared `User::cur()` and only then build and open a screen, so the order
 * inside each helper matters. The event strips go the other way round: they open the popup first,
 * then hand sample records to the event classes and swap the popup's bottom panels for the one
 * wanted. Nothing here puts the user back, so values set by one entry stay until something else
 * sets them.
 */
#include "app/catalogue/tables.h"
#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/bunny_race.h"
#include "cloud/events/score_events.h"
#include "cloud/events/waters_path.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "data/user/user.h"
#include "engine/engine.h"
#include "gameplay/board/menus/quit_level.h"
#include "gameplay/flow/lose/lose_panel.h"
#include "gameplay/flow/lose/warnings.h"
#include "gameplay/flow/preboosters/panels/bunny_race_track.h"
#include "gameplay/flow/preboosters/panels/race_panels.h"
#include "gameplay/flow/preboosters/prebooster_buy_popup.h"
#include "gameplay/flow/preboosters/prebooster_unlock_popup.h"
#include "gameplay/flow/preboosters/preboosters_popup.h"
#include "gameplay/flow/win/win_panel.h"
#include "platform/time/clock.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

// Goes in the third place of an entry. The lose, win and give-up warning entries carry it, while
// the popups shown before a level leave that place at its default.
constexpr auto kLevel = CatalogueEntry::Needs::Level;

/// For the first level of that kind from `level` on.
void ShowPreboosters(LevelType type, int level) {
    while (User::GetLevelType(level) != type) ++level;
    // The user gets the level the search ended on, not the one asked for, and gets it before the
    // popup opens. The caller must name a type that occurs at or after its starting level, as the
    // search ends on nothing else.
    User::cur().SetLevel(level);
    User::cur().preboosterData.SetPreBoosterAmount(Prebooster::plusOne, 3);
    Services::popupManager->ShowPreboostersPopup(false, false);
}

// The durations are in seconds: the multiplier's 1500 is 25 minutes and each booster's 900 is 15
// minutes. They are all added before `ShowPreboosters` opens the popup.
void ShowPreboostersWithEverything() {
    User& user = User::cur();
    user.preboosterData.infinitePreboosters[Prebooster::tornado].AddDuration(5400);
    user.rewardMultiplierData.value.AddDuration(1500);
    for (const Booster booster : {Booster::discard, Booster::undo, Booster::shuffle}) {
        user.infiniteBoosterData.AddInfiniteBoosterDuration(booster, 900);
    }
    ShowPreboosters(LevelType::SuperHard, 20);
}

/// A path of success at that streak, with a best streak of 14.
void ShowPathOfSuccessPanel(int streak) {
    // Both fields are written directly, so the best streak does not follow the current one. The
    // entries pass 5 and 9, which stay below the 14 set here.
    User::cur().pathOfSuccessProgress.value = streak;
    User::cur().pathOfSuccessProgress.maxStreak = 14;
    ShowPreboosters(LevelType::Normal, 30);
}

// `Racer` indexes this array directly, so no sample may have more than seven rows. The tournament
// uses all seven.
constexpr const char* kRacers[] = {"Mei", "Tomasz", "Aylin", "Kofi", "Sakura", "Lucía", "Jonas"};

// Fills the fields that the row types of all four events share; a new row type must have `id`,
// `name`, `icon` and `premiumType` under these names. Scores, levels and dates are left to the
// caller.
template <class Row>
Row Racer(int i) {
    Row row;
    // Index 2 carries this device's own id and so stands for the player. A sample needs at least
    // three rows to include them.
    row.id = i == 2 ? CloudSave::GetDeviceID() : "racer" + std::to_string(i);
    row.name = OutsideSample(kRacers[i]);
    // The step of 3 spreads the icons: indices 0 to 6 give 0, 3, 6, 9, 12, 15 and 2, with no
    // repeat.
    row.icon = i * 3 % 16;
    row.premiumType = i == 1 ? 1 : 0;
    return row;
}

// Scores fall by 17 a row, from 140 to 38, so the rows are already in ranking order and the
// player, at index 2, is third with 106.
void SampleTournament() {
    auto record = std::make_shared<TournamentData>();
    for (int i = 0; i < 7; ++i) {
        TournamentUser user = Racer<TournamentUser>(i);
        user.score = 140 - 17 * i;
        record->users.push_back(user);
    }
    Tournaments::SetCurTournament(record);
}

// Four rows with scores of 30, 26, 22 and 18, which puts the player third with 22.
void SampleBadgeRun() {
    auto record = std::make_shared<BadgeRunData>();
    for (int i = 0; i < 4; ++i) {
        BadgeRunUser user = Racer<BadgeRunUser>(i);
        user.score = 30 - 4 * i;
        record->users.push_back(user);
    }
    BadgeRun::SetData(record);
}

// Reads the user's level, so it must run after `ShowPreboosters` has set it; `ShowEventStrip`
// keeps that order.
void SampleBunnyRace() {
    const int level = User::cur().level();
    auto record = std::make_shared<BunnyRaceData>();
    for (int i = 0; i < 5; ++i) {
        BunnyRaceUser user = Racer<BunnyRaceUser>(i);
        // The player starts 6 below their present level, the same 6 that 12 - 3 * 2 gives for
        // their row. The others start at 40.
        user.start_level = i == 2 ? level - 6 : 40;
        // Gives 52, 49, 46, 43 and 40. The floor of 0 would first matter for a sixth racer, where
        // 12 - 15 is negative.
        user.cur_level = 40 + std::max(0, 12 - 3 * i);
        user.set_date = DateTime(2026, 3, 10, 8 + i, 0, 0);
        record->users.push_back(user);
    }
    BunnyRace::SetCurBunnyRace(record);
}

// Unlike in the other samples the player leads here: the current levels are 44, 43, 45 and 41, all
// from a start of 40.
void SampleStagedRace() {
    auto room = std::make_shared<WatersPathData>();
    room->stage = 1;
    for (int i = 0; i < 4; ++i) {
        WatersPathPlayerData player = Racer<WatersPathPlayerData>(i);
        player.startLevel = 40;
        player.curLevel = 40 + (i == 2 ? 5 : 4 - i);
        player.setDate = DateTime(2026, 3, 14, 8 + i, 0, 0);
        room->players.push_back(player);
    }
    WatersPath::SetCachedData(room);
}

/// The popup with that strip of the events in place of the one it chose: join, running and claim are 0, 1 and 2.
void ShowEventStrip(int event, int kind, void (*sample)()) {
    // Has to come first: it creates the popup that is searched for below, and it sets the level
    // that `SampleBunnyRace` reads.
    ShowPreboosters(LevelType::Normal, 30);
    // The strips of the events read the server's clock.
    Services::timer->SetFetchedDate(Clock::UtcNow());
    // The join strips pass a null pointer, as they need no record of a race under way.
    if (sample) sample();
    const auto popup = SceneRoot().GetInChildren<PreboostersPopup>();
    // Removes whatever strip the popup picked for itself, so that the one added below is the only
    // one.
    for (const auto& panel : popup->object().GetAllInChildren<PreboosterPopup_BottomPanel>()) {
        panel->object().DestroyNow();
    }
    const auto strips = RaceStripTemplates();
    // The templates lie in groups of three per event. The tournament's claim strip is 2 * 3 + 2 =
    // 8, and the last one used is 3 * 3 + 2 = 11. `at` throws if the table is shorter, so a change
    // in its order or length must be matched in the entries below.
    strips.at(static_cast<std::size_t>(event * 3 + kind)).prefab.Instantiate(popup->object())->Open(popup->popup);
}

/// The popup with the race drawn as a track over its lower edge in place of its strip: two in the hole at the goal,
/// the player in third place. With fewer racers, the lanes of those left out are hidden.
void ShowBunnyRaceTrack(int racers) {
    ShowPreboosters(LevelType::Normal, 30);
    // One reading of the clock serves as both the server's date and the base of the race's end, so
    // the time left starts at exactly one day and five hours.
    const DateTime now = Clock::UtcNow();
    Services::timer->SetFetchedDate(now);
    // Levels won by each racer, in row order. It has five values, so `racers` must not exceed 5;
    // with 3, the player at index 2 is still included.
    constexpr int kWon[] = {10, 10, 6, 9, 2};
    const int level = User::cur().level();
    auto record = std::make_shared<BunnyRaceData>();
    record->endDate = now.AddSeconds(86400 + 5 * 3600);
    for (int i = 0; i < racers; ++i) {
        BunnyRaceUser user = Racer<BunnyRaceUser>(i);
        // For the player this makes the current level below equal to their real one, since `level
        // - 6 + 6` is `level`. The others go from 40 to 50, 50, 49 and 42.
        user.start_level = i == 2 ? level - kWon[i] : 40;
        user.cur_level = user.start_level + kWon[i];
        user.set_date = DateTime(2026, 3, 10, 8 + i, 0, 0);
        record->users.push_back(user);
    }
    BunnyRace::SetCurBunnyRace(record);
    const auto popup = SceneRoot().GetInChildren<PreboostersPopup>();
    for (const auto& panel : popup->object().GetAllInChildren<PreboosterPopup_BottomPanel>()) {
        panel->object().DestroyNow();
    }
    // The track has its own builder and is not taken from the strip templates, but it is opened
    // with the same popup as a strip would be.
    Instantiate(BuildBunnyRaceTrack, popup->object())->Open(popup->popup);
}

// The flag must be set before the popup opens. The two entries that use this differ in nothing
// else: `ChallengeTutorial` passes false, `PreboostersPopupChallenge` true.
void ShowChallenge(bool taught) {
    User::cur().challengeLevelTutShowed = taught;
    ShowPreboosters(LevelType::Challenge, 20);
}

// The balance is all that differs between the two entries: 1500 coins for the plain popup, 30 for
// the one with ads.
void ShowBuyPopup(int coins) {
    User::cur().SetGold(coins);
    Instantiate(BuildPreboosterBuyPopup, SceneRoot(), Prebooster::yinYang)->Open({});
}

// The level type goes straight to the builder and the user's level is left alone, so the two need
// not agree.
void ShowLosePanel(LevelType type, bool isTimeOut, int coins) {
    User::cur().SetGold(coins);
    Instantiate(BuildGameLosePanel, SceneRoot(), type)->Open(isTimeOut, {});
}

void ShowWarning(std::size_t index) {
    // A list of one, with a condition that is always true, makes the popup show this warning
    // whatever the warning's own condition would say at the moment.
    const WarningPrefabsSO one{{{GiveUpWarnings().warningPrefabs.at(index).prefab, [] { return true; }}}};
    Instantiate(BuildQuitLevelPopup, SceneRoot(), one)->popup->Open();
}

// Shared by the win panels that take settings. Fields a caller leaves out keep the defaults of the
// settings type.
void ShowWinPanel(const GameWinPanel::GameWinPanelSettings& settings) {
    User::cur().SetLevel(24);
    Instantiate(BuildGameWinPanel, SceneRoot())->Open(settings);
}

// Chests, coins, lotus and both buttons together, to show how the panel holds them all. The bonus
// and streak fields are left at their defaults.
void ShowFullWinPanel() {
    ShowWinPanel({.levelChestProgress = 3,
                  .levelChestProgressMax = 5,
                  .journeyChestProgress = 7,
                  .journeyChestProgressMax = 10,
                  .showContinueButton = true,
                  .coinAmount = 20,
                  .lotusAmount = 10,
                  .showRewardedButton = true});
}

/// A win that climbs to the first chest of the streak ladder.
void ShowWinPanelWithLadder() {
    // The journey chest is left out, so only the level chest at 2 of 5 stands beside the ladder.
    ShowWinPanel({.levelChestProgress = 2,
                  .levelChestProgressMax = 5,
                  .showContinueButton = true,
                  .showPathOfSuccess = true,
                  .pathOfSuccessValue = 3,
                  .pathOfSuccessReward = 50,
                  .coinAmount = 20});
}

// The bonus coins, 37, are a separate field from the 10 of `coinAmount`, and different numbers
// make it plain which is shown where.
void ShowBonusWinPanel() {
    ShowWinPanel({.levelChestProgress = 1,
                  .levelChestProgressMax = 5,
                  .isBonusLevel = true,
                  .bonusLevelCoin = 37,
                  .coinAmount = 10});
}

// Takes a list of rewards in place of settings and does not go through `ShowWinPanel`, so the
// user's level stays as it was.
void ShowCustomWinPanel() {
    Instantiate(BuildGameWinPanel, SceneRoot())
        ->OpenCustom(
            {{{RewardType::coin, 50}, {RewardType::undo, 1}, {RewardType::infLife, 15}, {RewardType::tornado, 2}}});
}

}  // namespace

std::vector<CatalogueEntry> FlowEntries() {
    std::vector<CatalogueEntry> entries{
        {"PreboostersPopup", [] { ShowPreboosters(LevelType::Normal, 17); }},
        {"PreboostersPopupHard", [] { ShowPreboosters(LevelType::Hard, 20); }},
        {"PreboostersPopupPathOfSuccess", [] { ShowPathOfSuccessPanel(5); }},
        {"PreboostersPopupPathOfSuccessPage2", [] { ShowPathOfSuccessPanel(9); }},
        {"EventStripBunnyRaceJoin", [] { ShowEventStrip(0, 0, nullptr); }},
        {"EventStripBunnyRaceRunning", [] { ShowEventStrip(0, 1, SampleBunnyRace); }},
        {"EventStripBunnyRaceClaim", [] { ShowEventStrip(0, 2, SampleBunnyRace); }},
        {"PreboostersPopupBunnyRaceTrack", [] { ShowBunnyRaceTrack(5); }},
        {"PreboostersPopupBunnyRaceTrack_ThreeRacers", [] { ShowBunnyRaceTrack(3); }},
        {"EventStripBadgeRunJoin", [] { ShowEventStrip(1, 0, nullptr); }},
        {"EventStripBadgeRunRunning", [] { ShowEventStrip(1, 1, SampleBadgeRun); }},
        {"EventStripBadgeRunClaim", [] { ShowEventStrip(1, 2, SampleBadgeRun); }},
        {"EventStripTournamentJoin", [] { ShowEventStrip(2, 0, nullptr); }},
        {"EventStripTournamentRunning", [] { ShowEventStrip(2, 1, SampleTournament); }},
        {"EventStripTournamentClaim", [] { ShowEventStrip(2, 2, SampleTournament); }},
        {"EventStripStagedRaceJoin", [] { ShowEventStrip(3, 0, nullptr); }},
        {"EventStripStagedRaceRunning", [] { ShowEventStrip(3, 1, SampleStagedRace); }},
        {"EventStripStagedRaceClaim", [] { ShowEventStrip(3, 2, SampleStagedRace); }},
        {"PreboostersPopupSuperHard", ShowPreboostersWithEverything},
        {"PreboostersPopupChallenge", [] { ShowChallenge(true); }},
        {"PreboostersPopupBonus", [] { ShowPreboosters(LevelType::Bonus, 10); }},
        {"ChallengeTutorial", [] { ShowChallenge(false); }},
        {"PreboosterBuyPopup", [] { ShowBuyPopup(1500); }},
        {"PreboosterBuyPopupWithAds", [] { ShowBuyPopup(30); }},
        {"PreboosterUnlockPopup",
         [] { Instantiate(BuildPreboosterUnlockPopup, SceneRoot(), Prebooster::tornado)->Open(); }},
        {"LosePanel", [] { ShowLosePanel(LevelType::Normal, false, 500); }, kLevel},
        {"LosePanelOutOfTime", [] { ShowLosePanel(LevelType::Hard, true, 10); }, kLevel},
        {"WinPanel", ShowFullWinPanel, kLevel},
        {"WinPanelBonus", ShowBonusWinPanel, kLevel},
        {"WinPanelPathOfSuccess", ShowWinPanelWithLadder, kLevel},
        {"WinPanelCustom", ShowCustomWinPanel, kLevel},
    };
    // One entry for each warning in the table, so a new warning appears here by itself. Names
    // count from 1, so `GiveUpWarning1` opens index 0. The index is captured by value because the
    // entry is opened after the loop has ended.
    for (std::size_t i = 0; i < GiveUpWarnings().warningPrefabs.size(); ++i) {
        entries.push_back({"GiveUpWarning" + std::to_string(i + 1), [i] { ShowWarning(i); }, kLevel});
    }
    return entries;
}

}  // namespace kio
