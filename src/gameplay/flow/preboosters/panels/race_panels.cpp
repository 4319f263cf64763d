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

template <class Row>
StripPlayer ToStrip(const Row& row, int score) {
    return {row.id, row.Name(), score, row.PremiumType(), row.Icon(), row.isMe()};
}

/// Of equal scores, the first of the list first: the server's order.
template <class Rows>
std::vector<StripPlayer> ByScore(const Rows& rows) {
    std::vector<StripPlayer> players;
    for (const auto& row : rows) players.push_back(ToStrip(row, row.Score()));
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    return players;
}

int PlaceOfMe(const std::vector<StripPlayer>& players) {
    const auto me = std::find_if(players.begin(), players.end(), [](const StripPlayer& p) { return p.isMe; });
    return me == players.end() ? -1 : static_cast<int>(me - players.begin());
}

template <class Prize>
std::vector<Reward> PrizeAt(const std::vector<Prize>& table, int place) {
    if (place < 0 || place >= static_cast<int>(table.size())) return {};
    if constexpr (std::is_same_v<Prize, int>) {
        if (table[place] <= 0) return {};
        return {Reward{RewardType::coin, table[place]}};
    } else {
        return table[place];
    }
}

std::string StageKey(std::string_view prefix, int stage) { return std::string(prefix) + std::to_string(stage); }
/// The stage's texts, already translated.
std::string StageTitle(int stage) {
    const std::string key = StageKey("waters_path_title_", stage);
    return Strings::Get(key);
}
std::string StageName(int stage) {
    const std::string key = StageKey("waters_path_name_", stage);
    return Strings::Get(key);
}

