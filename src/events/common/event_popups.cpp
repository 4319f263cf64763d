/*
 * Ranks an event's players, shows them in its join and ranking popups, and pays its prize. A claim
 * passes from ClaimEventPrize, which fixes the prize, to ClaimAndCredit, which stores it, and on
 * to CreditOnceClaimed, which pays once the server agrees. SettleUnsavedClaim later judges a
 * stored claim that was never cleared, and the set in Claiming keeps it away from claims still
 * under way. The ranking popup fills its list once, before it opens, and the list draws the
 * player's own row apart from the others so that it can stay in view. The builders at the end
 * connect the views to the shared entry, which must outlive them.
 */
#include "events/common/event_popups.h"

#include <algorithm>
#include <set>

#include "cloud/social/social_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/texts.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "engine/text/text.h"
#include "events/common/event_home.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/reward_looks.h"
#include "platform/storage/prefs.h"
#include "services/analytics/analytics_manager.h"
#include "ui/buttons/button_extended.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/kit/players.h"
#include "ui/message_boxes/message_boxes.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/scroll_companions.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/text_effects/text_animator.h"
#include "ui/widgets/player_badges.h"

namespace kio {
namespace {

/// Of the first three places; any later place gets the third's.
std::string ChestSprite(int place) {
    constexpr const char* kChests[] = {"rewards/chest_gold", "rewards/chest_silver", "rewards/chest_bronze"};
    // Place 0 gives gold, 1 silver, and 2 or 7 alike bronze.
    return kChests[std::clamp(place, 0, 2)];
}

}  // namespace

Standings RankByScore(std::vector<RankedPlayer> players, const std::function<bool(std::size_t, std::size_t)>& before) {
    std::vector<std::size_t> order(players.size());
    // Positions are sorted instead of players, because `before` is given places in the incoming
    // list; they would lose their meaning if the players moved during the sort.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // For scores 5, 9, 5 the order becomes 1, 0, 2. If before(2, 0) is true it becomes 1, 2, 0.
    // Without `before`, ties keep their incoming order through the stable sort. `before` must be a
    // strict order, so it may not return true both ways for a pair.
    const auto comesFirst = [&](std::size_t a, std::size_t b) {
        if (players[a].score != players[b].score) return players[a].score > players[b].score;
        return before && before(a, b);
    };
    // The server mostly sends a group in its order already.
    if (!std::is_sorted(order.begin(), order.end(), comesFirst))
        std::stable_sort(order.begin(), order.end(), comesFirst);
    Standings standings;
    standings.players.reserve(players.size());
    for (const std::size_t i : order) {
        // The place counts from 0 and is the number of players already placed. It is read before
        // the player is moved out, and the first one marked isMe wins.
        if (players[i].isMe && !standings.myPlace) standings.myPlace = static_cast<int>(standings.players.size());
        standings.players.push_back(std::move(players[i]));
    }
    return standings;
}

std::vector<Reward> PrizeOfMe(const EventEntry& entry, std::optional<int> place) {
    // Without a place, or when the event's `rewarded` says no, the prize is empty. Callers can
    // therefore take a non-empty prize as proof that there is a place.
    if (!place || (entry.rewarded && !entry.rewarded())) return {};
    return entry.prize(*place);
}

namespace {

/// The events whose claim is on its way: until it has answered, a change of their record is the claim's own.
std::set<std::string>& Claiming() {
    // Allocated once and never destroyed, so a ClaimOnItsWay that ends late in shutdown still
    // finds the set.
    static auto& names = *new std::set<std::string>();
    return names;
}

/// Marks an event's claim as on its way for as long as it lives.
struct ClaimOnItsWay {
    explicit ClaimOnItsWay(std::string event) : name(std::move(event)) { Claiming().insert(name); }
    // A copy would erase the name when it died, while the first claim was still waiting.
    ClaimOnItsWay(const ClaimOnItsWay&) = delete;
    ClaimOnItsWay& operator=(const ClaimOnItsWay&) = delete;
    ~ClaimOnItsWay() { Claiming().erase(name); }

