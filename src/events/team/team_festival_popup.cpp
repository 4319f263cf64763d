/*
 * Shows the team festival: the team's score, chests that open at rising targets, the members' list
 * and the claim at the end. OpenAsync fills everything from one record through Init. A chest can
 * be claimed by itself during the festival, or together with the rest by Continue; both paths go
 * through ClaimAndCredit, mark the chest in the shared record and then use ShowOpened for the
 * picture. Claiming keeps the two paths from running at once. The timer component here also serves
 * the team cup's popup.
 */
#include "events/team/team_festival_popup.h"

#include <algorithm>

#include "cloud/teams/team_records.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "engine/assets/assets.h"
#include "engine/text/text.h"
#include "events/common/event_home.h"
#include "events/common/event_popups.h"
#include "events/team/team_events.h"
#include "events/team/team_member_list.h"
#include "home/rewards/reward_manager.h"
#include "social/teams/team_emblem.h"
#include "ui/buttons/button_extended.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/kit/bars.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/loading/block_input.h"
#include "ui/message_boxes/message_boxes.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/state_icons.h"

namespace kio {
namespace {

// The room left under the players' list during a claim; the panel is built 20 lower than this.
constexpr float kClaimPanelHeight = 230;
// The distance between the centres of neighbouring chests. A chest is 270 wide, so 5 remain
// between two of them.
constexpr float kChestPitch = 275;

/// A chest of each target; a festival with more shows the last one's for the rest.
std::string ChestSprite(int chestIndex, bool open) {
    constexpr const char* kClosed[] = {"events/festival_chest_1", "events/festival_chest_2", "events/festival_chest_3"};
    constexpr const char* kOpen[] = {"events/festival_chest_1_open", "events/festival_chest_2_open",
                                     "events/festival_chest_3_open"};
    // Both tables need an entry for each of the kFestivalChests pictures, since the clamp allows
    // any index below that number.
    const int i = std::clamp(chestIndex, 0, kFestivalChests - 1);
    return open ? kOpen[i] : kClosed[i];
}

}  // namespace

// Timer

void TeamEventTimer::OnEnable() {
    // Subscribes before the first Tick, because that Tick may find the event over and unsubscribe
    // again. In the reverse order a finished timer would go on listening. The exchange keeps a
    // repeated call from subscribing twice.
    if (!std::exchange(listening_, true)) Services::timer->OneSecond.Add(this, &TeamEventTimer::Tick);
    Tick();
}

void TeamEventTimer::OnDisable() {
    // Called by Tick as well as on disabling, so only the first of the two calls removes the
    // listener.
    if (std::exchange(listening_, false)) Services::timer->OneSecond.Remove(this, &TeamEventTimer::Tick);
}

// Once the end has passed the text stays "time_finished", and the timer stops.
void TeamEventTimer::Tick() {
    // The popup sets the phase function in its Init; a tick before that has nothing to show.
    if (!phase) return;
    const EventPhase now = phase();
    const std::optional<DateTime> clock = Services::timer->Now();
    // While running, an unknown end or clock is treated like an end that has passed. The phase may
    // lag behind the clock, so the end date is compared as well.
    if (now == EventPhase::Claim || (now == EventPhase::Running && (!endDate || !clock || *endDate <= *clock))) {
        Strings::SetTextViaKey(timeField, "time_finished");
        OnDisable();
    } else if (now == EventPhase::Running) {
        Strings::SetTextViaText(timeField, TimeLeftText(endDate));
    } else {
        // In any other phase there is no time to tell, so the whole timer is hidden, not just its
        // text.
        object().SetActive(false);
    }
}

// Team panel

void TeamFestivalPopup_TeamPanel::Init(int emblem, const std::string& teamName, int score, int scoreMax) {
    ShowEmblem(*teamEmblemRenderer, emblem);
    teamNameField->SetText(EscapeMarkup(teamName));
    // The score is capped at the last target: 1200 points with a target of 1000 read "1000/1000".
    teamScoreField->SetText(std::to_string(std::min(score, scoreMax)) + "/" + std::to_string(scoreMax));
}

// Chests

void TeamFestivalPopup_Chest::Start() {
    openButton->button->onClick.Add(this, &TeamFestivalPopup_Chest::Open);
    chestButton->onClick.Add(this, &TeamFestivalPopup_Chest::ShowRewardMessageBox);
}

// Puts the chest into the look that its state and the team's score call for. The bar shows only
// the stretch from the previous target to this one, so the bars of neighbouring chests read as one
// line.
void TeamFestivalPopup_Chest::Init(int index, int targetPrev, int target, int score, ChestState chestState,
                                   std::vector<Reward> content) {
    chestIndex = index;
    state = chestState;
    rewards = std::move(content);
    // Wide enough for whatever targets and score the server sends.
    const std::int64_t span = std::max<std::int64_t>(1, std::int64_t{target} - targetPrev);
    // With targets 100 and 300 and a score of 150, 50 of 200 are done and the bar is a quarter
    // full. A score of 80 gives -20, which is shown as empty. The span is at least 1, so equal
    // targets cannot cause a division by zero.
    const std::int64_t done = std::int64_t{score} - targetPrev;
    if (done >= span) {
        // A full bar may draw up to its right end, so the upper limit of its fill range is raised
        // to 1 as well.
        bar->SetFillMinMax({bar->fillMinMax().x, 1});
        bar->SetFillAmount(1);
    } else {
        bar->SetFillAmount(done > 0 ? static_cast<float>(done) / static_cast<float>(span) : 0);
    }
    const bool reached = score >= target;
    // A reached chest looks open if the player has claimed it or took no part. In state NotOpened
    // it stays closed, because the open button takes its place there.
    const bool open = reached && (state == ChestState::NotParticipated || state == ChestState::Opened);
    chestRenderer->SetSprite(LoadSprite(ChestSprite(index, open && state != ChestState::NotClaimable)));
    chestRenderer->material = state == ChestState::NotClaimable ? Material::Grey() : Material{};
    openButton->object().SetActive(state == ChestState::NotOpened && reached);
    // The target is useful only while it lies ahead; once it is reached, the button or the tick
    // appears instead.
    targetPanel->SetActive(state != ChestState::NotClaimable && !reached);
    targetText->SetText(std::to_string(target));
    tick->SetActive(state != ChestState::NotClaimable && open);
}

// Claims this one chest. The state changes only after the claim has succeeded, so a failed try
// leaves the button ready for another.
Task<> TeamFestivalPopup_Chest::Open() {
    // The button's own check also covers a chest without a popup. With one, a running claim of
    // another chest or of the whole festival blocks this one too.
    if (openButton->IsLoading() || (popup && popup->Claiming())) co_return;
    std::optional<RewardDeliveries> paid;
    {
        const auto loading = openButton->SetLoading();
        // The request holds the index by value, so it does not depend on this component while it
        // waits.
        const int index = chestIndex;
        paid =
            co_await ClaimAndCredit(TeamFestivalEntry(), [index] { return TeamFestivals::ClaimChest(index); }, rewards);
    }
    if (!paid) {
        Services::popupManager->ShowFloatingTextConnectionProblem();
        co_return;
    }
    // Recorded before the animation, so that the record already counts the chest as claimed while
    // the rewards fly.
    if (popup) popup->MarkChestClaimed(chestIndex);
    state = ChestState::Opened;
    co_await ShowOpened(std::move(*paid));
}

// Brings the chest into its opened look directly, without another Init, and then flies the rewards
// out of it. It credits nothing. The deliveries are taken by value because the coroutine uses them
// across its waits.
Task<> TeamFestivalPopup_Chest::ShowOpened(RewardDeliveries deliveries) {
    openButton->object().SetActive(false);
    targetPanel->SetActive(false);
    tick->SetActive(true);
    if (const auto icon = tick->Get<TickIcon>()) icon->Show();
    chestRenderer->SetSprite(LoadSprite(ChestSprite(chestIndex, true)));
    bar->SetFillMinMax({bar->fillMinMax().x, 1});
    bar->SetFillAmount(1);
    const Vec3 from = chestRenderer->object().position();
    // The flights are collected first and awaited together, so the rewards of one chest leave at
    // the same time.
    std::vector<Task<>> flights;
    for (const RewardDelivery& delivery : deliveries) {
        flights.push_back(Services::rewardManager->ShowQuick(delivery, Vec2{from.x, from.y}));
    }
    co_await WhenAll(std::move(flights));
}

// A tap on the chest explains its state in a floating text, or previews the content if it can
// still be won. Claiming belongs to the separate open button.
void TeamFestivalPopup_Chest::ShowRewardMessageBox() {
    switch (state) {
        case ChestState::NotParticipated:
            Services::popupManager->ShowFloatingText(Strings::Get("team_festival_not_contributed"));
            break;
        case ChestState::Opened:
            Services::popupManager->ShowFloatingText(Strings::Get("team_festival_already_claim"));
            break;
        case ChestState::NotClaimable:
            Services::popupManager->ShowFloatingText(Strings::Get("team_festival_not_participating"));
            break;
        case ChestState::NotOpened: {
            // The box is attached to the popup's frame and placed at the chest. Without a frame or
            // any content there is nothing to show.
            if (!frame || rewards.empty()) break;
            const auto box = Instantiate(BuildRewardMessageBox, *frame);
            box->object().SetPosition(chestRenderer->object().position());
            box->Open(rewards, *frame);
            break;
        }
    }
}

// Matches the fixed set of chest columns to the targets the server sent. Spare columns are hidden,
// and targets beyond the columns get none.
void TeamFestivalPopup_Bar::Init(const TeamFestivalData& festival, const std::vector<std::vector<Reward>>& rewards) {
    const std::vector<ChestState> states = FestivalChestStates(festival);
    // Three chests have their middle at 1 and stand at -275, 0 and 275; two have it at 0.5 and
    // stand at -137.5 and 137.5.
    const float middle = static_cast<float>(std::ssize(states) - 1) / 2;
    for (int i = 0; i < std::ssize(chests); ++i) {
        const bool shown = i < std::ssize(states);
        Object& column = chests[static_cast<std::size_t>(i)]->object();
        column.SetActive(shown);
        // A hidden column must be skipped, as there may be no state or target at its index.
        if (!shown) continue;
        // Fewer chests stand in the middle.
        column.SetAnchoredX((static_cast<float>(i) - middle) * kChestPitch);
        const auto index = static_cast<std::size_t>(i);
        // The first stretch starts from 0, and each later one starts where the chest before it
        // ended. The targets are read without a check, so there must be at least as many of them
        // as states.
        const int previous = i == 0 ? 0 : festival.targets[index - 1];
        // A chest without a configured reward gets an empty list, and its preview then stays
        // closed.
        chests[index]->Init(i, previous, festival.targets[index], festival.totalScore, states[index],
                            index < rewards.size() ? rewards[index] : std::vector<Reward>{});
    }
}

// Popup

void TeamFestivalPopup::Start() { claimButton->button->onClick.Add(this, &TeamFestivalPopup::Continue); }

// Fills the popup for the phase at the moment of opening. Without a record it leaves the widgets
// alone, and Continue refuses to run.
void TeamFestivalPopup::Init(std::shared_ptr<TeamFestivalData> festival, TeamEventView view) {
    data_ = std::move(festival);
    if (!data_) return;
    const auto team = view.team;
    // With no team the emblem is -1 and the name empty; with no targets the maximum is 0, since
    // there is no last one to read.
    teamPanel->Init(team ? team->emblem : -1, team ? team->teamName : std::string(), data_->totalScore,
                    data_->targets.empty() ? 0 : data_->targets.back());
    bar->Init(*data_, TeamFestivals::chestRewards());

    const EventPhase phase = view.phase();
    const bool claim = phase == EventPhase::Claim;
    bottomPanel->SetActive(claim);
    Object& list = playersScroll->object();
    // The list gives up its lower part only when the claim panel stands there.
    list.SetOffsetMin({list.offsetMin().x, claim ? kClaimPanelHeight : 20});
    playersScroll->Init(TeamMemberRows(Rows(data_->contributors), data_->not_contributors, team.get(),
                                       TeamFestivals::topPlayerRewards()));
    // The label depends on whether the festival still pays this player something; the button ends
    // the festival in either case.
    Strings::SetTextViaKey(claimButton->textField, FestivalClaimWins(*data_, TeamFestivals::topPlayerRewards())
                                                       ? "tournament_claim"
                                                       : "tournament_continue");
    timer->phase = view.phase;
    timer->endDate = data_->endDate;
    // The claim panel is decided once, above, so a popup still open when the festival ends closes
    // instead of turning into the claim.
    if (phase == EventPhase::Running) {
        const std::optional<DateTime> now = Services::timer->Now();
        const double seconds = now ? (data_->endDate - *now).totalSeconds() : 0;
        After(this, static_cast<float>(std::max(0.0, seconds)), [this] { popup->Close(); });
    }
}

Task<bool> TeamFestivalPopup::OpenAsync(std::shared_ptr<TeamFestivalData> festival, TeamEventView view) {
    Init(std::move(festival), std::move(view));
    // Started first and awaited last, which lets the list and the team panel slide in without
    // waiting for the popup to close.
    const auto closed = popup->OpenAsync();
    playersScroll->SlideIn();
    SlidePanelIn(Ref<Object>(teamPanel->object()), object().rect().width);
    co_return co_await closed;
}

// Writes to the record the popup was opened with, not to a copy, so other readers of that record
// see the claim before the server sends a new one. A player who is not among the contributors has
// nothing to mark.
void TeamFestivalPopup::MarkChestClaimed(int chestIndex) {
    TeamFestivalPlayer* me = data_ ? FindMe(data_->contributors) : nullptr;
    if (!me) return;
    // Both a single claim and the final one can reach this point, and a chest must be listed once.
    if (std::find(me->claimed_chests.begin(), me->claimed_chests.end(), chestIndex) == me->claimed_chests.end()) {
        me->claimed_chests.push_back(chestIndex);
    }
}

// True during any claim and for good after the final one. Since chests and the claim button ask
// the same question, no chest can be requested twice by two overlapping claims.
bool TeamFestivalPopup::Claiming() const {
    if (claimed_ || claimButton->IsLoading()) return true;
    return std::any_of(bar->chests.begin(), bar->chests.end(),
                       [](const Ref<TeamFestivalPopup_Chest>& chest) { return chest->openButton->IsLoading(); });
}

// Everything the claim pays is credited and saved in the step in which the server took it; what follows only shows it.
Task<> TeamFestivalPopup::Continue() {
    if (Claiming() || !data_) co_return;
    // Listed before the claim, because marking the chests below changes the record that this
    // reads. The order also decides how the deliveries are divided.
    const std::vector<int> chests = ClaimableChests(*data_);
    const std::vector<Reward> payout =
        FestivalPayout(*data_, TeamFestivals::chestRewards(), TeamFestivals::topPlayerRewards());
    std::optional<RewardDeliveries> paid;
    {
        // Bounds the loading state to the request; during it, Claiming answers true through the
        // button.
        const auto loading = claimButton->SetLoading();
        paid = co_await ClaimAndCredit(TeamFestivalEntry(), [] { return TeamFestivals::Complete(); }, payout);
    }
    // Nothing has been marked at this point, so after a failure the same claim can be made again.
    if (!paid) {
        Services::popupManager->ShowFloatingTextConnectionProblem();
        co_return;
    }
    // Set before the first animation, so that Claiming goes on blocking the chests after the
    // button has stopped loading.
    claimed_ = true;
    for (const int chest : chests) MarkChestClaimed(chest);
    if (TeamFestivalPlayer* me = FindMe(data_->contributors)) me->completed = true;

    if (!paid->empty()) {
        // Holds back input until the end of this branch, so it is released before the popup
        // closes.
        const BlockInput block;
        // The deliveries come as one flat list, chest by chest, with the place's reward after
        // them. If chests 0 and 2 hold 2 and 3 rewards and six were delivered, chest 0 gets 0 to
        // 1, chest 2 gets 2 to 4, and 5 is left for the player's row. This relies on one delivery
        // for each reward, in the order of the payout.
        std::size_t next = 0;
        for (const int chest : chests) {
            const auto& content = TeamFestivals::chestRewards();
            const std::size_t count = chest < std::ssize(content) ? content[static_cast<std::size_t>(chest)].size() : 0;
            // Capped at the list's end, so a shorter delivery gives a shorter or empty slice and
            // not a read past the end.
            const std::size_t end = std::min(paid->size(), next + count);
            RewardDeliveries slice(paid->begin() + static_cast<std::ptrdiff_t>(next),
                                   paid->begin() + static_cast<std::ptrdiff_t>(end));
            // Moved on even if the chest has no column to show it; otherwise its rewards would be
            // shown as those of the next one.
            next = end;
            if (chest < std::ssize(bar->chests))
                co_await bar->chests[static_cast<std::size_t>(chest)]->ShowOpened(slice);
        }
        const auto mine = playersScroll->myPlayerVisual();
        // What the chests did not use flies one at a time from the player's row, or without a
        // starting point if the list has no such row.
        for (; next < paid->size(); ++next) {
            const Vec3 from = mine ? mine->rewardParent->position() : Vec3{};
            std::optional<Vec2> at;
            if (mine) at = Vec2{from.x, from.y};
            co_await Services::rewardManager->ShowQuick((*paid)[next], at);
        }
    }
    co_await popup->Close();
}

// Builders

namespace {

// Builds one column around its centre. The frame is passed in because the reward box is attached
// to the popup and not to the chest.
Ref<TeamFestivalPopup_Chest> BuildChest(Object& parent, int index, float x, Ref<Object> frame) {
    Object& root = parent.AddChild("Chest" + std::to_string(index + 1), At(x, 0).Sized(270, 300));
    const auto chest = root.Add<TeamFestivalPopup_Chest>();
    chest->frame = frame;
    chest->bar = kit::PlainBar(root, "Bar", AtBottom(20).Sized(270, 44), ButtonLook::Green);
    chest->chestRenderer = kit::Picture(root, "ChestImage", ChestSprite(index, false), At(50, 60).Sized(150));
    // The picture itself becomes the tap area for the preview, apart from the open button below
    // it.
    chest->chestButton = kit::MakeTapArea(chest->chestRenderer->object());
    const auto target = kit::Badge(root, "Target", At(50, -50).Sized(150, 56), ButtonLook::Blue);
    chest->targetPanel = target.root;
    chest->targetText = target.label;
    chest->openButton =
        kit::LoadingButton(root, "OpenButton", ButtonLook::Green, At(50, -60).Sized(190, 90), "team_festival_open");
    chest->tick = kit::Tick(root, "Tick", At(100, 10).Sized(70))->object();
    return chest;
}

}  // namespace

// Builds the fixed parts for the largest number of chests; Init later hides and moves them to fit
// the festival at hand.
Ref<TeamFestivalPopup> BuildTeamFestivalPopup(Object& parent) {
    const auto dialog = kit::Dialog(parent, "TeamFestivalPopup",
                                    {.titleKey = "team_festival_title", .height = 1640, .closesOnBackground = false});
    const auto view = dialog.root->Add<TeamFestivalPopup>();
    view->popup = dialog.popup;
    Object& body = *dialog.body;

    Object& top = kit::Inset(body, "TeamPanel", TopBand(160));
    const auto panel = top.Add<TeamFestivalPopup_TeamPanel>();
    panel->teamEmblemRenderer = BuildTeamEmblem(top, "Emblem", AtLeft(85).Sized(130));
    panel->teamNameField = kit::TextLabel(top, "TeamName", TextStyle::Name, AtLeft(340, 30).Sized(330, 60), "");
    panel->teamScoreField = kit::TextLabel(top, "TeamScore", TextStyle::Heading, AtLeft(375, -36).Sized(260, 56), "");
    panel->teamScoreField->SetAlignment(TextAlignment::Left);
    kit::Picture(top, "Blossom", "events/blossom", AtLeft(205, -36).Sized(56));
    view->teamPanel = panel;
    const auto pill = kit::Pill(top, "Timer", AtRight(165).Sized(280, 70));
    view->timer = pill.root->Add<TeamEventTimer>();
    view->timer->timeField = pill.label;

    Object& chests = kit::Inset(body, "Chests", TopBand(320, 175));
    view->bar = chests.Add<TeamFestivalPopup_Bar>();
    for (int i = 0; i < kFestivalChests; ++i) {
        // This first position is provisional, since the bar's Init centres the columns that are
        // shown.
        const auto chest = BuildChest(chests, i, kChestPitch * static_cast<float>(i - 1), dialog.root);
        // The link back lets a chest ask about running claims and mark itself in the popup's
        // record.
        chest->popup = view;
        view->bar->chests.push_back(chest);
    }

    view->playersScroll =
        BuildTeamMemberList(body, "Players", Fill(Insets{0, 510, 0, 20}), "team_festival_no_reward_members",
                            {Theme::kPaperUpper, Theme::kPaperLower});
    Object& bottom = body.AddChild("BottomPanel", BottomBand(kClaimPanelHeight - 20));
    view->bottomPanel = bottom;
    view->claimButton = kit::LoadingButton(bottom, "ClaimButton", ButtonLook::Green, AtBottom(40), "tournament_claim");
    return view;
}

// Opens the popup with the service's record, or does nothing if there is none, and ends when the
// popup is gone.
Task<> OpenTeamFestivalPopup() {
    const auto festival = TeamFestivals::curTeamFestival();
    if (!festival) co_return;
    co_await Instantiate(BuildTeamFestivalPopup, SceneRoot())->OpenAsync(festival, TeamEventView::Festival());
}

}  // namespace kio
