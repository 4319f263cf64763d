/*
 * Runs the arcade challenges: which types are open, the renewal of the offer and its tickets, the
 * cards, the ticket counter and the extra tickets for an ad. The user's challengesData is the
 * shared state, and the components redraw from its events. A check each second renews an expired
 * offer; the tickets are credited and saved at once, and only their icon waits in giveTickets_
 * until the page is in view. A tap on a card pays, leaves the mode, rewards and price in static
 * fields, and loads the gameplay scene. Open plays the unlocks that have not been shown yet.
 */
#include "home/challenges/tab_challenges.h"

#include <algorithm>

#include "cloud/transport/cloud_utils.h"
#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/texts.h"
#include "data/levels/level_selection.h"
#include "data/rules/ad_rules.h"
#include "data/rules/challenge_rules.h"
#include "data/rules/general_rules.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "gameplay/modes/arcade/arcade.h"
#include "gameplay/modes/arcade/intro_popup.h"
#include "home/menu/menu_manager.h"
#include "home/menu/menu_service_locator.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "platform/text/enum_names.h"
#include "platform/time/clock.h"
#include "ui/buttons/juicy_button.h"
#include "ui/effects/spawn.h"
#include "ui/loading/block_input.h"
#include "ui/offers/rewarded_offers.h"
#include "ui/popups/popup_manager.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/widgets/tabs.h"

