#pragma once

#include <array>

#include "core/input/back_button_manager.h"
#include "core/tween/tween_data.h"
#include "engine/object/component.h"
#include "engine/task/promise.h"

namespace kio {

class ButtonBase;
class Canvas;
class Image;
class PreboostersPopup_RewardMultiplierBadge;

/// Dims the challenge popup and lifts three parts of it out in turn, each with a hint. Any tap goes on.
class PreboostersPopup_ChallengeTutorial : public Component, public IBackButtonListener {
public:
    static constexpr int kSteps = 3;

    TweenDataFloat tutShowTD;
    TweenDataFloat bgShowTD;
    Ref<Canvas> canvas;
    Ref<Image> bg;
    Ref<ButtonBase> button;
    std::array<Ref<Object>, kSteps> tuts;
    /// From the centre of each part up to its hint.
    std::array<float, kSteps> tutYOffsets{};

    /// Completes when the last hint has been dismissed.
    Task<bool> Show(Ref<Canvas> challengeWarning, Ref<Canvas> preboosters,
                    Ref<PreboostersPopup_RewardMultiplierBadge> tag);

    void Start() override;
    void OnBackButtonPressed() override { Advance(); }

private:
    void Advance();
    void Lift(int step, bool lifted) const;

    std::array<Ref<Canvas>, kSteps> subjects_;
    /// The step being shown.
    int tutCount_ = -1;
    Promise<bool> promise_;
};

Ref<PreboostersPopup_ChallengeTutorial> BuildChallengeTutorial(Object& parent);

}  // namespace kio
