#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "home/rewards/reward_delivery.h"

namespace kio {

class Text;

/// An icon and an amount that float up, fade and remove themselves.
class SimpleFloatingRewardVisual : public Component {
public:
    RewardType rewardType = RewardType::coin;
    Ref<Text> valueText;
    /// The same text, as a flash.
    Ref<Text> valueTextWhite;
    bool isValueTime = false;
    AudioClip floatAudio;

    /// Hidden for `delay` seconds; then the delivery lands. Completes when the icon has gone.
    Task<> InitDelayed(float delay, RewardDelivery delivery);
    /// Shows the amount, and with `giveContent` credits it.
    Ref<SimpleFloatingRewardVisual> Init(int value, bool giveContent);

    // Its animation calls these.
    void PlayFloatAudio() const;
    void Destroy();

    void OnDisable() override;

private:
    Promise<> promise_;
    bool isInitialized_ = false;
};

Ref<SimpleFloatingRewardVisual> BuildSimpleFloatingRewardVisual(Object& parent, RewardType type);

}  // namespace kio
