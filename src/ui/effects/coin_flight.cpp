/*
 * Plays a flight of coins and reports its end through a task. Both kinds of flight pass Fly a
 * launcher for one coin; Fly staggers the launches, splits the amount and gives only the last coin
 * an arrival action, which destroys this object and completes the task. Each coin is a coroutine
 * that grows, moves and lands. landed_ belongs to the whole component, so an object serves one
 * flight.
 */
#include "ui/effects/coin_flight.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/services/services.h"
#include "core/tasks/wait_and_do_util.h"
#include "core/tween/tween_utils.h"
#include "core/utils/collections.h"
#include "data/user/levels/level_kind_data.h"
#include "platform/random/random.h"
#include "ui/effects/floating_amount.h"
#include "ui/effects/spawn.h"

namespace kio {

Task<> UIFxGold::CreateGoldFx(Ref<Object> goldPanel, int goldAmount) {
    return Fly(goldAmount, true,
               [=, this](int share, Action arrived) { CreateGoldFxSingle(share, goldPanel, arrived); });
}

Task<> UIFxGold::CreateGoldFxCustom(Vec3 targetPos, int goldAmount, std::function<void(int)> OnGoldFxHit) {
    return Fly(goldAmount, false, [=, this](int share, Action arrived) {
        CreateGoldFxSingleCustom(targetPos, [=] {
            // The share is reported first, because arrived ends the whole flight when this is the
            // last coin.
            if (OnGoldFxHit) Guarded([&] { OnGoldFxHit(share); });
            if (arrived) arrived();
        });
    });
}

Task<> UIFxGold::Fly(int goldAmount, bool isDoubleEnabled, const Launch& launch) {
    AudioManagerExtension::Play(appearAudio);
    landed_ = Promise<>(this);
    const int coins = std::max(goldQuantity, 1);
    // Of 42 with 5 coins, four carry 8 and the last 8 + 2 = 10. Of 3, four carry 0 and the last 3.
    const int share = goldAmount / coins;
    for (int i = 0; i < coins; ++i) {
        // The lambda holds its own copy of launch, since the delayed starts outlast this call and
        // the caller's temporary.
        WaitAndDoUtil::WaitAndDo(this, goldDelayBetween * static_cast<float>(i), [=, this] {
            if (i + 1 < coins) return launch(share, {});
            launch(share + goldAmount % coins, [this] {
                DestroyObject();
                landed_.Resolve();
            });
            // Only the last launch gets this far, so the text appears once, with the whole amount.
            CreateGoldText(goldAmount, isDoubleEnabled);
        });
    }
    return landed_.task();
}

Task<> UIFxGold::CreateGoldFxSingle(int /*goldAmountIn*/, Ref<Object> goldPanel, Action OnComplete) {
    const Ref<Object> coin = SpawnCoin();
    co_await TweenUtils::DOScale(coin, scaleUpTD);
    // Without a counter left to fly to, the coin ends where it is.
    if (goldPanel) {
        // This tween moves the local position, so the target is converted to the space of the
        // coin's parent. It is read after the growth, which allows for a counter that has moved
        // meanwhile.
        co_await TweenUtils::DOLocalMove(coin, moveTD.EndingAt(coin->parent()->ToLocal(goldPanel->position().xy())));
    }
    // The counter is tested anew, as it may have gone during the move; the glow then appears at
    // the coin.
    Land(*coin, (goldPanel ? goldPanel : coin)->position());
    if (goldPanel) {
        // A coin can arrive while the counter still swells from the one before. Ending that tween
        // first, found by its tag, keeps the new one from starting at a half-grown scale.
        Tweens::Complete(goldPanel);
        TweenUtils::DOScale(goldPanel, goldPanelScaleTD).SetTag(goldPanel);
    }
    if (OnComplete) OnComplete();
}

Task<> UIFxGold::CreateGoldFxSingleCustom(Vec3 targetPos, Action OnComplete) {
    const Ref<Object> coin = SpawnCoin();
    co_await TweenUtils::DOScale(coin, scaleUpTD);
    co_await TweenUtils::DOMove(coin, moveTD.EndingAt(targetPos));
    Land(*coin, targetPos);
    if (OnComplete) OnComplete();
}

Ref<Object> UIFxGold::SpawnCoin() {
    const Ref<Object> coin = SpawnAt(goldPrefab, *object().parent(), object().position());
    // The random offset is at most 1 long, so fxPosRandomArea is the greatest distance in the
    // parent's space.
    coin->SetLocalPosition(coin->localPosition() + Random::InsideUnitCircle() * fxPosRandomArea);
    return coin;
}

void UIFxGold::Land(Object& coin, Vec3 at) {
    coin.Destroy();
    TweenUtils::DOScale(SpawnAt(glowPrefab, *coin.parent(), at), glowScaleTD);
    SpawnAt(glowPSPrefab, *coin.parent(), at);
    Services::audioManager->Vibrate();
    // With no clips there is nothing to pick from, and the coin lands without a sound.
    if (!reachTargetAudios.empty()) AudioManagerExtension::Play(Utils::GetRandom(reachTargetAudios));
}

void UIFxGold::CreateGoldText(int goldAmount, bool isDoubleEnabled) {
    // Doubling needs both the caller's consent and the user's flag; the custom flight passes
    // false.
    SpawnAt(goldTextPrefab, *object().parent(), object().position())
        ->Init(goldAmount, isDoubleEnabled && UserRewardMultiplierData::wasDoubleRewardsEnabled, true);
}

}  // namespace kio
