/*
 * Leads the player from choosing an object to a finished room, with the object strip, the colour
 * strip and the done buttons taking turns. A card picked in the object strip opens the colour
 * strip, whose apply button pays for the object, records it and has it placed before the object
 * strip returns. Once the room is done, the done button starts CompleteRoomAndShowNext, which
 * files the room, credits the rewards and moves on. A purchase is recorded before its animations
 * run, and a Blocker holds off input during them.
 */
#include "home/rooms/panel/decoration_panel.h"

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/remote_assets/addressables_manager.h"
#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "data/rules/decoration_rules.h"
#include "data/user/user.h"
#include "home/rewards/reward_manager.h"
#include "home/rooms/current_room.h"
#include "home/rooms/decoration_button.h"
#include "home/rooms/panel/color_selection.h"
#include "home/rooms/panel/decoration_card.h"
#include "home/rooms/panel/object_selection.h"
#include "home/rooms/tab_decorate.h"
#include "home/rooms/view/room_picture.h"
#include "home/rooms/view/rooms_manager.h"
#include "platform/text/format.h"
#include "services/analytics/analytics_manager.h"
#include "ui/effects/small_effects.h"
#include "ui/kit/kit.h"
#include "ui/loading/block_input.h"
#include "ui/offers/lotus_info_popup.h"
#include "ui/popups/popup_manager.h"

