#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/object/component.h"
#include "ui/scroll/tab_slider.h"

namespace kio {

class TabController;

/// Lets a finger drag the strip of pages, and on release moves one tab or snaps back. Disable it to stop swiping.
class Menu_TabSlider : public Component, public ITabSlider {
public:
    /// Either will do: a distance in screen widths, or a speed in screen widths a second.
    float viewPortDragRatioToSwap = 0.3f;
    float velocityRequiredToSwap = 1;
    /// The controller's `panelsParent`.
    Ref<Object> m_content;
    Ref<TabController> tabController;
    AudioClip tabSlideAudio;

    Event<> OnDragStart;
    Event<> OnBeforeDragEnd;

    bool isDragging() const { return isDragging_; }

    void OnCreate() override { InitThresholds(); }
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

private:
    bool isDragging_ = false;
    Vec2 startPos_;
    double startTime_ = 0;
};

}  // namespace kio
