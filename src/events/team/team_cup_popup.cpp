/*
 * Shows the team cup as two sliding lists under tabs, and pays the player out once the cup waits
 * to be claimed. OpenTeamCupPopup takes the service's current record and hands it to OpenAsync,
 * which runs Init to fill the lists, the timer and the claim panel, and then slides the first list
 * in. The tab handlers swap the lists and keep curTab_ in step, which the claim relies on when it
 * brings the player's own row into view. Claiming credits first and animates afterwards, so a
 * payout does not depend on the animations.
 */
#include "events/team/team_cup_popup.h"

#include <algorithm>

#include "cloud/teams/teams_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/texts.h"
#include "engine/assets/assets.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "events/common/event_popups.h"
#include "events/common/event_tables.h"
#include "events/team/team_events.h"
#include "events/team/team_festival_popup.h"
#include "home/rewards/reward_manager.h"
#include "social/teams/team_emblem.h"
#include "social/teams/team_info_box.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/kit/players.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/widgets/player_badges.h"
#include "ui/widgets/tabs.h"

namespace kio {
namespace {

// The room kept free under the tabs during a claim. The panel itself is 20 lower than this, which
// leaves a gap above it.
constexpr float kClaimPanelHeight = 230;

}  // namespace

// Team rows

void DojoCupTeamVisual::Start() { button->onClick.Add(this, &DojoCupTeamVisual::OnClick); }

// Rewrites every part of the row, since the same row object is handed different teams while the
// list scrolls. It also serves the pinned row of the player's team.
void DojoCupTeamVisual::Init(const DojoCupTeamVisualData& data) {
    // A pooled row may have shown another team, whose box must not stay open under this one.
    if (instantiatedActionBox_) instantiatedActionBox_->Close();
    instantiatedActionBox_ = {};
    teamID = data.teamID;
    rank = data.rank;
    rankBadgeRenderer->Init(data.rank);
    ShowEmblem(*teamEmblemRenderer, data.emblem);
    teamNameField->SetText(EscapeMarkup(data.teamName));
    // The amount is written even when it is 0; hiding its parent keeps that 0 off the row.
    rewardGO->SetActive(data.rewardAmount > 0);
    rewardAmountField->SetText(std::to_string(data.rewardAmount));
    Strings::SetTextViaText(scoreField, Utils::ToStringWithSpaces(data.score));
    background->SetSprite(LoadSprite(data.isMe ? "ui/row_blue" : "ui/row"));
}

// A tap first closes the box this row opened before, so a row has at most one box and a further
// tap replaces it.
void DojoCupTeamVisual::OnClick() {
    if (instantiatedActionBox_) instantiatedActionBox_->Close();
    instantiatedActionBox_ = {};
    using enum TeamsManager::State;
    const auto state = TeamsManager::state();
    // Details are offered only in the two settled states, whether or not the player has a team. An
    // empty teamID means that there is no team to ask about.
    if ((state != NoTeam && state != HasTeam) || !actionBoxPrefab || teamID.empty()) return;
    instantiatedActionBox_ = actionBoxPrefab.Instantiate(object());
    instantiatedActionBox_->Open(teamID);
}

// Turns the ordered teams into row records, lets the optimizer lay them out with pooled rows, and
// adds a separate row for the player's team on the pinned layer. The position in the given order
// is the rank, so the caller must pass the teams already sorted.
void DojoCupPopup_TeamsScroll::Init(const std::vector<const DojoCupTeam*>& teams, const std::string& myTeamID,
                                    const std::vector<int>& teamCoins) {
    std::vector<std::shared_ptr<DojoCupTeamVisualData>> records;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const DojoCupTeam& team = *teams[i];
        auto record = std::make_shared<DojoCupTeamVisualData>();
        // Ranks count from 0: the first team has rank 0, and TeamPlaceCoins is asked with the same
        // number.
        record->rank = static_cast<int>(i);
        record->emblem = team.emblem;
        record->teamName = team.teamName;
        record->rewardAmount = TeamPlaceCoins(teamCoins, record->rank);
        record->score = team.totalScore;
        // The first match takes the rank, so a team listed twice would still get a single pinned
        // row. An empty id means no team and must not match a record whose id is empty too.
        record->isMe = !myRank_ && !myTeamID.empty() && team.teamID == myTeamID;
        // The list keeps the place of this row but hides it, because the pinned copy is drawn
        // there instead. Without this the team would appear twice.
        record->isHidden = record->isMe;
        record->teamID = team.teamID;
        record->height = kRowHeight;
        if (record->isMe) {
            myRank_ = record->rank;
            myTeamGoldReward_ = record->rewardAmount;
        }
        records.push_back(std::move(record));
    }
    optimizer_ = std::make_unique<ScrollOptimizerInverse<DojoCupTeamVisualData>>();
    optimizer_->Init(records, scroll, rowPrefab,
                     {.spacing = kSpacing, .contentPaddingBottom = kPadding, .contentPaddingTop = kPadding});
    if (myRank_) {
        // The prefab hands out the general row type, so the concrete component is fetched from its
        // object; the prefab must therefore build a DojoCupTeamVisual.
        myPlayerVisual_ = rowPrefab.Instantiate(*pinnedLayer)->object().Get<DojoCupTeamVisual>();
        myPlayerVisual_->Init(*records[static_cast<std::size_t>(*myRank_)]);
        // The pinned row starts exactly over the hidden one, so the optimizer must have laid out
        // the list before this.
        myPlayerVisual_->object().SetAnchoredY(optimizer_->GetAnchoredPosY(*myRank_, myPlayerVisual_->object()));
    }
    SetList(*optimizer_, myPlayerVisual_ ? Ref<Object>(myPlayerVisual_->object()) : Ref<Object>(), myRank_);
}

