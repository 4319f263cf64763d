/*
 * Previews an object in the room in the colour of the selected card, and reports when the player
 * wants to buy it. ShowPanel fills the cards and selects the first, and a tap on another goes
 * through SelectCard, which swaps one preview for the next. An empty selectedCard means that there
 * is no preview. HideObject takes the preview out of the room, while KeepObject only forgets it.
 */
#include "home/rooms/panel/color_selection.h"

#include "core/localization/strings.h"
#include "core/tween/tween_utils.h"
#include "home/rooms/current_room.h"
#include "home/rooms/panel/decoration_card.h"
#include "home/rooms/view/rooms_manager.h"
#include "ui/kit/kit.h"

namespace kio {

void DecorationPanelColorSelection::OnCreate() {
    DecorationCardStrip::OnCreate();
    for (int colorIndex = 0; const auto& card : cards) {
        card->colorIndex = colorIndex++;
        card->OnClicked.Add(this, [this, card] {
            if (isShown()) SelectCard(card, false);
        });
    }
    applyButton->onClick.Add(this, [this] {
        // Listeners read selectedCard unchecked. KeepObject empties it on a purchase, so a second
        // tap buys nothing.
        if (selectedCard) OnApplyClicked();
    });
}

Tween DecorationPanelColorSelection::ShowPanel(int objectIndex) {
    // Comes before the index changes, since it hides the object under the old one. It also empties
    // selectedCard, without which SelectCard would return early if the first card was still
    // selected.
    HideObject();
    selectedObjectIndex_ = objectIndex;
    for (const auto& card : cards) Fill(*card, objectIndex, card->colorIndex);
    SelectCard(cards[0], true);
    // The previewed object is not to stand half behind the panel.
    rooms->FrameAbove(objectIndex, ShownTop());
    return SlideIn();
}

Tween DecorationPanelColorSelection::HidePanel() {
    HideObject();
    rooms->Unframe();
    return DecorationCardStrip::HidePanel();
}

void DecorationPanelColorSelection::HideObject() {
    // After KeepObject this returns at once, so HidePanel leaves a bought object in view.
    if (!selectedCard) return;
    rooms->QuickHide(selectedObjectIndex_);
    std::exchange(selectedCard, {})->Deselect();
}

void DecorationPanelColorSelection::KeepObject() {
    if (selectedCard) std::exchange(selectedCard, {})->Deselect();
}

void DecorationPanelColorSelection::SelectCard(Ref<Menu_DecorationPanelItem> card, bool isFirstShow) {
    if (card == selectedCard) return;
    HideObject();
    selectedCard = card;
    card->Select();
    costTextField->SetText(Strings::Format("decoration_design_for", CurrentRoom::PriceTextOf(selectedObjectIndex_)));
    // Stops a bounce still running from the previous card, so that two tweens don't scale the same
    // text.
    Tweens::Kill(&costTextField->object());
    TweenUtils::DOScale(costTextField->object(), costTextFieldBounceTD);
    rooms->QuickShow(selectedObjectIndex_, card->colorIndex, isFirstShow);
}

Ref<DecorationPanelColorSelection> BuildColorSelection(Object& parent) {
    const auto strip = parent.AddChild("ColorSelection", Fill()).Add<DecorationPanelColorSelection>();
    Object& row = BuildCardStrip(*strip, 486, "decoration_choose_look", "decoration_choose_look_hint");
    for (int color = 0; color < kRoomColors; ++color) {
        strip->cards[color] = BuildDecorationCard(row);
        Object& card = strip->cards[color]->object();
        card.name = "Color" + std::to_string(color);
        // Cards are 280 wide, so a step of 296 leaves gaps of 16.
        card.Place(InRow(color, kRoomColors, kDecorationCardSize.x + 16).Sized(kDecorationCardSize));
    }
    strip->applyButton = kit::Button(*strip->rt, "ApplyButton", ButtonLook::Green, AtTop(520).Sized(640, 132));
    strip->costTextField = kit::Resized(strip->applyButton->textField, 54);
    strip->costTextFieldBounceTD = TweenDataFloat(1, 0.3f, Ease::OutBack).StartingAt(0.85f);
    return strip;
}

}  // namespace kio