    std::string name;
};

// The arguments are taken by value because the coroutine suspends in `claim`, and references to
// the caller's variables might not last that long.
Task<std::optional<RewardDeliveries>> CreditOnceClaimed(std::function<Task<bool>()> claim, std::vector<Reward> rewards,
                                                        std::string unsavedClaim, std::function<void()> completeStep) {
    // After a failure the stored record stays, since the server may have taken the claim although
    // its answer was lost; SettleUnsavedClaim sorts that out later. No value means not claimed,
    // while an empty list means claimed with nothing to pay.
    if (!co_await claim()) co_return std::nullopt;
    // From here to the save nothing is awaited, so the record's removal and the payment go into
    // the same save. Saving between them could lose the prize or pay it twice.
    if (!unsavedClaim.empty()) User::cur().eventClaims.erase(unsavedClaim);
    if (completeStep) completeStep();
    RewardDeliveries deliveries = Services::rewardManager->Credit(rewards);
    User::SaveUser(false);
    co_return deliveries;
}

}  // namespace

// What pays is settled before the claim, which clears the record that tells it.
Task<std::optional<RewardDeliveries>> ClaimEventPrize(EventEntry entry, std::optional<int> place) {
    std::vector<Reward> prize = PrizeOfMe(entry, place);
    // Copied out first: the order in which function arguments are evaluated is not fixed, so
    // reading entry.claim beside std::move(entry) could find it already emptied.
    const auto claim = entry.claim;
    co_return co_await ClaimAndCredit(std::move(entry), claim, std::move(prize));
}

// The rewards are kept on the disk before the claim goes out: should the run end before the answer is paid and saved,
// the next run pays them once the server shows the group gone, or changed by the claim.
Task<std::optional<RewardDeliveries>> ClaimAndCredit(EventEntry entry, std::function<Task<bool>()> claim,
                                                     std::vector<Reward> rewards) {
    const std::optional<std::string> room = entry.roomId ? entry.roomId() : std::nullopt;
    const int step = entry.claimStep ? entry.claimStep() : -1;
    // A record is stored only when there is something to pay and a group id to compare later.
    // Without an id SettleUnsavedClaim could not tell a claim that was taken from one that was
    // not.
    const bool kept = !rewards.empty() && room && !room->empty();
    if (kept) {
        // One record per event name: a new claim replaces an older one of the same event.
        User::cur().eventClaims[entry.name] = EventClaimData{*room, rewards, step};
        User::SaveUser(true);
        // The claim goes out below only after this wait; the other way round, a run that ended
        // early could leave a claim taken with no trace of its prize.
        Prefs::WaitForWrites();
    }
    std::function<void()> completeStep;
    // The step is bound as it was before the claim, because the claim may change the record that
    // claimStep reads.
    if (entry.completeStep) completeStep = [complete = entry.completeStep, step] { complete(step); };
    // It must be a named local: it then lives in the coroutine's frame until the awaited claim
    // below has ended, on success, failure or exception. Returning the inner task without awaiting
    // it would end the guard at once.
    const ClaimOnItsWay onItsWay(entry.name);
    co_return co_await CreditOnceClaimed(std::move(claim), std::move(rewards), kept ? entry.name : std::string(),
                                         std::move(completeStep));
}

// The group is the one the prize is for while its claim is still to be made; once the server shows another group, or
// none, the claim was taken and only its payment was lost.
std::optional<RewardDeliveries> SettleUnsavedClaim(const EventEntry& entry) {
    auto& claims = User::cur().eventClaims;
    const auto found = claims.find(entry.name);
    // A claim under way is left alone, because CreditOnceClaimed will pay it; settling it here as
    // well would credit the prize twice.
    if (found == claims.end() || Claiming().contains(entry.name) || !entry.roomId) return std::nullopt;
    const std::optional<std::string> room = entry.roomId();
    // With no group to compare, nothing can be decided, so the record stays for a later call.
    if (!room) return std::nullopt;
    std::optional<RewardDeliveries> paid;
    // Say the record was kept for group A. If the event still shows A, the claim was not taken:
    // the record is dropped unpaid and the player can claim again. If it shows B, the claim went
    // through and the stored rewards are credited now.
    if (*room != found->second.roomID) {
        if (entry.completeStep) entry.completeStep(found->second.step);
        paid = Services::rewardManager->Credit(found->second.rewards);
    }
    claims.erase(found);
    User::SaveUser(!paid);
    return paid;
}

void EventTimer::OnEnable() {
    // The flag keeps the subscription single, however often the component is enabled.
    if (!std::exchange(listening_, true)) Services::timer->OneSecond.Add(this, &EventTimer::Tick);
    Tick();
}

void EventTimer::OnDisable() {
    if (std::exchange(listening_, false)) Services::timer->OneSecond.Remove(this, &EventTimer::Tick);
}

// Once the end has passed, or when there is no group any more, the text stays as it is. A group that is over for
// the player, as a race is once they have finished, has no time left either.
void EventTimer::Tick() {
    const std::optional<DateTime> end = entry->endDate();
    const std::optional<DateTime> now = Services::timer->Now();
    // Only a timer that counts to the event's end date is cut short by the Claim phase, and
    // countsToTheEnd lifts that.
    const bool over = !showsWindow && !countsToTheEnd && entry->phase() == EventPhase::Claim;
    // The window's time left is used for showsWindow. Otherwise it is the time to the end date, or
    // zero when the end or the current time is unknown or the group is over.
    const TimeSpan left = showsWindow ? entry->windowTimeLeft() : end && now && !over ? *end - *now : TimeSpan::Zero();
    if (left <= TimeSpan::Zero()) {
        // Stops the ticks for good until the next OnEnable. The flag makes the engine's own later
        // OnDisable a no-op.
        OnDisable();
        Strings::SetTextViaKey(timeField, "time_finished");
        return;
    }
    Strings::SetTextViaText(timeField, Utils::ToStringGame(left));
}

// Join popup

void EventJoinPopup::Start() {
    button->button->onClick.Add(this, &EventJoinPopup::OnJoinPressed);
    // A popup closed without a join ends the wait of OpenAsync here. After a join, OnJoinPressed
    // ends it itself once the next screen is done.
    popup->OnAfterClosed.Add(this, [this] {
        if (!joined_) done_.Resolve(true);
    });
    const double seconds = entry->windowTimeLeft().totalSeconds();
    // The popup closes itself when the window shuts. A window that is already shut gives a delay
    // of 0 instead of a negative one.
    After(this, static_cast<float>(std::max(0.0, seconds)), [this] { popup->Close(); });
}

void EventJoinPopup::Open() { popup->Open(); }

bool EventJoinPopup::IsShown() const { return popup && popup->isOpen(); }

Task<bool> EventJoinPopup::OpenAsync() {
    popup->Open();
    return done_.task();
}

Task<> EventJoinPopup::OnJoinPressed() {
    // The spinning button doubles as the guard against a second tap during a join.
    if (button->IsLoading()) co_return;
    if (entry->joinAllowed && !entry->joinAllowed()) {
        // joined_ is still false, so this close also resolves done_ through the handler set in
        // Start.
        co_await popup->Close();
        if (entry->joinElsewhere) entry->joinElsewhere();
        co_return;
    }
    // The profile popup opens above, and takes the taps meanwhile; the button spins behind it where the event's
    // table says so, and always while the server is asked.
    if (SocialManager::status() != SocialManager::Status::Set) {
        {
            const auto loading = button->SetLoadingWhen(entry->spinsWhileProfileIsMade);
            co_await SocialManager::SetSocialData();
        }
        // Both are asked again after the wait: the player may have closed the popup, or left the
        // profile without setting it.
        if (!IsShown() || SocialManager::status() != SocialManager::Status::Set) co_return;
    }
    // Held as a local, so the early returns below release the button without further code.
    auto loading = button->SetLoading();
    const bool joined = co_await entry->join();
    if (!joined) {
        Services::popupManager->ShowFloatingTextConnectionProblem();
        co_return;
    }
    // Logged ahead of the check for a closed popup, so that a join is counted even if nobody is
    // looking any more.
    if (!entry->joinedAnalyticsEvent.empty()) AnalyticsManager::LogFirebaseEvent(entry->joinedAnalyticsEvent);
    // Closed while the server answered, by the player or by the window's end: the player is in all the same, as
    // the button on home shows, and nothing opens over what they went on to.
    if (!IsShown()) co_return;
    // Released by hand, since the coroutine goes on until the next screen closes and the local
    // would last as long.
    loading.Dispose();
    // Must be set before the close, whose handler reads it. Otherwise done_ would resolve now, and
    // whoever awaits OpenAsync would go on while the ranking is still to open.
    joined_ = true;
    co_await popup->Close();
    if (entry->openScreen) {
        co_await entry->openScreen();
    } else {
        co_await runningPopupPrefab.Instantiate()->OpenAsync();
    }
    done_.Resolve(true);
}

// Ranking list

// The prize is looked up only for the rows in view, so that a long ranking costs no more to open than a short one.
void EventPlayerRow::Init(const EventPlayerRowData& data) {
    const std::vector<Reward> prize = data.entry->prize(data.rank);
    // Ranks count from 0: with chestPlaces 3, ranks 0 to 2 show a chest and rank 3 shows coins. An
    // empty prize hides both.
    const bool chest = data.rank < data.entry->chestPlaces;
    prize_ = prize;
    frame_ = data.frame;
    rankBadgeRenderer->Init(data.rank);
    iconRenderer->Init(data.player.icon, data.player.premiumType);
    nameField->SetText(Utils::ToPremiumText(data.player.name, data.player.premiumType));
    Strings::SetTextViaText(scoreField, Utils::ToStringWithSpaces(data.player.score));
    chestRewardIcon->object().SetActive(chest && !prize.empty());
    if (chest && !prize.empty()) {
        chestRewardIcon->SetSprite(LoadSprite(ChestSprite(data.rank)));
    }
    goldRewardIcon->SetActive(!chest && !prize.empty());
    // Only the first reward's value has room here.
    if (!chest && !prize.empty()) goldRewardValue->SetText(std::to_string(prize.front().value));
    background->SetSprite(LoadSprite(data.player.isMe ? "ui/row_blue" : "ui/row"));
}

void EventPlayerRow::Start() { chestRewardIconButton->onClick.Add(this, &EventPlayerRow::OnChestTapped); }

void EventPlayerRow::OnChestTapped() {
    if (prize_.empty() || !frame_) return;
    // Over the list rather than in it, so that its clipping does not cut the box.
    const auto box = Instantiate(BuildRewardMessageBox, *frame_);
    box->object().SetPosition(chestRewardIcon->object().position());
    box->Open(prize_, *frame_);
}

void EventRankingList::Init(Standings standings) {
    // A ranking may hold ten thousand players: their records are made in one piece, each shared with the piece.
    const auto block = std::make_shared<std::vector<EventPlayerRowData>>(standings.players.size());
    std::vector<std::shared_ptr<EventPlayerRowData>> records;
    records.reserve(block->size());
    for (std::size_t i = 0; i < block->size(); ++i) {
        EventPlayerRowData& record = (*block)[i];
        record.rank = static_cast<int>(i);
        record.player = std::move(standings.players[i]);
        record.entry = entry;
        record.frame = frame;
        // The player's record keeps its slot but is not drawn, as ownRow_ is shown over that gap.
        // Without a place the comparison is false for every record.
        record.isHidden = standings.myPlace == record.rank;
        record.height = kRowHeight;
        // This form of shared_ptr points at one record but shares the count of the whole block, so
        // the block lives as long as any record is held.
        records.emplace_back(block, &record);
    }
    optimizer_ = std::make_unique<ScrollOptimizerInverse<EventPlayerRowData>>();
    optimizer_->Init(std::move(records), scroll, rowPrefab,
                     {.spacing = kSpacing, .contentPaddingBottom = 20, .contentPaddingTop = 20});
    if (standings.myPlace) {
        ownRow_ = rowPrefab.Instantiate(*pinnedLayer)->object().Get<EventPlayerRow>();
        ownRow_->Init((*block)[static_cast<std::size_t>(*standings.myPlace)]);
        // Lays the own row exactly over its hidden slot. The scroll is then centred on it, and
        // this must come before SlideIn, which takes the rows that are in view at that point.
        ownRow_->object().SetAnchoredY(optimizer_->GetAnchoredPosY(*standings.myPlace, ownRow_->object()));
        scroll->CenterOnItem(ownRow_->object(), 20, 20);
    }
    SlideIn(standings.myPlace);
}

Task<> EventRankingList::SlideIn(std::optional<int> myPlace) {
    // Scrolling is off while the rows slide, as it would change which rows are in view.
    scroll->SetInteractable(false);
    // The rows in view are those shown as the list was built and scrolled to the player.
    std::vector<Ref<ScrollRow>> rows;
    for (const auto& active : optimizer_->active()) rows.insert(rows.end(), active.begin(), active.end());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->index < b->index; });
    int first = myPlace.value_or(0);
    // The lowest index slides first, be it a listed row or the player's own. With rows 5 to 12 in
    // view and the player at 8, `first` is 5: row 5 waits one slideDelay and the own row four.
    // Taking the minimum keeps the factor at 1 or more.
    if (!rows.empty()) first = std::min(rows.front()->index, myPlace.value_or(rows.front()->index));
    const float width = object().rect().width;

    std::vector<Task<>> slides;
    const auto slide = [&](Ref<Object> target, int index) {
        // The resting position is read as the tween's goal before the row is moved aside below;
        // reversed, the row would stop outside the list.
        TweenDataFloat data(target->anchoredPosition().x, slideDuration, Ease::OutBack);
        data.valueStart = target->anchoredPosition().x + width;
        data.hasDelay = true;
        data.delay = slideDelay * static_cast<float>(index - first + 1);
        // Moved at once, so that a row still waiting out its delay does not already stand in its
        // place.
        target->SetAnchoredX(data.valueStart);
        slides.push_back(TweenUtils::DOAnchorPosX(target, data));
    };
    for (const auto& row : rows) slide(Ref<Object>(row->object()), row->index);
    if (ownRow_) slide(Ref<Object>(ownRow_->object()), *myPlace);
    co_await WhenAll(std::move(slides));

    scroll->SetInteractable(true);
    // Added after the slides have ended, so that until then only the tween moves the row.
    if (ownRow_) ownRow_->object().Add<ScrollMemberAlwaysOnTop>()->Init(scroll->object(), {0, 0, 20, 20});
}

