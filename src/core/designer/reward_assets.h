/*
 * Describes how rewards move, scale and sound, and what the pass gives out. Each asset type passes
 * itself to DesignerAsset, which gives it Get() functions that return a shared const instance.
 * Prefab members therefore have to be set on a copy, while the other members come from the file
 * through Fields.
 */
#pragma once

#include <vector>

#include "core/designer/designer_asset.h"
#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/prefab.h"

namespace kio {

// Its Get() looks for a file named after this struct, so renaming the struct means renaming the
// file.
struct ChestRewardSO : DesignerAsset<ChestRewardSO> {
    TweenDataFloat scaleDownTD;

    void Fields(JsonFields& f);
};

/// The flight of a reward's icon to its panel.
struct ChestRewardMovingToTargetSO : DesignerAsset<ChestRewardMovingToTargetSO> {
    TweenDataVector3 moveTD;
    TweenDataFloat moveScaleTD;
    TweenDataFloat scaleTD;
    // Set in code on a copy of the asset, never by Fields.
    Prefab<> centerScaleUpFxPrefab;
    AudioClip reachTargetAudio;
    AudioClip startToMoveAudio;
    AudioClip centerAppearAudio;

    void Fields(JsonFields& f);
};

/// The bounce of that panel when the reward arrives.
struct ChestRewardTopPanelSO : DesignerAsset<ChestRewardTopPanelSO> {
    TweenDataFloat panelScaleTD;
    TweenDataFloat glowScaleTD;
    Prefab<> glowPrefab;
    Prefab<> glowPSPrefab;

    void Fields(JsonFields& f);
};

// Nothing holds one of the following at present, so none ships.

struct CurrencyPanelBouncerDataSO : DesignerAsset<CurrencyPanelBouncerDataSO> {
    Prefab<> glowPrefab;
    Prefab<> glowPSPrefab;
    TweenDataFloat glowScaleUpTD;
    TweenDataFloat scaleUpTD;
    AudioClip scaleAudio;

    void Fields(JsonFields& f);
};

struct UIFxItemSO : DesignerAsset<UIFxItemSO> {
    TweenDataFloat scaleUpTD;
    TweenDataVector3 moveTD;
    // An initial value; the "randomArea" key sets it from the file.
    float randomArea = 75;

    void Fields(JsonFields& f);
};

struct KioPassRewardsSO : DesignerAsset<KioPassRewardsSO> {
    /// Not numbered like `kio::RewardType`.
    enum class RewardType {
        // Values count up from 0 in this order, so undo is 1 and kioChest is 11. An entry inserted
        // in the middle shifts the numbers of those after it.
        coin,
        undo,
        shuffle,
        discard,
        infLife,
        lotus,
        infDiscard,
        infUndo,
        infShuffle,
        life,
        levelChest,
        kioChest
    };

    struct KioPassReward {
        // Inside KioPassRewardsSO this name means the enum above, which hides kio::RewardType.
        RewardType reward = RewardType::coin;
        int value = 0;

        void Fields(JsonFields& f);
    };

    struct KioPassGrandPrizeContent {
        int coin = 0;
        int discard = 0;
        int undo = 0;
        int shuffle = 0;

        void Fields(JsonFields& f);
    };

    // Without a file's values the pass is off and its lists are empty.
    bool enabled = false;
    int showFirstAtLevel = 0;
    int durationHours = 0;
    int cooldownDurationHours = 0;
    std::vector<KioPassReward> rewardsFree;
    std::vector<KioPassReward> rewardsPremium;
    std::vector<int> badgeRequired;
    KioPassGrandPrizeContent grandPrizeContent;

    void Fields(JsonFields& f);
};

}  // namespace kio
