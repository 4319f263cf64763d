/*
 * Prepares the popup for levels where preboosters may be chosen, and turns the choice into what
 * the level uses and the player pays. Init sorts the rows first, because the ad gift is then
 * placed by the panel's finished height. The challenge variant shares that layout but holds the
 * gift back until its tutorial is over, and can be skipped for another popup.
 */
#include "gameplay/flow/preboosters/preboosters_popup_default.h"

#include <algorithm>

#include "core/localization/strings.h"
#include "core/services/services.h"
#include "data/levels/level_selection.h"
#include "data/rules/ad_rules.h"
#include "data/rules/level_rules.h"
#include "data/user/user.h"
#include "gameplay/flow/badges/ad_gift.h"
#include "gameplay/flow/badges/challenge_tutorial.h"
#include "gameplay/flow/badges/multiplier_badge.h"
#include "gameplay/flow/badges/popup_rows.h"
#include "gameplay/preboosters/preboosters_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/buttons/button_base.h"
#include "ui/popups/popup.h"
#include "ui/sorters/sorter.h"

namespace kio {

void PreboostersPopupDefault::Init() {
    InitLayout();
    ShowAdCloud();
    ShowBottomPanel();
}

void PreboostersPopupDefault::InitLayout() {
    infiniteBoostersPanel->Init();
    // Switched on or off before the sort, so that the column is laid out for the rows it will
    // show.
    firstAttempBonus->object().SetActive(Rules::firstAttemptRules->IsEnabled());
    sorter->Sort(false);
    if (PreboostersPopup_RewardMultiplierBadge::ShouldShow()) {
        badge_ = rewardMultiplierBadgePrefab.Instantiate(*popupRT)->Init();
    }
}

Action PreboostersPopupDefault::Charge() const {
    // Copies the choice and does not capture this, since Launch calls it after the popup has
    // closed.
    return [choice = User::cur().preboosterData.selectedPreboosters] { DeductUsedPreboosters(choice); };
}

void PreboostersPopupDefault::DeductUsedPreboosters(const std::map<Prebooster, bool>& choice) {
    UserPreboosterData& data = User::cur().preboosterData;
    for (const auto [prebooster, chosen] : choice) {
        const bool unlimited = data.infinitePreboosters[prebooster].IsActive();
        // A chosen prebooster with 1 left is used and paid for, leaving 0. With 0 left it counts
        // as not chosen, and while unlimited it is used but the stock stays as it is.
        const bool used = chosen && (unlimited || data.GetPreBoosterAmount(prebooster) > 0);
        Gameplay_PreboostersManager::selectedPreboosters[prebooster] = used;
        Gameplay_PreboostersManager::paidPreboosters[prebooster] = used && !unlimited;
        if (used && !unlimited) data.RemovePreBoosterAmount(prebooster, 1);
    }
}

bool PreboostersPopupDefault::CanShowAdCloud() {
    const auto& rules = *Rules::rewardedRules;
    const int level = User::cur().level();
    // With a start level of 10, level 10 gives 0 and shows nothing, and level 11 is the first that
    // can.
    const int levelsIn = level - rules.prebooster_popup_adcloud_showAfterLevel;
    if (!rules.prebooster_popup_adcloud_enabled || !Services::adManager->isRewardedReady() || levelsIn <= 0 ||
        User::cur().preboosterData.lastPreboosterRewardedWatchLevel >= level) {
        return false;
    }
    const User::LevelType type = User::GetLevelType();
    return Rules::IsOnStep(levelsIn, rules.prebooster_popup_adcloud_showPerLevel) ||
           (rules.prebooster_popup_adcloud_alwaysShowOnHardLevels && type == User::LevelType::Hard) ||
           (rules.prebooster_popup_adcloud_alwaysShowOnSuperHardLevels && type == User::LevelType::SuperHard) ||
           (rules.prebooster_popup_adcloud_alwaysShowOnChallengeLevels && type == User::LevelType::Challenge);
}

void PreboostersPopupDefault::ShowAdCloud() {
    if (!CanShowAdCloud()) return;
    const auto gift = adGiftPrefab.Instantiate(object());
    Vec3 position = gift->object().localPosition();
    // The marker's height is scaled with the panel, so with the panel at 0, the marker at 50 and
    // an offset of 725 this gives 775 at full scale and 750 at half.
    position.y =
        popupRT->localPosition().y + adGiftPosYTarget->localPosition().y * popupRT->localScale().y + adGiftPosYOffset;
    position.y = KeepBelowTopBar(*gift, position.y);
    gift->object().SetLocalPosition(position);
    gift->Show(*rt);
}

float PreboostersPopupDefault::KeepBelowTopBar(PreboostersPopup_AdGift& gift, float y) const {
    // Home's lives, coins and lotus, and the bar of a level, take this much of the top of the screen. The title
    // ribbon rises this far above the panel, which has its full size once it has scaled in.
    constexpr float kTopBar = 170, kRibbonRise = 70, kGap = 10, kSmallest = 0.6f;
    Object& cloud = gift.object();
    const float ceiling = rt->size().y / 2 - kTopBar;
    const float floor = popupRT->localPosition().y + popupRT->size().y / 2 + kRibbonRise + kGap;
    // The gift and its bobbing shrink together into the band between the two.
    const float height = cloud.size().y + gift.moveYTD.value;
    // For a screen 1920 tall and a centred panel of 1000, the ceiling is 790 and the floor 580. A
    // gift of 200 that bobs by 50 needs 250, so it shrinks to 210 / 250 = 0.84 and fits at 664.
    const float scale = std::clamp((ceiling - floor) / height, kSmallest, 1.f);
    cloud.SetLocalScale(scale);
    gift.moveYTD.value *= scale;
    const float half = cloud.size().y * scale / 2, highest = ceiling - gift.moveYTD.value - half;
    // Where even that is too narrow, the gift keeps clear of the top bar and passes behind the ribbon.
    if (floor + half > highest) cloud.SetSiblingIndex(popupRT->siblingIndex());
    // std::clamp needs its lower bound no greater than the upper one, and std::min ensures that
    // when the band is too narrow.
    return std::clamp(y, std::min(floor + half, highest), highest);
}

void PreboostersPopupChallenge::Start() {
    PreboostersPopupDefault::Start();
    skipButton->onClick.Add(this, &PreboostersPopupChallenge::OnSkipClicked);
}

void PreboostersPopupChallenge::Init() {
    InitLayout();
    TeachThenShowAdCloud();
}

Task<> PreboostersPopupChallenge::TeachThenShowAdCloud() {
    if (!User::cur().challengeLevelTutShowed) {
        co_await tutorialPrefab.Instantiate(object())->Show(challengeWarningCanvas, preboostersCanvas,
                                                            instantiatedRewardMultiplierBadge());
        // Set only after the tutorial has run to its end, so one that is broken off is shown again
        // next time.
        User::cur().challengeLevelTutShowed = true;
    }
    ShowAdCloud();
}

void PreboostersPopupChallenge::SetLevelText() { Strings::SetTextViaKey(levelText, "challenge_level"); }

void PreboostersPopupChallenge::OnPlayClicked() {
    LevelSelection::gameMode = GameMode::ChallengeLevel;
    PreboostersPopupDefault::OnPlayClicked();
}

Task<> PreboostersPopupChallenge::OnSkipClicked() {
    User& user = User::cur();
    AnalyticsManager::LogFirebaseEventWithIntDimension("c_ChallengeLevel_Skip_PreLevel", "level", user.level());
    // The level number stays the same; only the challenge records move on, and they do so before
    // the next popup is requested.
    user.challengeLevelData.SetLastLevelPlayedChallenge(user.level());
    ++user.challengeLevelData.challengeLevelIndex;
    co_await popup->Close();
    Services::popupManager->ShowPreboostersPopup(showInterstitialOnPlay_, false, onCancel_);
}

}  // namespace kio