// Ranking popup

void EventRankingPopup::Start() {
    // A ranking without a claim has no such button; the builder leaves it unset.
    if (claimButton) claimButton->button->onClick.Add(this, &EventRankingPopup::OnClaimPressed);
}

void EventRankingPopup::Fill() {
    // Open and OpenAsync both call this, and the list must be built only once.
    if (std::exchange(filled_, true)) return;
    Standings standings = entry->standings();
    // Kept apart because the standings are moved into the list next, while the claim needs the
    // place later.
    myRank_ = standings.myPlace;
    playersScroll->Init(std::move(standings));
    if (!claim) {
        CloseAtEnd();
        // The fields used below exist only in a claim popup, so a plain ranking must leave here.
        return;
    }
    const std::vector<Reward> prize = PrizeOfMe(*entry, myRank_);
    // Shown counting from 1: place 0 reads "1", and a player without a place reads "-".
    rankField->SetText(myRank_ ? std::to_string(*myRank_ + 1) : "-");
    const bool wins = !prize.empty();
    rewardField->SetActive(wins);
    noRewardField->SetActive(!wins);
    if (wins) {
        // Dereferencing myRank_ needs no test of its own, as a prize that is not empty implies a
        // place.
        const bool chest = entry->claimShowsChest && *myRank_ < entry->chestPlaces;
        rewardImage->SetSprite(LoadSprite(chest ? ChestSprite(*myRank_) : RewardSprite(prize.front().reward)));
        // A chest stands for the whole prize, so no amount is shown beside it.
        rewardAmountField->object().SetActive(!chest);
        rewardAmountField->SetText(std::to_string(prize.front().value));
    }
    Strings::SetTextViaKey(claimButton->textField, wins ? "tournament_claim" : "tournament_continue");
}

