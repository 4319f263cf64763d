/*
 * Shows the general popups, message boxes and offers, and a sampler of the interface kit's pieces.
 * Some entries go through the popup manager, which makes the popup itself; the others instantiate
 * a builder under the scene's root or the manager's canvas and open the result. Where a popup
 * depends on the user's state, that is set first.
 */
#include "app/catalogue/tables.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "data/rewards/reward.h"
#include "data/rules/challenge_rules.h"
#include "data/user/user.h"
#include "gameplay/flow/badges/multiplier_visuals.h"
#include "platform/text/format.h"
#include "ui/buttons/ad_buttons.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/kit/kit.h"
#include "ui/message_boxes/message_boxes.h"
#include "ui/offers/booster_buy_popup.h"
#include "ui/offers/lotus_info_popup.h"
#include "ui/offers/more_lives_popup.h"
#include "ui/offers/rate_us_popup.h"
#include "ui/offers/rewarded_offers.h"
#include "ui/popups/popup_manager.h"
#include "ui/sorters/sorter.h"

namespace kio {
namespace {

// Needs the popup manager to be in place, so it is called when an entry opens and not while the
// table is being built.
PopupManager& Popups() { return *Services::popupManager; }

/// The pieces of the kit, side by side.
Ref<Popup> BuildKitSampler(Object& parent) {
    // Lays everything out by hand from the top of a dialog 1700 high. A piece added in the middle
    // means moving the offsets of those below it.
    const auto dialog = kit::Dialog(parent, "KitSampler", {.height = 1700});
    dialog.title->SetText("Kit");
    Object& body = *dialog.body;
    kit::TextLabel(body, "Display", TextStyle::Display, AtTop(70).Sized(800, 150), "Well done!");
    kit::TextLabel(body, "Heading", TextStyle::Heading, AtTop(185), "Choose your boosters");

    Object& inset = kit::Inset(body, "Inset", TopBand(270, 240, 14));
    // Goes with `prizes` by index: selected, plain and locked slot. Both arrays must keep as many
    // items as the loop has steps.
    const char* const slots[] = {"ui/slot_selected", "ui/slot", "ui/slot_locked"};
    const char* const prizes[] = {"rewards/plusOne", "rewards/yinYang", "ui/lock"};
    for (int i = 0; i < 3; ++i) {
        Object& slot = kit::Slot(inset, "Slot", InRow(i, 3, 250), slots[i]);
        kit::Picture(slot, "Prize", prizes[i], At(0, 10).Sized(150));
        // The locked slot, index 2, gets no badge. The other two show a count of one digit and one
        // of two, to check both widths.
        if (i < 2) kit::Badge(slot, "Count", AtBottomRight(16, 24)).label->SetText(i == 0 ? "3" : "99");
    }

    Object& row = kit::Row(body, "Row", AtTop(605));
    kit::Picture(row, "Avatar", "avatars/normal_0", AtLeft(85, 8).Sized(110));
    // A name too long to be typical, to show how the label copes within its row.
    kit::TextLabel(row, "Name", TextStyle::Name, AtLeft(360, 30), "A player with a very long name");
    kit::TextLabel(row, "Team", TextStyle::Small, AtLeft(360, -20).Sized(400, 56), "Lotus Lovers")
        ->SetAlignment(TextAlignment::Left);
    kit::RewardIcon(row, "Prize", "rewards/coin", AtRight(100, 16).Sized(105), "250");

    kit::Pill(body, "Timer", AtTop(750, -230)).label->SetText("2d 14h");
    kit::IconButton(body, "Settings", ButtonLook::Blue, "ui/icon_gear", AtTop(755, 50));
    kit::RoundButton(body, "Info", ButtonLook::Gold, "ui/icon_info", AtTop(755, 190));
    kit::RoundButton(body, "Add", ButtonLook::Green, "ui/icon_plus", AtTop(755, 320).Sized(84, 92));

    // Places a button in the left half for a side of -1 and in the right half for 1. The two
    // centres are 2 * 205 = 410 apart and the buttons 390 wide, which leaves a gap of 20. Rows are
    // 140 apart, the same as the height, so a taller button would overlap the next row.
    const auto half = [](float y, float side) { return AtTop(y, side * 205).Sized(390, 140); };
    kit::Button(body, "Purple", ButtonLook::Purple, half(920, -1), "ok");
    kit::Button(body, "Ivory", ButtonLook::Ivory, half(920, 1), "rate_us_no");
    // The disabled and loading states are set after the button is made, as they are states of a
    // normal button and not looks of their own.
    kit::Button(body, "Disabled", ButtonLook::Green, half(1060, -1), "try_again")->SetInteractable(false);
    kit::LoadingButton(body, "Loading", ButtonLook::Green, half(1060, 1), "ok")->ToggleLoading(true);
    kit::SetPrice(*kit::PriceButton(body, "Price", ButtonLook::Gold, half(1200, -1))->textField, 900);
    kit::AdSeriesButton(body, "Ads", half(1200, 1), "watch_ad")->Init(3, {});
    kit::Pulsing(kit::Button(body, "Play", ButtonLook::Green, AtBottom(88), "prebooster_popup_play"));
    return dialog.popup;
}

// Five rewards of different types and amounts, to show how the box arranges several at once.
void ShowRewardBox() {
    const Reward rewards[] = {{RewardType::coin, 250},
                              {RewardType::undo, 2},
                              {RewardType::infLife, 30},
                              {RewardType::tornado, 1},
                              {RewardType::lotus, 12}};
    // The manager's canvas is used twice: as the parent of the box and as an argument to its
    // `Open`.
    Object& canvas = Popups().object();
    Instantiate(BuildRewardMessageBox, canvas)->Open(rewards, canvas);
}

void ShowMultiplierBox() { Instantiate(BuildMultiplierInfo, Popups().object())->Open(2, true); }

void ShowMoreLives() {
    // The lives are taken away first, so that the popup opens for a player who has none.
    User::cur().SetLifes(0);
    Instantiate(BuildMoreLivesPopup, SceneRoot())->Open(false);
}

}  // namespace

std::vector<CatalogueEntry> PopupEntries() {
    return {
        {"Kit", [] { Instantiate(BuildKitSampler, SceneRoot())->Open(); }},
        {"PopupYesNo",
         [] {
             // The texts are looked up here, whereas `ShowPopupOkWithKeys` below is handed the
             // keys themselves. The player's answer is not used.
             Popups().ShowPopupYesNoAsync(Strings::Get("warning_are_you_sure"), Strings::Get("quit_level_warning"));
         }},
        {"PopupOk",
         [] {
             Popups().ShowPopupOkWithKeys("all_levels_completed_title", "mid_game_interstitial_popup_text",
                                          "mid_game_interstitial_popup_button_text");
         }},
        {"NoInternetPopup", [] { Popups().ShowNoInternetPopupAsync(true); }},
        {"FloatingText", [] { Popups().ShowFloatingTextConnectionProblem(); }},
        {"SimpleMessageBox",
         [] { Popups().ShowMessageBox(Strings::Format("prebooster_unlocks_after", 12), {4, 0}, 40); }},
        {"RewardMessageBox", ShowRewardBox},
        {"RewardMultiplierInfoMessageBox", ShowMultiplierBox},
        {"LoadingScreen", [] { Popups().ShowLoadingScreen(); }},
        {"FullScreenLoadingIcon", [] { Popups().ShowFullScreenLoadingIcon(); }},
        {"BoosterBuyPopup", [] { Instantiate(BuildBoosterBuyPopup, SceneRoot(), Booster::undo)->OpenAsync({}); },
         CatalogueEntry::Needs::Level},
        {"MoreLivesPopup", ShowMoreLives},
        {"TimeUpRewardedOfferPopup",
         [] { Instantiate(BuildTimeUpRewardedOfferPopup, SceneRoot())->Open(Strings::Format("extra_time_text", 30)); }},
        {"MoreTicketsRewwardedOffer",
         [] {
             // The number of tickets is read from the challenge rules when the entry opens, so the
             // text follows the rules and needs them to be loaded by then.
             Instantiate(BuildMoreTicketsRewwardedOffer, SceneRoot())
                 ->Open(Strings::Get("challenge_more_tickets_text"),
                        Format("+{0}<sprite name=ticket>", Rules::challengeRules->rewardedTicketAmount));
         }},
        {"RateUsPopup", [] { Instantiate(BuildRateUsPopup, SceneRoot())->OpenAsync(); }},
        {"LotusInfoPopup", [] { Instantiate(BuildLotusInfoPopup, SceneRoot())->popup->Open(); }},
    };
}

}  // namespace kio
