#pragma once

#include "engine/object/component.h"

namespace kio {

class CanvasGroup;
class SlicedFilledImage;

/// The title picture, and the bar that start-up fills. It outlasts its scene, to fade once the next one is ready.
class SplashScreen : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<SlicedFilledImage> loadingBar;
    /// Rides on the front of the fill.
    Ref<Object> marker;

    /// The bar glides to it.
    void SetProgress(float progress) { progress_ = progress; }

    void OnCreate() override;
    void Update() override;

private:
    void FadeAway();

    float progress_ = 0;
};

Ref<SplashScreen> BuildSplashScreen(Object& parent);

}  // namespace kio