// A ranking left open closes itself at the end of the event.
void EventRankingPopup::CloseAtEnd() {
    const std::optional<DateTime> end = entry->endDate();
    const std::optional<DateTime> now = Services::timer->Now();
    // An unknown end or current time gives 0, the same as an end already past.
    const double seconds = end && now ? (*end - *now).totalSeconds() : 0;
    After(this, static_cast<float>(std::max(0.0, seconds)), [this] { popup->Close(); });
}

void EventRankingPopup::Open() {
    Fill();
    popup->Open();
}

Task<bool> EventRankingPopup::OpenAsync() {
    Fill();
    co_return co_await popup->OpenAsync();
}

Task<> EventRankingPopup::OnClaimPressed() {
    if (claimButton->IsLoading()) co_return;
    std::optional<RewardDeliveries> paid;
    {
        // The scope frees the button before the toast or the close, so after a failed claim the
        // player can press it again.
        const auto loading = claimButton->SetLoading();
        // The place taken in Fill is passed on, so the prize paid is judged by the rank the popup
        // shows.
        paid = co_await ClaimEventPrize(*entry, myRank_);
    }
    if (!paid) {
        Services::popupManager->ShowFloatingTextConnectionProblem();
        co_return;
    }
    AnalyticsManager::LogFirebaseEvent(entry->claimedAnalyticsEvent);
    // The player may have closed the popup while the server answered: what was paid still shows.
    if (const Ref<Popup> shown = popup) co_await shown->Close();
    // Claimed without a prize: the popup just closes.
    if (paid->empty()) co_return;
    // The quick effect takes a single delivery, so several go to the full screen, as does any
    // prize of an event that shows chests.
    if (entry->claimShowsChest || paid->size() > 1) {
        co_await Services::rewardManager->ShowFullScreen(std::move(*paid));
    } else {
        co_await Services::rewardManager->ShowQuick(paid->front());
    }
}

