/*
 * Shows the gold reserve from the current user's progress in three places: a home button, a popup
 * that sells it as one store product, and an opener that brings the popup up by itself on a
 * suitable visit home. All of them read the same progress object and rules, so no amount is stored
 * here. A press on the buy button only starts the purchase; the popup closes when the store
 * manager announces that product, and the home button leaves when the progress reports the
 * purchase.
 */
#include "shop/bank/bank.h"

#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/tasks/wait_and_do_util.h"
#include "core/tween/tween_utils.h"
#include "core/utils/texts.h"
#include "data/rules/offer_rules.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "shop/iap/iap_manager.h"
#include "ui/buttons/juicy_button.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {
namespace {

const Rules::GoldReserveRules& BankRules() { return *Rules::goldReserveRules; }

UserGoldReserveProgress& Bank() { return User::cur().goldReserveProgress; }

}  // namespace

// The popup

void BankPopup::Start() {
    // Chosen once, when the popup starts: one price button is shown and the other hidden. The grey
    // one still takes presses, and answers them by making the info text jump.
    const bool collectable = Bank().goldReserveCollectable();
    buyButtonGO->SetActive(collectable);
    buyButtonDisabledGO->SetActive(!collectable);
    buyButtonDisabled->onClick.Add(this, &BankPopup::JumpInfoText);
    SetBar(Bank().goldReserveAmount());
    Strings::SetTextViaText(midAmountText, Utils::ToStringWithSpaces(BankRules().midAmount));
    Strings::SetTextViaText(maxAmountText, Utils::ToStringWithSpaces(BankRules().maxAmount));
    buyButton->onClick.Add(this, &BankPopup::Purchase);
    IAPManager::OnBeforeProductPurchased.AddListener(this, &BankPopup::OnBeforeProductPurchased);
}

void BankPopup::Purchase() { IAPManager::PurchaseProduct(IAPManager::bankId()); }

void BankPopup::Close() { popup->Close(); }

// The bar has two straight stretches that meet at barMidPoint, so the middle amount falls on the
// notch whatever its share of the maximum. With a middle of 1000, a maximum of 3000 and a mid
// point of 0.582, 500 coins fill 0.291 of the bar and 2000 fill 0.582 + 0.418 * 1000 / 2000 =
// 0.791.
void BankPopup::SetBar(int coinAmount) {
    const auto& rules = BankRules();
    // Coins past the maximum are shown as the maximum, which also keeps the fill from passing 1.
    const float a = static_cast<float>(std::min(coinAmount, rules.maxAmount));
    const float mid = static_cast<float>(rules.midAmount);
    const float max = static_cast<float>(rules.maxAmount);
    const float m = barMidPoint;
    Strings::SetTextViaText(coinAmountText, Utils::ToStringWithSpaces(static_cast<int>(a)));
    std::string_view key;
    float fill = 1;
    if (a < mid) {
        key = "bank_info_empty";
        fill = mid > 0 ? m * a / mid : m;
    } else if (a < max) {
        key = "bank_info_mid";
        // No zero check is needed: this branch has mid <= a < max, so max - mid is above zero.
        fill = m + (1 - m) * (a - mid) / (max - mid);
    } else {
        key = "bank_info_full";
        // The flag lives in the user's progress, so the congratulation shows the first time a full
        // bank is drawn, and later openings get the plain full text while it stays set.
        if (!Bank().goldReserveCongratsShown) {
            Bank().goldReserveCongratsShown = true;
            key = "bank_info_congrats";
        }
    }
    Strings::SetTextViaKey(infoText, key);
    barFill->SetFillAmount(fill);
    bankIconRenderer->SetSprite(Bank().goldReserveCollectable() ? iconFull : iconEmpty);
}

// The jump is relative to where the text stands, so one still running is first brought to its end;
// otherwise quick presses would each start from a raised position and the text would creep away.
// Two yoyo loops go out and come back.
void BankPopup::JumpInfoText() {
    Tweens::Complete(infoTextRT);
    Tweens::Kill(infoTextRT);
    TweenUtils::DOAnchorPosY(infoTextRT, infoTextJumpTD).SetRelative().SetLoops(2, LoopType::Yoyo);
}

// The coins fly once the popup has begun to close.
Task<> BankPopup::OnBeforeProductPurchased(std::string identifier) {
    // The event names the product, and only the bank's own closes this popup; the frame's wait is
    // taken for other products too.
    if (identifier == IAPManager::bankId()) popup->Close();
    co_await WaitAndDoUtil::WaitOneFrame(this);
}

// The home button

void Home_BankButton::Start() {
    // A hidden button takes no listeners, and the column is sorted again so that it can close up.
    if (!BankRules().canShow()) {
        object().SetActive(false);
        if (sorter) sorter->Sort(false);
        return;
    }
    if (sorter) sorter->Sort(false);
    coins->SetActive(Bank().goldReserveCollectable());
    Strings::SetTextViaText(goldAmountField,
                            Utils::ToStringWithSpaces(Bank().goldReserveAmount()) + "<sprite name=coin>");
    button->onClick.Add(this, [this] { bankPopupPrefab.Instantiate()->popup->Open(); });
    Bank().OnGoldReservePurchasedChanged.Add(this, &Home_BankButton::OnPurchasedChanged);
}