// Popup

void DojoCupPopup::Start() {
    claimButton->button->onClick.Add(this, &DojoCupPopup::Continue);
    if (const auto tabs = object().GetInChildren<Tabs>()) {
        tabs->onTabChanged.Add(this, [this](int tab) {
            if (tab == 0) {
                OnCupButtonClick();
            } else {
                OnMyTeamButtonClick();
            }
        });
    }
}

// Fills the popup from the cup's record. Without a record it stops before touching the widgets,
// and Continue then does nothing either.
void DojoCupPopup::Init(std::shared_ptr<DojoCupData> cup, TeamEventView view) {
    data_ = std::move(cup);
    if (!data_) return;
    const auto team = view.team;
    myTeamID_ = team ? team->teamID : std::string();
    const EventPhase phase = view.phase();
    const bool claim = phase == EventPhase::Claim;
    bottomPanel->SetActive(claim);
    if (const auto tabs = object().GetInChildren<Tabs>(true)) {
        // The lists end above the claim panel while it is shown and reach the bottom otherwise.
        tabs->object().SetOffsetMin({tabs->object().offsetMin().x, claim ? kClaimPanelHeight : 0});
    }
    // A popup opened on a running cup has no claim panel, and only Init decides that, so it closes
    // itself at the end instead of changing in place.
    if (phase == EventPhase::Running) {
        const std::optional<DateTime> now = Services::timer->Now();
        // A missing clock counts as no time left, and an end already passed is raised from a
        // negative number to 0 below.
        const double seconds = now ? (data_->endDate - *now).totalSeconds() : 0;
        After(this, static_cast<float>(std::max(0.0, seconds)), [this] { popup->Close(); });
    }
    // A record may lack the player's team, for example when the player is not taking part; both
    // lists of members are then empty.
    const std::vector<const TeamEventPlayer*> contributors =
        data_->myTeam ? Rows(data_->myTeam->contributors) : std::vector<const TeamEventPlayer*>{};
    const std::vector<std::string> barred =
        data_->myTeam ? data_->myTeam->not_contributors : std::vector<std::string>{};
    myTeamScroll->Init(TeamMemberRows(contributors, barred, team.get(), DojoCups::topPlayerRewards()));
    teamsScroll->Init(TeamOrder(*data_), myTeamID_, DojoCups::teamGoldRewards());
    // The button promises a claim when the player's own place among the contributors has a reward;
    // otherwise it reads as a plain way on.
    const bool wins = PlaceReward(DojoCups::topPlayerRewards(), OwnPlace(ContributorOrder(contributors))).has_value();
    Strings::SetTextViaKey(claimButton->textField, wins ? "tournament_claim" : "tournament_continue");
    // The popup opens on the teams' tab, so the members' list is filled first and then put away
    // until its tab slides it in.
    myTeamScroll->object().SetActive(false);
    timer->phase = view.phase;
    timer->endDate = data_->endDate;
}

