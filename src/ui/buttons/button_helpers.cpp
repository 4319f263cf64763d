/*
 * Small components that sit beside buttons: they open a panel, log clicks, pass drags on or shake
 * an object.
 */
#include "ui/buttons/button_helpers.h"

#include "engine/tween/tweens.h"
#include "platform/random/random.h"
#include "services/analytics/analytics_manager.h"
#include "ui/buttons/juicy_button.h"
#include "ui/widgets/event_info_panel.h"

namespace kio {

void InfoButton::Start() {
    button->onClick.Add(this, [this] { tutorialPopupPrefab.Instantiate()->Open(); });
}

void ButtonClickEventSender::Start() {
    // Either reference may be left unset; with both set, each button logs under the same event
    // name.
    if (button) button->onClick.Add(this, &ButtonClickEventSender::Send);
    if (juicyButton) juicyButton->onClick.Add(this, &ButtonClickEventSender::Send);
}

void ButtonClickEventSender::Send() { AnalyticsManager::LogFirebaseEvent(eventName); }

void ButtonRouteDragToTabSlider::OnBeginDrag(const PointerEvent& pointer) {
    if (tabSlider) tabSlider->OnBeginDrag(pointer);
}

void ButtonRouteDragToTabSlider::OnDrag(const PointerEvent& pointer) {
    if (tabSlider) tabSlider->OnDrag(pointer);
}

void ButtonRouteDragToTabSlider::OnEndDrag(const PointerEvent& pointer) {
    if (tabSlider) tabSlider->OnEndDrag(pointer);
}

void ObjectShaker::Shake() {
    // Puts an unfinished shake back at rest first. Otherwise `rest` would be read in mid-swing and
    // the object would drift with repeated calls.
    shake_.Complete();
    const Vec3 rest = object().position();
    const Vec3 swing = Random::InsideUnitCircle().Normalized() * shakeAmount;
    shake_ = Sequence(this);
    // With 3 shakes the object goes to plus, minus, plus, and then home: 4 moves of 0.1 seconds.
    for (int i = 0; i < totalShakeCount; ++i) {
        shake_.Append(Tweens::Move(object(), i % 2 == 0 ? rest + swing : rest - swing, singleShakeDur));
    }
    shake_.Append(Tweens::Move(object(), rest, singleShakeDur));
}

}  // namespace kio
