#pragma once

#include <vector>

#include "core/tween/tween_data.h"
#include "engine/engine.h"

namespace kio {

class SpriteRenderer;

/// The tray's picture, which fades in and out with the game's UI, and takes the tiles in it along.
class Gameplay_BlockBoard : public Component {
public:
    /// The picture is this much wider than its slots.
    static constexpr float kRimWidth = 0.3f;
    /// Below the tiles, whose orders are 0 and 1.
    static constexpr int kSortingOrder = -10;

    TweenDataFloat showTD;
    TweenDataFloat hideTD;
    Ref<SpriteRenderer> spriteRenderer;
    /// The centre of the first slot.
    Ref<Object> blockPos0;
    std::vector<Ref<SpriteRenderer>> slotMarks;

    /// The width of the slots together: 14 for seven. The rim and the marks follow, `blockPos0` does not.
    void SetWidth(float width);
    /// Sets the width and `blockPos0` for that many slots.
    void SetSlotCount(int slots);

    void Show() { Fade(showTD); }
    void Hide() { Fade(hideTD); }

    void OnCreate() override;

private:
    void Fade(const TweenDataFloat& fade);
};

Ref<Gameplay_BlockBoard> BuildBlockBoard(Object& parent);

}  // namespace kio