// Builders

namespace {

Prefab<ScrollRow> PlayerRowPrefab() {
    return [](Object& parent) -> Ref<ScrollRow> {
        Object& root = kit::Row(parent, "Row", TopBand(EventRankingList::kRowHeight, 0, 16));
        const auto row = root.Add<EventPlayerRow>();
        row->background = root.Get<Image>();
        row->rankBadgeRenderer = kit::RankBadge(root, "Rank", AtLeft(80).Sized(110));
        row->iconRenderer = kit::Avatar(root, "Avatar", AtLeft(210).Sized(120));
        row->nameField = kit::PlayerName(root, "Name", AtLeft(455, 26).Sized(330, 60));
        row->scoreField = kit::Label(root, "Score", TextStyle::Heading, AtLeft(440, -32).Sized(300, 56));
        row->scoreField->SetAlignment(TextAlignment::Left);
        // This picture is a placeholder until EventPlayerRow::Init sets the chest for the rank and
        // shows or hides it.
        row->chestRewardIcon = kit::Picture(root, "Chest", "rewards/chest_gold", AtRight(100).Sized(120));
        row->chestRewardIconButton = kit::MakeTapArea(row->chestRewardIcon->object());
        const auto coins = kit::RewardIcon(root, "Coins", "rewards/coin", AtRight(100).Sized(120));
        row->goldRewardIcon = coins.root;
        row->goldRewardValue = coins.label;
        return row;
    };
}

}  // namespace

