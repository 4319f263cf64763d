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

// A strip stands on its lower edge, 40 above the screen's. All it shows stands on its paper, inside the frame, with an
// even margin all round.
constexpr float kHeight = 360;
constexpr Insets kPaper{52, 48, 52, 72};
constexpr float kHidden = -kHeight - 60;
constexpr float kShown = 40;
constexpr int kRowsShown = 5;
// Beside the picture on the left: the texts from the top, the button at the foot.
constexpr float kColumnX = 110;
constexpr float kColumnWidth = 560;
constexpr float kTitleHeight = 48;
// A card of the running strip.
constexpr Vec2 kCard{150, 180};

/// The players in the order the event ranks them; none without a record.
std::vector<RankedPlayer> PlayersOf(const EventEntry& entry, std::optional<int>* myPlace = nullptr) {
    Standings standings = entry.standings();
    if (myPlace) *myPlace = standings.myPlace;
    return std::move(standings.players);
}

std::string TitleOf(const EventEntry& entry) {
    return entry.strip.title ? entry.strip.title() : Strings::Get(entry.titleKey);
}

std::string SubtitleOf(const EventEntry& entry) {
    return entry.strip.subtitle ? entry.strip.subtitle() : std::string();
}

std::string ArtworkOf(const EventStrip& strip) { return strip.currentArtwork ? strip.currentArtwork() : strip.artwork; }

/// The name line, on the strips that show one, and the text under the title: in the room the name leaves it, one
/// line, or two without a name.
void ShowSubtitle(const Ref<Text>& field, const Ref<Text>& text, const EventEntry& entry) {
    const bool shown = entry.strip.subtitleOnEveryStrip && entry.strip.subtitle;
    field->object().SetActive(shown);
    if (shown) Strings::SetTextViaText(field, SubtitleOf(entry));
    text->object().Place(shown ? AtTop(108, kColumnX).Sized(kColumnWidth, 40)
                               : AtTop(90, kColumnX).Sized(kColumnWidth, 76));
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
    ShowSubtitle(subtitleField, infoTextField, *entry);
    Strings::SetTextViaText(infoTextField, strip.info ? strip.info() : Strings::Get(strip.infoKey));
    artworkRenderer->SetSprite(LoadSprite(ArtworkOf(strip)));
    SlideIn(popup);
}

