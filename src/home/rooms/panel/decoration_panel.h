#pragma once

#include "core/input/back_button_manager.h"
#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"

namespace kio {

class ButtonWithFx;
class DecorationPanelColorSelection;
class DecorationPanelObjectSelection;
class Home_DecorationButton;
class Image;
class LotusInfoPopup;
class Menu_RoomsManager;
class Menu_TabDecorate;
class RoomCollectionItem;

/// Runs the purchase of an object and the completion of a room.
class Menu_DecorationPanel : public Component, public IBackButtonListener {
public:
    float waitAfterPanelHideBeforeAnimStart = 0.75f;
    float waitAfterAnimEndBeforePanelShow = 0.75f;
    float darknessDur = 0.5f;
    TweenDataVector3 pictureMoveTD;
    TweenDataFloat pictureScaleDownTD;
    TweenDataFloat doneButtonShowTD;
    TweenDataFloat doneButtonHideTD;

    Ref<DecorationPanelObjectSelection> objectSelectionPanel;
    Ref<DecorationPanelColorSelection> colorSelectionPanel;
    Ref<ButtonWithFx> doneButtonFx;
    /// Says that the room is complete, above its done button, with which it comes and goes.
    Ref<Object> doneHeadline;
    Ref<ButtonWithFx> shareButtonFx;
    Ref<Object> shareButtonRewardText;
    Ref<Menu_RoomsManager> rooms;
    /// Also darkens the screen during a completion.
    Ref<Image> inputBlocker;
    /// Where the picture of a completed room flies to.
    Ref<Object> decorationTabButton;
    Prefab<RoomCollectionItem> roomCollectionItemPrefab;
    Ref<Object> fxParent;
    Ref<Home_DecorationButton> decorationButton;
    Ref<Menu_TabDecorate> decorateTab;
    Prefab<LotusInfoPopup> lotusInfoPopupPrefab;
    AudioClip takePhotoAudio;

    /// The share button is shown only while this has a listener.
    Event<> OnShareClicked;
    /// A room has joined the player's completed ones.
    Event<> OnRoomCompleted;

    bool IsRoomDone() const;
    bool IsThisRoomCompleted() const;
    /// The last room is completed.
    bool WillShowComingSoonText() const { return IsRoomDone() && IsThisRoomCompleted(); }

    /// Once the current room's atlas has loaded.
    void Init();
    void ShowPanel();
    void HidePanel();

    void OnCreate() override;
    /// It listens only to hold the key off while the blocker is up.
    void OnBackButtonPressed() override {}

private:
    /// Holds off taps and the back key while it lives.
    class Blocker;

    void ObjectCardSelected();
    void ColorSelectionPanelClosed();
    Task<> ApplyColorSelectionClicked();

    /// Readies the done button, and the share button if there is one, to be shown.
    std::vector<Ref<ButtonWithFx>> PrepareDoneButtons();
    void ShowDoneButton();
    void ShowDoneHeadline();
    void HideDoneButton();
    Task<> ShowDoneButtonWithFx();

    Task<> CompleteRoomAndShowNext();
    /// Empty when the picture cannot be loaded.
    Task<Ref<Object>> TakePicture(int roomId);
    Task<> FlyPictureAway(Ref<Object> picture);
};

/// On a canvas of its own. `BuildDecoration` ties it to the room, the button and the mode.
Ref<Menu_DecorationPanel> BuildDecorationPanel(Object& parent);

}  // namespace kio