void Home_BankButton::OnPurchasedChanged() {
    if (!Bank().GoldReservePurchased()) return;
    object().SetActive(false);
    if (sorter) sorter->Sort(false);
}

// The opener

Task<> BankManager::Open() {
    // Start-up counts no scene before the run's first home visit, so that visit comes after none rather than the
    // splash scene; only a later start-up, as after a restore, comes from the splash scene.
    using SceneTransitionManager::Scene;
    // Spent on the first call even if nothing opens, and static, so a rebuilt home scene does not
    // get a second first visit.
    const bool firstVisit = !std::exchange(visitedHome_, true);
    const Scene from = SceneTransitionManager::lastScene;
    // From the splash scene any visit may go on; from gameplay none may; from another scene only
    // the first of the run may.
    if (from != Scene::Splash && !(firstVisit && from != Scene::Gameplay)) co_return;
    if (!BankRules().canShow() || !Bank().goldReserveCollectable()) co_return;
    const auto bank = bankPopupPrefab.Instantiate();
    co_await bank->popup->OpenAsync();
}

// Builders

Ref<BankPopup> BuildBankPopup(Object& parent) {
    const auto dialog = kit::Dialog(parent, "BankPopup", {.titleKey = "bank_title", .height = 1160});
    const auto view = dialog.root->Add<BankPopup>();
    view->popup = dialog.popup;
    view->infoTextJumpTD = TweenDataFloat(18, 0.12f, Ease::OutQuad);
    Object& body = *dialog.body;

    Object& stage = kit::Inset(body, "Stage", TopBand(360, 20));
    kit::Rays(stage, Centered().Sized(560));
    view->iconEmpty = LoadSprite("rewards/coins_3");
    view->iconFull = LoadSprite("rewards/coins_6");
    view->bankIconRenderer = kit::Picture(stage, "Bank", "rewards/coins_3", At(0, 20).Sized(300, 240));
    view->coinAmountText = kit::Label(stage, "Amount", TextStyle::Title, AtBottom(50).Sized(400, 90));

    view->infoText = kit::Label(body, "Info", TextStyle::Body, AtTop(470).Sized(780, 140));
    view->infoTextRT = view->infoText->object();

    view->barFill = kit::PlainBar(body, "Bar", AtTop(610).Sized(740, 68), ButtonLook::Gold);
    Object& bar = *view->barFill->object().parent();
    // Where the bank can be taken: a notch that stands out of the bar, light on the trough and on the fill.
    Object& mark = bar.AddChild("Mid", At({view->barMidPoint, 0.5f}, 0, 0).Sized(26, 112));
    kit::Picture(mark, "Edge", "ui/rounded", Fill())->SetColor(Theme::kInk);
    kit::Picture(mark, "Notch", "ui/rounded", Fill(6))->SetColor(Theme::kIvory);
    view->midAmountText =
        kit::Label(bar, "MidAmount", TextStyle::Small, At({view->barMidPoint, 0}, 0, -52).Sized(200, 50));
    view->maxAmountText = kit::Label(bar, "MaxAmount", TextStyle::Small, At({1, 0}, -40, -52).Sized(200, 50));

    view->buyButton = kit::PriceButton(body, "Buy", ButtonLook::Green, AtBottom(95));
    kit::ShowPrice(view->buyButton->textField, IAPManager::bankId());
    view->buyButtonGO = view->buyButton->object();
    // Same place and price as the green button, as Start shows just one of them.
    view->buyButtonDisabled = kit::PriceButton(body, "BuyLater", ButtonLook::Grey, AtBottom(95));
    kit::ShowPrice(view->buyButtonDisabled->textField, IAPManager::bankId());
    view->buyButtonDisabledGO = view->buyButtonDisabled->object();
    return view;
}

Ref<Home_BankButton> BuildBankButton(VerticalSorter& column) {
    const auto button = kit::RoundButton(column.object(), "BankButton", ButtonLook::Gold, "rewards/coins_3",
                                         Centered().Sized(160, 170));
    Object& root = button->object();
    root.Find("Icon")->Place(At(0, 16).Sized(120));
    const auto view = root.Add<Home_BankButton>();
    view->button = button;
    view->sorter = column;
    view->coins = kit::Picture(root, "Coins", "rewards/coins_1", AtTopRight(20, 30).Sized(80, 60))->object();
    view->goldAmountField = kit::Badge(root, "Amount", AtBottom(12).Sized(176, 56), ButtonLook::Blue).label;
    view->bankPopupPrefab = BuildBankPopup;
    return view;
}

Ref<BankManager> BuildBankManager(Object& parent) {
    const auto manager = parent.AddChild("BankManager").Add<BankManager>();
    manager->bankPopupPrefab = BuildBankPopup;
    return manager;
}

}  // namespace kio
