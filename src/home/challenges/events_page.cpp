/*
 * Fills the events page with two sub-tabs and connects the challenge cards, the ticket counter and
 * the countdown to the components that run them. The visible parts go under the sub-tab's content,
 * while the component that controls them sits on an object of its own under the home canvas and
 * reaches them through its fields. BuildCard makes one card per entry of kCards, and each is filed
 * under its type in challengeVisuals. Modes, rewards and prices are not known here; they arrive
 * through Menu_ChallengeItem::Init.
 */
#include "home/challenges/events_page.h"

#include <string>

#include "home/calendar/daily_panel.h"
#include "home/menu/menu_service_locator.h"
#include "home/panels/panel_frame.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "home/tabs/tab_strip.h"
#include "platform/text/enum_names.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/offers/rewarded_offers.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/widgets/state_icons.h"
#include "ui/widgets/tabs.h"

namespace kio {
namespace {

constexpr float kCardWidth = 940;
constexpr float kCardHeight = 390;
// From the top of one card to the top of the next: cards of 390 leave a gap of 30. The 3 that
// multiplies this below is the number of entries in kCards and has to change with it.
constexpr float kCardPitch = 420;
/// Below the ticket counter and the countdown.
constexpr float kFirstCardTop = 150;
/// The counters and the cards, kept together in the middle of a tall page.
constexpr float kBodyHeight = kFirstCardTop + 3 * kCardPitch + 30;

// What tells the cards apart when they are built. The type also picks the background sprite; the
// look colours just the difficulty badge, as the play button is green on each card.
struct CardLook {
    ChallengeType type;
    ButtonLook look;
};

// The order is that of the page, from the top down. Each ChallengeType needs an entry, because the
// tab looks cards up with `at`, which throws for a missing type.
constexpr CardLook kCards[] = {
    {ChallengeType::easy, ButtonLook::Green},
    {ChallengeType::normal, ButtonLook::Blue},
    {ChallengeType::hard, ButtonLook::Purple},
};

/// The face of an open card: emblem, name, difficulty, rewards, and the button with the cost.
void BuildOpenFace(Menu_ChallengeItem& card, Object& face, ButtonLook look) {
    Object& medallion = face.AddChild("Medallion", AtLeft(170, 10).Sized(250));
    kit::Picture(medallion, "Disc", "events/card_medallion", Fill());
    // Stands in until Init sets the emblem of the offered mode.
    card.modeIcon = kit::Picture(medallion, "Emblem", "board/mode_run", Centered().Sized(190));
    // The list holds what Unlock scales in. The badge and the title are not put in it, so they
    // show at full size as soon as the face is turned on.
    card.visualsNormal.push_back(medallion);

    const kit::Labelled difficulty = kit::Badge(face, "Difficulty", AtTopLeft(170, 36).Sized(250, 70), look);
    card.hardnessLabel = difficulty.label;
    card.titleField = kit::Label(face, "Title", TextStyle::Heading, AtTop(62, 150).Sized(540, 76));

    Object& rewards = face.AddChild("Rewards", At(150, 20).Sized(540, 110));
    // Init creates the reward icons under this object and then calls Sort itself.
    card.rewardListSorter = rewards.Add<HorizontalSorter2>();
    card.rewardListSorter->sortingPivot = HorizontalSorter2::SortingPivot::Middle;
    card.rewardListSorter->spacing = 16;
    card.rewardListSorter->fitContentIn = true;
    card.visualsNormal.push_back(rewards);

    card.button = kit::Button(face, "Play", ButtonLook::Green, AtBottom(86, 150).Sized(400, 130));
    // The button's own label serves as the price, which Init writes.
    card.ticketAmountField = card.button->textField;
    card.visualsNormal.push_back(card.button->object());
}

/// The face of a closed card: the lock and what opens it. It catches the taps meant for the button below.
void BuildLockedFace(Menu_ChallengeItem& card, Object& face) {
    kit::Picture(face, "Shade", "events/card_locked", Fill());
    card.lockIcon = kit::Padlock(face, "Lock", AtLeft(170, 10).Sized(170))->object();
    card.lockedTextField = kit::Resized(kit::Label(face, "Text", TextStyle::Body, At(150, 0).Sized(560, 250)), 44);
    // Unlock shrinks these two. The shade is left out, so it stays until the whole face is turned
    // off.
    card.visualsLocked = {card.lockIcon, card.lockedTextField->object()};
}

Ref<Menu_ChallengeItem> BuildCard(Object& parent, const CardLook& design, int index) {
    // The enum's name becomes part of the sprite path, so renaming a type means renaming its card
    // sprite as well.
    const std::string name = std::string(EnumName(design.type));
    // The position is that of the card's centre: 150 + 195 = 345 for index 0, then 765 and 1185.
    Object& root = parent.AddChild(
        "Challenge_" + name,
        AtTop(kFirstCardTop + kCardPitch * static_cast<float>(index) + kCardHeight / 2).Sized(kCardWidth, kCardHeight));
    kit::Picture(root, "Card", "events/card_" + name, Fill());
    const auto card = root.Add<Menu_ChallengeItem>();
    card->type = design.type;
    card->rewardReferences = &RewardReferences();

    card->contentNormal = root.AddChild("Open", Fill());
    BuildOpenFace(*card, *card->contentNormal, design.look);
    // Added after the open face, so that it lies over the play button.
    card->contentLocked = root.AddChild("Locked", Fill());
    kit::Dimmer(*card->contentLocked, kClear);
    BuildLockedFace(*card, *card->contentLocked);
    // A card starts open; Lock is what brings this face up.
    card->contentLocked->SetActive(false);

    card->unlockFxPrefab = BuildSparkleBurst;
    // Unlock waits out both tweens one after the other, 0.25 + 0.4 = 0.65 in all, with input
    // blocked throughout.
    card->unlockHideTD = TweenDataFloat(0, 0.25f, Ease::InBack);
    // The explicit start at 0 is needed because the visuals stand at full scale when their face is
    // turned on.
    card->unlockShowTD = TweenDataFloat(1, 0.4f, Ease::OutBack).StartingAt(0);
    return card;
}

// The whole frame takes the tap, and the plus is only a sign that UpdateText shows or hides. `tab`
// has to be set, since the tap handler calls it without a check.
Ref<TicketPanel> BuildTicketPanel(Object& parent, Ref<Menu_TabChallenges> tab) {
    const PanelFrame frame = BuildPanelFrame(parent, "TicketPanel", "events/ticket_large", AtTopLeft(190, 70));
    const auto panel = frame.root->Add<TicketPanel>();
    panel->tab = tab;
    panel->valueField = frame.value;
    panel->icon = frame.icon;
    panel->plusIcon = frame.plus;
    panel->button = kit::MakeButton(*frame.root);
    return panel;
}

// `host` carries the component and `parent` the visible parts, so hiding the sub-tab does not turn
// off the object that counts down and renews the offer.
Ref<Menu_TabChallenges> BuildChallengesPage(Object& host, Object& parent, Ref<TabController> tabController,
                                            Ref<Tabs> tabEvents) {
    Object& root = parent.AddChild(
        "Challenges",
        {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = Edge::kCenter, .sizeDelta = {0, kBodyHeight}});
    const auto view = host.AddChild("ChallengesTab").Add<Menu_TabChallenges>();
    view->tabController = tabController;
    view->tabEvents = tabEvents;
    view->moreTicketsRewwardedOfferPrefab = BuildMoreTicketsRewwardedOffer;

    const auto tickets = BuildTicketPanel(root, view);
    const kit::Labelled countdown = kit::Pill(root, "Countdown", AtTopRight(210, 70).Sized(380, 80));
    view->newChallengesPanel = countdown.root;
    view->newChallengesLabel = countdown.label;

    Object& cards =
        root.AddChild("Cards", AtTop(0).Sized(kCardWidth, kFirstCardTop + 3 * kCardPitch).Pivoted(Edge::kTop));
    for (int i = 0; i < std::ssize(kCards); ++i)
        view->challengeVisuals[kCards[i].type] = BuildCard(cards, kCards[i], i);

    // The locator of the home screen being built, which is not the instance yet.
    if (const auto locator = host.Get<MenuServiceLocator>()) {
        locator->references.ticketPanel = tickets;
        locator->references.arcadeTab = root;
        locator->references.tabEvents = tabEvents;
    }
    return view;
}

}  // namespace

// Needs the tab controller to know the events tab already, with both its panel and its icon, as
// both are dereferenced here.
Ref<Menu_TabChallenges> BuildEventsPage(const HomeScreen& home) {
    const Ref<TabController> tabController = home.tabController;
    Object& page = *tabController->DataOf(TabController::Tab::events).panel;
    // The order of the names fixes the sub-tab numbers. IsShowing tests for 0, the challenges, and
    // Menu_TabChallenges::Start turns to 1, the calendar, while no challenge is open.
    const auto tabs = kit::TabbedPages(page, "EventTabs", Fill({24, 96, 24, TabStrip::kBarHeight + 24}),
                                       {"events_tab_challenges", "events_tab_calendar"});
    const auto challenges = BuildChallengesPage(*home.canvas, *tabs->tabs[0].content, tabController, tabs);
    BuildDailyPanel(*tabs->tabs[1].content);

    // Over the events tab in the bar, so that a waiting refill is seen from the other tabs.
    Object& icon = *tabController->DataOf(TabController::Tab::events).icon;
    const kit::Labelled dot = kit::Badge(icon, "Dot", AtTopRight(16, 16).Sized(56, 54));
    dot.label->SetText("!");
    challenges->dot = dot.root;
    // UpdateTimer turns it on when a refill has been credited, and GiveWaitingTickets turns it off
    // once the page is in view.
    dot.root->SetActive(false);
    return challenges;
}

}  // namespace kio
