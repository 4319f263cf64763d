/*
 * Loads all tuning at startup and maps level numbers to level identifiers. Init stores the
 * sources, then refreshes the records in batches with frame waits between them, hands some keys to
 * services that keep their own rules, and finally announces completion. A bad remote value costs
 * only its own record, while an unreadable level order stops Init with an exception.
 */
#include "data/rules/rules.h"

#include <algorithm>

#include "cloud/events/bunny_race.h"
#include "cloud/events/score_events.h"
#include "cloud/events/team_events.h"
#include "cloud/events/waters_path.h"
#include "core/log/jvx_debug.h"
#include "core/tasks/wait_and_do_util.h"
#include "data/remote_config/remote_config_manager.h"
#include "data/rules/ad_rules.h"
#include "data/rules/challenge_rules.h"
#include "data/rules/collection_rules.h"
#include "data/rules/decoration_rules.h"
#include "data/rules/economy_rules.h"
#include "data/rules/general_rules.h"
#include "data/rules/kio_pass_rules.h"
#include "data/rules/level_rules.h"
#include "data/rules/offer_rules.h"
#include "data/rules/retention_rules.h"
#include "data/rules/rule_reader.h"
#include "data/rules/shop_rules.h"
#include "data/rules/streak_rules.h"

namespace kio::Rules {
namespace {

/// Past its end, the level order repeats this stretch of itself.
constexpr int kReplayStart = 161;
// Replayed indices run from 161 to 161 + 1640 - 1 = 1800, so the level order needs at least 1801
// entries for the whole stretch to exist.
constexpr int kReplayLength = 1640;

// The comma fold refreshes from left to right. Refresh catches its own failures, so one unusable
// value does not keep the rest from being read.
void Read(auto&... rules) { (rules.Refresh(), ...); }

Task<> LetAFrameDraw() { return WaitAndDoUtil::WaitOneFrame(kNoHost); }

}  // namespace

// The assets are taken by value because the coroutine suspends and could outlive a caller's
// objects.
Task<> Init(GeneralRulesSO generalRulesSO, FirebaseDefaultSO firebaseDefaultsSO) {
    // This must precede the reads: defaults and the decoration rules are both taken from these
    // sources.
    sources() = {std::move(generalRulesSO), firebaseDefaultsSO.GetDictionary()};
    JVXDebug::OnBreadcrumb("Initializing game rules");

    Read(gameEconomy);
    co_await LetAFrameDraw();

    Read(levelChestRules);
    co_await LetAFrameDraw();
    co_await LetAFrameDraw();

    Read(shop, shopRemoveAdsPopupRules, shopStarterPackOfferRules, shopKioOfferRules);
    InitAdRules();
    // The direct call above covers startup; this one repeats the reading after a re-fetch.
    RemoteConfigManager::OnReFetched.Add(kForever, InitAdRules);
    general.continueButtonAlwaysShow = RemoteConfigManager::continue_button_always_show();
    LevelOrder();  // Without it nothing can be played, so it fails the build rather than the first level.
    *decorationRules = DecorationRules::Build(sources().generalRulesSO);
    // The rewards go into the record built just above. In the opposite order, the assignment would
    // overwrite them.
    Provide(RemoteConfigManager::decoration_completion_rewards,
            [](const std::string& json) { decorationRules->SetCompletionRewards(json); });
    co_await LetAFrameDraw();

    Read(goldReserveRules, pathOfSuccessRules);
    Read(tileReductionOnLoseRules);
    Provide(RemoteConfigManager::bunny_race_rules, BunnyRace::ProvideRules);
    Read(rateScreenShowLevels);
    co_await LetAFrameDraw();

    Read(starEventRules);
    co_await LetAFrameDraw();
    co_await LetAFrameDraw();

    Read(welcomeBackGiftRules, endlessGiftRules, localNotificationRules, midGameInterstitialFeatureRules,
         endlessSaleRules, kioPassRules, preboosterRules, preboosterRulesV2, updateRewardRules, challengeRules);
    Provide(RemoteConfigManager::waters_path_rules, WatersPath::ProvideRules);
    Read(dailyRewardRules, pearlTileRules, goldenTileRulesV2);
    Read(forwardToChallengesTabRules, firstAttemptRules, challengeLevelRules, interstitialGoldRewardRules);
    // The tournament, the badge run, the weekly contest and any other score event, each from its declared key.
    for (const auto& event : ScoreEvents::All()) Provide(event.rulesKey, event.provideRules);
    Provide(RemoteConfigManager::team_festival_rules, TeamFestivals::ProvideRules);
    Provide(RemoteConfigManager::dojo_cup_rules, DojoCups::ProvideRules);

    // The flag is set before the event so that handlers which test it already see true.
    isInitialized = true;
    OnInitialized();
    JVXDebug::OnBreadcrumb("game rules initialized");
}

void InitAdRules() {
    Read(interstitialNormalCapValues, interstitialFirstInstallCapValues, interstitialOnLevelEndCapValues, rewardedRules,
         bannerCapValues, levelDurations, levelDurationRules);
}

std::string GetLevelId(int levelNo) {
    const auto& order = LevelOrder();
    const int count = static_cast<int>(order.size());
    // Negative numbers give the first level. With an order of 2000 entries, level 1999 is still
    // its own entry, level 2000 maps to index 161, level 2005 to 166, and level 3640 starts the
    // stretch again at 161.
    const int index = levelNo < count ? std::max(levelNo, 0) : (levelNo - count) % kReplayLength + kReplayStart;
    // The checked `at` here also guards the unchecked access below, so removing this log line
    // would remove the bounds check.
    JVXDebug::Log("LevelId: " + order.at(index));
    return order[index];
}

}  // namespace kio::Rules
