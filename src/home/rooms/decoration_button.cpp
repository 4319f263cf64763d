/*
 * Shows the room's number, its progress and a mark when there is something to do. Start connects
 * the tap to the decoration tab and draws once; after that a change of lotus redraws it. Other
 * changes of progress need a call to SetVisuals.
 */
#include "home/rooms/decoration_button.h"

#include <algorithm>

#include "core/localization/strings.h"
#include "data/user/user.h"
#include "engine/tween/tweens.h"
#include "home/rooms/current_room.h"
#include "home/rooms/tab_decorate.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_bar.h"

namespace kio {

void Home_DecorationButton::Start() {
    button->onClick.Add(decorationManager, &Menu_TabDecorate::Open);
    User::cur().OnLotusChanged.Add(this, &Home_DecorationButton::SetVisuals);
    SetVisuals();
}

void Home_DecorationButton::SetVisuals() {
    UserDecorationDataV2& progress = CurrentRoom::progress();
    const bool isDone = progress.IsRoomDone();
    roomTextField->SetText(Strings::Format("room_no", progress.curRoomIndex()));
    bar->Init(static_cast<int>(progress.placedItems.size()), CurrentRoom::objectCount());
    // Replaces the text on the bar's own label, so it has to come after the bar's Init.
    if (isDone) barTextField->SetText(Strings::Get("decoration_done"));

    const auto isAffordable = [](int object) { return User::cur().Lotus() >= CurrentRoom::PriceOf(object); };
    // Having exactly the price is enough. Just the current offers count: an affordable object
    // further down the list does not raise the mark.
    const bool canAct = isDone || std::ranges::any_of(CurrentRoom::Offers(), isAffordable);
    // The last room stays done for good, so without the second test its mark would never go out.
    exclamationMark->SetActive(canAct && !CurrentRoom::IsCompleted());
}

Ref<Home_DecorationButton> BuildDecorationButton(Object& parent, Placement placement) {
    const auto button = kit::Button(parent, "DecorationButton", ButtonLook::Blue, placement.OrSized({400, 190}));
    Object& root = button->object();
    const auto view = root.Add<Home_DecorationButton>();
    view->button = button;
    view->roomTextField = kit::Resized(button->textField, 58);
    view->roomTextField->object().Place(TopBand(76, 14, 36));
    view->bar = kit::Bar(root, "Progress", BottomBand(56, 40, 44), ButtonLook::Gold);
    view->barTextField = view->bar->textField;

    const kit::Labelled mark = kit::Badge(root, "ExclamationMark", AtTopRight(18, 12));
    mark.label->SetText("!");
    view->exclamationMark = mark.root;
    Tweens::Scale(mark.root, 1.15f, 0.6f).SetEase(Ease::InOutSine).SetLoops(kEndless, LoopType::Yoyo);
    return view;
}

}  // namespace kio
