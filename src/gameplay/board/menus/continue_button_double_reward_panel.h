#pragma once

#include "engine/engine.h"

namespace kio {

/// Shows its backing, which lies elsewhere in the drawing order, exactly while it is shown itself.
class Gameplay_ContinueButtonDoubleRewardPanel : public Component {
public:
    Ref<Object> back;

    void OnEnable() override { back->SetActive(true); }
    void OnDisable() override {
        if (back) back->SetActive(false);
    }
};

}  // namespace kio