Task<bool> DojoCupPopup::OpenAsync(std::shared_ptr<DojoCupData> cup, TeamEventView view) {
    Init(std::move(cup), std::move(view));
    // The result is kept and awaited last, so that the slides below do not wait for the popup to
    // close.
    const auto closed = popup->OpenAsync();
    teamsScroll->SlideIn();
    // The negative width starts the panel to the left of its place.
    if (topPanel) SlidePanelIn(topPanel, -object().rect().width);
    co_return co_await closed;
}

// Does nothing while the teams are already shown, which includes the start, when OpenAsync does
// the first slide itself.
void DojoCupPopup::OnCupButtonClick() {
    if (curTab_ == 0) return;
    teamsScroll->SlideIn();
    // A list that has not come in yet has nothing to slide out.
    if (didMyTeamSlideInEver_) myTeamScroll->SlideOut();
    curTab_ = 0;
}

Task<> DojoCupPopup::OnMyTeamButtonClick() {
    if (curTab_ == 1) co_return;
    // Set before the slide is awaited, so that a second call during the slide returns at once
    // instead of starting it again.
    curTab_ = 1;
    didMyTeamSlideInEver_ = true;
    teamsScroll->SlideOut();
    co_await myTeamScroll->SlideIn();
}

// The member's reward and the team's coins are credited and saved in the step in which the server took the claim;
// the flights after it only show them.
Task<> DojoCupPopup::Continue() {
    if (claimButton->IsLoading() || claimed_ || !data_) co_return;
    // Worked out before the request, from the record the player was looking at when tapping.
    const std::vector<Reward> payout =
        CupPayout(*data_, myTeamID_, DojoCups::topPlayerRewards(), DojoCups::teamGoldRewards());
    std::optional<RewardDeliveries> paid;
    {
        // The inner block limits the button's loading state to the request, so it is over before
        // the result is handled.
        const auto loading = claimButton->SetLoading();
        paid = co_await ClaimAndCredit(TeamCupEntry(), [] { return DojoCups::Complete(); }, payout);
    }
    // No value means that the claim failed, and claimed_ stays false so that the player can try
    // again. An empty list is a success that pays nothing.
    if (!paid) {
        Services::popupManager->ShowFloatingTextConnectionProblem();
        co_return;
    }
    claimed_ = true;
    if (!paid->empty()) {
        // Lasts to the end of this branch: taps cannot change the tab while the reward flies, and
        // input is released before the popup closes.
        const BlockInput block;
        // The tab's own change starts the slide, which the reward waits for.
        if (const auto tabs = object().GetInChildren<Tabs>()) tabs->SetTab(1);
        // After a tab change this returns at once, because curTab_ is already 1, and the loop
        // below does the waiting. Where the popup has no tabs, this call makes the slide itself.
        co_await OnMyTeamButtonClick();
        while (myTeamScroll->state() == TeamSlidingList::State::SlidingIn) co_await WaitFrames(this);
        const auto mine = myTeamScroll->myPlayerVisual();
        std::optional<Vec2> at;
        // Without a row of the player's own the reward is shown with no starting point.
        if (mine) {
            const Vec3 from = mine->rewardParent->position();
            at = Vec2{from.x, from.y};
        }
        co_await Services::rewardManager->ShowQuick(paid->front(), at);
    }
    co_await popup->Close();
    // The first delivery was shown above, so this starts at 1. With an empty list it does not run.
    for (std::size_t i = 1; i < paid->size(); ++i) co_await Services::rewardManager->ShowQuick((*paid)[i]);
}

// Builders

