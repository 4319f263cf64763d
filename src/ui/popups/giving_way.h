#pragma once

#include "engine/object/component.h"

namespace kio {

class CanvasGroup;

/// Fades its object out while a screen of the popup layer lies over any of what it shows, and back in as that screen
/// goes or its popup starts to close: a bar of counters or a column of side buttons gives way to a popup's ribbon,
/// cross, counters and frame rather than peek out half hidden beside or beneath them. What it shows is its object's
/// active children. Flying rewards and notices lie above that layer's screens, and pass over it.
class GivesWayToPopups : public Component {
public:
    static constexpr float kFadeOut = 0.12f;
    static constexpr float kFadeIn = 0.2f;

    /// Whether it is out of the way, or on its way out.
    bool away() const { return away_; }
    /// Whether `object` lies in what one of these shows while that is out of the way, or is to go this frame: a reward
    /// flying there would land out of sight.
    static bool Hides(const Object& object);

    void OnCreate() override;
    void LateUpdate() override;

private:
    bool IsCovered() const;
    void Fade(bool away);

    Ref<CanvasGroup> group_;
    bool away_ = false;
};

}  // namespace kio
