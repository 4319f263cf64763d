/*
 * Lists the JSON keys of the reward animations and of the pass rewards, and instantiates a loader
 * for each asset type. Prefab members get no key, so a loaded asset has them in their initial
 * state until a builder sets them on its copy.
 */
#include "core/designer/reward_assets.h"

#include "core/designer/asset_reader.h"

namespace kio {

void ChestRewardSO::Fields(JsonFields& f) { f("scaleDownTD", scaleDownTD); }

// centerScaleUpFxPrefab is the one member with no key here.
void ChestRewardMovingToTargetSO::Fields(JsonFields& f) {
    f("moveTD", moveTD);
    f("moveScaleTD", moveScaleTD);
    f("scaleTD", scaleTD);
    f("reachTargetAudio", reachTargetAudio);
    f("startToMoveAudio", startToMoveAudio);
    f("centerAppearAudio", centerAppearAudio);
}

// The two glow prefabs are left to the builder; only the tweens are read.
void ChestRewardTopPanelSO::Fields(JsonFields& f) {
    f("panelScaleTD", panelScaleTD);
    f("glowScaleTD", glowScaleTD);
}

void CurrencyPanelBouncerDataSO::Fields(JsonFields& f) {
    f("glowScaleUpTD", glowScaleUpTD);
    f("scaleUpTD", scaleUpTD);
    f("scaleAudio", scaleAudio);
}

void UIFxItemSO::Fields(JsonFields& f) {
    f("scaleUpTD", scaleUpTD);
    f("moveTD", moveTD);
    f("randomArea", randomArea);
}

void KioPassRewardsSO::KioPassReward::Fields(JsonFields& f) {
    f("reward", reward);
    f("value", value);
}

void KioPassRewardsSO::KioPassGrandPrizeContent::Fields(JsonFields& f) {
    f("coin", coin);
    f("discard", discard);
    f("undo", undo);
    f("shuffle", shuffle);
}

void KioPassRewardsSO::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("showFirstAtLevel", showFirstAtLevel);
    f("durationHours", durationHours);
    f("cooldownDurationHours", cooldownDurationHours);
    // Both reward lists hold objects with the keys "reward" and "value", read through
    // KioPassReward::Fields.
    f("rewardsFree", rewardsFree);
    f("rewardsPremium", rewardsPremium);
    f("badgeRequired", badgeRequired);
    f("grandPrizeContent", grandPrizeContent);
}

template struct DesignerAsset<ChestRewardSO>;
template struct DesignerAsset<ChestRewardMovingToTargetSO>;
template struct DesignerAsset<ChestRewardTopPanelSO>;
template struct DesignerAsset<CurrencyPanelBouncerDataSO>;
template struct DesignerAsset<UIFxItemSO>;
template struct DesignerAsset<KioPassRewardsSO>;

}  // namespace kio
