// The look of the season pass panel and its rows.
#include "core/localization/strings.h"
#include "core/utils/rects.h"
#include "core/utils/texts.h"
#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "shop/pass/kio_pass_panel.h"
#include "shop/pass/kio_pass_popup.h"
#include "shop/pass/kio_pass_rows.h"
#include "ui/kit/effects.h"
#include "ui/kit/info_panel.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/kit/players.h"
#include "ui/message_boxes/message_boxes.h"
#include "ui/scroll/cullers.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_animator.h"
#include "ui/widgets/event_info_panel.h"
#include "ui/widgets/state_icons.h"
#include "ui/widgets/ui_bar.h"

namespace kio {
namespace {

constexpr float kRowHeight = 290;
constexpr float kRowMargin = 24;
// Distance of a reward box from the middle of its row, free to the left and premium to the right.
// The track titles use it too, so each head stands above its column.
constexpr float kBoxX = 290;
// Where a row's background starts when it lightens to white on being reached.
constexpr Color kRowAhead = Color::Hex(0xCFC6B4);
// Its alpha is also what the shades fade back to when the lock returns, so both stay equal from
// this one value.
constexpr Color kShade = Color::Hex(0x2B3A55, 0.42f);

Ref<KioPass_RewardBoxVisual> BuildRewardBox(Object& row, std::string name, float x, std::string_view sprite) {
    Object& slot = kit::Slot(row, name, At(x, 26).Sized(236, 214), sprite);
    const auto box = slot.Add<KioPass_RewardBoxVisual>();
    box->button = kit::MakeButton(slot);
    box->contentRoot = slot.AddChild("Content", At(0, 18).Sized(ChestRewardVisual::kSize));
    box->lockIcon = kit::Padlock(slot, "Lock", AtTopRight(20, 22).Sized(78));
    box->tickIcon = kit::Tick(slot, "Tick", AtBottomRight(22, 20).Sized(92));
    // A child of the row and not of the slot, so it is a button beside the box's own and does not
    // move or scale with it. The slot reaches from -81 to 133 around the row's middle and this
    // button from -143 to -53, so it overlaps the slot's lower edge and still ends inside the
    // row's half height of 145.
    box->claimButton = kit::Button(row, name + "Claim", ButtonLook::Green, At(x, -98).Sized(200, 90), "claim");
    box->messageBoxPrefab = BuildChestContentBox;
    // Keeps an address, so the references have to outlive the box.
    box->rewardReferences = &RewardReferences();
    box->lockShakeAudio = LoadClip("ui/denied");
    // Grows from nothing and shoots past full size before it settles at 1.
    box->tickAppearTD = TweenDataFloat(1, 0.35f, Ease::OutBack).StartingAt(0).Overshooting(3);
    box->claimButtonAppearTD = TweenDataFloat(1, 0.3f, Ease::OutBack).StartingAt(0);
    return box;
}

/// The lock line: two bars from a padlock in a gold ring. It and both shades hang in the list, outside its layout.
void BuildCenterLock(Home_KioPassPanel& view, Object& content) {
    // Stretched over the whole list at first; PlaceLock later pulls its top edge down to the lock
    // line.
    const auto shade2 = kit::Picture(content, "Darkness2", "ui/white", Fill());
    shade2->SetColor(kShade);
    view.darkness2 = shade2;
    // Hangs from its top edge, so the y that PlaceLock sets is where the shade begins and it runs
    // 220 downwards from there.
    const auto shade = kit::Picture(content, "Darkness", "ui/fade", AtTop(0).Sized(0, 220).Pivoted(Edge::kTop));
    // Anchored to both upper corners, the width of 0 is an addition to the list's width, so the
    // shade spans the list whatever the screen. The lock below does the same.
    shade->object().SetAnchors({0, 1}, {1, 1});
    shade->SetColor(kShade);
    view.darkness = shade;

    Object& lock = content.AddChild("CenterLock", AtTop(0).Sized(0, 130));
    lock.SetAnchors({0, 1}, {1, 1});
    // Each bar is hung from an outer edge of the list but pivoted on its inner end. When
    // MoveCenterLock scales it in x it therefore shrinks towards the padlock and grows out from it
    // again.
    for (const auto& [name, edge, pivot] :
         {std::tuple{"LeftLine", Edge::kLeft, Edge::kRight}, std::tuple{"RightLine", Edge::kRight, Edge::kLeft}}) {
        const auto line = kit::Picture(lock, name, "ui/bar_gold", At(edge, 0, 0).Sized(440, 30).Pivoted(pivot));
        // The inner end lies 470 in from the edge, so a bar 440 long starts 30 from that edge. The
        // right bar mirrors this with -470.
        line->object().SetAnchoredX(edge.x == 0 ? 470 : -470);
        view.centerLockSideLines.push_back(line->object());
    }
    Object& circle = kit::Picture(lock, "Circle", "ui/round_gold", Centered().Sized(104))->object();
    view.centerLockCenterCircle = circle;
    view.lockIcon = kit::Picture(circle, "Lock", "ui/lock", Centered().Sized(64))->object();
    view.centerLock = lock;
    // Without the tag the sorter would give these three a place among the rows, and would undo the
    // positions set by PlaceLock.
    for (Object* piece : {&shade2->object(), &shade->object(), &lock}) piece->tag = kIgnoreLayoutTag;
}

Object& BuildTrackTitles(Object& content) {
    Object& titles = content.AddChild("Titles", TopBand(96, 0, kRowMargin));
    kit::Label(titles, "Free", TextStyle::Heading, At(-kBoxX, 0).Sized(320, 80), "kio_pass_free");
    kit::Gilded(kit::Label(titles, "Premium", TextStyle::Title, At(kBoxX, 0).Sized(320, 90)))
        ->SetText(Utils::ToPremiumText(Strings::Get("kio_pass_title"), 1));
    return titles;
}

Ref<EventInfoPanel> BuildKioPassInfo(Object& parent) {
    return kit::InfoPanel(parent, "KioPassInfo", "kio_pass_title",
                          {{"flow/badge", "kio_pass_info_badges"},
                           {"rewards/kioChest", "kio_pass_info_rewards"},
                           {"pass/emblem", "kio_pass_info_premium"}});
}

}  // namespace

Ref<KioPassChestContentMessageBox> BuildChestContentBox(Object& parent) {
    // Pivoted on its lower edge, so the box stands above the point it is placed at.
    Object& root = parent.AddChild("ChestContentMessageBox", Centered().Pivoted(Edge::kBottom).Sized(460, 250));
    const auto box = root.Add<KioPassChestContentMessageBox>();
    box->openAudio = LoadClip("ui/pop");
    BuildBubble(root);
    kit::Picture(root, "Coin", "rewards/coin", At(-120, 58).Sized(96));
    box->coinText = kit::TextLabel(root, "Coins", TextStyle::Heading, At(80, 58).Sized(240, 80), "");
    Object& boosters = root.AddChild("Boosters", At(-120, -44).Sized(150, 96));
    // The icons are 80 wide but 44 apart, so neighbours overlap by 36 and the three read as one
    // group, with a single label beside them for all.
    for (const auto& [sprite, x] :
         {std::pair{"rewards/undo", -44.f}, {"rewards/shuffle", 0.f}, {"rewards/discard", 44.f}}) {
        kit::Picture(boosters, "Booster", sprite, At(x, 0).Sized(80));
    }
    box->boostersText = kit::TextLabel(root, "Boosters", TextStyle::Heading, At(70, -44).Sized(240, 80), "");
    return box;
}

Ref<KioPass_RewardRow> BuildKioPassRewardRow(Object& parent) {
    Object& root = kit::Row(parent, "Stage", TopBand(kRowHeight, 0, kRowMargin));
    const auto row = root.Add<KioPass_RewardRow>();
    row->bgs = {root.Get<Image>()};
    // Goes from the muted colour of a row still ahead to plain white, which shows the row's sprite
    // in its own colours.
    row->bgLightenTD = TweenDataColor(kWhite, 0.35f).StartingAt(kRowAhead);
    row->numberBgLightenTD = TweenDataFloat(1, 0.3f).StartingAt(0);
    row->numberBgHideTD = TweenDataFloat(0, 0.3f);

    // Made before the plate and so drawn behind it. At 136 against 124 it leaves a rim of 6 all
    // round where both are visible.
    row->numberBgGlowing = kit::Picture(root, "NumberGlow", "ui/round_gold", At(0, 18).Sized(136));
    row->numberBgNormal = kit::Picture(root, "NumberBg", "ui/round_blue", At(0, 18).Sized(124));
    row->numberField = kit::TextLabel(root, "Number", TextStyle::Number, At(0, 22).Sized(110, 70), "");
    row->numberIcon = kit::Picture(root, "Start", "flow/badge", At(0, 20).Sized(104))->object();

    // Both tracks come from the same builder and differ in side and slot sprite, so a change to
    // the box reaches the two of them.
    row->rewardBoxFree = BuildRewardBox(root, "Free", -kBoxX, "ui/slot");
    row->rewardBoxPremium = BuildRewardBox(root, "Premium", kBoxX, "ui/slot_selected");
    return row;
}

Ref<KioPass_GrandPrizeRow> BuildKioPassGrandPrizeRow(Object& parent) {
    Object& root = kit::Row(parent, "GrandPrize", TopBand(480, 0, kRowMargin), "ui/row_gold");
    const auto row = root.Add<KioPass_GrandPrizeRow>();
    // The whole row takes the tap, not just the prizes on it.
    row->button = kit::MakeButton(root);
    kit::Rays(root, At(0, 10).Sized(560), Theme::kLightGold.WithAlpha(0.6f));
    kit::Ribbon(root, "Title", AtTop(70).Sized(600, 120), "kio_pass_grand_prize", ButtonLook::Gold);
    const auto sorter = root.AddChild("Prizes", At(0, 4).Sized(760, 160)).Add<HorizontalSorter2>();
    sorter->sortingPivot = HorizontalSorter2::SortingPivot::Middle;
    sorter->spacing = 24;
    row->rewardsRoot = sorter->object();
    row->lockIcon = kit::Padlock(root, "Lock", AtTopRight(40, 40).Sized(96));
    // Shares its place with the claim button below, so the two are alternatives and would cover
    // each other if shown together.
    row->tickIcon = kit::Tick(root, "Tick", AtBottom(80).Sized(110));
    row->claimButton = kit::Button(root, "Claim", ButtonLook::Green, AtBottom(80).Sized(320, 116), "claim");
    // Added last, so message boxes opened in it draw over the rest of the row.
    row->messageBoxParent = root.AddChild("MessageBoxes", At(0, 60));
    row->messageBoxPrefab = BuildRewardMessageBox;
    row->tickAppearTD = TweenDataFloat(1, 0.35f, Ease::OutBack).StartingAt(0).Overshooting(3);
    row->claimButtonAppearTD = TweenDataFloat(1, 0.3f, Ease::OutBack).StartingAt(0);
    return row;
}

Ref<Home_KioPassPanel> BuildKioPassPanel(Object& parent) {
    Object& root = kit::ScreenCanvas(parent, "KioPassPanel", {SortingLayer::Popup, 0});
    const auto view = root.Add<Home_KioPassPanel>();
    view->canvas = root.Get<Canvas>();
    // This is the whole screen and not the paper panel named frame below. Message boxes are kept
    // inside it, so they may reach over the panel's border.
    view->frame = root;
    kit::Dimmer(root);
    Object& frame = kit::Panel(root, "Frame", Fill({20, 110, 20, 40}));

    kit::Ribbon(frame, "Title", AtTop(-20).Sized(700, 160), "kio_pass_title", ButtonLook::Gold);
    // On the frame's corner, as a dialog's, but no further out than the frame's narrow margin to the screen's edge.
    view->closeButton = kit::CloseButton(frame, AtTopRight(44, 36));
    view->infoButton =
        kit::RoundButton(frame, "InfoButton", ButtonLook::Blue, "ui/icon_info", AtTopLeft(90, 10).Sized(120));
    view->timeField = kit::Pill(frame, "Time", AtTop(190).Sized(320, 76)).label;

    Object& barRow = frame.AddChild("Progress", AtTop(300).Sized(880, 130));
    kit::Picture(barRow, "Badge", "flow/badge", AtLeft(70).Sized(130));
    view->indexText = kit::TextLabel(barRow, "Stage", TextStyle::Number, AtLeft(70, 14).Sized(80, 60), "");
    view->progressBar = kit::Bar(barRow, "Bar", AtLeft(160).Sized(690, 72).Pivoted(Edge::kLeft), ButtonLook::Gold);
    view->barGlowPS = BuildSparkleBurst;

    // The margins leave room for what stands still around the list. The progress row ends at 300 +
    // 65 = 365 from the top, inside the 380, and the activate button reaches 110 + 75 = 185 from
    // the bottom, inside the 230.
    const auto scroll = kit::ScrollView(frame, "Rows", Fill({30, 380, 30, 230}));
    view->scroll = scroll;
    kit::FadeEdges(scroll, Theme::kPaperUpper, Theme::kPaperLower, 90);
    Object& content = *scroll->content;
    view->rewardRowsParent = content.Add<VerticalSorter>();
    view->rewardRowsParent->autoSizeRectTransform = true;
    // Twice kHalfGap in the panel's code, which puts the lock line in the middle of the gap.
    // Change one and the other has to follow.
    view->rewardRowsParent->spacing = 16;
    view->rewardRowsParent->paddingTop = 8;
    view->rewardRowsParent->paddingBottom = 40;
    // Made before any row, so it is sorted to the top. With the padding of 8, its height of 96 and
    // the gap of 16 the first row starts at -120, and the lock line after it lies at -120 - 290 -
    // 8 = -418.
    view->titles = BuildTrackTitles(content);
    view->invisibleContentDisabler = scroll->object().Add<DisableWhenInvisible>();
    view->invisibleContentDisabler->IDraggingObject = scroll;
    view->rewardRowPrefab = BuildKioPassRewardRow;
    view->grandPrizeRowPrefab = BuildKioPassGrandPrizeRow;
    // The rows are not there yet, as Init adds them later; that is why PlaceLock has to raise the
    // lock and its shade above them.
    BuildCenterLock(*view, content);
    view->centerUnlockFxPrefab = BuildSparkleBurst;

    view->activateButton = kit::Button(frame, "ActivateButton", ButtonLook::Gold, AtBottom(110).Sized(560, 150));
    // Kept apart from the button so that InitActivateButton can hide the caption while the tick
    // takes its place.
    view->activateButtonText = view->activateButton->textField->object();
    Strings::SetTextViaKey(view->activateButton->textField, "kio_pass_activate");
    view->activateButtonTick =
        kit::Picture(view->activateButton->object(), "Tick", "ui/tick", Centered().Sized(100))->object();
    // With a pass taken it takes no taps, but stays gold under its tick: the pass is there, not out of reach.
    view->activateButton->changeSpriteOnDisabled = false;

    view->infoPanelPrefab = BuildKioPassInfo;
    view->kioPassPopupPrefab = BuildKioPassPopup;
    view->openAudio = LoadClip("ui/popup_open");
    view->barGlowAppearAudio = LoadClip("rewards/sparkle");
    view->unlockAudio = LoadClip("ui/unlock");
    view->lockAudio = LoadClip("ui/tick");
    view->activateClickAudio = LoadClip("ui/click");

    // The hiding tweens all end at 0 and the showing ones start there. MoveCenterLock relies on
    // this, as it scrolls the list and moves the lock in between.
    view->centerLockDisappearTD = TweenDataFloat(0, 0.3f, Ease::InBack);
    view->centerLockSideLineDisappearTD = TweenDataFloat(0, 0.3f, Ease::InQuad);
    view->darknessHideTD = TweenDataFloat(0, 0.3f);
    view->darkness2HideTD = TweenDataFloat(0, 0.3f);
    // Fades back to the shade's own alpha and not to 1, which would black out the rows ahead.
    view->darknessShowTD = TweenDataFloat(kShade.a, 0.3f).StartingAt(0);
    view->darkness2ShowTD = TweenDataFloat(kShade.a, 0.3f).StartingAt(0);
    view->centerLockAppearTD = TweenDataFloat(1, 0.35f, Ease::OutBack).StartingAt(0);
    view->centerLockSideLineAppearTD = TweenDataFloat(1, 0.3f, Ease::OutQuad).StartingAt(0);
    // MoveCenterLock sets the start and the end from the scroll position, so what counts here is
    // the 0.6 s and the easing.
    view->contentSlideTD = TweenDataFloat(0, 0.6f, Ease::InOutCubic);
    return view;
}

}  // namespace kio
