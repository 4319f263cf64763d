#pragma once

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "home/rewards/presenters/reward_overlay.h"

namespace kio {

class RectTransformScaleFitterHorizontal;
class Sorter;
class TextBounce;

/// A title over a row of rewards. A tap sends them to their panels.
class FullScreenRewardGiver : public RewardOverlay {
public:
    Ref<Sorter> iconSorter;
    Ref<RectTransformScaleFitterHorizontal> iconSorterScaler;
    Ref<TextBounce> titleField;
    Ref<Object> tapToContinueText;
    /// Of the icons and the hint.
    TweenDataFloat iconAppearTD;
    Prefab<> iconAppearFxPrefab;
    AudioClip iconAppearAudio;
    /// Seconds between two icons, as long as all of them fit into `iconAppearDelayMax`.
    float iconAppearDelay = 0.1f;
    float iconAppearDelayMax = 0.5f;
    float iconPosRandomChange = 15;

    /// Completes when it has closed and the last icon is done.
    Task<> GiveFullScreenRewards(RewardDeliveries rewards, std::string title);

private:
    Task<> Dismiss() override;
};

Ref<FullScreenRewardGiver> BuildFullScreenRewardGiver(Object& parent);

}  // namespace kio
