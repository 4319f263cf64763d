/*
 * Shows the player's own team, with its figures, its members, a way to leave and, for a leader, a
 * way to edit. Open calls Load, which fetches the team and passes it to Show; Show fills the head
 * and hands the sorted members to the scroll, which makes a record for each. From then on team
 * messages change or remove rows through OnMessage, while online events reach the rows directly. A
 * row and its record share one member object, so what a row changes is kept in the record. Close
 * ends it all, and closed_ stops a load that returns after it.
 */
#include "social/teams/my_team_details.h"

#include <algorithm>

#include "cloud/events/team_events.h"
#include "cloud/teams/teams_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/texts.h"
#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "social/teams/found_team_details.h"
#include "social/teams/member_action_box.h"
#include "social/teams/team_emblem.h"
#include "social/teams/team_lists.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/players.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_animator.h"
#include "ui/text_effects/text_auto_resize.h"
#include "ui/widgets/player_badges.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

constexpr double kJustNowSeconds = 10;
// Leave and Edit side by side, each half the panel's width less a gap.
constexpr Vec2 kActionButtonSize{420, 160};
// Placed at -230 and 230, the buttons stand 460 apart; at 420 wide each, that leaves a gap of 40.
constexpr float kActionButtonX = 230;

// With no current event this is false, so OnLeaveClick skips that event's warning.
template <class Event>
bool ContributedTo(const Event& event) {
    return event && event->amIContributor();
}

Task<bool> ConfirmLeave(std::string_view textKey) {
    return Services::popupManager->ShowPopupYesNoAsync(Strings::Get("team_leave_title"), Strings::Get(textKey));
}

}  // namespace

// Online events carry a device id and go to each listening row, so the handlers pick out their own
// member.
void MyTeamMemberVisual::Start() {
    button->onClick.Add(this, &MyTeamMemberVisual::OnClick);
    TeamsManager::OnMemberOnlineEvent.Add(this, &MyTeamMemberVisual::OnMemberOnline);
    TeamsManager::OnMemberOfflineEvent.Add(this, &MyTeamMemberVisual::OnMemberOffline);
}

void MyTeamMemberVisual::Init(const MyTeamMemberVisualData& data) {
    // Comes first, since an open box belongs to the member shown until now.
    CloseActionBox();
    // Shares the record's member instead of copying it; SetRole and the online handlers write
    // through this pointer.
    curMemberData = data.memberData;
    const MyTeamDetailsMember& member = *curMemberData;
    // Picks the second sprite of the skin, the green row, for the player's own entry.
    skin->Init(member.deviceID == TeamsManager::deviceID() ? 1 : 0);
    rankRenderer->Init(data.rank);
    iconRenderer->Init(member.icon, member.GetPremiumType());
    nameField->SetText(member.nicknameAuto());
    SetRole(member.role);
    levelField->SetText(Strings::Format("level", member.level));
    helpsField->SetText(std::to_string(member.donations));
    SetOnlineStatusPanel();
}

// Serves both the first fill and a later promotion or demotion. A plain member has an empty label,
// so the role line is hidden and the sorter centres what is left.
void MyTeamMemberVisual::SetRole(TeamMemberRole role) {
    curMemberData->role = role;
    const std::string label = RoleLabel(role);
    roleField->object().SetActive(!label.empty());
    roleField->SetText(label);
    nameFieldSorter->Sort(false);
    // An open box chose its buttons by the old role, so it must not stay up after a change.
    CloseActionBox();
}

// Has three outcomes: the online mark, the last seen line, or neither when the member is offline
// and the timer has no time to measure from.
void MyTeamMemberVisual::SetOnlineStatusPanel() {
    const MyTeamDetailsMember& member = *curMemberData;
    const std::optional<DateTime> now = Services::timer->Now();
    onlineIcon->SetActive(member.isOnline);
    lastSeenTextPanel->SetActive(!member.isOnline && now.has_value());
    // Sorted before the early return, because the last seen line may have just been hidden for an
    // online member too.
    nameFieldSorter->Sort(false);
    if (member.isOnline || !now) return;
    const TimeSpan elapsed = *now - member.lastSeen;
    // At 9 seconds this reads as just now, at 10 as a time ago. A lastSeen ahead of the timer
    // gives a negative span and also counts as just now.
    if (elapsed.totalSeconds() < kJustNowSeconds) {
        Strings::SetText(lastSeenTextField, Strings::Get("team_just_now"));
    } else {
        Strings::SetText(lastSeenTextField, Strings::Format("team_ago", Utils::ToStringGame(elapsed, 1, true)));
    }
}