Ref<EventRankingList> BuildEventRankingList(Object& parent, const EventEntry& entry, const Placement& placement,
                                            Ref<Object> frame) {
    const auto scroll = kit::ScrollView(parent, "Players", placement);
    const auto list = scroll->object().Add<EventRankingList>();
    list->entry = &entry;
    list->scroll = scroll;
    // The player's own row is later built in this layer and not among the scrolled rows.
    list->pinnedLayer = kit::FadeEdges(scroll, Theme::kPaperUpper, Theme::kPaperLower);
    list->rowPrefab = PlayerRowPrefab();
    // The reward box opens in this frame when a chest is tapped; without a frame the tap does
    // nothing.
    list->frame = frame;
    return list;
}

Ref<EventJoinPopup> BuildEventJoinPopup(Object& parent, const EventEntry& entry) {
    const auto dialog = kit::Dialog(parent, entry.name + "JoinPopup", {.titleKey = entry.titleKey, .height = 1080});
    const auto view = dialog.root->Add<EventJoinPopup>();
    view->entry = &entry;
    view->popup = dialog.popup;
    Object& stage = kit::Inset(*dialog.body, "Stage", TopBand(380));
    kit::Glow(stage, Centered().Sized(400));
    kit::Picture(stage, "Icon", entry.icon, Centered().Sized(300));
    kit::Label(*dialog.body, "Text", TextStyle::Body, AtTop(495).Sized(760, 180), entry.joinTextKey);
    const auto timer = kit::Pill(*dialog.body, "Timer", AtBottom(230));
    const auto windowTimer = timer.root->Add<EventTimer>();
    windowTimer->entry = &entry;
    windowTimer->timeField = timer.label;
    // This timer counts down to the moment the window shuts, the same moment at which the popup
    // closes itself.
    windowTimer->showsWindow = true;
    view->button = kit::LoadingButton(*dialog.body, "JoinButton", ButtonLook::Green, AtBottom(60), "event_join");
    view->runningPopupPrefab = [&entry](Object& p) { return BuildEventRankingPopup(p, entry, false); };
    return view;
}

