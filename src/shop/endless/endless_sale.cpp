/*
 * Runs a repeating chain of offers, some free and the others sold as one store product, shown as a
 * path of cards of which only the first can be taken. A press on that card pays a free step at
 * once or starts a purchase; the card then plays its end and calls the popup's ShowNextReward,
 * which removes it and moves the others along. Paying a free step moves the saved index at once,
 * while the popup's shown index follows after the card's animation. Whether a card is unlocked
 * goes by the shown one.
 */
#include "shop/endless/endless_sale.h"

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/tasks/wait_and_do_util.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/texts.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "engine/canvas/masks.h"
#include "engine/task/wait.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "platform/random/random.h"
#include "services/analytics/analytics_manager.h"
#include "shop/iap/iap_manager.h"
#include "shop/offers/offer_buttons.h"
#include "shop/panel/shop_items.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/widgets/state_icons.h"
#include "ui/widgets/ui_skin.h"

namespace kio {

// The chain

namespace EndlessSale {
namespace {

UserEndlessSaleProgress& Progress() { return User::cur().endlessSaleProgress; }

}  // namespace

bool IsRunning() { return Progress().eventData.isSaleOn(); }

// Wraps like a ring: with 6 steps, index 13 gives step 1. Empty rules return before the modulo,
// which would otherwise divide by zero.
const Rules::EndlessSaleReward* StepAt(int index) {
    const auto& steps = Rules::endlessSaleRules->rewards;
    if (steps.empty() || index < 0) return nullptr;
    return &steps[static_cast<std::size_t>(index) % steps.size()];
}

RewardDeliveries PayFreeStep() {
    UserEndlessSaleProgress& progress = Progress();
    const Rules::EndlessSaleReward* step = StepAt(progress.curIndex);
    if (!step || !step->isFree) return {};
    RewardDeliveries paid = Services::rewardManager->Credit(step->rewards);
    ++progress.curIndex;
    User::SaveUser(false);
    return paid;
}

}  // namespace EndlessSale

// A card

Ref<Home_EndlessSaleRewardVisual> Home_EndlessSaleRewardVisual::Init(int stepIndex, Ref<Home_EndlessSalePopup> popup) {
    index = stepIndex;
    // Needed before the calls to isUnlocked below, which asks the popup for its shown index and
    // answers false without one.
    endlessSalePopup = popup;
    const Rules::EndlessSaleReward& step = *EndlessSale::StepAt(index);
    skin->Init(isUnlocked() ? 1 : 0);
    priceTextField->SetActive(!step.isFree);
    freeTextField->SetActive(step.isFree);
    lockIcon->object().SetActive(!isUnlocked());
    for (const Reward& reward : step.rewards) {
        rewardVisuals.push_back(InstantiateRewardVisualInSlot(*giftsParent, reward, kIconSlot, kIconScale));
    }
    giftsParent->Get<HorizontalSorter2>()->Sort(false);
    return this;
}

void Home_EndlessSaleRewardVisual::Start() {
    buttonFree->onClick.Add(this, &Home_EndlessSaleRewardVisual::OnClick);
    // Each card listens, and OnProductPurchased picks out the one that is current, as the paid
    // steps share a single product.
    IAPManager::OnProductPurchased.Add(this, &Home_EndlessSaleRewardVisual::OnProductPurchased);
}

// Compares with the popup's index rather than the saved one, which has already moved on while a
// card just paid is still playing its end.
bool Home_EndlessSaleRewardVisual::isUnlocked() const {
    return endlessSalePopup && endlessSalePopup->shownIndex() == index;
}

bool Home_EndlessSaleRewardVisual::isFree() const { return EndlessSale::StepAt(index)->isFree; }

void Home_EndlessSaleRewardVisual::OnClick() {
    if (!isUnlocked()) {
        Services::popupManager->ShowFloatingText(Strings::Get("claim_previous_offer"));
        return;
    }
    // Checked before paying, as Complete's own check would come too late: during the animation the
    // saved index is already at the next step, so with two free steps in a row a second press
    // would pay the next one unseen.
    if (completing_) return;
    if (isFree()) {
        Complete(EndlessSale::PayFreeStep());
    } else {
        IAPManager::PurchaseProduct(IAPManager::kioTreeId());
    }
}

// The grant showed the step on the full-screen reward screen; the card only plays its end.
void Home_EndlessSaleRewardVisual::OnProductPurchased(const std::string& identifier) {
    if (identifier == IAPManager::kioTreeId() && isUnlocked()) Complete({});
}

Task<> Home_EndlessSaleRewardVisual::Complete(RewardDeliveries paid) {
    if (completing_) co_return;
    // Stays set, as the card is destroyed once its end has played.
    completing_ = true;
    const BlockInput block;
    co_await TweenUtils::DOScale(buttonPanel, TweenDataFloat(0, 0.2f, Ease::InBack));
    tickIcon->Show();
    AudioManagerExtension::Play(LoadClip("ui/check"));
    if (!paid.empty()) {
        for (std::size_t i = 0; i < rewardVisuals.size() && i < paid.size(); ++i) {
            rewardVisuals[i]->Carry(paid[i])->GiveFloatingReward(0.1f * static_cast<float>(i));
        }
        // Two deliveries wait 0.3 + 0.2 = 0.5, well past the second icon's start at 0.1; a
        // purchase brings none and takes the fixed 1 below.
        co_await Wait(this, 0.3f + 0.1f * static_cast<float>(paid.size()));
    } else {
        co_await Wait(this, 1);
    }
    AudioManagerExtension::Play(LoadClip("ui/whoosh"));
    co_await TweenUtils::DOScale(object(), TweenDataFloat(0, 0.25f, Ease::InBack));
    // Comes last because it destroys this card, so nothing after it may use the card's members.
    endlessSalePopup->ShowNextReward();
}

void Home_EndlessSaleRewardVisual::BlueToYellow() {
    constexpr float kFade = 0.4f;
    CrossFadeSkin(object(), *skin, 1, kFade);
    AudioManagerExtension::Play(LoadClip("ui/unlock"));
    // The lock opens once the card has turned.
    WaitAndDoUtil::WaitAndDo(this, kFade, [this] { lockIcon->Unlock(); });
}

// The popup

void Home_EndlessSalePopup::Start() {
    popup->OnAfterClosed.Add(this, &Home_EndlessSalePopup::StopTick);
    // Set before the cards are made, since each asks for it in Init to tell whether it is
    // unlocked.
    shownIndex_ = User::cur().endlessSaleProgress.curIndex;
    for (std::size_t i = 0; i < rewardVisualPositions.size(); ++i) {
        AddCard(shownIndex_ + static_cast<int>(i), rewardVisualPositions[i]);
    }
}

Task<> Home_EndlessSalePopup::Open() {
    AudioManagerExtension::Play(LoadClip("ui/popup_open"));
    Services::timer->OneSecond.Add(this, &Home_EndlessSalePopup::Tick);
    Tick();
    co_await popup->OpenAsync();
}

Ref<Home_EndlessSaleRewardVisual> Home_EndlessSalePopup::AddCard(int stepIndex, Vec2 position) {
    const auto card = endlessRewardVisualPrefab.Instantiate(*rewardVisualParent)->Init(stepIndex, this);
    card->object().SetAnchoredPosition(position);
    // Appended in step order; ShowNextReward relies on the front being the current card and on
    // card i belonging at position i.
    rewardVisuals.push_back(card);
    return card;
}

void Home_EndlessSalePopup::Tick() {
    if (!EndlessSale::IsRunning()) {
        popup->Close();
        return;
    }
    const TimeSpan left = User::cur().endlessSaleProgress.eventData.SaleDurationLeft();
    Strings::SetTextViaText(timerText, Utils::ToStringGame(left));
}

void Home_EndlessSalePopup::StopTick() {
    if (Services::timer) Services::timer->OneSecond.Remove(this, &Home_EndlessSalePopup::Tick);
}

Task<> Home_EndlessSalePopup::ShowNextReward() {
    const BlockInput block;
    rewardVisuals.front()->object().Destroy();
    rewardVisuals.erase(rewardVisuals.begin());
    AnalyticsManager::LogFirebaseEventWithIntDimension("c_endless_sale_completed", "tier", shownIndex_);
    ++shownIndex_;
    // With six places, finishing step 4 makes the shown index 5; cards 5 to 9 remain, and the new
    // one is 5 + 6 - 1 = 10.
    AddCard(shownIndex_ + static_cast<int>(rewardVisualPositions.size()) - 1, newRewardPos);
    Tween last;
    for (std::size_t i = 0; i < rewardVisuals.size(); ++i) {
        if (i == 0) rewardVisuals[i]->BlueToYellow();
        last = TweenUtils::DOAnchorPos(
            rewardVisuals[i]->object(),
            TweenDataVector3({rewardVisualPositions[i].x, rewardVisualPositions[i].y, 0}, 0.4f, Ease::OutQuad)
                .Delayed(rewardFallDelayBetween * static_cast<float>(i)));
    }
    co_await last;
}

void Home_EndlessSaleButtonShine::Start() { Shine(Random::Range(0.f, 1.f)); }

// Keeps itself going: each shine starts the next when it completes, with a newly drawn delay. Two
// yoyo loops take the alpha to the value in shineTD and bring it back to 0.
void Home_EndlessSaleButtonShine::Shine(float extraDelay) {
    image->SetColor(image->color().WithAlpha(0));
    TweenUtils::DOColorAlpha(image, shineTD.Delayed(Random::Range(delayMin, delayMax) + extraDelay))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(this, [this] { Shine(); });
}

Task<> EndlessSaleManager::Open() {
    UserEndlessSaleProgress& progress = User::cur().endlessSaleProgress;
    if (progress.guided || !EndlessSale::IsRunning() || !EndlessSale::StepAt(0)) co_return;
    // Set before the popup opens, so a second call while it is up shows nothing.
    progress.guided = true;
    co_await endlessSalePopupPrefab.Instantiate()->Open();
}

// Builders

namespace {

Ref<Home_EndlessSaleRewardVisual> BuildEndlessSaleRewardVisual(Object& parent) {
    Object& root = kit::Row(parent, "Step", Centered().Sized(390, 340), "ui/row_blue");
    const auto view = root.Add<Home_EndlessSaleRewardVisual>();
    view->skin = root.Add<UISkin>();
    view->skin->images = {{root.Get<Image>(), {LoadSprite("ui/row_blue"), LoadSprite("ui/row_gold")}}};
    view->giftsParent = root.AddChild("Gifts", AtTop(108).Sized(360, 172));
    const auto sorter = view->giftsParent->Add<HorizontalSorter2>();
    sorter->sortingPivot = HorizontalSorter2::SortingPivot::Middle;
    sorter->autoItemWidth = false;
    sorter->itemWidth = Home_EndlessSaleRewardVisual::kIconSlot * Home_EndlessSaleRewardVisual::kIconScale;

    view->buttonPanel = root.AddChild("ButtonPanel", AtBottom(60).Sized(300, 100));
    // One button serves both kinds of step; Init shows either the price or the free text inside
    // it.
    view->buttonFree = kit::PriceButton(*view->buttonPanel, "Button", ButtonLook::Green, Fill());
    kit::ShowPrice(view->buttonFree->textField, IAPManager::kioTreeId());
    view->priceTextField = view->buttonFree->textField->object();
    view->freeTextField = kit::Label(view->buttonFree->object(), "Free", TextStyle::Title, Fill(14), "free")->object();
    view->lockIcon = kit::Padlock(root, "Lock", AtTopRight(36, 36).Sized(62));
    // Stands where the button panel was, which Complete shrinks away before showing the tick.
    view->tickIcon = kit::Tick(root, "Tick", AtBottom(60).Sized(110));
    return view;
}

}  // namespace

Ref<Home_EndlessSalePopup> BuildEndlessSalePopup(Object& parent) {
    const auto dialog = kit::Dialog(parent, "EndlessSalePopup", {.titleKey = "endless_sale_title", .height = 1500});
    const auto view = dialog.root->Add<Home_EndlessSalePopup>();
    view->popup = dialog.popup;
    Object& body = *dialog.body;
    view->timerText = kit::Pill(body, "Countdown", AtTop(50).Sized(330, 86)).label;
    view->rewardVisualParent = body.AddChild("Path", At(0, -60).Sized(820, 1080));
    view->rewardVisualParent->Add<RectClip>();
    // A path that winds down the popup, two cards a row.
    view->rewardVisualPositions = {{-200, 360}, {200, 360}, {200, 0}, {-200, 0}, {-200, -360}, {200, -360}};
    // Below the clip: its lower edge is at -540, and a card 340 high centred at -760 reaches up to
    // -590.
    view->newRewardPos = {200, -760};
    view->endlessRewardVisualPrefab = BuildEndlessSaleRewardVisual;
    return view;
}

void BuildEndlessSaleButton(VerticalSorter& column) {
    const auto button = BuildOfferButton(
        column, "EndlessSaleButton", "ui/crown", ButtonLook::Purple,
        []() -> TimedEventData& { return User::cur().endlessSaleProgress.eventData; },
        [] { Instantiate(BuildEndlessSalePopup, SceneRoot())->Open(); });
    Object& root = button->object();
    const auto shine = root.Add<Home_EndlessSaleButtonShine>();
    shine->image = kit::Picture(root, "Shine", "ui/rounded_glow", At(0, 16).Sized(150));
    // Starts clear, as Shine fades it from 0 to 0.55 and back.
    shine->image->SetColor(Theme::kIvory.WithAlpha(0));
    shine->shineTD = TweenDataFloat(0.55f, 0.35f, Ease::InOutSine);
}

Ref<EndlessSaleManager> BuildEndlessSaleManager(Object& parent) {
    const auto manager = parent.AddChild("EndlessSaleManager").Add<EndlessSaleManager>();
    manager->endlessSalePopupPrefab = BuildEndlessSalePopup;
    return manager;
}

}  // namespace kio