namespace {

// Makes the builder for both the pooled rows and the pinned one. Its height must stay the
// kRowHeight that the records report, or the rows would not match the places computed for them.
Prefab<ScrollRow> TeamRowPrefab() {
    return [](Object& parent) -> Ref<ScrollRow> {
        Object& root = kit::Row(parent, "TeamRow", TopBand(DojoCupPopup_TeamsScroll::kRowHeight, 0, 16));
        const auto row = root.Add<DojoCupTeamVisual>();
        // The picture that kit::Row put on the root is kept, because Init swaps its sprite to mark
        // the player's team.
        row->background = root.Get<Image>();
        row->button = kit::MakeButton(root);
        row->rankBadgeRenderer = kit::RankBadge(root, "Rank", AtLeft(80).Sized(110));
        row->teamEmblemRenderer = BuildTeamEmblem(root, "Emblem", AtLeft(210).Sized(120));
        row->teamNameField = kit::TextLabel(root, "Name", TextStyle::Name, AtLeft(455, 26).Sized(330, 60), "");
        row->scoreField = kit::Label(root, "Score", TextStyle::Heading, AtLeft(440, -32).Sized(300, 56));
        row->scoreField->SetAlignment(TextAlignment::Left);
        const auto coins = kit::RewardIcon(root, "Coins", "rewards/coin", AtRight(100).Sized(120));
        row->rewardGO = coins.root;
        row->rewardAmountField = coins.label;
        row->actionBoxPrefab = BuildTeamInfoActionBox;
        return row;
    };
}

}  // namespace

// Builds the widgets and wires the references that Init and the handlers use without checking. The
// data comes later through OpenAsync.
Ref<DojoCupPopup> BuildDojoCupPopup(Object& parent) {
    const auto dialog = kit::Dialog(parent, "DojoCupPopup",
                                    {.titleKey = "dojo_cup_title", .height = 1640, .closesOnBackground = false});
    const auto view = dialog.root->Add<DojoCupPopup>();
    view->popup = dialog.popup;
    Object& body = *dialog.body;

    Object& top = kit::Inset(body, "TopPanel", TopBand(170));
    view->topPanel = top;
    kit::Picture(top, "Podium", "events/cup_podium", AtLeft(150).Sized(260, 150));
    const auto pill = kit::Pill(top, "Timer", AtRight(175).Sized(300, 76));
    view->timer = pill.root->Add<TeamEventTimer>();
    view->timer->timeField = pill.label;

    const auto tabs =
        kit::TabbedPages(body, "Tabs", Fill(Insets{0, 185, 0, 0}), {"dojo_cup_teams_tab", "dojo_cup_my_team_tab"});
    view->cupButton = tabs->tabs[0].button;
    view->myTeamButton = tabs->tabs[1].button;

    const auto teams = kit::ScrollView(*tabs->tabs[0].content, "Teams", Fill(Insets{0, 0, 0, 20}));
    view->teamsScroll = teams->object().Add<DojoCupPopup_TeamsScroll>();
    view->teamsScroll->scroll = teams;
    view->teamsScroll->pinnedLayer = kit::FadeEdges(teams, Theme::kSheet, Theme::kSheet);
    view->teamsScroll->rowPrefab = TeamRowPrefab();
    // The two lists leave by opposite edges; this one has its side set to the negative direction.
    view->teamsScroll->side = -1;
    view->myTeamScroll = BuildTeamMemberList(*tabs->tabs[1].content, "MyTeam", Fill(Insets{0, 0, 0, 20}),
                                             "dojo_cup_no_reward_members", {Theme::kSheet, Theme::kSheet});

    Object& bottom = body.AddChild("BottomPanel", BottomBand(kClaimPanelHeight - 20));
    view->bottomPanel = bottom;
    view->claimButton = kit::LoadingButton(bottom, "ClaimButton", ButtonLook::Green, AtBottom(40), "tournament_claim");
    return view;
}

Task<> OpenTeamCupPopup() {
    const auto cup = DojoCups::curDojoCup();
    if (!cup) co_return;
    co_await Instantiate(BuildDojoCupPopup, SceneRoot())->OpenAsync(cup, TeamEventView::Cup());
}

}  // namespace kio
