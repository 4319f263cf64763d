/*
 * Shows the player's lives and the time to the next one, and sells a refill. While the popup is
 * enabled, Refresh runs every second and moves it from selling, through offering play once a life
 * is there, to the full state, where the ticking stops. A single button serves for both refilling
 * and playing, and isLifeRefilled_ says which. The callbacks given to Open are kept for Play and
 * Cancel.
 */
#include "ui/offers/more_lives_popup.h"
#include "ui/popups/popup_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "platform/time/clock.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/kit/kit.h"
#include "ui/offers/coin_purchase.h"
#include "ui/popups/play_next_level.h"

namespace kio {

int MoreLivesPopup::refillCost() { return Rules::gameEconomy->refillCost; }

void MoreLivesPopup::Start() {
    // The flag is read at the click, so the button needs no new listener when its role changes.
    refillButton->onClick.Add(this, [this] { isLifeRefilled_ ? Play() : Refill(); });
    popup->OnClosedViaCloseButton.Add(this, &MoreLivesPopup::Cancel);
}

void MoreLivesPopup::Open(bool isTryAgain, Action onPlayClicked, Action onCancel) {
    // With full lives nothing opens, and neither callback is kept or called.
    if (User::cur().Lifes() >= Rules::gameEconomy->MaxLifes()) return;
    isTryAgain_ = isTryAgain;
    onPlayClicked_ = std::move(onPlayClicked);
    onCancel_ = std::move(onCancel);
    // ShowFull replaces the title, so it is set anew for each opening.
    Strings::SetTextViaKey(title, "more_lives_title");
    refillButton->object().SetActive(true);
    popup->Open();
    TweenUtils::DOScale(heartIcon, heartScaleUpTD);
}

Task<> MoreLivesPopup::Close() {
    // Closing from code counts as cancelling, just like the close button; Play goes through
    // CloseThen and does not cancel.
    Cancel();
    return popup->Close();
}

void MoreLivesPopup::OnEnable() {
    // The price goes in before Refresh, which may replace it with the play text in the same field.
    kit::SetPrice(*refillTextField, refillCost(), "more_lives_refill");
    TimerManager::OneSecondStatic.Add(this, &MoreLivesPopup::Refresh);
    Refresh();
}

void MoreLivesPopup::OnDisable() { StopRefreshing(); }

void MoreLivesPopup::StopRefreshing() { TimerManager::OneSecondStatic.RemoveAll(this); }

void MoreLivesPopup::Refresh() {
    const User::LifeData data = User::cur().GetLifeData();
    lifesText->SetText(std::to_string(data.lifes));
    if (data.lifes >= Rules::gameEconomy->MaxLifes()) return ShowFull();
    // One life is enough to play, so the button stops selling before the lives are full, while the
    // countdown goes on.
    if (data.lifes > 0) OfferPlay();
    // A moment already past counts as zero, so the text stays at 00:00 instead of going negative;
    // 12 minutes and 5 seconds read 12:05.
    const TimeSpan left = std::max(data.nextLifeTime - Clock::Now(), TimeSpan::Zero());
    timeLeftText->SetText(fmt::format("{:02}:{:02}", left.minutes(), left.seconds()));
}

void MoreLivesPopup::OfferPlay() {
    isLifeRefilled_ = true;
    Strings::SetTextViaKey(refillTextField, isTryAgain_ ? "more_lives_restart" : "prebooster_popup_play");
    lifesText->SetText(std::to_string(User::cur().Lifes()));
}

void MoreLivesPopup::ShowFull() {
    // Nothing is left to count down, and a further tick would only repeat this state.
    StopRefreshing();
    OfferPlay();
    Strings::SetTextViaKey(title, "more_lives_life_gained");
    Strings::SetTextViaKey(timeLeftText, "life_full");
}

void MoreLivesPopup::Refill() {
    if (!SpendCoinsOrOpenShop(refillCost(), shopPanelPrefab)) return;
    if (SceneTransitionManager::curScene == SceneTransitionManager::Scene::Home) {
        AnalyticsManager::LogFirebaseEvent("c_home_refill_total");
    } else {
        AnalyticsManager::LogFirebaseEventWithIntDimension("c_lives_refill", "level", User::cur().level());
    }
    // Set before ShowFull, which reads the number of lives back from the user.
    User::cur().SetLifes(Rules::gameEconomy->MaxLifes());
    ShowFull();
}

// Without a callback from Open, the next level is played.
void MoreLivesPopup::Play() const { popup->CloseThen(onPlayClicked_ ? onPlayClicked_ : PlayNextLevel); }

void MoreLivesPopup::Cancel() const {
    if (onCancel_) onCancel_();
}

Ref<MoreLivesPopup> BuildMoreLivesPopup(Object& parent) {
    const auto dialog = kit::Dialog(parent, "MoreLivesPopup", {.height = 1020});
    const auto view = dialog.root->Add<MoreLivesPopup>();
    view->popup = dialog.popup;
    view->shopPanelPrefab = Services::popupManager->shopPanelPrefab;
    view->title = dialog.title;
    view->heartIcon =
        kit::Picture(BuildStage(*dialog.body, 390), "Heart", "rewards/life", Centered().Sized(350))->object();
    view->heartScaleUpTD = TweenDataFloat(1, 0.45f, Ease::OutBack).StartingAt(0).Delayed(0.1f);
    // A child of the heart, so the number scales in with it.
    view->lifesText = kit::Label(*view->heartIcon, "Lives", TextStyle::Title, At(0, 8).Sized(200, 180));
    kit::Dressed(kit::Resized(view->lifesText, 140), ButtonLook::Coral);
    kit::Label(*dialog.body, "Caption", TextStyle::Body, AtTop(450).Sized(760, 70), "more_lives_next");
    view->timeLeftText = kit::Pill(*dialog.body, "Countdown", AtTop(545, 10).Sized(330, 90)).label;
    view->refillButton = kit::PriceButton(*dialog.body, "Refill", ButtonLook::Green, kMessageButton);
    // The button's own label, which shows first the price and later the play text.
    view->refillTextField = view->refillButton->textField;
    view->freeLivesButtonSlot = dialog.body->AddChild("FreeLivesSlot", AtTopRight(110, 120).Sized(170));
    return view;
}

}  // namespace kio
