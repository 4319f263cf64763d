#pragma once

#include "engine/object/component.h"

namespace kio {

class SlicedFilledImage;

/// The title picture, and the bar that start-up fills.
class SplashScreen : public Component {
public:
    Ref<SlicedFilledImage> loadingBar;
    /// Rides on the front of the fill.
    Ref<Object> marker;

    /// The bar glides to it.
    void SetProgress(float progress) { progress_ = progress; }
    void Update() override;

private:
    float progress_ = 0;
};

Ref<SplashScreen> BuildSplashScreen(Object& parent);

}  // namespace kio
