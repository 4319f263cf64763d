/*
 * Shows the star event in play and on the home screen, and builds its views. The gameplay popup
 * plays back a finished `StarEventStep` and changes no star counts, while the home popup reads the
 * player's record and picks one of three looks: locked, waiting for campaign info, or running. The
 * home button and popup both listen to `AdjustManager::OnCampaignInfoChanged` from `Start` to
 * `OnDestroy`. The builders at the end wire the fields that these methods use, so a view has to
 * come from its builder.
 */
#include "events/star/star_popups.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/tween/tween_utils.h"
#include "data/rules/streak_rules.h"
#include "data/user/user.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "events/path/path_of_success.h"
#include "home/menu/menu_manager.h"
#include "home/menu/menu_service_locator.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "services/attribution/adjust_manager.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/widgets/ui_bar.h"
#include "ui/widgets/ui_skin.h"

namespace kio {

// The star that goes in

void Gameplay_StarEventPopup::ShowReward(Reward reward) {
    // Replaces only the reference. The caller has to take out and destroy the former visual first,
    // as `OpenAndIncreaseAsync` does.
    instantiatedReward_ = InstantiateRewardVisual(*rewardParent, reward);
}

// The step is taken by value, so it lives in the coroutine across the waits. All amounts come from
// it, since the player's record already holds the state after the star.
Task<> Gameplay_StarEventPopup::OpenAndIncreaseAsync(StarEventStep step) {
    Strings::SetTextViaText(totalAmountText, std::to_string(step.totalBefore));
    // A paid reward is shown from its delivery, because this same visual hands it out further
    // down.
    instantiatedReward_ = step.paid ? InstantiateRewardVisual(*rewardParent, *step.paid)
                                    : InstantiateRewardVisual(*rewardParent, step.reward);
    barr->Init(step.starsBefore, step.target);

    popup->Open();
    co_await Wait(this, 0.5f);
    // Stops at the target: a stored 7 of 5 would ask for 8, and the bar goes to 5.
    co_await barr->ChangeValue(std::min(step.starsBefore + 1, step.target));
    Strings::SetTextViaText(totalAmountText, std::to_string(step.totalBefore + 1));

    if (step.paid) {
        // Has to come before the shrinking, as the visual that gives the reward is destroyed right
        // after it.
        instantiatedReward_->GiveFloatingReward(0);
        barr->Init(0, step.nextTarget);
        // The member is emptied while the local reference keeps the old visual for its tween;
        // `ShowReward` then fills the member with the next one.
        const Ref<ChestRewardVisual> old = std::exchange(instantiatedReward_, nullptr);
        co_await TweenUtils::DOScale(old->object(), oldRewardDisappearTD);
        old->DestroyObject();
        if (newRewardAppearFxPrefab) newRewardAppearFxPrefab.Instantiate(*rewardParent);
        ShowReward(step.next);
        AudioManagerExtension::Play(newRewardAppearAudio);
        // Set with no wait since the visual was made, so it does not appear at full size before it
        // grows.
        instantiatedReward_->object().SetLocalScale(0);
        co_await TweenUtils::DOScale(instantiatedReward_->object(), newRewardAppearTD);
    }

    co_await Wait(this, 0.6f);
    co_await popup->Close();
}

// Home

void Home_StarEventButton::Start() {
    button->onClick.Add(this, [this] { starEventPopupPrefab.Instantiate()->Open(); });
    AdjustManager::OnCampaignInfoChanged.Add(this, &Home_StarEventButton::SetNoInternetIcon);
    // The event tells only of changes, so info that was fetched before this button started has to
    // be picked up here.
    SetNoInternetIcon();
}

void Home_StarEventButton::OnDestroy() {
    // The event is static and does not belong to the button, so a handler left on it would outlast
    // the button.
    AdjustManager::OnCampaignInfoChanged.Remove(this, &Home_StarEventButton::SetNoInternetIcon);
}

void Home_StarEventButton::SetNoInternetIcon() {
    // While the ladder is still locked the icon stays hidden, even without campaign info.
    noInternetIcon->SetActive(Rules::pathOfSuccessRules->canShow() && !AdjustManager::didFetchCampaignInfo());
}

void Home_StarEventPopup::Start() {
    playButton->onClick.Add(this, &Home_StarEventPopup::Play);
    infoButton->onClick.Add(this, &Home_StarEventPopup::InfoClicked);
    AdjustManager::OnCampaignInfoChanged.Add(this, &Home_StarEventPopup::Init);
    Init();
}

void Home_StarEventPopup::OnDestroy() { AdjustManager::OnCampaignInfoChanged.Remove(this, &Home_StarEventPopup::Init); }

void Home_StarEventPopup::Open() { popup->Open(); }

// Runs at the start and again whenever the campaign info changes, so it must bear repeating. The
// lock is checked first and therefore wins over missing info. The total, bar and reward are filled
// in only for `Running`, the one look that shows them.
void Home_StarEventPopup::Init() {
    const Rules::PathOfSuccessRules& ladder = *Rules::pathOfSuccessRules;
    if (!ladder.canShow()) {
        shownSkin_ = Locked;
        skin->Init(shownSkin_);
        // The text gets the first level past the limit: with `showAfterLevel` at 10 it says 11.
        Strings::SetTextViaKeyFormat(infoText, "star_event_locked_info", ladder.showAfterLevel + 1);
        return;
    }
    if (!AdjustManager::didFetchCampaignInfo()) {
        shownSkin_ = NoCampaign;
        skin->Init(shownSkin_);
        Strings::SetTextViaKey(infoText, "star_event_no_internet");
        return;
    }
    shownSkin_ = Running;
    skin->Init(shownSkin_);
    Strings::SetTextViaKey(infoText, "star_event_info");
    const UserStarEventData& data = User::cur().starEventData;
    Strings::SetTextViaText(totalAmountText, std::to_string(data.totalStarsCollected));
    const Rules::StarEventRules::Reward current = data.GetNextReward();
    // A stored count above the target shows as a full bar; the reward is paid by the next star,
    // not here.
    bar->Init(std::min(data.starsCollected, current.target), current.target);
    // A repeated run would otherwise leave the earlier visual under the new one.
    if (rewardVisual_) rewardVisual_->DestroyObject();
    rewardVisual_ = InstantiateRewardVisual(*rewardParent, StarEvent::RewardOf(current));
    rewardVisual_->object().SetLocalScale(rewardScale);
}

Task<> Home_StarEventPopup::Play() {
    co_await popup->Close();
    // The menu is looked up only after the popup has closed, and without a locator the button does
    // no more than close it.
    if (MenuServiceLocator::instance) MenuServiceLocator::menuManager()->Play();
}

Task<> Home_StarEventPopup::InfoClicked() {
    // Copied into the coroutine before the first wait, so that reopening does not depend on a
    // member of a popup that has closed.
    const Prefab<Home_StarEventPopup> again = starEventPopupPrefab;
    co_await popup->Close();
    co_await pathOfSuccessPopupPrefab.Instantiate()->OpenAsync();
    // A new popup is made once the ladder's has finished, so its `Start` reads the state afresh.
    again.Instantiate()->Open();
}

// Builders

namespace {

/// The sign that the event waits for a connection, on a coral disc.
Ref<Object> NoInternetBadge(Object& parent, Placement placement, float size) {
    const auto disc = kit::Picture(parent, "NoInternet", "ui/circle", placement.Sized(size));
    disc->SetColor(Theme::kCoral);
    kit::Picture(disc->object(), "Sign", "ui/icon_no_wifi", Centered().Sized(size * 0.8f));
    return disc->object();
}

/// The star total on a pill, beside the bar.
Ref<Text> TotalPill(Object& parent, Placement placement) {
    return kit::Pill(parent, "Total", placement, "events/star_point").label;
}

}  // namespace

Ref<Gameplay_StarEventPopup> BuildStarEventPopup(Object& parent) {
    // The player cannot close this one; `OpenAndIncreaseAsync` does so when the star has been
    // shown.
    const auto dialog =
        kit::Dialog(parent, "StarEventPopup", {.titleKey = "star_event_title", .height = 820, .closable = false});
    const auto view = dialog.root->Add<Gameplay_StarEventPopup>();
    view->popup = dialog.popup;
    Object& body = *dialog.body;
    Object& stage = kit::Inset(body, "Stage", TopBand(330));
    kit::Glow(stage, Centered().Sized(330));
    view->rewardParent = stage.AddChild("Reward", Centered().Sized(ChestRewardVisual::kSize));
    view->barr = kit::Bar(body, "Bar", AtBottom(150, 40).Sized(620, 68), ButtonLook::Gold);
    kit::Picture(body, "BarStar", "events/star_point", AtBottom(150, -320).Sized(110));
    view->totalAmountText = TotalPill(body, AtBottom(40));
    view->oldRewardDisappearTD = TweenDataFloat(0, 0.3f, Ease::InBack);
    view->newRewardAppearTD = TweenDataFloat(1, 0.45f, Ease::OutBack);
    view->newRewardAppearFxPrefab = [](Object& p) { return BuildSparkleBurst(p); };
    view->newRewardAppearAudio = LoadClip("rewards/appear");
    return view;
}

Ref<Home_StarEventPopup> BuildHomeStarEventPopup(Object& parent) {
    const auto dialog = kit::Dialog(parent, "StarEventInfoPopup", {.titleKey = "star_event_title", .height = 1240});
    const auto view = dialog.root->Add<Home_StarEventPopup>();
    view->popup = dialog.popup;
    Object& body = *dialog.body;

    Object& stage = kit::Inset(body, "Stage", TopBand(360));
    kit::Glow(stage, Centered().Sized(380));
    const Ref<Object> icon = kit::Picture(stage, "Icon", "events/star_event", Centered().Sized(260))->object();
    // The lock and the offline sign share one spot, which works because the skin never enables
    // both.
    const Ref<Object> lock = kit::Picture(stage, "Lock", "ui/lock", At(110, -90).Sized(120))->object();
    const Ref<Object> offline = NoInternetBadge(stage, At(110, -90), 110);
    Object& running = stage.AddChild("Running", Fill());
    view->rewardParent = running.AddChild("Reward", AtRight(140).Sized(ChestRewardVisual::kSize));

    view->infoText = kit::Label(body, "Info", TextStyle::Body, AtTop(470).Sized(760, 170));
    Object& progress = body.AddChild("Progress", AtBottom(280).Sized(800, 170));
    view->bar = kit::Bar(progress, "Bar", AtTop(40, 40).Sized(620, 68), ButtonLook::Gold);
    kit::Picture(progress, "BarStar", "events/star_point", AtTop(40, -320).Sized(110));
    view->totalAmountText = TotalPill(progress, AtBottom(20));

    view->playButton =
        kit::Button(body, "PlayLevelButton", ButtonLook::Green, AtBottom(60, 70), "path_of_success_play");
    view->infoButton = kit::IconButton(body, "InfoButton", ButtonLook::Blue, "ui/icon_info", AtBottomLeft(90, 60));

    view->skin = dialog.root->Add<UISkin>();
    // The flags of each row stand for `Locked`, `NoCampaign` and `Running`, in that order. A new
    // state needs a flag in every row. The bar and total are children of `progress`, so its row
    // covers them too.
    view->skin->objectEnables = {
        {lock, {true, false, false}},     {offline, {false, true, false}}, {running, {false, false, true}},
        {progress, {false, false, true}}, {icon, {true, true, true}},
    };
    view->pathOfSuccessPopupPrefab = BuildPathOfSuccessPopup;
    // The builder hands itself over as the prefab, which is how `InfoClicked` can bring this popup
    // back.
    view->starEventPopupPrefab = BuildHomeStarEventPopup;
    return view;
}

Ref<Home_StarEventButton> BuildStarEventButton(VerticalSorter& column) {
    const auto button = kit::RoundButton(column.object(), "Home_StarEventButton", ButtonLook::Blue, "events/star_event",
                                         Centered().Sized(160, 170));
    Object& root = button->object();
    // Relies on the round button having a child named "Icon". It is moved up to make room for the
    // caption at the foot.
    root.Find("Icon")->Place(At(0, 16).Sized(124));
    const auto view = root.Add<Home_StarEventButton>();
    view->button = button;
    view->starEventPopupPrefab = BuildHomeStarEventPopup;
    const auto caption = kit::Badge(root, "Caption", AtBottom(14).Sized(168, 56), ButtonLook::Blue);
    caption.label->SetText(Strings::Get("star_event_button"));
    // `SetNoInternetIcon` decides from `Start` on whether this sign shows.
    view->noInternetIcon = NoInternetBadge(root, AtTopRight(22, 24), 64);
    return view;
}

}  // namespace kio