void MyTeamMemberVisual::OnMemberOnline(const std::string& deviceID) {
    if (!curMemberData || curMemberData->deviceID != deviceID) return;
    curMemberData->isOnline = true;
    SetOnlineStatusPanel();
}

void MyTeamMemberVisual::OnMemberOffline(const std::string& deviceID) {
    if (!curMemberData || curMemberData->deviceID != deviceID) return;
    curMemberData->isOnline = false;
    // The event brings no time, so the moment it arrives is taken. If the timer has none, the
    // earlier lastSeen stays.
    if (const auto now = Services::timer->Now()) curMemberData->lastSeen = *now;
    SetOnlineStatusPanel();
}

void MyTeamMemberVisual::CloseActionBox() {
    if (instantiatedActionBox) instantiatedActionBox->Close();
    instantiatedActionBox = {};
}

// Opens the box for members ranked below the player: a co-leader gets it on plain members, but not
// on another co-leader, the leader or their own row.
void MyTeamMemberVisual::OnClick() {
    if (!curMemberData) return;
    const TeamMemberRole myRole = KnownRole(TeamsManager::myRole());
    if (myRole == TeamMemberRole::Member || curMemberData->deviceID == TeamsManager::deviceID()) return;
    if (KnownRole(curMemberData->role) >= myRole) return;
    CloseActionBox();
    int coLeaders = 0;
    // Counts co-leaders among the team chat's members, each adding 1, for the promotion limit in
    // the box. Without chat data the count stays 0.
    if (const auto chat = TeamsManager::CurrentTeamChatData()) {
        for (const auto& [id, member] : chat->membersDict)
            coLeaders += KnownRole(member.role) == TeamMemberRole::CoLeader;
    }
    instantiatedActionBox = actionBoxPrefab.Instantiate(object());
    instantiatedActionBox->Init(curMemberData->deviceID, curMemberData->nickname, myRole, curMemberData->role,
                                coLeaders);
}

Ref<ScrollRow> BuildMyTeamMemberVisual(Object& parent) {
    Object& row = kit::Row(parent, "Member", TopBand(MyTeamMemberVisual::kHeight, 0, 10));
    const auto view = row.Add<MyTeamMemberVisual>();
    view->skin = row.Add<UISkin>();
    // The order matters: Init selects 0 for other members and 1 for the player.
    view->skin->images = {{row.Get<Image>(), {LoadSprite("ui/row"), LoadSprite("ui/row_green")}}};
    view->button = kit::MakeButton(row);
    view->rankRenderer = kit::RankBadge(row, "Rank", AtLeft(66).Sized(96));
    view->iconRenderer = kit::Avatar(row, "Avatar", AtLeft(182).Sized(116));
    view->onlineIcon = kit::Picture(row, "Online", "ui/circle", AtLeft(226, -42).Sized(34))->object();
    view->onlineIcon->Get<Image>()->SetColor(Theme::kGreen);
    const MemberNameColumn names = BuildMemberNameColumn(row, 262, 268);
    view->nameField = names.name;
    view->roleField = names.role;
    view->nameFieldSorter = names.sorter;
    // A child of the name column's sorter, so it is centred together with the name and role and
    // takes up room just while it shows.
    view->lastSeenTextPanel =
        names.sorter->object().AddChild("LastSeen", AtLeft(0).Sized(268, 46).Pivoted(Edge::kLeft));
    view->lastSeenTextField = kit::TextLabel(*view->lastSeenTextPanel, "Text", TextStyle::Small, Fill(), "");
    view->lastSeenTextField->SetColor(Theme::kSoftBrown);
    view->lastSeenTextField->SetFormat(names.role->format());
    view->levelField = kit::TextLabel(row, "Level", TextStyle::Heading, AtRight(245).Sized(210, 56), "");
    Object& helps = row.AddChild("Helps", AtRight(80).Sized(130, 120));
    kit::Picture(helps, "Heart", "ui/icon_heart", AtTop(34).Sized(56))->SetColor(Theme::kCoral);
    view->helpsField = kit::TextLabel(helps, "Count", TextStyle::Heading, AtBottom(30).Sized(130, 56), "");
    view->actionBoxPrefab = BuildMemberActionBox;
    return view;
}

