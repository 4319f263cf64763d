/*
 * Fills the columns of open teams and of search results, and keeps the View button of their rows
 * in step with the player's join requests. Both panels fetch a list and pass it to ShowRows, which
 * makes the rows and hands them to a culler. Rows follow the requests while enabled and catch up
 * when enabled again. A failed fetch leads to a popup that can run the same fetch once more.
 */
#include "social/teams/team_lists.h"

#include "cloud/social/social_manager.h"
#include "cloud/teams/teams_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "platform/time/clock.h"
#include "social/teams/found_team_details.h"
#include "social/teams/team_emblem.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/lists.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/cullers.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

constexpr float kLoadingDelay = 0.5f;
constexpr double kSearchRepeatSeconds = 3;
constexpr float kRowHeight = 170;

/// Makes a row of each team under `content`, lays them out and hands them to the culler.
std::vector<Ref<Object>> ShowRows(const std::vector<FoundTeamData>& teams, const Prefab<FoundTeamVisual>& prefab,
                                  VerticalSorter& content, DisableWhenInvisible& culler) {
    std::vector<Ref<Object>> rows;
    // Init returns the row itself, which lets the new row be filled and stored in one expression.
    for (const FoundTeamData& team : teams) rows.emplace_back(prefab.Instantiate(content.object())->Init(team).RT());
    // The rows are laid out before the culler looks at them, as their places decide which of them
    // are in the frame.
    content.Sort(false);
    culler.ProvideContent(rows);
    culler.SetVisibility();
    return rows;
}

/// A scrolling column whose rows switch off outside its frame.
std::pair<Ref<VerticalSorter>, Ref<DisableWhenInvisible>> CulledColumn(Object& parent, Placement placement,
                                                                       Ref<ITabSlider> tabSlider) {
    const auto scroll = kit::ScrollView(parent, "Teams", placement);
    scroll->routeToParentWhenPossible = true;
    scroll->tabSlider = tabSlider;
    const auto culler = scroll->object().Add<DisableWhenInvisible>();
    culler->IDraggingObject = scroll;
    const auto sorter = scroll->content->Add<VerticalSorter>();
    sorter->autoSizeRectTransform = true;
    sorter->spacing = 14;
    sorter->paddingTop = 20;
    sorter->paddingBottom = 30;
    return {sorter, culler};
}

}  // namespace

// Without a profile the answer is false, so a row shows its normal look until the profile arrives.
bool IsJoinRequestPending(const std::string& teamID) {
    const auto profile = SocialManager::userSocialData();
    if (!profile) return false;
    const auto& pending = profile->teamData.teamIDsOfJoinRequested;
    return std::find(pending.begin(), pending.end(), teamID) != pending.end();
}

void JoinRequestFollower::Follow(Component& owner, std::function<void(const std::string&)> onChange) {
    // The callback is not run by Follow itself, so the caller brings itself up to date once, as
    // FoundTeamVisual::OnEnable does.
    onChange_ = std::move(onChange);
    // The profile can be replaced as a whole, which would leave the handlers on the old lists.
    // They move to the new one, and the empty id says that the state of any team may have changed.
    // The handler holds this follower and its owner by address, so Stop has to run before either
    // goes away.
    SocialManager::OnUserSocialDataChanged.Add(&owner, [this, &owner] {
        Subscribe(owner);
        onChange_({});
    });
    Subscribe(owner);
}

void JoinRequestFollower::Subscribe(Component& owner) {
    // The weak pointer does not keep an old profile alive; if it is gone, there is nothing to
    // detach from. Detaching first also prevents double handlers when the profile is still the
    // same one.
    if (const auto old = followed_.lock()) {
        old->teamData.teamIDsOfJoinRequested.ItemAdded.RemoveAll(&owner);
        old->teamData.teamIDsOfJoinRequested.ItemRemoved.RemoveAll(&owner);
    }
    const auto profile = SocialManager::userSocialData();
    // Set even when there is no profile, so that the old one is forgotten. The change event
    // subscribes again once there is one.
    followed_ = profile;
    if (!profile) return;
    profile->teamData.teamIDsOfJoinRequested.ItemAdded.Add(&owner, [this](const std::string& id) { onChange_(id); });
    profile->teamData.teamIDsOfJoinRequested.ItemRemoved.Add(&owner, [this](const std::string& id) { onChange_(id); });
}

