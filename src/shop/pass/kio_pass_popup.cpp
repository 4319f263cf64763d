/*
 * Sells the two passes in a dialog of two cards and plays out a purchase once it is reported.
 * BuildKioPassPopup creates the cards and hands their parts to the component; Open fills in the
 * player's name and icon on both. The buy buttons only start a purchase: the OnProductPurchased
 * event then picks the card by product id and runs GiveContent, which ends by telling the panel
 * given to Open which pass was taken. A timer event refreshes the time left and closes the popup
 * when the stages are no longer on.
 */
#include "shop/pass/kio_pass_popup.h"

#include <array>

#include "cloud/social/social_manager.h"
#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/tasks/wait_and_do_util.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/texts.h"
#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "engine/text/text.h"
#include "shop/iap/iap_manager.h"
#include "shop/pass/kio_pass_panel.h"
#include "shop/pass/kio_pass_stages.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/kit/players.h"
#include "ui/loading/block_input.h"
#include "ui/text_effects/text_animator.h"
#include "ui/widgets/player_badges.h"

namespace kio {
namespace {

// The reward boxes read a premium type of 0 as no pass, so a pass needs a number above it.
constexpr int kPass = 1;
constexpr int kPremiumPass = 2;

}  // namespace

void KioPassPopup::Start() {
    Strings::SetTextViaText(
        refillDecreaseField,
        Utils::ToStringGame(TimeSpan::FromMinutes(Rules::GameEconomy::kPremiumPassMinutesPerLife), 1, true));
    buyButtonKioPass->onClick.Add(this, &KioPassPopup::BuyKioPass);
    buyButtonPremiumPass->onClick.Add(this, &KioPassPopup::BuyPremiumPass);
    IAPManager::OnProductPurchased.Add(this, &KioPassPopup::OnProductPurchased);
    Services::timer->OneSecond.Add(this, &KioPassPopup::UpdateTimeText);
}

void KioPassPopup::OnEnable() { UpdateTimeText(); }

// Runs on each OneSecond event, and from OnEnable so that the text need not wait for the next
// tick. The event stays connected while the popup is hidden, hence the first check: without it a
// hidden popup would go on writing its text or closing itself.
void KioPassPopup::UpdateTimeText() {
    if (!object().activeInHierarchy()) return;
    if (!KioPassStages::IsOn()) {
        Close();
        return;
    }
    Strings::SetTextViaText(timeField, KioPassStages::TimeLeftText());
}

void KioPassPopup::Open(Ref<Home_KioPassPanel> panel) {
    kioPassPanel = std::move(panel);
    AudioManagerExtension::Play(openAudio);
    popup->Open();

    const auto profile = SocialManager::userSocialData();
    // A missing profile and an empty nickname both fall back to the localized string, while the
    // icon falls back to 0 only without a profile. A profile with icon 5 and no nickname shows the
    // fallback name beside icon 5.
    const std::string name =
        profile && !profile->nickname.empty() ? profile->nickname : Strings::Get("kio_pass_popup_you");
    const int icon = profile ? profile->icon : 0;
    playerNameFieldKio->SetText(Utils::ToPremiumText(name, kPass));
    playerNameFieldPremium->SetText(Utils::ToPremiumText(name, kPremiumPass));
    playerIconFieldKio->Init(icon, kPass);
    playerIconFieldPremium->Init(icon, kPremiumPass);
    kioPassLabel->SetText(Utils::ToPremiumText(Strings::Get("kio_pass_title"), kPass));
    premiumPassLabel->SetText(Utils::ToPremiumText(Strings::Get("kio_pass_popup_premium_pass"), kPremiumPass));
}

void KioPassPopup::Close() { popup->Close(); }

void KioPassPopup::BuyKioPass() { IAPManager::PurchaseProduct(IAPManager::kioPassId()); }

void KioPassPopup::BuyPremiumPass() { IAPManager::PurchaseProduct(IAPManager::premiumPassId()); }

void KioPassPopup::OnProductPurchased(const std::string& identifier) {
    if (identifier == IAPManager::kioPassId()) GiveKioPassContent();
    if (identifier == IAPManager::premiumPassId()) GivePremiumPassContent();
}

Task<> KioPassPopup::GiveKioPassContent() {
    return GiveContent(kioPassPriceText, kioPassTickFx, kioPassTickIcon, kPass);
}

Task<> KioPassPopup::GivePremiumPassContent() {
    return GiveContent(premiumPassPriceText, premiumPassTickFx, premiumPassTickIcon, kPremiumPass);
}

// Parameters are taken by value because the coroutine outlives the call, and references to a
// caller's temporaries could dangle after the first co_await. The tweens are built with 0.2 and
// 0.4 and the wait defaults to 1, so the popup begins to close after about 1.6 seconds.
Task<> KioPassPopup::GiveContent(Ref<Object> price, Prefab<> tickFx, Ref<Object> tick, int premiumType) {
    {
        // Lives until the inner brace, so it covers the animation and the awaited close and is
        // gone before the panel is told. It needs a name, since an unnamed temporary would be
        // destroyed on its own line.
        const BlockInput block;
        co_await TweenUtils::DOScale(price, priceHideTD);
        AudioManagerExtension::Play(activatePremiumAudio);
        // The tick's parent is the buy button, so the burst is placed there while the tick itself
        // is still inactive.
        tickFx.Instantiate(*tick->parent());
        tick->SetActive(true);
        co_await TweenUtils::DOScale(tick, tickShowTD);
        co_await WaitAndDoUtil::WaitAsync(this, waitAfterPurchase);
        co_await popup->Close();
    }
    // The panel may have closed meanwhile, with the month's end or a second tick without the server's time.
    if (kioPassPanel) kioPassPanel->UnlockPremium(premiumType);
}

namespace {

struct Card {
    Ref<TextAnimator> label;
    Ref<TextAnimator> name;
    Ref<PlayerIconRenderer> avatar;
    Ref<JuicyButton> buy;
    Ref<Object> price;
    Ref<Object> tick;
};

// The names Icon and Text are looked up later to change a finished row, so they must stay as they
// are.
Object& Perk(Object& card, float y, std::string_view sprite, std::string_view key) {
    Object& row = card.AddChild("Perk", AtTop(y).Sized(400, 96));
    kit::Picture(row, "Icon", sprite, AtLeft(44).Sized(78));
    kit::Label(row, "Text", TextStyle::Small, AtLeft(100).Sized(300, 92).Pivoted(Edge::kLeft), key);
    return row;
}

/// One pass: its name, the player in its frame, what it gives and its price.
Card BuildCard(Object& body, std::string name, float x, std::string_view frame, std::string productId) {
    Object& card = kit::Panel(body, std::move(name), At(x, -40).Sized(430, 1010), frame);
    Card parts;
    parts.label = kit::Gilded(kit::Label(card, "Label", TextStyle::Title, AtTop(80).Sized(380, 100)));
    parts.avatar = kit::Avatar(card, "Avatar", AtTop(230).Sized(150));
    parts.name = kit::PlayerName(card, "Name", AtTop(340).Sized(360, 64));
    parts.name->textComponent->SetAlignment(TextAlignment::Center);
    Perk(card, 450, "rewards/kioChest", "kio_pass_perk_rewards");
    Object& lives = Perk(card, 556, "ui/heart", "kio_pass_perk_lives");
    Strings::SetTextViaKeyFormat(lives.Find("Text")->Get<Text>(), "kio_pass_perk_lives",
                                 Rules::GameEconomy::kPassMaxLifes);
    parts.buy = kit::PriceButton(card, "BuyButton", ButtonLook::Green, AtBottom(90).Sized(370, 140));
    kit::ShowPrice(parts.buy->textField, std::move(productId));
    // Only the text inside the button counts as the price, and the tick is a separate object, so
    // GiveContent can shrink one and show the other while the button stays.
    parts.price = parts.buy->textField->object();
    parts.tick = kit::Picture(parts.buy->object(), "Tick", "ui/tick", Centered().Sized(100))->object();
    parts.tick->SetActive(false);
    return parts;
}

}  // namespace

Ref<KioPassPopup> BuildKioPassPopup(Object& parent) {
    const auto dialog =
        kit::Dialog(parent, "KioPassPopup",
                    {.titleKey = "kio_pass_popup_title", .height = 1500, .width = 1000, .ribbon = ButtonLook::Gold});
    const auto view = dialog.root->Add<KioPassPopup>();
    view->popup = dialog.popup;
    Object& body = *dialog.body;
    view->timeField = kit::Pill(body, "Time", AtTop(50).Sized(320, 76)).label;

    const Card pass = BuildCard(body, "KioPass", -226, "ui/panel", IAPManager::kioPassId());
    const Card premium = BuildCard(body, "PremiumPass", 226, "ui/panel_gold", IAPManager::premiumPassId());
    // Card holds no reference to the card object, so it is reached as the parent of the buy
    // button. That works as long as BuildCard adds the button directly to the card.
    Object& premiumCard = *premium.buy->object().parent();
    Object& stages = Perk(premiumCard, 662, "flow/badge", "kio_pass_perk_stages");
    Strings::SetTextViaKeyFormat(stages.Find("Text")->Get<Text>(), "kio_pass_perk_stages",
                                 UserKioPassProgressV2::kPremiumPassStages);
    Object& refill = Perk(premiumCard, 768, "ui/clock", "kio_pass_perk_refill");
    view->refillDecreaseField = kit::TextLabel(refill, "Minutes", TextStyle::Number, AtLeft(44, -4).Sized(90, 50), "");
    // The minutes label has the same left offset of 44 as the icon and takes its place.
    refill.Find("Icon")->SetActive(false);

    view->kioPassLabel = pass.label;
    view->premiumPassLabel = premium.label;
    // The two cards' names share one size, so that the longer does not leave them in two.
    Text::ShrinkTogether(std::array{pass.label->object().Get<Text>(), premium.label->object().Get<Text>()});
    view->playerNameFieldKio = pass.name;
    view->playerNameFieldPremium = premium.name;
    view->playerIconFieldKio = pass.avatar;
    view->playerIconFieldPremium = premium.avatar;
    view->buyButtonKioPass = pass.buy;
    view->buyButtonPremiumPass = premium.buy;
    view->kioPassPriceText = pass.price;
    view->premiumPassPriceText = premium.price;
    view->kioPassTickIcon = pass.tick;
    view->premiumPassTickIcon = premium.tick;
    view->kioPassTickFx = BuildSparkleBurst;
    view->premiumPassTickFx = BuildSparkleBurst;
    view->openAudio = LoadClip("ui/popup_open");
    view->activatePremiumAudio = LoadClip("rewards/fanfare");
    view->priceHideTD = TweenDataFloat(0, 0.2f, Ease::InBack);
    // Starting at 0 makes the tick grow from nothing up to its full scale of 1.
    view->tickShowTD = TweenDataFloat(1, 0.4f, Ease::OutBack).StartingAt(0).Overshooting(3);
    return view;
}

}  // namespace kio
