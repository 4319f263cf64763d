#include "gameplay/flow/preboosters/panels/race_panels.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cloud/events/bunny_race.h"
#include "cloud/events/score_events.h"
#include "cloud/events/waters_path.h"
#include "cloud/social/social_manager.h"
#include "core/localization/strings.h"
#include "core/log/jvx_debug.h"
#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "core/utils/collections.h"
#include "core/utils/texts.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "events/bunny/bunny_race_entry.h"
#include "events/common/event_popups.h"
#include "events/common/event_tables.h"
#include "events/staged/staged_race.h"
#include "events/tournament/ranked_events.h"
#include "home/rewards/reward_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/kit/kit.h"
#include "ui/kit/players.h"
#include "ui/popups/popup_manager.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/text_effects/text_animator.h"
#include "ui/widgets/player_badges.h"

namespace kio {
namespace {

constexpr float kHeight = 290;
constexpr float kHidden = -200;
constexpr float kShown = 185;
constexpr int kRowsShown = 5;

/// The players in the order the event ranks them; none without a record.
std::vector<RankedPlayer> PlayersOf(const EventEntry& entry, std::optional<int>* myPlace = nullptr) {
    Standings standings = entry.standings();
    if (myPlace) *myPlace = standings.myPlace;
    return std::move(standings.players);
}

std::string TitleOf(const EventEntry& entry) {
    return entry.strip.title ? entry.strip.title() : Strings::Get(entry.titleKey);
}

}  // namespace

std::string PlaceLabel(int place) {
    switch (place) {
        case 0: return Strings::Get("tournament_label_1st");
        case 1: return Strings::Get("tournament_label_2nd");
        case 2: return Strings::Get("tournament_label_3rd");
        default: return Strings::Format("tournament_label_4th", place + 1);
    }
}

// Joining

void EventJoinPanel::Start() { button->button->onClick.Add(this, &EventJoinPanel::OnClick); }

void EventJoinPanel::Open(Ref<Popup> popup) {
    popup_ = popup;
    const EventStrip& strip = entry->strip;
    Strings::SetTextViaText(titleField, TitleOf(*entry));
    Strings::SetTextViaText(infoTextField, strip.info ? strip.info() : Strings::Get(strip.infoKey));
    artworkRenderer->SetSprite(LoadSprite(strip.currentArtwork ? strip.currentArtwork() : strip.artwork));
    SlideIn(popup);
}

Task<> EventJoinPanel::OnClick() {
    if (button->IsLoading()) co_return;
    // The profile popup opens above, and takes the taps meanwhile; the button spins only while the server is asked.
    if (entry->strip.needsProfile && SocialManager::status() != SocialManager::Status::Set) {
        co_await SocialManager::SetSocialData();
        if (!button || SocialManager::status() != SocialManager::Status::Set) co_return;
    }
    bool joined = false;
    {
        const auto loading = button->SetLoading();
        joined = co_await entry->join();
    }
    if (!joined) co_return Services::popupManager->ShowFloatingTextConnectionProblem();
    if (!button) co_return;
    if (!entry->strip.joinedAnalyticsEvent.empty()) {
        AnalyticsManager::LogFirebaseEvent(entry->strip.joinedAnalyticsEvent);
    }
    button->button->SetInteractable(false);
    popup_->OnBeforeClosed.RemoveAll(this);
    Tweens::Kill(rt);
    co_await TweenUtils::DOAnchorPosY(rt, hideTD).SetTag(rt);
    const bool runs = entry->strip.runsAfterJoin ? entry->strip.runsAfterJoin() : entry->phase() == EventPhase::Running;
    if (runs) runningPanelPrefab.Instantiate(*object().parent())->Open(popup_);
    object().Destroy();
}

// Running

void EventRunningPanel::Open(Ref<Popup> popup) {
    std::optional<int> myPlace;
    const std::vector<RankedPlayer> players = PlayersOf(*entry, &myPlace);
    if (!myPlace) return jVx_Utils::JVXDebug::LogError(entry->strip.missingMeError);
    const int index = *myPlace;
    Strings::SetTextViaText(titleField, TitleOf(*entry));
    Strings::SetTextViaText(subtitleField, entry->strip.subtitle ? entry->strip.subtitle() : std::string());

    Object& rows = playerVisualsSorter->object();
    const std::vector<int> window = Utils::GetElementsAroundIndex(static_cast<int>(players.size()), index, kRowsShown);
    for (const int place : window) {
        const RankedPlayer& player = players[static_cast<std::size_t>(place)];
        Object& card = kit::Row(rows, "Player", Centered().Sized(164, 172), player.isMe ? "ui/row_green" : "ui/row");
        kit::RankBadge(card, "Rank", AtTop(26).Sized(46))->Init(place);
        kit::Avatar(card, "Icon", At(0, 16).Sized(64))->Init(player.icon, player.premiumType);
        const Ref<Text> name = kit::OneLine(
            kit::Resized(kit::TextLabel(card, "Name", TextStyle::Body, AtBottom(50).Sized(146, 32), ""), 25));
        kit::Gilded(name)->SetText(Utils::ToPremiumText(player.name, player.premiumType));
        kit::Resized(
            kit::TextLabel(card, "Score", TextStyle::Number, AtBottom(22).Sized(120, 30), std::to_string(player.score)),
            28);
    }
    // The line stands after those who have reached the goal, where that falls among the cards shown.
    const int finished = entry->strip.finished ? entry->strip.finished() : -1;
    const int before =
        static_cast<int>(std::count_if(window.begin(), window.end(), [&](int p) { return p < finished; }));
    const bool showLine = finished > 0 && before > 0 && before < static_cast<int>(window.size());
    finishLine->SetActive(showLine);
    finishLine->SetSiblingIndex(before);
    playerVisualsSorter->Sort(false);
    SlideIn(popup);
}

// Claiming

void EventClaimPanel::Start() { button->button->onClick.Add(this, &EventClaimPanel::OnClick); }

std::vector<Reward> EventClaimPanel::myRewards() const {
    return PrizeOfMe(*entry, myIndex >= 0 ? std::optional(myIndex) : std::nullopt);
}

void EventClaimPanel::Open(Ref<Popup> popup) {
    popup_ = popup;
    std::optional<int> myPlace;
    PlayersOf(*entry, &myPlace);
    myIndex = myPlace.value_or(-1);
    if (myIndex < 0) return jVx_Utils::JVXDebug::LogError(entry->strip.missingMeError);
    Strings::SetTextViaText(titleField, TitleOf(*entry));
    SetVisuals();
    object().SetActive(true);
    Tweens::Kill(rt);
    SlideIn(popup);
}

void EventClaimPanel::SetVisuals() {
    const bool paid = !myRewards().empty();
    cupIcon->SetActive(!paid);
    const bool gold = paid && entry->strip.goldBeyondThird && myIndex >= 3;
    goldIcon->SetActive(gold);
    chestIcon->object().SetActive(paid && !gold);
    if (paid && !gold) {
        // Places beyond the sprites share the last.
        const std::size_t sprite = std::min(static_cast<std::size_t>(myIndex), chestSprites.size() - 1);
        chestIcon->SetSprite(LoadSprite(chestSprites[sprite]));
    }
    const EventStrip& strip = entry->strip;
    Strings::SetTextViaText(label, !paid            ? Strings::Get(strip.endedKey)
                                   : strip.wonLabel ? strip.wonLabel(myIndex)
                                                    : PlaceLabel(myIndex));
    Strings::SetTextViaKey(button->textField, paid ? "tournament_claim" : "tournament_see_results");
}

Task<> EventClaimPanel::OnClick() {
    if (button->IsLoading()) co_return;
    // Paid and saved in the step that claimed, before anything of the strip is touched: the popup may have closed
    // while the server answered, and neither that nor a quit may lose what the server has closed.
    EventEntry claiming = *entry;
    if (entry->strip.claim) claiming.claim = entry->strip.claim;
    std::optional<RewardDeliveries> paid;
    {
        const auto loading = button->SetLoading();
        paid = co_await ClaimEventPrize(std::move(claiming), myIndex >= 0 ? std::optional(myIndex) : std::nullopt);
    }
    if (!paid) co_return Services::popupManager->ShowFloatingTextConnectionProblem();
    const RewardDeliveries& deliveries = *paid;
    // With the popup gone there is nothing left to show it on.
    if (!button) co_return;
    button->button->SetInteractable(false);
    popup_->OnBeforeClosed.RemoveAll(this);
    for (const RewardDelivery& delivery : deliveries) {
        co_await Services::rewardManager->ShowFloating(delivery, chestIcon->object().position(), 0, 0);
    }
    Tweens::Kill(rt);
    co_await TweenUtils::DOAnchorPosY(rt, hideTD).SetTag(rt);
    if (entry->phase() == EventPhase::Join) joinPanelPrefab.Instantiate(*object().parent())->Open(popup_);
    object().Destroy();
}

// Building

namespace {

template <class Panel>
Ref<Panel> Strip(Object& parent, std::string name, const EventEntry& table) {
    Object& strip = kit::Panel(parent, std::move(name), AtBottom(kHidden).Sized(900, kHeight), "ui/panel_blue");
    const auto panel = strip.Add<Panel>();
    panel->entry = &table;
    panel->rt = strip;
    panel->showTD = TweenDataFloat(kShown, 0.45f, Ease::OutBack).Delayed(0.15f);
    panel->hideTD = TweenDataFloat(kHidden, 0.25f, Ease::InCubic);
    return panel;
}

Ref<EventBottomPanel> BuildRunning(Object& parent, const EventEntry& table);
Ref<EventBottomPanel> BuildJoin(Object& parent, const EventEntry& table);

Ref<EventBottomPanel> BuildJoin(Object& parent, const EventEntry& table) {
    const auto view = Strip<EventJoinPanel>(parent, "EventJoinPanel", table);
    Object& strip = view->object();
    view->artworkRenderer = kit::Picture(strip, "Artwork", {}, AtLeft(130).Sized(180));
    view->titleField = kit::Resized(kit::Label(strip, "Title", TextStyle::Heading, AtTop(54, 90).Sized(620, 60)), 44);
    view->infoTextField = kit::Resized(kit::Label(strip, "Info", TextStyle::Body, At(90, 8).Sized(620, 90)), 32);
    view->button =
        kit::LoadingButton(strip, "JoinButton", ButtonLook::Green, AtBottom(62, 90).Sized(340, 104), "event_join");
    view->runningPanelPrefab = [&table](Object& p) { return BuildRunning(p, table); };
    return view;
}

Ref<EventBottomPanel> BuildRunning(Object& parent, const EventEntry& table) {
    const auto view = Strip<EventRunningPanel>(parent, "EventRunningPanel", table);
    Object& strip = view->object();
    view->titleField = kit::Resized(kit::Label(strip, "Title", TextStyle::Heading, AtTop(42, -170).Sized(460, 50)), 38);
    view->subtitleField =
        kit::Resized(kit::Label(strip, "Subtitle", TextStyle::Body, AtTop(42, 235).Sized(340, 50)), 30);
    Object& rows = strip.AddChild("Players", At(0, -32).Sized(850, 172));
    const auto sorter = rows.Add<HorizontalSorter2>();
    sorter->sortingPivot = HorizontalSorter2::SortingPivot::Middle;
    sorter->spacing = 4;
    sorter->fitContentIn = true;
    view->playerVisualsSorter = sorter;
    view->finishLine = kit::Picture(rows, "FinishLine", "events/race_finish", Centered().Sized(40, 120))->object();
    return view;
}

Ref<EventBottomPanel> BuildClaim(Object& parent, const EventEntry& table) {
    const auto view = Strip<EventClaimPanel>(parent, "EventClaimPanel", table);
    Object& strip = view->object();
    view->cupIcon = kit::Picture(strip, "Cup", "ui/trophy", AtLeft(120).Sized(160))->object();
    view->chestIcon = kit::Picture(strip, "Chest", "rewards/chest_gold", AtLeft(120).Sized(180));
    view->goldIcon = kit::Picture(strip, "Gold", "rewards/coins_4", AtLeft(120).Sized(170))->object();
    view->chestSprites = {"rewards/chest_gold", "rewards/chest_silver", "rewards/chest_bronze", "rewards/chest_level"};
    view->titleField = kit::Resized(kit::Label(strip, "Title", TextStyle::Heading, AtTop(50, 60).Sized(580, 60)), 44);
    view->label = kit::Resized(kit::Label(strip, "Label", TextStyle::Body, At(60, 5).Sized(580, 70)), 34);
    view->button = kit::LoadingButton(strip, "ClaimButton", ButtonLook::Green, AtBottom(60, 60).Sized(380, 110));
    view->joinPanelPrefab = [&table](Object& p) { return BuildJoin(p, table); };
    return view;
}

}  // namespace

std::vector<PreboosterPopup_BottomPanel::Template> RaceStripTemplates() {
    std::vector<PreboosterPopup_BottomPanel::Template> templates;
    for (const EventEntry* entry : {&BunnyRaceEntry(), &BadgeRunEntry(), &TournamentEntry(), &StagedRaceEntry()}) {
        const auto in = [entry](EventPhase phase) { return [entry, phase] { return entry->phase() == phase; }; };
        templates.push_back({[entry](Object& p) { return BuildJoin(p, *entry); }, in(EventPhase::Join)});
        templates.push_back({[entry](Object& p) { return BuildRunning(p, *entry); }, in(EventPhase::Running)});
        templates.push_back({[entry](Object& p) { return BuildClaim(p, *entry); }, in(EventPhase::Claim)});
    }
    return templates;
}

}  // namespace kio