// The order of `users` becomes the ranking: the first gets rank 0, the second rank 1.
Task<> MyTeamDetailsPopup_PlayersScroll::Init(std::vector<MyTeamDetailsMember> users, float width) {
    ScrollOptimizerInverse<MyTeamMemberVisualData>::Records records;
    for (int i = 0; i < std::ssize(users); ++i) {
        auto record = std::make_shared<MyTeamMemberVisualData>();
        // Each record gets its own copy on the heap, which the row showing it then shares and may
        // change.
        record->memberData = std::make_shared<MyTeamDetailsMember>(users[i]);
        record->rank = i;
        record->scrollOptimizer = &scrollOptimizer;
        record->height = MyTeamMemberVisual::kHeight;
        records.push_back(std::move(record));
    }
    scrollOptimizer.Init(records, scroll, playerVisualPrefab,
                         {.spacing = content->spacing,
                          .contentPaddingBottom = content->paddingBottom,
                          .contentPaddingTop = content->paddingTop});
    // Subscribes before waiting for the slide, so that messages arriving while the rows still move
    // are handled too. Without chat data the list shows but follows no changes.
    if (const auto chat = TeamsManager::CurrentTeamChatData()) {
        followed_ = chat;
        chat->messages.ItemAdded.Add(this, &MyTeamDetailsPopup_PlayersScroll::OnMessage);
    }
    co_await SlideInRows(this, RowsTopDown(scrollOptimizer), scroll, slideTDSO, width);
}

// Looks through the optimizer's active rows for the member with this device id. The result is
// empty when none matches, so callers test it before use.
Ref<MyTeamMemberVisual> MyTeamDetailsPopup_PlayersScroll::RowOf(const std::string& deviceID) const {
    for (const auto& pool : scrollOptimizer.active()) {
        for (const Ref<ScrollRow>& row : pool) {
            const auto member = Ref<MyTeamMemberVisual>(row->object().Get<MyTeamMemberVisual>());
            if (member && member->curMemberData && member->curMemberData->deviceID == deviceID) return member;
        }
    }
    return {};
}

void MyTeamDetailsPopup_PlayersScroll::OnMessage(const std::shared_ptr<TeamMessage>& message) {
    if (!message) return;
    try {
        switch (message->message_type) {
            case TeamMessageType::Promotion:
            case TeamMessageType::Demotion: {
                // Both kinds carry the same payload, whose role is the one the member now has, so
                // a single path serves going up and going down.
                const auto change = message->As<TeamMessageData_Promotion>();
                if (const auto row = RowOf(change.changedMember.deviceID)) row->SetRole(change.role);
                return;
            }
            case TeamMessageType::Leave:
            case TeamMessageType::Kicked: {
                // The two payloads name the person differently: one who leaves is the sender, one
                // who is kicked is the kickedMember.
                const std::string gone = message->message_type == TeamMessageType::Leave
                                             ? message->As<TeamMessageData_Leave>().sender.deviceID
                                             : message->As<TeamMessageData_Kicked>().kickedMember.deviceID;
                if (const auto row = RowOf(gone)) scrollOptimizer.RemoveItem(row->index);
                return;
            }
            default: return;
        }
    } catch (const JsonError&) {
        // A message that does not fit its kind changes no row.
    }
}