// Handlers are removed by owner, so two followers sharing an owner would cut each other off.
void JoinRequestFollower::Stop(Component& owner) {
    SocialManager::OnUserSocialDataChanged.RemoveAll(&owner);
    if (const auto old = followed_.lock()) {
        old->teamData.teamIDsOfJoinRequested.ItemAdded.RemoveAll(&owner);
        old->teamData.teamIDsOfJoinRequested.ItemRemoved.RemoveAll(&owner);
    }
    followed_.reset();
}

FoundTeamVisual& FoundTeamVisual::Init(const FoundTeamData& team) {
    // The id has to be in place before UpdatePending, which looks it up.
    teamID = team.teamID;
    emblemRenderer->Init(team.emblem);
    teamNameText->SetText(EscapeMarkup(team.teamName));
    memberCountText->SetText(Strings::Format("team_member_count", team.member_count, kTeamCapacity));
    UpdatePending();
    return *this;
}

// Stores the state along with the look, so a click acts on what the button shows.
void FoundTeamVisual::UpdatePending() {
    isPending = IsJoinRequestPending(teamID);
    viewButtonSkin->Init(isPending ? 1 : 0);
}

void FoundTeamVisual::Start() { viewButton->onClick.Add(this, &FoundTeamVisual::OnViewClick); }

void FoundTeamVisual::OnEnable() {
    follower_.Follow(*this, [this](const std::string& id) {
        // An empty id stands for a new profile and concerns each row; otherwise only the row of
        // that team looks itself up again.
        if (id.empty() || id == teamID) UpdatePending();
    });
    // Requests may have changed while the row was off and not listening. A row enabled before Init
    // has no team yet, and Init will do this check.
    if (!teamID.empty()) UpdatePending();
}

// The culler switches off rows outside the frame, so a long list does not keep a handler for each
// of its teams.
void FoundTeamVisual::OnDisable() { follower_.Stop(*this); }

void FoundTeamVisual::OnViewClick() {
    if (isPending) {
        Services::popupManager->ShowFloatingText(Strings::Get("team_req_sent"));
        return;
    }
    foundTeamDetailsPopupPrefab.Instantiate()->Open(teamID);
}

Ref<FoundTeamVisual> BuildFoundTeamVisual(Object& parent) {
    Object& row = kit::Row(parent, "FoundTeam", TopBand(kRowHeight));
    const auto view = row.Add<FoundTeamVisual>();
    view->rT = row;
    view->emblemRenderer = BuildTeamEmblem(row, "Emblem", AtLeft(90).Sized(130));
    view->teamNameText =
        kit::TextLabel(row, "TeamName", TextStyle::Name, AtLeft(170, 22).Sized(480, 70).Pivoted(Edge::kLeft), "");
    view->memberCountText =
        kit::TextLabel(row, "MemberCount", TextStyle::Small, AtLeft(170, -38).Sized(300, 50).Pivoted(Edge::kLeft), "");
    view->memberCountText->SetColor(Theme::kSoftBrown);
    // Under the name, from the same edge.
    TextFormat countFormat = view->memberCountText->format();
    countFormat.alignment = TextAlignment::Left;
    view->memberCountText->SetFormat(countFormat);
    view->viewButton = kit::Button(row, "ViewButton", ButtonLook::Green, AtRight(130).Sized(230, 110), "team_view");
    view->viewButtonSkin = row.Add<UISkin>();
    view->viewButtonSkin->images = {
        {view->viewButton->object().Get<Image>(), {LoadSprite("ui/button_green"), LoadSprite("ui/button_grey")}}};
    view->viewButtonSkin->textLocalizations = {{view->viewButton->textField, {"team_view", "team_pending"}}};
    view->foundTeamDetailsPopupPrefab = BuildFoundTeamDetailsPopup;
    return view;
}

void Teams_JoinPanel::Start() {
    // Teams handed over before the start are shown as they are.
    if (foundTeams) {
        ShowRows(*foundTeams, foundTeamVisualPrefab, *content, *invisibleDisabler);
    } else {
        Init();
    }
}

Task<> Teams_JoinPanel::Init() {
    {
        // The block ends the loading icon before the rows or the connection popup appear.
        LoadingIcon loading(kLoadingDelay);
        foundTeams = co_await TeamsManager::GetLatestOpenTeams(User::cur().level());
    }
    // None means that the request failed. An empty list is an answer too and gives an empty
    // column.
    if (!foundTeams) {
        Services::popupManager->ShowNoInternetPopup(Bind(this, &Teams_JoinPanel::Init), {}, true);
        co_return;
    }
    // A retry follows only a failure, which has shown no rows, so there are none to clear first.
    ShowRows(*foundTeams, foundTeamVisualPrefab, *content, *invisibleDisabler);
}