/// A won stage opens the next one this week; any other ending starts the path again. The claim clears the room,
/// so its stage and outcome are read before.
Task<bool> ClaimStage() {
    const auto room = WatersPath::curWatersPath();
    const int stage = room ? room->stage : -1;
    const bool won = WatersPath::completeType() == WatersPath::CompleteType::Won;
    if (!co_await WatersPath::Claim()) co_return false;
    User::cur().watersPathData.SetCompletedStage(won ? stage : -1);
    co_return true;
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

const RaceStripTable& TournamentStrips() {
    static const RaceStripTable table{
        .missingMeError = "My index not found in tournament!",
        .canJoin = [] { return Tournaments::state() == ScoreEventState::CanJoin; },
        .isRunning = [] { return Tournaments::state() == ScoreEventState::CanSetScore; },
        .canClaim = [] { return Tournaments::state() == ScoreEventState::CanClaim; },
        .players =
            [] {
                return Tournaments::curTournament() ? ByScore(Tournaments::curTournament()->users)
                                                    : std::vector<StripPlayer>();
            },
        .rewardsOf = [](int place) { return PrizeAt(Tournaments::rewards(), place); },
        .title = [] { return Strings::Get("tournament_title"); },
        .info = [] { return Strings::Get("tournament_join_info"); },
        .endedKey = "tournament_ended",
        .artwork = [] { return std::string("events/race_tournament"); },
        .join = [] { return Tournaments::JoinTournament(); },
        .claim = [] { return Tournaments::Claim(); },
    };
    return table;
}

const RaceStripTable& BadgeRunStrips() {
    static const RaceStripTable table{
        .missingMeError = "My index not found in badge run!",
        .canJoin = [] { return BadgeRun::state() == ScoreEventState::CanJoin; },
        .isRunning = [] { return BadgeRun::state() == ScoreEventState::CanSetScore; },
        .canClaim = [] { return BadgeRun::state() == ScoreEventState::CanClaim; },
        .players =
            [] {
                return BadgeRun::curBadgeRun() ? ByScore(BadgeRun::curBadgeRun()->users) : std::vector<StripPlayer>();
            },
        .rewardsOf = [](int place) { return PrizeAt(BadgeRun::rewards(), place); },
        .title = [] { return Strings::Get("badge_run_title"); },
        .info = [] { return Strings::Get("badge_run_join_info"); },
        .endedKey = "badge_run_ended",
        .artwork = [] { return std::string("events/race_badge"); },
        .join = [] { return BadgeRun::Join(); },
        .joinEvent = "c_Start_BadgeRun",
        .claim = [] { return BadgeRun::Claim(); },
    };
    return table;
}

const RaceStripTable& BunnyRaceStrips() {
    // The claim takes its place from the race's own order, as the running strip shows it, and pays nothing when
    // the race ended without the player among its winners.
    static const RaceStripTable table{
        .missingMeError = "My index not found in Bunny Race!",
        .canJoin = [] { return BunnyRace::state() == RaceState::CanJoin; },
        .isRunning = [] { return BunnyRace::state() == RaceState::Active; },
        .canClaim = [] { return BunnyRace::state() == RaceState::CanComplete; },
        .players =
            [] {
                std::vector<StripPlayer> players;
                if (!BunnyRace::curBunnyRace()) return players;
                for (const BunnyRaceUser* user : BunnyRace::curBunnyRace()->Places()) {
                    players.push_back(ToStrip(*user, user->score()));
                }
                return players;
            },
        .rewardsOf = [](int place) { return PrizeAt(BunnyRace::rewards(), place); },
        .isRewarded = [] { return !BunnyRace::ShouldCompleteWithNoRewards(); },
        .title = [] { return Strings::Get("bunny_race_title"); },
        .info = [] { return Strings::Get("bunny_race_join_info"); },
        .subtitle =
            [] {
                const auto race = BunnyRace::curBunnyRace();
                const BunnyRaceUser* me = race ? race->Me() : nullptr;
                if (!me) return std::string();
                return Strings::Format("bunny_race_levels", me->start_level, me->start_level + BunnyRace::MaxScore);
            },
        .endedKey = "bunny_race_ended",
        .artwork = [] { return std::string("events/race_bunny"); },
        .goldBeyondThird = false,
        .finished =
            [] {
                const auto race = BunnyRace::curBunnyRace();
                if (!race) return -1;
                return static_cast<int>(std::count_if(race->users.begin(), race->users.end(), [](const auto& user) {
                    return user.score() >= BunnyRace::MaxScore;
                }));
            },
        .join = [] { return BunnyRace::JoinBunnyRace(); },
        .runsAfterJoin = [] { return BunnyRace::state() == RaceState::Active; },
        .claim = [] { return BunnyRace::Claim(); },
    };
    return table;
}

const RaceStripTable& StagedRaceStrips() {
    static const auto stageOfRoom = [] { return WatersPath::curWatersPath() ? WatersPath::curWatersPath()->stage : 0; };
    static const auto nextStage = [] { return User::cur().watersPathData.GetNextStage(); };
    static const RaceStripTable table{
        .missingMeError = "My index not found in waters path!",
        .canJoin = [] { return WatersPath::state() == RaceState::CanJoin; },
        .isRunning = [] { return WatersPath::state() == RaceState::Active; },
        .canClaim = [] { return WatersPath::state() == RaceState::CanComplete; },
        .players =
            [] {
                std::vector<StripPlayer> players;
                const auto room = WatersPath::curWatersPath();
                if (!room) return players;
                const auto scoreOf = [&](const WatersPathPlayerData& p) { return room->GetPlayerScore(p.id); };
                for (const WatersPathPlayerData* player :
                     RaceOrder(room->players, scoreOf, &WatersPathPlayerData::setDate)) {
                    players.push_back(ToStrip(*player, scoreOf(*player)));
                }
                return players;
            },
        .rewardsOf =
            [](int) {
                const auto room = WatersPath::curWatersPath();
                return room ? room->Rewards() : std::vector<Reward>();
            },
        .isRewarded = [] { return WatersPath::completeType() == WatersPath::CompleteType::Won; },
        .title =
            [] {
                const int stage = WatersPath::curWatersPath() ? stageOfRoom() : nextStage();
                return StageTitle(stage);
            },
        .info =
            [] {
                const int stage = nextStage();
                return Strings::Format("waters_path_info_2", StageTitle(stage), StageName(stage));
            },
        .subtitle = [] { return StageName(stageOfRoom()); },
        .wonLabel = [](int) { return Strings::Get("waters_path_win"); },
        .endedKey = "waters_path_lose",
        .artwork = [] { return StageKey("events/stage_", nextStage()); },
        .goldBeyondThird = false,
        .needsProfile = true,
        .join = [] { return WatersPath::Join(nextStage()); },
        .claim = ClaimStage,
    };
    return table;
}

// Joining

void EventJoinPanel::Start() { button->button->onClick.Add(this, &EventJoinPanel::OnClick); }

void EventJoinPanel::Open(Ref<Popup> popup) {
    popup_ = popup;
    Strings::SetTextViaText(titleField, table->title());
    Strings::SetTextViaText(infoTextField, table->info());
    artworkRenderer->SetSprite(LoadSprite(table->artwork()));
    SlideIn(popup);
}

Task<> EventJoinPanel::OnClick() {
    if (button->IsLoading()) co_return;
    if (table->needsProfile && SocialManager::status() != SocialManager::Status::Set) {
        {
            const auto loading = button->SetLoading();
            co_await SocialManager::SetSocialData();
        }
        if (SocialManager::status() != SocialManager::Status::Set) co_return;
    }
    bool joined = false;
    {
        const auto loading = button->SetLoading();
        joined = co_await table->join();
    }
    if (!joined) co_return Services::popupManager->ShowFloatingTextConnectionProblem();
    if (!button) co_return;
    if (!table->joinEvent.empty()) AnalyticsManager::LogFirebaseEvent(table->joinEvent);
    button->button->SetInteractable(false);
    popup_->OnBeforeClosed.RemoveAll(this);
    Tweens::Kill(rt);
    co_await TweenUtils::DOAnchorPosY(rt, hideTD).SetTag(rt);
    if (table->runsAfterJoin()) runningPanelPrefab.Instantiate(*object().parent())->Open(popup_);
    object().Destroy();
}

// Running

void EventRunningPanel::Open(Ref<Popup> popup) {
    const std::vector<StripPlayer> players = table->players();
    const int index = PlaceOfMe(players);
    if (index < 0) return jVx_Utils::JVXDebug::LogError(table->missingMeError);
    Strings::SetTextViaText(titleField, table->title());
    Strings::SetTextViaText(subtitleField, table->subtitle());

    Object& rows = playerVisualsSorter->object();
    const std::vector<int> window = Utils::GetElementsAroundIndex(static_cast<int>(players.size()), index, kRowsShown);
    for (const int place : window) {
        const StripPlayer& player = players[static_cast<std::size_t>(place)];
        Object& card = kit::Row(rows, "Player", Centered().Sized(164, 172), player.isMe ? "ui/row_green" : "ui/row");
        kit::RankBadge(card, "Rank", AtTop(26).Sized(46))->Init(place);
        kit::Avatar(card, "Icon", At(0, 16).Sized(64))->Init(player.icon, player.premiumType);
        kit::Gilded(kit::Resized(kit::TextLabel(card, "Name", TextStyle::Body, AtBottom(50).Sized(146, 32), ""), 25))
            ->SetText(Utils::ToPremiumText(player.name, player.premiumType));
        kit::Resized(
            kit::TextLabel(card, "Score", TextStyle::Number, AtBottom(22).Sized(120, 30), std::to_string(player.score)),
            28);
    }
    // The line stands after those who have reached the goal, where that falls among the cards shown.
    const int finished = table->finished();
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
    if (myIndex < 0 || !table->isRewarded()) return {};
    return table->rewardsOf(myIndex);
}

void EventClaimPanel::Open(Ref<Popup> popup) {
    popup_ = popup;
    myIndex = PlaceOfMe(table->players());
    if (myIndex < 0) return jVx_Utils::JVXDebug::LogError(table->missingMeError);
    Strings::SetTextViaText(titleField, table->title());
    SetVisuals();
    object().SetActive(true);
    Tweens::Kill(rt);
    SlideIn(popup);
}

void EventClaimPanel::SetVisuals() {
    const bool paid = !myRewards().empty();
    cupIcon->SetActive(!paid);
    const bool gold = paid && table->goldBeyondThird && myIndex >= 3;
    goldIcon->SetActive(gold);
    chestIcon->object().SetActive(paid && !gold);
    if (paid && !gold) {
        // Places beyond the sprites share the last.
        const std::size_t sprite = std::min(static_cast<std::size_t>(myIndex), chestSprites.size() - 1);
        chestIcon->SetSprite(LoadSprite(chestSprites[sprite]));
    }
    Strings::SetTextViaText(label, !paid             ? Strings::Get(table->endedKey)
                                   : table->wonLabel ? table->wonLabel(myIndex)
                                                     : PlaceLabel(myIndex));
    Strings::SetTextViaKey(button->textField, paid ? "tournament_claim" : "tournament_see_results");
}

Task<> EventClaimPanel::OnClick() {
    if (button->IsLoading()) co_return;
    // The claim clears the record: what it pays is read before.
    const std::vector<Reward> rewards = myRewards();
    bool claimed = false;
    {
        const auto loading = button->SetLoading();
        claimed = co_await table->claim();
    }
    if (!claimed) co_return Services::popupManager->ShowFloatingTextConnectionProblem();
    // Paid and saved in the step that claimed, before anything of the strip is touched: the popup may have closed
    // while the server answered, and neither that nor a quit may lose what the server has closed.
    const RewardDeliveries deliveries = Services::rewardManager->Credit(rewards);
    User::SaveUser(false);
    // With the popup gone there is nothing left to show it on.
    if (!button) co_return;
    button->button->SetInteractable(false);
    popup_->OnBeforeClosed.RemoveAll(this);
    for (const RewardDelivery& delivery : deliveries) {
        co_await Services::rewardManager->ShowFloating(delivery, chestIcon->object().position(), 0, 0);
    }
    Tweens::Kill(rt);
    co_await TweenUtils::DOAnchorPosY(rt, hideTD).SetTag(rt);
    if (table->canJoin()) joinPanelPrefab.Instantiate(*object().parent())->Open(popup_);
    object().Destroy();
}

// Building

namespace {

template <class Panel>
Ref<Panel> Strip(Object& parent, std::string name, const RaceStripTable& table) {
    Object& strip = kit::Panel(parent, std::move(name), AtBottom(kHidden).Sized(900, kHeight), "ui/panel_blue");
    const auto panel = strip.Add<Panel>();
    panel->table = &table;
    panel->rt = strip;
    panel->showTD = TweenDataFloat(kShown, 0.45f, Ease::OutBack).Delayed(0.15f);
    panel->hideTD = TweenDataFloat(kHidden, 0.25f, Ease::InCubic);
    return panel;
}

Ref<EventBottomPanel> BuildRunning(Object& parent, const RaceStripTable& table);
Ref<EventBottomPanel> BuildJoin(Object& parent, const RaceStripTable& table);

Ref<EventBottomPanel> BuildJoin(Object& parent, const RaceStripTable& table) {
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

Ref<EventBottomPanel> BuildRunning(Object& parent, const RaceStripTable& table) {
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

Ref<EventBottomPanel> BuildClaim(Object& parent, const RaceStripTable& table) {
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
    for (const RaceStripTable* table :
         {&BunnyRaceStrips(), &BadgeRunStrips(), &TournamentStrips(), &StagedRaceStrips()}) {
        templates.push_back({[table](Object& p) { return BuildJoin(p, *table); }, table->canJoin});
        templates.push_back({[table](Object& p) { return BuildRunning(p, *table); }, table->isRunning});
        templates.push_back({[table](Object& p) { return BuildClaim(p, *table); }, table->canClaim});
    }
    return templates;
}

}  // namespace kio
