#include "home/tabs/menu_tab_slider.h"

#include "core/audio/audio_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/screen.h"
#include "engine/object/object.h"
#include "engine/runtime/time.h"
#include "home/tabs/tab_controller.h"

namespace kio {

// Lists and buttons hand their drags on without asking whether swiping is on.
void Menu_TabSlider::OnBeginDrag(const PointerEvent& pointer) {
    if (!enabled() || tabController->tabCount() < 2) return;
    isDragging_ = true;
    startPos_ = pointer.position;
    startTime_ = Time::game();
    tabController->CancelTabChange();
    OnDragStart();
}

void Menu_TabSlider::OnDrag(const PointerEvent& pointer) {
    if (isDragging_) m_content->SetAnchoredX(m_content->anchoredPosition().x + pointer.delta.x / Canvas::scaleFactor());
}

void Menu_TabSlider::OnEndDrag(const PointerEvent& pointer) {
    if (!std::exchange(isDragging_, false)) return;
    OnBeforeDragEnd();

    const float distance = (pointer.position.x - startPos_.x) / Screen::size().x;
    const double seconds = Time::game() - startTime_;
    const double velocity = seconds > 0 ? distance / seconds : 0;
    int steps = 0;
    if (distance < -viewPortDragRatioToSwap || velocity < -velocityRequiredToSwap) steps = 1;
    if (distance > viewPortDragRatioToSwap || velocity > velocityRequiredToSwap) steps = -1;

    AudioManagerExtension::Play(tabSlideAudio);
    tabController->ChangeTab(tabController->Beside(steps).value_or(tabController->curTab()));
}

// A disabled slider hears of no release, which would leave the pages half way.
void Menu_TabSlider::OnDisable() {
    if (std::exchange(isDragging_, false) && tabController) tabController->ChangeTab(tabController->curTab());
}

}  // namespace kio