Task<> EventJoinPanel::OnClick() {
    if (button->IsLoading()) co_return;
    // The button spins while the profile is made, as the profile popup takes the taps above it, and while the
    // server is asked.
    if (entry->strip.needsProfile && SocialManager::status() != SocialManager::Status::Set) {
        {
            const auto loading = button->SetLoading();
            co_await SocialManager::SetSocialData();
        }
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
    // The title and the line beside it share the head of the strip; a title alone stands in its middle.
    const std::string subtitle = SubtitleOf(*entry);
    Strings::SetTextViaText(subtitleField, subtitle);
    subtitleField->object().SetActive(!subtitle.empty());
    titleField->object().Place(subtitle.empty() ? AtTop(kTitleHeight / 2).Sized(760, kTitleHeight)
                                                : AtTop(kTitleHeight / 2, -200).Sized(380, kTitleHeight));

    Object& rows = playerVisualsSorter->object();
    const std::vector<int> window = Utils::GetElementsAroundIndex(static_cast<int>(players.size()), index, kRowsShown);
    for (const int place : window) {
        const RankedPlayer& player = players[static_cast<std::size_t>(place)];
        // Everything on the card's face, above its lip.
        Object& card = kit::Row(rows, "Player", Centered().Sized(kCard), player.isMe ? "ui/row_green" : "ui/row");
        kit::RankBadge(card, "Rank", AtTop(32).Sized(34))->Init(place);
        kit::Avatar(card, "Icon", At(0, 19).Sized(52))->Init(player.icon, player.premiumType);
        const Ref<Text> name = kit::OneLine(
            kit::Resized(kit::TextLabel(card, "Name", TextStyle::Body, AtBottom(76).Sized(136, 28), ""), 25));
        kit::Gilded(name)->SetText(Utils::ToPremiumText(player.name, player.premiumType));
        kit::Resized(
            kit::TextLabel(card, "Score", TextStyle::Number, AtBottom(50).Sized(110, 28), std::to_string(player.score)),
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
    ShowSubtitle(subtitleField, label, *entry);
    // A picture that changes with the player's record, such as the stage's, stands behind the chest or the cup,
    // which then sits on its lower corner.
    const bool art = static_cast<bool>(entry->strip.currentArtwork);
    artworkRenderer->object().SetActive(art);
    if (art) artworkRenderer->SetSprite(LoadSprite(entry->strip.currentArtwork()));
    const std::pair<Ref<Object>, float> icons[] = {{cupIcon, 160}, {chestIcon->object(), 180}, {goldIcon, 170}};
    for (const auto& [icon, size] : icons) {
        icon->Place(art ? AtLeft(150, -58).Sized(size * 0.62f) : AtLeft(100).Sized(size));
    }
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
    // The rewards fly on the reward manager's canvas, and may outlive the popup: once it has gone, the strip's part
    // ends with them.
    const Vec3 from = chestIcon->object().position();
    for (const RewardDelivery& delivery : deliveries) {
        co_await Services::rewardManager->ShowFloating(delivery, from, 0, 0);
    }
    if (!button) co_return;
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
    strip.SetPivot({0.5f, 0});
    const auto panel = strip.Add<Panel>();
    panel->entry = &table;
    panel->rt = strip;
    panel->showTD = TweenDataFloat(kShown, 0.45f, Ease::OutBack).Delayed(0.15f);
    panel->hideTD = TweenDataFloat(kHidden, 0.25f, Ease::InCubic);
    return panel;
}

Object& PaperOf(Object& strip) { return strip.AddChild("Paper", Fill(kPaper)); }

/// The title at the head of the column beside the picture, and the name line under it.
template <class Panel>
void ColumnTitles(Panel& view, Object& paper) {
    view.titleField = kit::Resized(
        kit::Label(paper, "Title", TextStyle::Heading, AtTop(kTitleHeight / 2, kColumnX).Sized(kColumnWidth, 46)), 42);
    view.subtitleField =
        kit::Resized(kit::Label(paper, "Subtitle", TextStyle::Body, AtTop(66, kColumnX).Sized(kColumnWidth, 34)), 30);
}

Ref<EventBottomPanel> BuildRunning(Object& parent, const EventEntry& table);
Ref<EventBottomPanel> BuildJoin(Object& parent, const EventEntry& table);

Ref<EventBottomPanel> BuildJoin(Object& parent, const EventEntry& table) {
    const auto view = Strip<EventJoinPanel>(parent, "EventJoinPanel", table);
    Object& paper = PaperOf(view->object());
    view->artworkRenderer = kit::Picture(paper, "Artwork", {}, AtLeft(100).Sized(180));
    ColumnTitles(*view, paper);
    view->infoTextField = kit::Resized(kit::Label(paper, "Info", TextStyle::Body, AtTop(90, kColumnX)), 30);
    view->button = kit::LoadingButton(paper, "JoinButton", ButtonLook::Green, AtBottom(55, kColumnX).Sized(340, 110),
                                      "event_join");
    view->runningPanelPrefab = [&table](Object& p) { return BuildRunning(p, table); };
    return view;
}

Ref<EventBottomPanel> BuildRunning(Object& parent, const EventEntry& table) {
    const auto view = Strip<EventRunningPanel>(parent, "EventRunningPanel", table);
    Object& paper = PaperOf(view->object());
    view->titleField = kit::Resized(kit::Label(paper, "Title", TextStyle::Heading, AtTop(kTitleHeight / 2)), 40);
    view->subtitleField = kit::Resized(
        kit::Label(paper, "Subtitle", TextStyle::Body, AtTop(kTitleHeight / 2, 200).Sized(380, kTitleHeight)), 30);
    Object& rows = paper.AddChild("Players", AtBottom(kCard.y / 2).Sized(796, kCard.y));
    const auto sorter = rows.Add<HorizontalSorter2>();
    sorter->sortingPivot = HorizontalSorter2::SortingPivot::Middle;
    sorter->spacing = 6;
    sorter->fitContentIn = true;
    view->playerVisualsSorter = sorter;
    view->finishLine = kit::Picture(rows, "FinishLine", "events/race_finish", Centered().Sized(40, 120))->object();
    return view;
}

Ref<EventBottomPanel> BuildClaim(Object& parent, const EventEntry& table) {
    const auto view = Strip<EventClaimPanel>(parent, "EventClaimPanel", table);
    Object& paper = PaperOf(view->object());
    view->artworkRenderer = kit::Picture(paper, "Artwork", {}, AtLeft(100).Sized(180));
    view->cupIcon = kit::Picture(paper, "Cup", "ui/trophy", AtLeft(100).Sized(160))->object();
    view->chestIcon = kit::Picture(paper, "Chest", "rewards/chest_gold", AtLeft(100).Sized(180));
    view->goldIcon = kit::Picture(paper, "Gold", "rewards/coins_4", AtLeft(100).Sized(170))->object();
    view->chestSprites = {"rewards/chest_gold", "rewards/chest_silver", "rewards/chest_bronze", "rewards/chest_level"};
    ColumnTitles(*view, paper);
    view->label = kit::Resized(kit::Label(paper, "Label", TextStyle::Body, AtTop(90, kColumnX)), 32);
    view->button = kit::LoadingButton(paper, "ClaimButton", ButtonLook::Green, AtBottom(55, kColumnX).Sized(380, 110));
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
