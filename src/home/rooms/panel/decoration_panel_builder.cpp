/*
 * Assembles the decoration canvas and gives the panel its timings, prefabs and sound. The two
 * strips come from their own builders, and the input blocker is added last, after everything it
 * has to cover. `rooms`, `decorateTab`, `decorationButton` and `decorationTabButton` are not set
 * here and are left to the caller.
 */
#include "home/rooms/panel/color_selection.h"
#include "home/rooms/panel/decoration_panel.h"
#include "home/rooms/panel/object_selection.h"
#include "home/rooms/view/room_picture.h"
#include "ui/effects/small_effects.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/offers/lotus_info_popup.h"

namespace kio {

Ref<Menu_DecorationPanel> BuildDecorationPanel(Object& parent) {
    Object& root = kit::ScreenCanvas(parent, "DecorationPanel", {SortingLayer::UI, 20});
    const auto panel = root.Add<Menu_DecorationPanel>();
    panel->objectSelectionPanel = BuildObjectSelection(root);
    panel->colorSelectionPanel = BuildColorSelection(root);

    panel->doneButtonFx =
        kit::PoppingIn(kit::Button(root, "DoneButton", ButtonLook::Green, AtBottom(200), "decoration_done"));
    panel->shareButtonFx = kit::PoppingIn(
        kit::Button(root, "ShareButton", ButtonLook::Blue, AtBottom(380).Sized(420, 140), "decoration_share"));
    panel->shareButtonRewardText =
        kit::Picture(panel->shareButtonFx->object(), "Reward", "rewards/coin", AtTopRight(16, 10).Sized(90))->object();
    // Where the share button would stand, the headline stands above it.
    Object& headline = root.AddChild("RoomComplete", AtBottom(600).Sized(900, 260));
    kit::Glow(headline, Centered().Sized(1000, 420));
    kit::Ribbon(headline, "Title", Centered().Sized(820, 170), "decoration_room_complete", ButtonLook::Gold);
    headline.SetActive(false);
    panel->doneHeadline = headline;
    // Waits 0.2 and then grows from nothing in 0.4, so the headline stands at full size after 0.6.
    panel->doneButtonShowTD = TweenDataFloat(1, 0.4f, Ease::OutBack).StartingAt(0).Delayed(0.2f);
    panel->doneButtonHideTD = {0, 0.2f, Ease::InBack};

    panel->fxParent = root.AddChild("Effects", At(0, 80));
    // Fully transparent, so it can hold off taps unseen. Completing a room fades it to opaque and
    // back.
    panel->inputBlocker = kit::Dimmer(root, Theme::kDim.WithAlpha(0));
    panel->inputBlocker->object().SetActive(false);

    // These three values replace the longer defaults in the class.
    panel->waitAfterPanelHideBeforeAnimStart = 0.1f;
    panel->waitAfterAnimEndBeforePanelShow = 0.3f;
    panel->darknessDur = 0.4f;
    // The end point is left empty because FlyPictureAway fills it in from the tab button's
    // position. The duration matches that of the scaling below.
    panel->pictureMoveTD = {{}, 0.7f, Ease::InBack};
    panel->pictureScaleDownTD = {0.12f, 0.7f, Ease::InCubic};
    panel->roomCollectionItemPrefab = BuildRoomCollectionItem;
    panel->lotusInfoPopupPrefab = BuildLotusInfoPopup;
    panel->takePhotoAudio = LoadClip("rooms/photo");
    return panel;
}

}  // namespace kio
