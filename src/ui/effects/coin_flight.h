#pragma once

#include <functional>
#include <vector>

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/callback.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/task/promise.h"

namespace kio {

class UIFxGoldText;

/// One flight of coins from its object's place. It only shows: the caller credits the coins. What it spawns are
/// children of its parent, and it destroys itself when the last coin has arrived.
///
///     co_await kit::CoinFlight(canvas, chest.position())->CreateGoldFx(counterIcon, 40);
class UIFxGold : public Component {
public:
    TweenDataFloat scaleUpTD;
    TweenDataVector3 moveTD;
    TweenDataFloat goldPanelScaleTD;
    TweenDataFloat glowScaleTD;
    /// The coins flown, whatever the amount; never fewer than one.
    int goldQuantity = 5;
    float goldDelayBetween = 0.5f;
    /// How far from its object a coin may appear.
    float fxPosRandomArea = 150;
    /// These two remove themselves.
    Prefab<> glowPrefab;
    Prefab<> glowPSPrefab;
    Prefab<> goldPrefab;
    Prefab<UIFxGoldText> goldTextPrefab;
    AudioClip appearAudio;
    std::vector<AudioClip> reachTargetAudios;

    /// Flies to the coin counter, which swells at each arrival. Completes with the last.
    Task<> CreateGoldFx(Ref<Object> goldPanel, int goldAmount);
    /// Flies to a point of the world, and reports each coin's share as it arrives. The last has the remainder.
    Task<> CreateGoldFxCustom(Vec3 targetPos, int goldAmount, std::function<void(int)> OnGoldFxHit = {});

    // One coin each.
    Task<> CreateGoldFxSingle(int goldAmountIn, Ref<Object> goldPanel, Action OnComplete = {});
    Task<> CreateGoldFxSingleCustom(Vec3 targetPos, Action OnComplete = {});

    /// The floating "+40".
    void CreateGoldText(int goldAmount, bool isDoubleEnabled);

private:
    /// Starts one coin with its share, and what to do when it has arrived.
    using Launch = std::function<void(int, Action)>;

    Task<> Fly(int goldAmount, bool isDoubleEnabled, const Launch& launch);
    Ref<Object> SpawnCoin();
    void Land(Object& coin, Vec3 at);

    Promise<> landed_;
};

}  // namespace kio
