/*
 * Assembles the lose panel and fills in the fields its methods rely on. A column holds the main
 * content, and offers are later added to that same column by the panel. Within the content lie the
 * frame, the place for warnings, the title, the cross and the two ways to continue. The level type
 * affects only the frame's and the ribbon's look.
 */
#include "core/services/services.h"
#include "gameplay/flow/lose/lose_panel.h"
#include "gameplay/flow/lose/warnings.h"
#include "gameplay/flow/shared/flow_pieces.h"
#include "ui/buttons/ad_buttons.h"
#include "ui/kit/kit.h"
#include "ui/offers/coin_purchase.h"
#include "ui/popups/popup_manager.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {
namespace {

void BuildContinueButtons(GameLosePanel& view, Object& content) {
    // Both holders take the same place, because SetUpButtons shows exactly one of them.
    constexpr Placement kPlace = AtBottom(180).Sized(700, 170);
    view.playOnButtonPanel = content.AddChild("ForCoins", kPlace);
    const auto coins = kit::Pulsing(kit::Button(*view.playOnButtonPanel, "PlayOnButton", ButtonLook::Green, Fill()));
    view.playOnButton = coins;
    view.playOnButtonText = coins->textField;

    view.playOnRewardedButtonPanel = content.AddChild("ForAds", kPlace);
    view.playOnRewardedButton = kit::AdSeriesButton(*view.playOnRewardedButtonPanel, "PlayOnAdButton", Fill());
    view.playOnRewardedButtonText = view.playOnRewardedButton->button->textField;
}

}  // namespace

Ref<GameLosePanel> BuildGameLosePanel(Object& parent, LevelType levelType) {
    Object& root = kit::ScreenCanvas(parent, "GameLosePanel", {SortingLayer::Popup, 0});
    const auto view = root.Add<GameLosePanel>();
    view->canvas = root.Get<Canvas>();
    view->shopPanelPrefab = Services::popupManager->shopPanelPrefab;
    // Without an instance both offer templates stay empty, and ShowOffer then adds nothing.
    if (const LosePanelOfferPrefabsSO* offers = LosePanelOfferPrefabsSO::instance) {
        view->starterPackPanelPrefab = offers->starterPackPanelPrefab;
        view->kioFavorPanelPrefab = offers->kioFavorPanelPrefab;
    }
    view->bgOuter = kit::Dimmer(root);
    view->bg = kit::Glow(root, Centered().Sized(2100), Theme::kCoral);
    view->holdBg = kit::Dimmer(root, kClear);
    BuildCoinBalance(root);

    const auto sorter = root.AddChild("Column", At(0, 20).Sized(940, 0)).Add<VerticalSorter>();
    sorter->autoSizeRectTransform = true;
    sorter->spacing = 20;
    // The panel creates offers under this object and sorts it again, which makes room for them
    // beside the content.
    view->sorter = sorter;

    // The holder keeps the content's room in the column while that scales in.
    Object& content = sorter->object().AddChild("Holder", Centered().Sized(940, 1010)).AddChild("Content", Fill());
    const LevelLook look = LookOf(levelType);
    view->contentRT = content;
    kit::Panel(content, "Frame", Fill(), look.frame);
    view->warningParent = content.AddChild("Warning", AtTop(410).Sized(820, 560));
    // Both opening panels are built up front in the place where later warnings appear. Open
    // activates one and hides the other.
    view->useDiscardPanel = BuildUseDiscardWarning(*view->warningParent);
    view->timePanel = BuildTimeWarning(*view->warningParent);
    view->title = kit::Ribbon(content, "Ribbon", AtTop(22).Sized(740, 170), {}, look.ribbon).label;
    view->closeButton = kit::CloseButton(content, AtTopRight(34, 34));
    BuildContinueButtons(*view, content);

    view->warningPrefabsSO = GiveUpWarnings();
    // Also drives the outer dimmer, for which Open replaces the final 0.4 with that dimmer's own
    // alpha.
    view->bgShowTD = TweenDataFloat(0.4f, 0.3f).StartingAt(0);
    view->popupShowTD = TweenDataFloat(1, 0.4f, Ease::OutBack).StartingAt(0).Delayed(0.1f);
    // Starts at 0.6 rather than 0 because the title is already on screen: it shrinks suddenly and
    // springs back as its text changes.
    view->titleBounceTD = TweenDataFloat(1, 0.35f, Ease::OutBack).StartingAt(0.6f).Overshooting(3);
    return view;
}

}  // namespace kio