void Teams_SearchPanel::Start() {
    searchButton->onClick.Add(this, &Teams_SearchPanel::Search);
    searchInputField->onSubmit.Add(this, [this](const std::string&) { Search(); });
    // A copy of what the join panel has loaded so far, so a search leaves that panel's list alone.
    // Without a panel, or before its answer, this is none and the column stays empty until a
    // search.
    foundTeams = joinPanel ? joinPanel->foundTeams : std::nullopt;
    ShowFoundTeams();
}

Task<> Teams_SearchPanel::Search() {
    const std::string query = searchInputField->text();
    const DateTime now = Clock::Now();
    // Only a repeat of the last answered query is held back, counted from when the last search was
    // sent: "abc" again after 2 seconds is dropped, after 4 it is sent, and "abd" goes out at
    // once.
    if (query == lastSearchQuery && (now - lastSearchDate).totalSeconds() < kSearchRepeatSeconds) co_return;
    lastSearchDate = now;
    std::optional<std::vector<FoundTeamData>> answer;
    {
        LoadingIcon loading(kLoadingDelay);
        answer = co_await TeamsManager::FindTeams(query);
    }
    if (!answer) {
        // The retry runs Search from the start, so it takes the text that is in the field by then.
        Services::popupManager->ShowNoInternetPopup(Bind(this, &Teams_SearchPanel::Search), {}, true);
        co_return;
    }
    // The answer waits in a local until it is known to be good, so a failed search leaves the
    // previous teams on screen.
    foundTeams = std::move(answer);
    ShowFoundTeams();
    // Recorded only after an answer, so a new query that failed can be tried again without
    // waiting.
    lastSearchQuery = query;
}

void Teams_SearchPanel::ShowFoundTeams() {
    // No list yet is not the same as an empty one: the label for no teams must not show before
    // there was an answer.
    if (!foundTeams) return;
    for (const Ref<Object>& row : instantiatedFoundTeamVisuals) {
        if (!row) continue;
        // Switched off at once, so that an old row is out of the way even if its destruction takes
        // effect later.
        row->SetActive(false);
        row->Destroy();
    }
    instantiatedFoundTeamVisuals.clear();
    noTeamsLabel->object().SetActive(foundTeams->empty());
    // Kept so that the next search can remove exactly these rows.
    instantiatedFoundTeamVisuals = ShowRows(*foundTeams, foundTeamVisualPrefab, *content, *invisibleDisabler);
}

Ref<Teams_JoinPanel> BuildJoinPanel(Object& parent, Ref<ITabSlider> tabSlider) {
    const auto view = parent.Add<Teams_JoinPanel>();
    std::tie(view->content, view->invisibleDisabler) = CulledColumn(parent, Fill(), tabSlider);
    view->foundTeamVisualPrefab = BuildFoundTeamVisual;
    return view;
}

Ref<Teams_SearchPanel> BuildSearchPanel(Object& parent, Ref<Teams_JoinPanel> joinPanel, Ref<ITabSlider> tabSlider) {
    const auto view = parent.Add<Teams_SearchPanel>();
    view->joinPanel = joinPanel;
    Object& field = kit::Inset(parent, "SearchField", AtTop(80, -80).Sized(800, 120));
    view->searchInputField = field.AddChild("Input", Fill({30, 14, 30, 14})).Add<TextField>();
    view->searchInputField->label().SetFontSize(50);
    view->searchInputField->label().SetColor(Theme::kBrown);
    Strings::SetText(view->searchInputField->placeholder(), Strings::Get("team_search_placeholder"));
    view->searchInputField->placeholder().SetFontSize(46);
    view->searchInputField->placeholder().SetColor(Theme::kSoftBrown);
    view->searchButton =
        kit::IconButton(parent, "SearchButton", ButtonLook::Blue, "ui/icon_search", AtTopRight(80, 80));
    // The search field is centred at 80 and 120 tall, so it ends at 140; the column starts 20
    // below it.
    std::tie(view->content, view->invisibleDisabler) = CulledColumn(parent, Fill({0, 160, 0, 0}), tabSlider);
    view->noTeamsLabel =
        kit::Label(parent, "NoTeams", TextStyle::Body, At(0, 0).Sized(760, 160), "team_no_teams_found");
    // Hidden from the start, since ShowFoundTeams leaves the label alone while there is no list.
    view->noTeamsLabel->object().SetActive(false);
    view->foundTeamVisualPrefab = BuildFoundTeamVisual;
    return view;
}

}  // namespace kio