void MyTeamDetailsPopup::Start() {
    leaveButton->button->onClick.Add(this, &MyTeamDetailsPopup::OnLeaveClick);
    editButton->onClick.Add(this, &MyTeamDetailsPopup::OnEditClick);
    for (const Ref<JuicyButton>& close : closeButtons) close->onClick.Add(this, &MyTeamDetailsPopup::Close);
    // The popup shows one team, so it closes when the team chat data changes instead of staying up
    // with the former team.
    TeamsManager::OnTeamChatDataChanged.Add(this, &MyTeamDetailsPopup::Close);
    TeamsManager::OnConnectionChanged.Add(this, [this] {
        // Relies on the order of State: NotConnected and whatever ranks below it close the popup.
        if (TeamsManager::state() <= TeamsManager::State::NotConnected) Close();
    });
}

Task<> MyTeamDetailsPopup::Open(std::string teamID) {
    OpenTeamDetailsCanvas(*canvas);
    Services::backButtonManager->Listen(this);
    // Waits one canvas width to the side, out of view, until Show slides it in; meanwhile the
    // loading icon is what shows.
    topPanel->SetAnchoredX(canvas->object().size().x);
    co_await Load(std::move(teamID));
}

// Also the retry path, so it starts by clearing the old data and bringing the loading icon back.
// With teamData empty, OnEditClick does nothing.
Task<> MyTeamDetailsPopup::Load(std::string teamID) {
    teamData.reset();
    loadingIcon->SetActive(true);
    std::optional<MyTeamDetailsData> data = co_await TeamsManager::GetMyTeamDetails(teamID);
    // The popup may have been closed during the wait, so this test must come before any widget is
    // touched.
    if (closed_) co_return;
    loadingIcon->SetActive(false);
    if (!data) {
        // Retrying runs the whole load again with the id copied into the callback; giving up
        // closes the popup.
        Services::popupManager->ShowNoInternetPopup(Bind(this, [this, teamID] { Load(teamID); }),
                                                    Bind(this, &MyTeamDetailsPopup::Close), true);
        co_return;
    }
    co_await Show(std::move(*data));
}

Task<> MyTeamDetailsPopup::Show(MyTeamDetailsData data) {
    teamData = std::move(data);
    ShowTeam(*teamData);
    // Sorts a copy, leaving teamData in the order in which it came.
    std::vector<MyTeamDetailsMember> members(teamData->members.begin(), teamData->members.end());
    // Highest level first, with ties kept in their incoming order: levels 5, 9, 5 become 9, then
    // the first 5, then the second. The scroll numbers ranks from this order.
    std::ranges::stable_sort(members, std::greater{}, &MyTeamDetailsMember::level);
    const float width = canvas->object().size().x;
    // Tagged with the popup so that Close can kill the tween by that tag. The rows slide in from
    // the same width.
    TweenUtils::DOAnchorPosX(topPanel, slideTDSO.slideInTD.StartingAt(width)).SetTag(this);
    co_await playersScroll->Init(std::move(members), width);
}

void MyTeamDetailsPopup::ShowTeam(const MyTeamDetailsData& team) {
    emblemRenderer->Init(team.emblem);
    // Name and description are free text, so they are escaped to show as typed and not be read as
    // markup.
    teamNameText->SetText(EscapeMarkup(team.teamName));
    teamDescriptionText->SetText(EscapeMarkup(team.description));
    capacityText->SetText(Strings::Format("team_capacity", team.members.size(), kTeamCapacity));
    teamScoreText->SetText(std::to_string(SumOf(team.members, &MyTeamDetailsMember::level)));
    donationsText->SetText(std::to_string(SumOf(team.members, &MyTeamDetailsMember::donations)));
    requiredLevelText->SetText(std::to_string(team.requiredLevel));
    Strings::SetText(teamTypeText, Strings::Get(team.isClosed ? "team_type_closed" : "team_type_open"));
    const bool isLeader = KnownRole(TeamsManager::myRole()) == TeamMemberRole::Leader;
    editButtonGO->SetActive(isLeader);
    // Without Edit beside it, Leave moves from -230 to the middle.
    leaveButton->object().SetAnchoredX(isLeader ? -kActionButtonX : 0);
}