namespace kio {
namespace {

using Tab = TabController::Tab;

constexpr float kRewardIconScale = 0.5f;

// The unlock level itself is still closed: with a rule of 12, a player at level 12 is locked out
// and one at 13 is let in. Init tests the same limit from the other side, with `<=`.
bool IsUnlocked(ChallengeType type) { return Rules::challengeRules->unlocksAfterLevel.at(type) < User::cur().level(); }

// The state of the network is asked for only when the rules demand a connection.
bool LacksConnection() { return Rules::general.forceInternetConnection() && !pCloudUtils::IsWifiOrDataOn(); }

}  // namespace

std::vector<ChallengeType> UnlockedChallengeTypes() {
    std::vector<ChallengeType> types;
    for (const ChallengeType type : EnumValues<ChallengeType>()) {
        if (IsUnlocked(type)) types.push_back(type);
    }
    // The sort is stable, so types that share an unlock level keep the order of the enum.
    std::ranges::stable_sort(types, {},
                             [](ChallengeType type) { return Rules::challengeRules->unlocksAfterLevel.at(type); });
    return types;
}

std::optional<RewardDelivery> RenewChallengesIfExpired() {
    UserArcadeData& data = User::cur().challengesData;
    if (!data.IsExpired(Clock::Now())) return std::nullopt;
    data.RefreshChallenges();
    // The refill fills a gap: with a maximum of 5 and 3 tickets left, 2 are credited. With the
    // tickets already full the answer is empty, although a new offer was drawn.
    const int missing = Rules::challengeRules->maxTickets - data.Tickets();
    std::optional<RewardDelivery> refill;
    if (missing > 0) refill = Services::rewardManager->Credit({RewardType::ticket, missing});
    // Comes after both steps, so that one save holds the new offer together with its tickets.
    User::SaveUser(true);
    return refill;
}

// The card

int Menu_ChallengeItem::ticketsRequired() const { return Rules::challengeRules->ticketsRequired.at(type); }

int Menu_ChallengeItem::levelRequired() const { return Rules::challengeRules->unlocksAfterLevel.at(type); }

void Menu_ChallengeItem::Start() { button->onClick.Add(this, &Menu_ChallengeItem::OnClick); }

Ref<Menu_ChallengeItem> Menu_ChallengeItem::Init(Ref<Menu_TabChallenges> tab, GameMode mode,
                                                 std::vector<Reward> rewards) {
    tab_ = tab;
    mode_ = mode;
    rewards_ = std::move(rewards);
    Strings::SetTextViaText(titleField, Strings::Get(Format("challenge_title_{0}", mode)));
    modeIcon->SetSprite(LoadSprite(ArcadeEmblem(mode)));
    Strings::SetTextViaText(ticketAmountField, Format("<sprite name=ticket>{0}", ticketsRequired()));
    Strings::SetTextViaText(hardnessLabel, Strings::Get(Format("challenge_{0}", type)));

    // Init runs again for each new offer. The old icons are destroyed at once, before the new ones
    // are added and Sort lays out the row.
    for (const Ref<Object>& icon : rewardIcons_) {
        if (icon) icon->DestroyNow();
    }
    rewardIcons_.clear();
    for (const Reward& reward : rewards_) {
        const auto icon = InstantiateRewardVisual(rewardListSorter->object(), reward, *rewardReferences);
        icon->object().SetLocalScale(kRewardIconScale);
        rewardIcons_.push_back(icon->object());
    }
    rewardListSorter->Sort(false);

    if (User::cur().level() <= levelRequired()) Lock();
    return this;
}

void Menu_ChallengeItem::Lock() {
    isLocked_ = true;
    contentNormal->SetActive(false);
    contentLocked->SetActive(true);
    // Unlock turns the icon off separately from its face, so it has to be turned on separately
    // here.
    lockIcon->SetActive(true);
    Strings::SetTextViaKeyFormat(lockedTextField, "challenge_locked_text", levelRequired(),
                                 Strings::Get(Format("challenge_{0}", type)));
}

Task<> Menu_ChallengeItem::Unlock() {
    // Lives as long as the coroutine, so input stays blocked across both waits.
    const BlockInput block;
    lockIcon->SetActive(false);
    // The icon is already off, but its position and scale still place the burst.
    SpawnAt(unlockFxPrefab, object(), lockIcon->position())->SetLocalScale(lockIcon->localScale());
    for (const Ref<Object>& visual : visualsLocked) TweenUtils::DOScale(visual, unlockHideTD);
    co_await Wait(this, unlockHideTD.dur);

    // The faces change places between the two tweens, when the locked visuals have shrunk away and
    // the open ones have yet to grow.
    isLocked_ = false;
    contentLocked->SetActive(false);
    contentNormal->SetActive(true);
    for (const Ref<Object>& visual : visualsNormal) TweenUtils::DOScale(visual, unlockShowTD);
    // With isLocked_ cleared, OnClick would now accept a tap, so the button itself is held back
    // until it has grown in.
    button->SetInteractable(false);
    co_await Wait(this, unlockShowTD.dur);
    button->SetInteractable(true);
}

// Nothing is spent until the lock, the tickets and the connection have all been checked.
void Menu_ChallengeItem::OnClick() {
    // The locked face covers the button, and a card that is still locked plays nothing all the same.
    if (isLocked_ || !IsUnlocked(type)) return;
    UserArcadeData& data = User::cur().challengesData;
    if (data.Tickets() < ticketsRequired()) {
        // At the maximum the offer would return without opening, so the player gets the text
        // instead. That happens when a card costs more than the maximum, such as 6 tickets with a
        // limit of 5.
        if (Rules::rewardedRules->more_tickets_rewarded_enabled && data.Tickets() < Rules::challengeRules->maxTickets) {
            tab_->OpenMoreTicketsOffer();
        } else {
            Services::popupManager->ShowFloatingText(Strings::Get("challenge_not_enough_tickets"));
        }
        return;
    }
    if (LacksConnection()) {
        // The popup is given the whole of OnClick, so a second try repeats every check before it
        // pays.
        return Services::popupManager->ShowNoInternetPopup(Bind(this, &Menu_ChallengeItem::OnClick), {}, true);
    }

    // The payment is saved before the scene changes. The card belongs to the home screen, so what
    // the level needs is handed over in static fields, which have to be set before LoadScene.
    data.SetTickets(data.Tickets() - ticketsRequired());
    LevelSelection::gameMode = mode_;
    GameModeExecutor_Arcade::rewards = rewards_;
    GameModeExecutor_Arcade::ticketsPaid = ticketsRequired();
    User::SaveUser(true);
    SceneTransitionManager::LoadScene(SceneTransitionManager::Scene::Gameplay);
}

// The ticket counter

void TicketPanel::Start() {
    User::cur().challengesData.OnTicketsChanged.Add(this, &TicketPanel::UpdateText);
    Services::rewardManager->OnFloatingRewardChanged.Add(this, [this](RewardType type) {
        if (type == RewardType::ticket) UpdateText();
    });
    button->onClick.Add(this, &TicketPanel::OnButtonClicked);
    UpdateText();
}

void TicketPanel::UpdateText() {
    const int floating = Services::rewardManager->GetFloatingRewardAmount(RewardType::ticket);
    const int tickets = User::cur().challengesData.Tickets();
    // Tickets whose icons are still in flight are held back from the count: 5 owned with 2 in
    // flight shows 3. The `max` stops it going below zero: 1 owned with 2 in flight gives 2 - 2 =
    // 0.
    valueField->SetText(Format("{0}/{1}", std::max(tickets, floating) - floating, Rules::challengeRules->maxTickets));
    // At the maximum, or with no ad to watch for them, a tap brings nothing.
    plusIcon->SetActive(Rules::rewardedRules->more_tickets_rewarded_enabled &&
                        tickets < Rules::challengeRules->maxTickets);
}

void TicketPanel::OnButtonClicked() {
    if (Rules::rewardedRules->more_tickets_rewarded_enabled) tab->OpenMoreTicketsOffer();
}

// The page

void Menu_TabChallenges::Start() {
    // With no type open, the cards are locked and the calendar comes up instead. The return skips
    // the subscriptions below, so no offer is drawn and no countdown runs.
    if (UnlockedChallengeTypes().empty()) {
        for (const auto& [type, card] : challengeVisuals) card->Lock();
        newChallengesPanel->SetActive(false);
        dot->SetActive(false);
        tabEvents->defaultTab = 1;
        tabEvents->SetTab(1);
        return;
    }
    UserArcadeData& data = User::cur().challengesData;
    // Draws the first offer before the handler below is added, which is why the cards and the
    // timer are also updated by hand afterwards.
    if (!data.curChallenges) data.RefreshChallenges();
    // A renewal inside UpdateTimer raises this event and so calls UpdateTimer again. The data must
    // hold its new end time by then, so that the inner call just writes the countdown.
    data.OnChallengesChanged.Add(this, [this] {
        UpdateChallengeVisuals();
        UpdateTimer();
    });
    UpdateChallengeVisuals();
    TimerManager::OneSecondStatic.Add(this, &Menu_TabChallenges::UpdateTimer);
    UpdateTimer();
    tabController->onTabChangedEnd.Add(this, &Menu_TabChallenges::OnTabChanged);
    // The page can come into view through the main tabs or through the sub-tabs, so both are
    // watched.
    tabEvents->onTabChanged.Add(this, [this](int) { GiveWaitingTickets(); });
}

// The user's data and the static timer outlive this component and would go on calling it after its
// end.
void Menu_TabChallenges::OnDestroy() {
    User::cur().challengesData.OnChallengesChanged.RemoveAll(this);
    TimerManager::OneSecondStatic.RemoveAll(this);
}

bool Menu_TabChallenges::IsShowing() const {
    return tabController->curTab() == Tab::events && tabEvents->currentTab() == 0;
}

void Menu_TabChallenges::UpdateChallengeVisuals() {
    const UserArcadeData& data = User::cur().challengesData;
    // Without an offer the cards stay as they are. With one, each type that has a card needs a
    // mode and rewards in it, since `at` throws otherwise.
    if (!data.curChallenges || !data.curRewards) return;
    for (const auto& [type, card] : challengeVisuals) {
        card->Init(this, data.curChallenges->at(type), data.curRewards->at(type));
    }
}

void Menu_TabChallenges::UpdateTimer() {
    const UserArcadeData& data = User::cur().challengesData;
    if (!data.IsExpired(Clock::Now())) {
        const TimeSpan remaining = data.endTime - Clock::Now();
        Strings::SetTextViaKeyFormat(newChallengesLabel, "new_challenges_in", Utils::ToStringGame(remaining, 1));
        return;
    }
    // The new offer redraws the cards and the countdown through its event.
    std::optional<RewardDelivery> refill = RenewChallengesIfExpired();
    if (!refill) return;
    giveTickets_ = std::move(refill);
    // Turned on before the call below, which turns it off again at once if the page is already in
    // view.
    dot->SetActive(true);
    GiveWaitingTickets();
}

void Menu_TabChallenges::OnTabChanged(Tab /*previous*/, Tab /*next*/) { GiveWaitingTickets(); }

void Menu_TabChallenges::GiveWaitingTickets() {
    if (!giveTickets_ || !IsShowing()) return;
    dot->SetActive(false);
    // The exchange empties the field before the icon is shown, so that one refill is shown once,
    // even when several tab events follow each other.
    Services::rewardManager->ShowQuick(*std::exchange(giveTickets_, std::nullopt));
}

Task<> Menu_TabChallenges::OpenMoreTicketsOffer() {
    const Rules::ChallengeRules& rules = *Rules::challengeRules;
    if (User::cur().challengesData.Tickets() >= rules.maxTickets) co_return;
    const auto offer = moreTicketsRewwardedOfferPrefab.Instantiate();
    const bool watched = co_await offer->Open(Strings::Get("challenge_more_tickets_text"),
                                              Format("+{0}<sprite name=ticket>", rules.rewardedTicketAmount));
    if (!watched) co_return;
    // Credited and saved before the icon is shown, so the tickets do not depend on the animation
    // reaching its end.
    const RewardDelivery delivery = Services::rewardManager->Credit({RewardType::ticket, rules.rewardedTicketAmount});
    User::SaveUser(true);
    co_await Services::rewardManager->ShowQuick(delivery);
}

Task<> Menu_TabChallenges::ShowPage() {
    if (IsShowing()) co_return;
    // The sub-tab is set first, so that the events tab already stands on the right page when it
    // slides in.
    tabEvents->SetTab(0);
    co_await tabController->ChangeTabAsync(Tab::events);
}

// Plays the unlocks one after another, in the order of their levels. With nothing new it returns
// before it blocks input or changes the tab.
Task<> Menu_TabChallenges::Open() {
    UserArcadeData& data = User::cur().challengesData;
    std::vector<ChallengeType> fresh;
    for (const ChallengeType type : UnlockedChallengeTypes()) {
        if (!data.unlockAnimShown.contains(type)) fresh.push_back(type);
    }
    if (fresh.empty()) co_return;

    const BlockInput block;
    // The player's level has passed these types, so Init did not lock them. They are locked before
    // the page is shown, to give Unlock a closed card to open.
    for (const ChallengeType type : fresh) challengeVisuals.at(type)->Lock();
    co_await ShowPage();
    for (const ChallengeType type : fresh) {
        // Marked before the animation is awaited; a single save after the loop covers all of them.
        data.unlockAnimShown[type] = true;
        co_await challengeVisuals.at(type)->Unlock();
    }
    User::SaveUser(true);
}

Task<> Menu_TabChallenges::ForwardToChallengesTabIfRequired() {
    const Rules::ForwardToChallengesTabRules& rules = *Rules::forwardToChallengesTabRules;
    const int unlock = Rules::challengeRules->unlocksAfterLevel.at(ChallengeType::easy);
    const int level = User::cur().level();
    const bool afterLevel = SceneTransitionManager::lastScene == SceneTransitionManager::Scene::Gameplay;
    // A `perLevel` of zero or less has to end here, because the next line divides by it.
    if (!rules.enabled || !afterLevel || unlock >= level || rules.perLevel <= 0) co_return;
    // Counts from the unlock level: with an unlock at 5 and a step of 3, levels 8, 11 and 14 lead
    // to the page.
    if ((level - unlock) % rules.perLevel != 0) co_return;
    co_await ShowPage();
}

}  // namespace kio