Ref<EventRankingPopup> BuildEventRankingPopup(Object& parent, const EventEntry& entry, bool claim) {
    const auto dialog = kit::Dialog(parent, entry.name + (claim ? "ClaimPopup" : "ActivePopup"),
                                    {.titleKey = entry.titleKey, .height = 1640, .closesOnBackground = false});
    const auto view = dialog.root->Add<EventRankingPopup>();
    view->entry = &entry;
    // Must be set before the popup opens, because Fill reads it to choose between the closing
    // timer and the result.
    view->claim = claim;
    view->popup = dialog.popup;
    Object& body = *dialog.body;

    Object& top = kit::Inset(body, "TopPanel", TopBand(150));
    kit::Picture(top, "Icon", entry.icon, AtLeft(100).Sized(120));
    const auto timer = kit::Pill(top, "Timer", AtRight(190));
    // No flag is set here, so this timer counts to the event's end and reads as finished once the
    // phase is Claim.
    const auto time = timer.root->Add<EventTimer>();
    time->entry = &entry;
    time->timeField = timer.label;

    // A claim popup leaves 420 below the list for the result and the button; a plain ranking needs
    // only a margin.
    const float listBottom = claim ? 420 : 20;
    view->playersScroll = BuildEventRankingList(body, entry, Fill(Insets{0, 170, 0, listBottom}), dialog.root);
    // The fields for the result and the claim button stay unset here, which Start and Fill allow
    // for.
    if (!claim) return view;

    Object& result = kit::Inset(body, "Result", BottomBand(200, 200));
    kit::Label(result, "PlaceCaption", TextStyle::Heading, AtLeft(190, 44).Sized(320, 60), "event_your_place");
    view->rankField = kit::TextLabel(result, "Place", TextStyle::Display, AtLeft(190, -34).Sized(240, 110), "");
    Object& reward = result.AddChild("Reward");
    reward.Place(AtRight(240).Sized(400, 180));
    view->rewardField = reward;
    view->rewardImage = kit::Picture(reward, "Image", "rewards/chest_gold", AtRight(95).Sized(170));
    view->rewardAmountField = kit::TextLabel(reward, "Amount", TextStyle::Number, AtLeft(110).Sized(220, 66), "");
    // It takes the same spot as the reward; Fill shows exactly one of the two.
    view->noRewardField =
        kit::Label(result, "NoReward", TextStyle::Small, AtRight(240).Sized(400, 120), "event_no_reward")->object();
    view->claimButton = kit::LoadingButton(body, "ClaimButton", ButtonLook::Green, AtBottom(40), "tournament_claim");
    return view;
}

}  // namespace kio