namespace kio {

using CurrentRoom::progress;

// Blockers do not count one another: the first to end switches the shared inputBlocker off. Those
// that overlap must therefore end together, as the two in ApplyColorSelectionClicked do.
class Menu_DecorationPanel::Blocker {
public:
    explicit Blocker(Menu_DecorationPanel* panel) : panel_(panel) {
        panel->inputBlocker->object().SetActive(true);
        Services::backButtonManager->Listen(panel);
    }
    Blocker(const Blocker&) = delete;
    Blocker& operator=(const Blocker&) = delete;
    ~Blocker() {
        // A Blocker lives across co_awaits, so the panel, its image or the back button service may
        // be gone by the time it ends.
        if (!panel_ || !panel_->inputBlocker) return;
        panel_->inputBlocker->object().SetActive(false);
        if (Services::backButtonManager) Services::backButtonManager->Unlisten(panel_.get());
    }

private:
    Ref<Menu_DecorationPanel> panel_;
};

void Menu_DecorationPanel::OnCreate() {
    // The current values of `rooms` and `decorateTab` are handed on here, so both must be set
    // before this runs.
    objectSelectionPanel->rooms = colorSelectionPanel->rooms = rooms;
    objectSelectionPanel->OnClosed.Add(decorateTab, &Menu_TabDecorate::Hide);
    objectSelectionPanel->OnCardSelected.Add(this, &Menu_DecorationPanel::ObjectCardSelected);
    colorSelectionPanel->OnApplyClicked.Add(this, &Menu_DecorationPanel::ApplyColorSelectionClicked);
    // Closing the object strip leaves the mode, while closing this one normally goes back a step
    // to the object strip.
    colorSelectionPanel->OnClosed.Add(this, &Menu_DecorationPanel::ColorSelectionPanelClosed);
    doneButtonFx->button->onClick.Add(this, &Menu_DecorationPanel::CompleteRoomAndShowNext);
    shareButtonFx->button->onClick.Add(this, [this] { OnShareClicked(); });
}

void Menu_DecorationPanel::Init() {
    AnalyticsManager::LogCrashlytics(
        Format("Initializing decoration panel for room {0:0000}", progress().curRoomIndex()));
    if (!IsRoomDone()) objectSelectionPanel->InitObjectCards();
    AnalyticsManager::LogCrashlytics("decoration panel initialized");
}

bool Menu_DecorationPanel::IsRoomDone() const { return progress().IsRoomDone(); }

bool Menu_DecorationPanel::IsThisRoomCompleted() const { return CurrentRoom::IsCompleted(); }

void Menu_DecorationPanel::ShowPanel() {
    // A done room offers its done button until it has been completed, after which nothing is
    // shown. A room with nothing placed yet skips the object strip and goes straight to the
    // colours of object 0.
    if (IsRoomDone()) {
        if (!IsThisRoomCompleted()) ShowDoneButton();
    } else if (progress().placedItems.empty()) {
        colorSelectionPanel->ShowPanel(0);
    } else {
        objectSelectionPanel->ShowPanel();
    }
}

void Menu_DecorationPanel::HidePanel() {
    HideDoneButton();
    objectSelectionPanel->HidePanel();
    colorSelectionPanel->HidePanel();
}

void Menu_DecorationPanel::ObjectCardSelected() {
    objectSelectionPanel->HidePanel();
    // The object strip keeps its selectedCard, which CompleteSelectedObject needs after the
    // purchase.
    colorSelectionPanel->ShowPanel(objectSelectionPanel->selectedCard->objectIndex());
}

void Menu_DecorationPanel::ColorSelectionPanelClosed() {
    // With nothing placed, ShowPanel came here directly, so there is no object strip to go back to
    // and the mode closes.
    if (progress().placedItems.empty()) return decorateTab->Hide();
    objectSelectionPanel->ShowPanel();
}

Task<> Menu_DecorationPanel::ApplyColorSelectionClicked() {
    // Both indices are read now because KeepObject empties selectedCard further down.
    const int objectIndex = colorSelectionPanel->selectedCard->objectIndex();
    const int colorIndex = colorSelectionPanel->selectedCard->colorIndex;
    const int price = CurrentRoom::PriceOf(objectIndex);
    // A balance equal to the price is enough: at a price of 3, 3 lotus buy the object and leave 0,
    // while 2 open the popup. The preview and the selection stay as they are in that case.
    if (User::cur().Lotus() < price) {
        lotusInfoPopupPrefab.Instantiate()->popup->Open();
        co_return;
    }

    // The bought look stays in view until its placement takes over, so that the room is never seen without it.
    colorSelectionPanel->KeepObject();
    // Payment and placement are both recorded before the save and before the first co_await, so an
    // interrupted animation cannot separate them.
    User::cur().SetLotus(User::cur().Lotus() - price);
    progress().placedItems[objectIndex] = colorIndex;
    decorationButton->SetVisuals();
    User::SaveUser(false);

    const Blocker blocker(this);
    co_await colorSelectionPanel->HidePanel();
    co_await Wait(this, waitAfterPanelHideBeforeAnimStart);
    co_await rooms->PlaceItem(objectIndex, colorIndex);
    co_await Wait(this, waitAfterAnimEndBeforePanelShow);

    // Started but not awaited yet, so that the second Blocker is up while the strip is still
    // sliding in.
    const Tween slideIn = objectSelectionPanel->ShowPanel();
    // The back key goes to whoever listened last, which is now the strip.
    const Blocker aboveStrip(this);
    co_await slideIn;
    co_await objectSelectionPanel->CompleteSelectedObject();
    // Checked after the purchase was recorded, so the last object brings the done button and an
    // earlier one fills the gap its card left.
    co_await (IsRoomDone() ? ShowDoneButtonWithFx() : objectSelectionPanel->AddNewCards());
    AnalyticsManager::LogCrashlytics("Decoration object placed");
}

std::vector<Ref<ButtonWithFx>> Menu_DecorationPanel::PrepareDoneButtons() {
    std::vector<Ref<ButtonWithFx>> buttons{doneButtonFx};
    if (OnShareClicked.size() > 0) buttons.push_back(shareButtonFx);
    shareButtonRewardText->SetActive(!progress().shareData.IsCurRoomSharedBefore());
    for (const auto& fx : buttons) {
        // A hide that is still running ends by switching its object off. Finishing it here makes
        // that happen before the button is shown, not after.
        Tweens::Complete(&fx->object());
        fx->button->SetInteractable(true);
        fx->button->SetStartScale(1);
    }
    return buttons;
}

void Menu_DecorationPanel::ShowDoneButton() {
    objectSelectionPanel->HidePanel();
    for (const auto& fx : PrepareDoneButtons()) {
        fx->object().SetActive(true);
        TweenUtils::DOScale(fx->object(), doneButtonShowTD);
    }
    ShowDoneHeadline();
}

// Unlike ShowDoneButton, this waits until the strip has gone and lets the buttons appear with
// their own effect.
Task<> Menu_DecorationPanel::ShowDoneButtonWithFx() {
    co_await objectSelectionPanel->HidePanel();
    for (const auto& fx : PrepareDoneButtons()) fx->Show();
    ShowDoneHeadline();
}

void Menu_DecorationPanel::ShowDoneHeadline() {
    Tweens::Complete(doneHeadline);
    doneHeadline->SetActive(true);
    TweenUtils::DOScale(doneHeadline, doneButtonShowTD);
}

void Menu_DecorationPanel::HideDoneButton() {
    // The done button speaks for the share button and the headline too: if it is inactive, there
    // is nothing to hide.
    if (!doneButtonFx->object().activeSelf()) return;
    for (const auto& fx : {doneButtonFx, shareButtonFx}) {
        const Ref<Object> button = fx->object();
        Tweens::Complete(button);
        // Keeps a tap during the shrinking from completing the room. PrepareDoneButtons turns it
        // back on.
        fx->button->SetInteractable(false);
        TweenUtils::DOScale(button, doneButtonHideTD).OnComplete(button, [button] { button->SetActive(false); });
    }
    const Ref<Object> headline = doneHeadline;
    Tweens::Complete(headline);
    TweenUtils::DOScale(headline, doneButtonHideTD).OnComplete(headline, [headline] { headline->SetActive(false); });
}

Task<> Menu_DecorationPanel::CompleteRoomAndShowNext() {
    AnalyticsManager::LogCrashlytics("Room completing...");
    const int roomId = progress().curRoomId();
    const int nextRoomId = progress().nextRoomId();
    // A negative id means that there is no next room. The download comes before anything is
    // recorded, so a failure leaves the progress untouched and the retry can run this whole method
    // again.
    if (nextRoomId >= 0) {
        const LoadingIcon loading(0.5f);
        if (!co_await AddressablesManager::DownloadRoom(nextRoomId)) {
            const Action retry = Bind(this, &Menu_DecorationPanel::CompleteRoomAndShowNext);
            Services::popupManager->ShowNoInternetPopup(retry, {}, true);
            co_return;
        }
    }
    const int roomNumber = progress().curRoomIndex();
    AnalyticsManager::LogFirebaseEventWithIntDimension("c_CompleteRoom", "room", roomNumber);
    AnalyticsManager::LogPellucorEvent("c_CompleteRoom", {"room", roomNumber, "level", User::cur().level()});

    RewardDeliveries rewards;
    bool isNextRoomMissing = false;
    {
        // The scope ends this Blocker before ShowChest, so the chest opens with input no longer
        // held off.
        const Blocker blocker(this);
        AudioManagerExtension::Play(takePhotoAudio);
        co_await Tweens::Fade(inputBlocker, 1, darknessDur);
        doneButtonFx->object().SetActive(false);
        shareButtonFx->object().SetActive(false);
        doneHeadline->SetActive(false);

        // Stores a copy of the placements under the room's id, and leaves an entry that is already
        // there unchanged. TakePicture looks it up with at(), so it has to exist by then.
        progress().completedRoomPlacedItems.emplace(roomId, progress().placedItems);
        // With the claim, so that no save holds one without the other. The chest only shows them.
        rewards = Services::rewardManager->Credit(Rules::decorationRules->completionRewards);
        OnRoomCompleted();

        const Ref<Object> picture = co_await TakePicture(roomId);
        co_await Tweens::Fade(inputBlocker, 0, darknessDur);
        co_await Wait(this, 0.65f);
        decorateTab->Hide();
        co_await Wait(this, 0.35f);
        if (picture) co_await FlyPictureAway(picture);
        decorationButton->SetVisuals();

        if (nextRoomId >= 0) {
            // A failed change is only remembered here. The retry is offered at the end, after the
            // chest and the save.
            isNextRoomMissing = !co_await rooms->ChangeRoom();
            if (!isNextRoomMissing) objectSelectionPanel->InitObjectCards();
        } else {
            objectSelectionPanel->object().SetActive(false);
            colorSelectionPanel->object().SetActive(false);
        }
    }
    co_await Services::rewardManager->ShowChest(std::move(rewards), Strings::Get("reward"));
    User::SaveUser(false);
    AnalyticsManager::LogCrashlytics("Room completed!");
    if (isNextRoomMissing) rooms->OfferRetry();
}

Task<Ref<Object>> Menu_DecorationPanel::TakePicture(int roomId) {
    const auto picture = roomCollectionItemPrefab.Instantiate(*fxParent);
    // Stays hidden while its contents load, and is destroyed if they cannot be loaded.
    picture->object().SetActive(false);
    if (!co_await picture->Init(roomId, 0, progress().completedRoomPlacedItems.at(roomId))) {
        picture->DestroyObject();
        co_return {};
    }
    picture->object().SetActive(true);
    picture->object().SetLocalScale(1.5f);
    co_return picture->object();
}

Task<> Menu_DecorationPanel::FlyPictureAway(Ref<Object> picture) {
    const Vec3 target = decorationTabButton->position();
    TweenUtils::DOMove(picture, pictureMoveTD.EndingAt({target.x, target.y, 0}));
    // Only the scaling is awaited. The move must not take longer, or Destroy would cut it short.
    co_await TweenUtils::DOScale(picture, pictureScaleDownTD);
    picture->Destroy();
}

}  // namespace kio
