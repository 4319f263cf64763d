/*
 * Loads a team through TeamsManager and shows it in a panel that slides in, with its figures, its
 * members from the highest level down and a button to join. Open makes the request, Show fills the
 * panel from the answer, and the list's Init builds the rows and slides them in after one another.
 * The answer stays in curFoundTeamData, from which OnJoinClick chooses between a refusal, a
 * request and a join. Close sets closed_, which Open reads after the load to drop an answer that
 * comes too late.
 */
#include "social/teams/found_team_details.h"

#include <memory>

#include <algorithm>

#include "cloud/cloudsave/cloud_save.h"
#include "cloud/teams/teams_manager.h"
#include "core/localization/strings.h"
#include "core/services/camera_manager.h"
#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "core/utils/texts.h"
#include "data/user/user.h"
#include "engine/canvas/canvas.h"
#include "engine/task/wait.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "home/menu/menu_service_locator.h"
#include "home/tabs/tab_controller.h"
#include "social/teams/team_emblem.h"
#include "social/teams/team_lists.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/lists.h"
#include "ui/kit/players.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_animator.h"
#include "ui/text_effects/text_auto_resize.h"
#include "ui/widgets/player_badges.h"

namespace kio {
namespace {

void Toast(std::string_view key) { Services::popupManager->ShowFloatingText(Strings::Get(key)); }

// Does nothing without a menu, or when its tabs have no team tab. The instance is tested before
// the tab controller is asked for.
void ShowTeamTab() {
    if (!MenuServiceLocator::instance) return;
    const auto tabs = MenuServiceLocator::tabController();
    if (tabs && tabs->Has(TabController::Tab::team)) tabs->ChangeTab(TabController::Tab::team);
}

}  // namespace

// An enum variable can hold a number that no enumerator names. The switch lets the three known
// roles through, and any other value drops out of it and becomes Member, the role without a label.
TeamMemberRole KnownRole(TeamMemberRole role) {
    switch (role) {
        case TeamMemberRole::Member:
        case TeamMemberRole::CoLeader:
        case TeamMemberRole::Leader: return role;
    }
    return TeamMemberRole::Member;
}

// An ordinary member gets an empty label, which FoundTeamMemberVisual::Init takes as the sign to
// hide the role's line. A role unknown to KnownRole ends up the same way.
std::string RoleLabel(TeamMemberRole role) {
    switch (KnownRole(role)) {
        case TeamMemberRole::Leader: return Strings::Get("team_leader");
        case TeamMemberRole::CoLeader: return Strings::Get("team_coleader");
        case TeamMemberRole::Member: break;
    }
    return {};
}

void FoundTeamMemberVisual::Init(const FoundTeamMemberVisualData& data) {
    rankRenderer->Init(data.rank);
    iconRenderer->Init(data.icon, data.premiumType);
    nameField->SetText(Utils::ToPremiumText(data.nickname, data.premiumType));
    const std::string role = RoleLabel(data.role);
    roleField->object().SetActive(!role.empty());
    roleField->SetText(role);
    // Comes after the role's line is switched on or off, so that the column is laid out for the
    // lines it now shows.
    nameFieldSorter->Sort(false);
    levelField->SetText(Strings::Format("level", data.level));
}

MemberNameColumn BuildMemberNameColumn(Object& row, float left, float width) {
    // The name's line, which a role or a time under it shares.
    constexpr float kNameLine = 52;
    Object& column = row.AddChild("NameColumn", AtLeft(left).Sized(width, row.size().y).Pivoted(Edge::kLeft));
    const auto sorter = column.Add<VerticalSorter>();
    sorter->sortingPivot = VerticalSorter::SortingPivot::Middle;
    sorter->autoItemHeight = false;
    sorter->itemHeight = kNameLine;
    // Brown on the ivory row, as any text of a row: white letters with an edge blur where a long name shrinks.
    const auto name = kit::PlayerName(column, "Name", AtLeft(0).Sized(width, kNameLine + 2).Pivoted(Edge::kLeft));
    const auto letters = name->object().Get<Text>();
    letters->SetColor(Theme::kBrown);
    letters->SetLook({});
    const auto role = kit::TextLabel(column, "Role", TextStyle::Small,
                                     AtLeft(0).Sized(width, kNameLine - 6).Pivoted(Edge::kLeft), "");
    // Changed in a local copy and set back whole, so the rest of the style's format is kept.
    TextFormat leftAligned = role->format();
    leftAligned.alignment = TextAlignment::Left;
    role->SetFormat(leftAligned);
    return {sorter, name, role};
}

Ref<ScrollRow> BuildFoundTeamMemberVisual(Object& parent) {
    Object& row = kit::Row(parent, "Member", TopBand(FoundTeamMemberVisual::kHeight, 0, 10));
    const auto view = row.Add<FoundTeamMemberVisual>();
    view->rankRenderer = kit::RankBadge(row, "Rank", AtLeft(70).Sized(100));
    view->iconRenderer = kit::Avatar(row, "Avatar", AtLeft(190).Sized(116));
    const MemberNameColumn names = BuildMemberNameColumn(row, 270, 310);
    view->nameField = names.name;
    view->roleField = names.role;
    view->nameFieldSorter = names.sorter;
    view->levelField = kit::TextLabel(row, "Level", TextStyle::Heading, AtRight(120).Sized(220, 70), "");
    return view;
}

// The active rows come grouped by pool, which says nothing of their place on screen. They are
// sorted by y, the larger value being higher: rows at -10, -300 and -150 come out as -10, -150,
// -300, the order in which SlideInRows staggers them.
std::vector<Ref<Object>> RowsTopDown(const ScrollOptimizerBase& list) {
    std::vector<Ref<Object>> rows;
    for (const auto& pool : list.active()) {
        for (const Ref<ScrollRow>& row : pool) rows.emplace_back(row->object());
    }
    std::ranges::sort(rows, [](const Ref<Object>& a, const Ref<Object>& b) {
        return a->anchoredPosition().y > b->anchoredPosition().y;
    });
    return rows;
}

// Starts each row at `width`, one step later than the row before, and the first row waits a step
// too. With a slideDelay of 0.1 and a duration of 0.4, three rows start at 0.1, 0.2 and 0.3, and
// the wait is 0.3 + 0.4 = 0.7. Until then the scroll takes no input, so a drag can't disturb the
// rows in flight. Without rows the wait is zero.
Task<> SlideInRows(Ref<Component> host, std::vector<Ref<Object>> rows, Ref<ScrollRectSimple> scroll,
                   TweenDataPlayerSlideSO slide, float width) {
    scroll->SetInteractable(false);
    float longest = 0;
    for (int i = 0; i < std::ssize(rows); ++i) {
        const float delay = slide.slideDelay * static_cast<float>(i + 1);
        TweenUtils::DOAnchorPosX(rows[i], slide.slideInTD.StartingAt(width).Delayed(delay));
        longest = std::max(longest, delay + slide.slideInTD.dur);
    }
    co_await Wait(host, longest);
    // The popup can be closed during the wait, so the reference is tested before it is used again.
    if (scroll) scroll->SetInteractable(true);
}

// The shared counter is read and then raised, so a later canvas sorts above this one: at 7, this
// one gets 7 and the next 8.
void OpenTeamDetailsCanvas(Canvas& canvas) {
    canvas.SetCamera(Services::cameraManager->cam());
    canvas.SetSorting(SortingLayer::Popup, Popup::order++);
}

// Expects the users already sorted, since the place in the vector becomes the rank, counted from
// 0. The optimizer has to be set up before RowsTopDown, which reads its active rows; a member
// without an active row takes no part in the slide.
Task<> FoundTeamDetailsPopup_PlayersScrol::Init(std::vector<FoundTeamMemberData> users, float width) {
    ScrollOptimizerInverse<FoundTeamMemberVisualData>::Records records;
    for (int i = 0; i < std::ssize(users); ++i) {
        const FoundTeamMemberData& user = users[i];
        auto record = std::make_shared<FoundTeamMemberVisualData>();
        record->rank = i;
        record->icon = user.icon;
        record->premiumType = user.GetPremiumType();
        record->level = user.level;
        record->nickname = user.nickname;
        record->role = user.role;
        record->height = FoundTeamMemberVisual::kHeight;
        records.push_back(std::move(record));
    }
    scrollOptimizer.Init(records, scroll, playerVisualPrefab,
                         {.spacing = content->spacing,
                          .contentPaddingBottom = content->paddingBottom,
                          .contentPaddingTop = content->paddingTop});

    co_await SlideInRows(this, RowsTopDown(scrollOptimizer), scroll, slideTDSO, width);
}

void FoundTeamDetailsPopup::Start() {
    joinButton->button->onClick.Add(this, &FoundTeamDetailsPopup::OnJoinClick);
    for (const Ref<JuicyButton>& button : closeButtons) button->onClick.Add(this, &FoundTeamDetailsPopup::Close);
}

Task<> FoundTeamDetailsPopup::Open(std::string teamID) {
    OpenTeamDetailsCanvas(*canvas);
    Services::backButtonManager->Listen(this);
    const float width = canvas->object().size().x;
    // Set aside by one canvas width before the request goes out. Show starts the slide from the
    // same width, so the panel doesn't jump when the data arrives.
    topPanel->SetAnchoredX(width);
    loadingIcon->SetActive(true);

    const std::optional<FoundTeamDetailsData> data = co_await TeamsManager::GetTeamInfo(teamID);
    // Close may have run while the request was out. The object has then been given up to Destroy,
    // and its views must not be touched.
    if (closed_) co_return;
    loadingIcon->SetActive(false);
    if (!data) {
        Close();
        co_return;
    }
    co_await Show(*data);
}

Task<> FoundTeamDetailsPopup::Show(FoundTeamDetailsData data) {
    const float width = canvas->object().size().x;
    // Copied before the members are moved out of `data` below, because OnJoinClick later counts
    // them here. The capacity and the score also have to be read before that move.
    curFoundTeamData = data;
    emblemRenderer->Init(data.emblem);
    teamNameText->SetText(EscapeMarkup(data.teamName));
    teamDescriptionText->SetText(EscapeMarkup(data.description));
    capacityText->SetText(Strings::Format("team_capacity", data.members.size(), kTeamCapacity));
    teamScoreText->SetText(std::to_string(SumOf(data.members, &FoundTeamMemberData::level)));
    donationsText->SetText(std::to_string(data.total_donations));
    requiredLevelText->SetText(std::to_string(data.requiredLevel));
    Strings::SetText(teamTypeText, Strings::Get(data.isClosed ? "team_type_closed" : "team_type_open"));

    std::vector<FoundTeamMemberData> members = std::move(data.members);
    // Highest level first, and equal levels keep the order they came in: 12, 30, 12 becomes 30,
    // 12, 12 with the first twelve still ahead.
    std::ranges::stable_sort(members, std::greater{}, &FoundTeamMemberData::level);
    TweenUtils::DOAnchorPosX(topPanel, slideTDSO.slideInTD.StartingAt(width));
    co_await playersScroll->Init(std::move(members), width);
}

// May be called repeatedly: the flag lets only the first call through, so Unlisten answers the one
// Listen in Open and the object is destroyed once.
void FoundTeamDetailsPopup::Close() {
    if (closed_) return;
    closed_ = true;
    Services::backButtonManager->Unlisten(this);
    object().Destroy();
}

// A press does nothing before the data has arrived or while an earlier press is loading. The
// refusals that need no request come first, and their order decides the message when several
// apply: a kicked player below the required level is told that joining isn't possible, not that
// the level is low.
Task<> FoundTeamDetailsPopup::OnJoinClick() {
    if (joinButton->IsLoading() || !curFoundTeamData) co_return;
    const FoundTeamDetailsData& team = *curFoundTeamData;
    const TeamsManager::State state = TeamsManager::state();
    const auto& kicked = team.kickedMemberIDs;
    if (state == TeamsManager::State::HasTeam) co_return Toast("already_in_team");
    if (std::ranges::find(kicked, CloudSave::GetDeviceID()) != kicked.end()) co_return Toast("team_you_cant_join");
    if (User::cur().level() < team.requiredLevel) co_return Toast("team_level_low");
    if (std::ssize(team.members) >= kTeamCapacity) co_return Toast("team_full_capacity");
    if (state == TeamsManager::State::Locked || state == TeamsManager::State::Unlocked) co_return ShowTeamTab();
    if (state == TeamsManager::State::NotConnected) {
        Services::popupManager->ShowFloatingTextConnectionProblem();
        co_return;
    }

    const auto loading = joinButton->SetLoading();
    const std::string teamID = team.teamID;
    // A closed team gets a request, so success brings a toast and leaves the tab as it is. An open
    // team is joined at once, and success brings up the team tab. A failure keeps the popup open
    // in both cases.
    if (team.isClosed) {
        if (!co_await TeamsManager::RequestToJoinClosedTeam(teamID, User::cur().level())) {
            co_return Toast("team_you_cant_join");
        }
        Toast("team_req_sent");
        Close();
        co_return;
    }
    if (!co_await TeamsManager::JoinTeam(teamID, User::cur().level())) co_return Toast("team_you_cant_join");
    ShowTeamTab();
    Close();
}

namespace {

/// Four whole lines of a description between its margins, and how far it moves what lies below the head.
constexpr float kAboutMargin = 16;
// Added to both the figures and the member list, which have to move together: the figures start at
// 470 and are 330 high, so they end at 800, and the list begins at 820.
constexpr float kAboutShift = 200;

/// The captions of the figures shrink together, and so do their values, so that the cells read as one table.
struct FigureSizes {
    std::shared_ptr<TextSizeGroup> captions = std::make_shared<TextSizeGroup>();
    std::shared_ptr<TextSizeGroup> values = std::make_shared<TextSizeGroup>();
};

/// A figure of the team under its caption.
Ref<Text> Figure(Object& parent, std::string name, Placement placement, std::string_view captionKey,
                 const FigureSizes& sizes) {
    Object& cell = kit::Inset(parent, std::move(name), placement.Sized(250, 150));
    kit::Label(cell, "Caption", TextStyle::Small, AtTop(34).Sized(230, 44), captionKey)->ShrinkWith(sizes.captions);
    const Ref<Text> value = kit::TextLabel(cell, "Value", TextStyle::Heading, AtBottom(48).Sized(230, 70), "");
    value->ShrinkWith(sizes.values);
    return value;
}

}  // namespace

TeamDetailsParts BuildTeamDetailsLayout(Object& parent, std::string name) {
    Object& root = kit::ScreenCanvas(parent, std::move(name), {SortingLayer::Popup, 0});
    TeamDetailsParts parts{.root = root, .canvas = root.Get<Canvas>()};
    kit::Dimmer(root);

    Object& panel = kit::Panel(root, "TopPanel", Fill({30, 120, 30, 60}));
    parts.topPanel = panel;
    parts.closeButton = kit::CloseButton(panel, AtTopRight(30, 30));
    parts.emblemRenderer = BuildTeamEmblem(panel, "Emblem", AtTopLeft(140, 140).Sized(200));
    parts.teamNameText = kit::TextLabel(panel, "TeamName", TextStyle::Heading,
                                        AtTopLeft(260, 140).Sized(620, 170).Pivoted(Edge::kLeft), "");
    // The longest name the server allows still fits: what is left over is cut off.
    TextFormat nameFormat = parts.teamNameText->format();
    nameFormat.ellipsis = true;
    parts.teamNameText->SetFormat(nameFormat);

    // The description keeps a readable size and scrolls, however long the leader has made it.
    const float lines = kit::LinesHeight(TextStyle::Small, 4);
    Object& about = kit::Inset(panel, "About", TopBand(lines + 2 * kAboutMargin, 250, 40));
    parts.teamDescriptionText =
        kit::ScrollingText(about, "Description", TextStyle::Small, Fill({24, kAboutMargin, 24, kAboutMargin}));

    Object& figures = panel.AddChild("Figures", TopBand(330, 270 + kAboutShift, 40));
    const FigureSizes sizes;
    // Three cells above two. Centres 290 apart and a width of 250 leave 40 between neighbours, and
    // the lower pair at -145 and 145 sits centred under the three.
    parts.capacityText = Figure(figures, "Capacity", At(Edge::kTop, -290, -80), "team_members", sizes);
    parts.teamScoreText = Figure(figures, "Score", At(Edge::kTop, 0, -80), "team_score", sizes);
    parts.donationsText = Figure(figures, "Donations", At(Edge::kTop, 290, -80), "team_donations", sizes);
    parts.requiredLevelText =
        Figure(figures, "RequiredLevel", At(Edge::kTop, -145, -245), "team_required_level", sizes);
    parts.teamTypeText = Figure(figures, "Type", At(Edge::kTop, 145, -245), "team_type", sizes);

    Object& list = kit::Inset(panel, "Members", Fill({40, 620 + kAboutShift, 40, 240}));
    parts.scroll = kit::ScrollView(list, "Scroll", Fill(10));
    parts.content = parts.scroll->content->Add<VerticalSorter>();
    parts.content->spacing = 10;
    parts.content->paddingTop = 10;
    parts.content->paddingBottom = 10;
    parts.loadingIcon = kit::Spinner(panel, Centered())->object();
    parts.loadingIcon->SetActive(false);
    return parts;
}

// Leaves out the scroll and its content, which the builder hands to the list component instead.
void TeamDetailsFields::TakeParts(const TeamDetailsParts& parts) {
    canvas = parts.canvas;
    slideTDSO = TweenDataPlayerSlideSO::Get();
    topPanel = parts.topPanel;
    closeButtons = {parts.closeButton};
    emblemRenderer = parts.emblemRenderer;
    teamNameText = parts.teamNameText;
    teamDescriptionText = parts.teamDescriptionText;
    capacityText = parts.capacityText;
    teamScoreText = parts.teamScoreText;
    donationsText = parts.donationsText;
    requiredLevelText = parts.requiredLevelText;
    teamTypeText = parts.teamTypeText;
    loadingIcon = parts.loadingIcon;
}

Ref<FoundTeamDetailsPopup> BuildFoundTeamDetailsPopup(Object& parent) {
    const TeamDetailsParts parts = BuildTeamDetailsLayout(parent, "FoundTeamDetailsPopup");
    const auto view = parts.root->Add<FoundTeamDetailsPopup>();
    view->TakeParts(parts);

    const auto players = parts.scroll->object().Add<FoundTeamDetailsPopup_PlayersScrol>();
    players->slideTDSO = view->slideTDSO;
    players->scroll = parts.scroll;
    players->content = parts.content;
    players->playerVisualPrefab = BuildFoundTeamMemberVisual;
    view->playersScroll = players;
    view->joinButton = kit::LoadingButton(*parts.topPanel, "JoinButton", ButtonLook::Green, AtBottom(120), "team_join");
    return view;
}

}  // namespace kio
