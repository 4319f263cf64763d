/*
 * Slides a panel of cards in and out at the foot of the screen. SlideIn and HidePanel are a pair
 * around `isShown_`, which also decides when the strip listens for the back key. Both move the
 * panel through Slide, which stops the previous movement first. The cross and the back key share
 * CloseClicked.
 */
#include "home/rooms/panel/card_strip.h"

#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "data/user/decoration/decoration_data.h"
#include "home/rooms/current_room.h"
#include "home/rooms/panel/decoration_card.h"
#include "home/rooms/view/rooms_manager.h"
#include "ui/kit/kit.h"

namespace kio {

void DecorationCardStrip::OnCreate() { closeButton->onClick.Add(this, &DecorationCardStrip::CloseClicked); }

Tween DecorationCardStrip::SlideIn() {
    // The exchange makes repeated calls harmless: the strip starts listening just once until it is
    // hidden again.
    if (!std::exchange(isShown_, true)) Services::backButtonManager->Listen(this);
    std::size_t placed = CurrentRoom::progress().placedItems.size();
    for (const auto& [room, items] : CurrentRoom::progress().completedRoomPlacedItems) placed += items.size();
    // With 2 objects here and 5 in a finished room, the hint needs a limit of at least 7. The
    // limit must not be negative, as the cast would make it huge.
    hint->object().SetActive(placed <= static_cast<std::size_t>(hintedUntilPlaced()));
    rt->SetActive(true);
    return Slide(panelShowTD);
}

Tween DecorationCardStrip::HidePanel() {
    if (std::exchange(isShown_, false)) Services::backButtonManager->Unlisten(this);
    return Slide(panelHideTD).OnComplete(this, [this] { rt->SetActive(false); });
}

float DecorationCardStrip::ShownTop() const {
    // The panel hangs from the strip's foot by its own.
    const Object& strip = *rt->parent();
    // Uses the target position, not the present one, so the answer also holds during the slide.
    return strip.ToWorld({0, strip.rect().y + panelShowTD.value + rt->size().y}).y;
}

Tween DecorationCardStrip::Slide(const TweenDataFloat& slideTD) {
    // Also keeps an interrupted hide from switching the panel off after it has been called back.
    slide_.Kill();
    return slide_ = TweenUtils::DOAnchorPosY(rt, slideTD);
}

void DecorationCardStrip::CloseClicked() {
    // A second tap during the slide out must not raise OnClosed again.
    if (!isShown_) return;
    HidePanel();
    OnClosed();
}

void DecorationCardStrip::Fill(Menu_DecorationPanelItem& card, int objectIndex, int colorIndex) const {
    card.Init(objectIndex, rooms->GetItemIcon(objectIndex, colorIndex), CurrentRoom::PriceTextOf(objectIndex),
              rooms->GetItemRect(objectIndex));
}

Object& BuildCardStrip(DecorationCardStrip& strip, float height, std::string_view headingKey,
                       std::string_view hintKey) {
    // The panel's foot stays below the screen, also while it overshoots.
    constexpr float kSunk = 110, kWidth = 1040, kTop = 110;
    height += kTop;
    // For a `height` of 400, the panel is 510 plus the sunk 110, so 620 high. Shown at -110, its
    // top is 510 above the strip's foot; hidden at -720, it is 100 below.
    const float shownY = -kSunk, hiddenY = -kSunk - height - 100;
    const Placement hidden = At(Edge::kBottom, 0, hiddenY).Sized(kWidth, height + kSunk).Pivoted(Edge::kBottom);
    Object& panel = kit::Panel(strip.object(), "Panel", hidden);
    panel.SetActive(false);
    strip.rt = panel;
    strip.panelShowTD = TweenDataFloat(shownY, 0.4f, Ease::OutBack).Overshooting(1).Delayed(0.12f);
    strip.panelHideTD = {hiddenY, 0.25f, Ease::InCubic};
    strip.heading = kit::Label(panel, "Heading", TextStyle::Heading, AtTop(66).Sized(800, 76), headingKey);
    strip.hint = kit::Label(panel, "Hint", TextStyle::Small, AtTop(124).Sized(820, 50), hintKey);
    Object& row = panel.AddChild("Cards", AtTop(kTop + 192).Sized(900, kDecorationCardSize.y));
    strip.closeButton = kit::CloseButton(panel, AtTopRight(40, 6));
    return row;
}

}  // namespace kio