// Can be reached more than once, for instance from a team change and then from OnLeaveClick, so
// later calls return at once. The back button and the tweens let go of the popup before its object
// is destroyed.
void MyTeamDetailsPopup::Close() {
    if (closed_) return;
    closed_ = true;
    Services::backButtonManager->Unlisten(this);
    Tweens::Kill(this);
    object().Destroy();
}

// Asks one to three questions, and any No stops it. A festival or cup adds its own when it is in
// CanSetScore and the player has contributed; && puts the dialog last, so it opens just when both
// tests hold.
Task<> MyTeamDetailsPopup::OnLeaveClick() {
    // A second tap while the request is running is ignored.
    if (leaveButton->IsLoading()) co_return;
    if (!co_await ConfirmLeave("team_leave_info")) co_return;
    if (TeamFestivals::state() == TeamFestivals::State::CanSetScore &&
        ContributedTo(TeamFestivals::curTeamFestival()) && !co_await ConfirmLeave("team_leave_info_team_festival")) {
        co_return;
    }
    if (DojoCups::state() == DojoCups::State::CanSetScore && ContributedTo(DojoCups::curDojoCup()) &&
        !co_await ConfirmLeave("team_leave_info_dojo_cup")) {
        co_return;
    }
    bool left = false;
    {
        // Held for this scope, so the button's loading state ends before the failure toast or
        // Close.
        const auto loading = leaveButton->SetLoading();
        left = co_await TeamsManager::LeaveTeam();
    }
    if (!left) {
        Services::popupManager->ShowFloatingText(Strings::Get("team_leave_fail"));
        co_return;
    }
    Close();
}

Task<> MyTeamDetailsPopup::OnEditClick() {
    if (!teamData) co_return;
    const MyTeamDetailsData& team = *teamData;
    // The edit popup starts from the values in teamData. If it returns nothing, the team stays as
    // shown.
    const auto edit = co_await editTeamPopupPrefab.Instantiate()->Open(team.emblem, team.teamName, team.description,
                                                                       team.isClosed, team.requiredLevel);
    if (edit) OnEdit(*edit);
}

// Brings the head up to date without fetching the team again. Name and emblem are left as they
// are.
void MyTeamDetailsPopup::OnEdit(const Teams_EditTeamPopup::EditData& edit) {
    teamDescriptionText->SetText(EscapeMarkup(edit.description));
    requiredLevelText->SetText(std::to_string(edit.requiredLevel));
    Strings::SetText(teamTypeText, Strings::Get(edit.isClosed ? "team_type_closed" : "team_type_open"));
    // The next edit starts from what this one saved, or it would send the old values of the fields it left alone.
    if (teamData) {
        teamData->description = edit.description;
        teamData->isClosed = edit.isClosed;
        teamData->requiredLevel = edit.requiredLevel;
    }
}

Ref<MyTeamDetailsPopup> BuildMyTeamDetailsPopup(Object& parent) {
    const TeamDetailsParts parts = BuildTeamDetailsLayout(parent, "MyTeamDetailsPopup");
    const auto view = parts.root->Add<MyTeamDetailsPopup>();
    view->TakeParts(parts);

    const auto players = parts.scroll->object().Add<MyTeamDetailsPopup_PlayersScroll>();
    // Copied from the popup so that the rows and the top panel slide with the same settings.
    players->slideTDSO = view->slideTDSO;
    players->scroll = parts.scroll;
    players->content = parts.content;
    players->playerVisualPrefab = BuildMyTeamMemberVisual;
    view->playersScroll = players;

    // Both buttons are children of the top panel, so they slide in with it. They are built in the
    // leader's layout, which ShowTeam adjusts once the role is read.
    view->leaveButton = kit::LoadingButton(*parts.topPanel, "LeaveButton", ButtonLook::Coral,
                                           AtBottom(120, -kActionButtonX).Sized(kActionButtonSize), "team_leave");
    view->editButton = kit::Button(*parts.topPanel, "EditButton", ButtonLook::Blue,
                                   AtBottom(120, kActionButtonX).Sized(kActionButtonSize), "team_edit");
    view->editButtonGO = view->editButton->object();
    view->editTeamPopupPrefab = BuildEditTeamPopup;
    return view;
}

}  // namespace kio
