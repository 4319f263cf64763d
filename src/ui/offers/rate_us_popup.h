#pragma once

#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class JuicyButton;
class Popup;

/// Asks for a rating in the store.
class RateUsPopup : public Component {
public:
    Ref<Popup> popup;
    Ref<JuicyButton> yesButton;
    Ref<JuicyButton> noButton;

    /// Completes when it has closed.
    Task<> OpenAsync();

    void Start() override;

private:
    void Rate();
};

Ref<RateUsPopup> BuildRateUsPopup(Object& parent);

}  // namespace kio
