// The part of `GameModeExecutor_NormalBase` that starts a level and its stages.

#include <algorithm>
#include <array>
#include <utility>

#include "cloud/events/waters_path.h"
#include "core/services/services.h"
#include "core/utils/collections.h"
#include "data/rules/ad_rules.h"
#include "data/rules/level_rules.h"
#include "data/rules/rules.h"
#include "data/user/user.h"
#include "gameplay/board/hud/stage_bar.h"
#include "gameplay/board/levels/level_loader.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/modes/journey/normal_base.h"
#include "gameplay/modes/shared/win_rewards.h"
#include "platform/storage/prefs.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

// Levels that log a start event of their own, with the level in its name, besides the general one.
constexpr std::array customFirebaseStartLevelEventLevels{10, 20, 50, 75, 100};

// The top of the play area, which leaves room for a countdown.
constexpr float kFrameTopTimed = -334.3f;
// Higher than the timed top by 49.4 units.
constexpr float kFrameTopUntimed = -284.9f;

}  // namespace

// The order matters: `BeforeLevelStart` loads the stages and deals the faces that
// `StartFirstStage` then needs.
Task<> GameModeExecutor_NormalBase::StartLevel() {
    co_await GameModeExecutor::StartLevel();
    SendStartEvents();
    BeforeLevelStart();
    co_await StartFirstStage();
}

void GameModeExecutor_NormalBase::SendStartEvents() const {
    const int level = User::cur().level();
    AnalyticsManager::LogCrashlytics("Initializing level " + User::cur().levelString());
    PlayStartSound();
    AnalyticsManager::LogFirebaseEventWithLevel("c_StartLevel");
    if (Utils::ContainsItem(customFirebaseStartLevelEventLevels, level)) {
        AnalyticsManager::LogFirebaseEvent("c_StartLevel_" + AnalyticsManager::FourDigits(level));
    }
    AnalyticsManager::LogPellucorEventWithLevel("c_StartLevel");
}

// Loads the level, notes what the win will need to give back, takes it from the user, and then
// prepares the timer, the layout and the faces. Overrides that need the dealt faces must call this
// first.
void GameModeExecutor_NormalBase::BeforeLevelStart() {
    User& user = User::cur();
    curLevel_ = user.level();
    // First, so that a bad file costs the player nothing.
    SetStagesOf(LevelLoader::GetLevel(Rules::GetLevelId(curLevel_)));

    wasDoubleRewadsActive_ = WinRewards::LatchDoubleRewards();
    user.lastPlayedLevel = curLevel_;
    TakeLife();
    // Read before `Fail()` changes the state, as the win restores the path only if it was active
    // here.
    wasWatersPathActive_ = WatersPath::state() == WatersPath::State::Active;
    if (wasWatersPathActive_) WatersPath::Fail();
    // Both values are kept before they are cleared; `AdvancePathOfSuccess` builds the restored
    // streak from them.
    pathOfSuccessLastValue_ = user.pathOfSuccessProgress.value;
    pathOfSuccessLastClaimedCount_ = std::exchange(user.pathOfSuccessProgress.claimedRewards, 0);
    user.pathOfSuccessProgress.SetValue(0);
    // Counted across runs, so it must outlive a start that ends in a kill.
    totalRetriesSameLevel.SetValue(totalRetriesSameLevel.Value() + 1);
    Prefs::SaveInBackground();

    // Needs `curLevel_`, and comes before the first stage starts because `SetStageBar` asks
    // whether the level is timed.
    InitTimer();
    LayOut(PreboostedTraySize());
    // Comes after the start has been counted, because `GetUniqueTileCount` reads that count to
    // decide how many faces to drop.
    GenerateTileIndexes();
}

// A level without an entry in the duration table stays untimed even when the rule is on, and the
// frame follows what was really started.
void GameModeExecutor_NormalBase::InitTimer() {
    if (Rules::levelDurationRules->enabled) {
        const auto duration = Rules::levelDurations->find(Rules::GetLevelId(curLevel_));
        if (duration != Rules::levelDurations->end()) StartCountdown(duration->second);
    }
    GameplayServices::gameplayFrameTop->SetAnchoredY(isTimed() ? kFrameTopTimed : kFrameTopUntimed);
}

// With thresholds 3 and 6, the fourth start has reached index 0 and loses one face, while the
// sixth has reached index 1 and loses two. Stage 1 is the second stage; the others keep their full
// count.
int GameModeExecutor_NormalBase::GetUniqueTileCount(int stage) const {
    const int count = stages[stage].uniqueTileCount;
    const auto& rules = *Rules::tileReductionOnLoseRules;
    if (stage != 1 || !rules.enabled || curLevel_ < rules.startLevel) return count;

    const int starts = totalRetriesSameLevel.Value();
    // Matches only on the very start that equals a threshold, so the events mark where a reduction
    // begins. Asking for the count again during that start logs them again.
    const int beginsNow = Utils::IndexOfItem(rules.reduceAtFailCount, starts);
    if (beginsNow == 0) AnalyticsManager::LogFirebaseEventWithLevel("c_tile_decrease_first");
    if (beginsNow == 1) AnalyticsManager::LogFirebaseEventWithLevel("c_tile_decrease_second");
    const int lastReached = Utils::IndexOfMax(rules.reduceAtFailCount, [&](int from) { return starts >= from; });
    // An index of -1, for no threshold reached, leaves the count whole.
    return count - (lastReached + 1);
}

void GameModeExecutor_NormalBase::SetStageBar(int stage) {
    if (isTimed()) {
        GameplayServices::stageBar->SetWithTimer(curLevel_, stage, stageCount(), timeLeftSec());
    } else {
        GameplayServices::stageBar->Set(curLevel_, stage, stageCount());
    }
}

Task<> GameModeExecutor_NormalBase::ShowMidGameInterstitialPopup() {
    // A copy, so the same rules hold before and after the wait for the popup.
    const auto rules = *Rules::midGameInterstitialFeatureRules;
    if (!rules.enabled || curLevel_ < rules.popupFirstLevel) co_return;
    // Zero is checked first because it cannot divide. With a frequency of 10, level 30 goes on and
    // level 31 stops here.
    if (rules.popupLevelFrequency == 0 || curLevel_ % rules.popupLevelFrequency != 0) co_return;
    const Ref<AdManager> ads = Services::adManager;
    // When an ad is to follow, the popup is skipped unless one can be shown; without that rule the
    // popup comes alone.
    if (rules.showInterstitialAfterPopup && (!ads->IsInterstitialReady() || ads->IsInterstitialCapped())) co_return;

    co_await Services::popupManager->ShowPopupOkWithKeys(
        "all_levels_completed_title", "mid_game_interstitial_popup_text", "mid_game_interstitial_popup_button_text");
    // Asked again, since the ad may no longer be ready once the popup has closed.
    if (rules.showInterstitialAfterPopup && ads->IsInterstitialReady()) co_await ads->ShowInterstitialAsync(false);
}

}  // namespace kio
