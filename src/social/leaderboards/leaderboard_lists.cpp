/*
 * Shows leaderboards of players or teams in a scrolling list, with the user's own row pinned so
 * that it stays in view. A LeaderboardSource says where the rows come from and whether a country
 * is needed; Fetch settles the country, has the rows turned into records and passes them to Show.
 * Show gives the records to the scroll optimizer and has Pin make a separate copy of the own row.
 * An unknown country or a failed fetch goes through RetryLater back to Fetch. The builders at the
 * end create the row objects and wire them to the visuals that fill them.
 */
#include "social/leaderboards/leaderboard_lists.h"

#include <algorithm>

#include "cloud/cloudsave/cloud_save.h"
#include "cloud/social/social_manager.h"
#include "cloud/teams/teams_manager.h"
#include "cloud/transport/cloud_utils.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/texts.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/task/wait.h"
#include "engine/text/markup.h"
#include "home/menu/menu_service_locator.h"
#include "home/tabs/tab_controller.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"
#include "social/teams/team_emblem.h"
#include "social/teams/team_info_box.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/kit/players.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/scroll_companions.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/text_effects/text_animator.h"
#include "ui/widgets/player_badges.h"

namespace kio {
namespace {

constexpr float kPadding = 35;
constexpr float kNameAboveTeam = 26;

// Sets the sprite in both cases, because a reused row may last have shown the user's own record.
void ShowOwnLook(Image& background, bool isMe) { background.SetSprite(LoadSprite(isMe ? "ui/row_green" : "ui/row")); }

// Needs the current team's chat data as well as the HasTeam state. Until that data is there no
// team counts as the user's, and a team list built then has no pinned row.
bool IsMyTeam(const std::string& teamID) {
    if (TeamsManager::state() != TeamsManager::State::HasTeam) return false;
    const auto chat = TeamsManager::CurrentTeamChatData();
    return chat && chat->teamID == teamID;
}

// The cast gives null for a record of the other kind, which then counts as not the user's.
template <class Record>
bool IsMe(const ScrollOptimizedDataBase& record) {
    const auto* row = dynamic_cast<const Record*>(&record);
    return row && row->isMe;
}

// Lets Show look for the own record without knowing whether the list holds players or teams.
bool IsOwn(const ScrollOptimizedDataBase& record) {
    return IsMe<LeaderboardPlayerVisualData>(record) || IsMe<LeaderboardTeamVisualData>(record);
}

}  // namespace

// Fills a row that may have shown another player before, so whatever depends on the team is
// switched both on and off here. The rank is passed on as stored in the record, counted from 0.
void LeaderboardPlayerVisual::SetVisual(const LeaderboardPlayerVisualData& data) {
    ShowOwnLook(*background, data.isMe);
    rankRenderer->Init(data.rank);
    const int premiumType = data.premiumData.GetPremiumType();
    iconRenderer->Init(data.icon, premiumType);
    nameField->SetText(Utils::ToPremiumText(data.nickname, premiumType));
    levelField->SetText(std::to_string(data.level));
    // The emblem alone decides whether the player has a team; a team name without an emblem is not
    // shown.
    const bool hasTeam = data.teamEmblem.has_value();
    teamEmblemSlot->SetActive(hasTeam);
    teamNameField->object().SetActive(hasTeam);
    // The name stands above the team, or in the middle of the row without one.
    nameField->object().SetAnchoredY(hasTeam ? kNameAboveTeam : 0);
    // Past this point the emblem is dereferenced, which an empty optional does not allow.
    if (!hasTeam) return;
    teamEmblemRenderer->Init(*data.teamEmblem);
    Strings::SetText(teamNameField, EscapeMarkup(data.teamName));
}

void LeaderboardTeamVisual::Start() { button->onClick.Add(this, &LeaderboardTeamVisual::OnClick); }

void LeaderboardTeamVisual::Init(const LeaderboardTeamVisualData& data) {
    // A pooled row may have shown another team, whose box must not stay open under this one.
    CloseActionBox();
    ShowOwnLook(*background, data.isMe);
    rankRenderer->Init(data.rank);
    emblemRenderer->Init(data.emblem);
    Strings::SetText(teamNameText, EscapeMarkup(data.teamName));
    memberCountText->SetText(Format("{0} / 50", data.memberCount));
    scoreText->SetText(std::to_string(data.score));
    teamID = data.teamID;
}

// Clearing the reference after the destroy makes a second call do nothing, so both Init and
// OnClick can call this freely.
void LeaderboardTeamVisual::CloseActionBox() {
    if (instantiatedActionBox) instantiatedActionBox->object().Destroy();
    instantiatedActionBox = {};
}

// Closes the row's earlier box first, so a row has at most one open. Where teams can be looked at,
// a new box opens for the teamID that Init stored last; otherwise the click leads to the team tab
// or to a text naming the level needed.
void LeaderboardTeamVisual::OnClick() {
    CloseActionBox();
    using enum TeamsManager::State;
    switch (TeamsManager::state()) {
        case NoTeam:
        case HasTeam:
            if (!actionBoxPrefab) return;
            instantiatedActionBox = actionBoxPrefab.Instantiate(object());
            if (openActionBox) openActionBox(*instantiatedActionBox, teamID);
            return;
        case NotConnected:
        case Unlocked: {
            // The team tab offers the connection, or the first team to join.
            const Ref<TabController> tabs = MenuServiceLocator::tabController();
            if (tabs && tabs->Has(TabController::Tab::team)) {
                tabs->ChangeTab(TabController::Tab::team);
                return;
            }
            // Without a team tab to go to, the click ends in the same floating text as in the
            // Locked state.
            break;
        }
        case Locked: break;
    }
    // The rule holds the last level before teams open, so the text names the next one: a rule of
    // 20 would show 21.
    Services::popupManager->ShowFloatingText(
        Strings::Format("team_reach_level2", TeamsManager::rules.unlockAfterLevel + 1));
}

// Keeps the order of the fetched rows, as a record's rank is simply its position.
std::vector<std::shared_ptr<ScrollOptimizedDataBase>> PlayerRecords(const std::vector<LeaderboardPlayerData>& rows) {
    const std::string me = CloudSave::GetDeviceID();
    std::vector<std::shared_ptr<ScrollOptimizedDataBase>> records;
    records.reserve(rows.size());
    for (const LeaderboardPlayerData& row : rows) {
        auto record = std::make_shared<LeaderboardPlayerVisualData>();
        // Read before the push, so the first row gets 0 and the third gets 2.
        record->rank = static_cast<int>(records.size());
        record->icon = row.socialData.icon;
        record->nickname = row.socialData.nickname;
        record->level = row.data.level;
        record->premiumData = row.socialData.lastPremiumData;
        record->teamID = row.socialData.teamData.teamID;
        record->teamName = row.socialData.teamData.teamName;
        record->teamEmblem = row.socialData.teamData.emblem;
        record->isMe = row.deviceID == me;
        record->height = LeaderboardPlayerVisual::kHeight;
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<std::shared_ptr<ScrollOptimizedDataBase>> TeamRecords(const std::vector<LeaderboardTeamData>& rows) {
    std::vector<std::shared_ptr<ScrollOptimizedDataBase>> records;
    records.reserve(rows.size());
    for (const LeaderboardTeamData& row : rows) {
        auto record = std::make_shared<LeaderboardTeamVisualData>();
        record->rank = static_cast<int>(records.size());
        record->emblem = row.emblem;
        record->teamName = row.teamName;
        record->memberCount = row.capacity;
        record->score = row.score;
        record->teamID = row.teamID;
        // Decided once, when the record is made; a later change of team shows only after the next
        // fetch.
        record->isMe = IsMyTeam(row.teamID);
        record->height = LeaderboardTeamVisual::kHeight;
        records.push_back(std::move(record));
    }
    return records;
}

// The country is ignored here. Setting fetchPlayers rather than fetchTeams is what makes this a
// list of players, both for FetchRecords and for BuildLeaderboardList.
LeaderboardSource PlayersGlobal() {
    return {.fetchPlayers = [](std::string) { return LeaderboardsManager::GetLeaderboardPlayersGlobal(); }};
}

LeaderboardSource PlayersLocal() {
    return {.needsCountry = true, .fetchPlayers = [](std::string country) {
                return LeaderboardsManager::GetLeaderboardPlayersLocal(country);
            }};
}

LeaderboardSource TeamsGlobal() {
    return {.fetchTeams = [](std::string) { return LeaderboardsManager::GetLeaderboardTeamsGlobal(); }};
}

LeaderboardSource TeamsLocal() {
    return {.needsCountry = true,
            .fetchTeams = [](std::string country) { return LeaderboardsManager::GetLeaderboardTeamsLocal(country); }};
}

// Fetches on showing only if the last fetch began more than kRefetchAfterSeconds ago, so switching
// between pages does not ask each time. Without a fetched time that age cannot be judged, so the
// fetch waits for the timer's event.
void LeaderboardList::OnEnable() {
    if (!Services::timer->Now()) {
        Services::timer->OnTimeFetched.Add(this, [this] { Fetch(); });
        return;
    }
    if ((Clock::Now() - lastFetchTime).totalSeconds() > kRefetchAfterSeconds) Fetch();
}

// Takes back the listener that OnEnable may have added; otherwise each showing without a time
// would add one more, and a hidden list would still fetch.
void LeaderboardList::OnDisable() {
    if (Services::timer) Services::timer->OnTimeFetched.RemoveAll(this);
}

Task<> LeaderboardList::Fetch() {
    // Stamped at the start, not at the answer, so showing the list again while a request is under
    // way does not by itself start a second one.
    lastFetchTime = Clock::Now();
    loadingIcon->SetActive(true);
    rowsParent->SetActive(false);

    std::string country;
    if (source.needsCountry) {
        const auto profile = SocialManager::userSocialData();
        // A country already in the profile saves the lookup; an empty one counts as missing.
        if (profile && profile->country && !profile->country->empty()) {
            country = *profile->country;
        } else {
            country = co_await pCloudUtils::GetCountry();
            // As after the other waits in this method, cancel is tested before the list is touched
            // again.
            if (cancel) co_return;
            if (country == pCloudUtils::kUnknownPlace) {
                EndLoading();
                co_await RetryLater();
                co_return;
            }
            // The country found is stored only when the profile is set; otherwise it serves just
            // this fetch.
            if (SocialManager::status() == SocialManager::Status::Set) {
                co_await SocialManager::SetCountry(country);
                if (cancel) co_return;
            }
        }
    }

    const auto records = co_await FetchRecords(country);
    if (cancel) co_return;
    // Comes before the check for failure, so the spinner goes away in either case and rows from an
    // earlier fetch are visible again while the retry waits.
    EndLoading();
    if (!records) {
        co_await RetryLater();
        co_return;
    }
    Show(*records);
}

// An empty optional means that the fetch failed and leads to a retry, while an empty vector is a
// valid answer and shows an empty list. A source without fetchPlayers must have fetchTeams, which
// is called untested.
Task<std::optional<std::vector<std::shared_ptr<ScrollOptimizedDataBase>>>> LeaderboardList::FetchRecords(
    std::string country) {
    if (source.fetchPlayers) {
        const auto rows = co_await source.fetchPlayers(country);
        if (!rows) co_return std::nullopt;
        co_return PlayerRecords(*rows);
    }
    const auto rows = co_await source.fetchTeams(country);
    if (!rows) co_return std::nullopt;
    co_return TeamRecords(*rows);
}

void LeaderboardList::EndLoading() {
    loadingIcon->SetActive(false);
    rowsParent->SetActive(true);
}

Task<> LeaderboardList::RetryLater() {
    co_await Wait(this, kRetryDelay);
    // A list that is out of sight does not retry. The new Fetch is not awaited, so repeated
    // failures do not build up a chain of coroutines waiting on each other.
    if (!cancel && object().activeInHierarchy()) Fetch();
}

void LeaderboardList::Show(std::vector<std::shared_ptr<ScrollOptimizedDataBase>> records) {
    // The pinned row is not one of the optimizer's rows, so it has to be destroyed here; the
    // countdown meant for it is dropped too.
    if (ownRow_) ownRow_->object().Destroy();
    ownRow_ = {};
    framesToKeepInView_.reset();
    const auto own = std::find_if(records.begin(), records.end(), [](const auto& record) { return IsOwn(*record); });
    // Must be marked before Init receives the records, since the copy made by Pin stands in for
    // this row.
    if (own != records.end()) (*own)->isHidden = true;
    optimizer_.Init(records, scroll, rowPrefab,
                    {.spacing = 0, .contentPaddingBottom = kPadding, .contentPaddingTop = kPadding});
    // Comes after Init, because Pin asks the optimizer for the row's position. The iterator still
    // points into records, which is why they are not moved into Init. An own record in fourth
    // place gives index 3.
    if (own != records.end()) Pin(static_cast<int>(own - records.begin()), **own);
}

// Makes the own row on the pinned layer, at the height in the list where its hidden record lies.
void LeaderboardList::Pin(int ownIndex, const ScrollOptimizedDataBase& record) {
    const Ref<ScrollRow> row = ownRowPrefab.Instantiate(*pinnedLayer);
    ownRow_ = row;
    row->index = ownIndex;
    row->Show(record);
    row->object().SetAnchoredY(optimizer_.GetAnchoredPosY(ownIndex, row->object()));
    // The frame is measured once, so the page must have come to rest: a list filled while it is out of sight, or put
    // away at once, waits until it has been shown for a while.
    framesToKeepInView_ = 2;
}

void LeaderboardList::Update() {
    // Without a countdown the test ends before the decrement. Starting from 2, the first Update
    // leaves 1 and returns; the second reaches 0 and goes on.
    if (!framesToKeepInView_ || --*framesToKeepInView_ > 0) return;
    // Ends the countdown, so that the component below is added only once to a pinned row.
    framesToKeepInView_.reset();
    if (ownRow_) ownRow_->object().Add<ScrollMemberAlwaysOnTop>()->Init(*scroll->rt);
}

namespace {

/// The parts that both kinds of row begin with.
Object& RowFrame(Object& parent, Ref<Image>& background, Ref<RankBadgeRenderer>& rank) {
    // Both kinds of row take the player row's height here, while team records carry
    // LeaderboardTeamVisual::kHeight; change one only with the other in mind.
    Object& root = kit::Row(parent, "Row", TopBand(LeaderboardPlayerVisual::kHeight, 0, 12));
    background = root.Get<Image>();
    rank = kit::RankBadge(root, "Rank", AtLeft(70, 6).Sized(104));
    return root;
}

Ref<LeaderboardPlayerVisual> BuildPlayerRow(Object& parent) {
    Ref<Image> background;
    Ref<RankBadgeRenderer> rank;
    Object& root = RowFrame(parent, background, rank);
    const auto row = root.Add<LeaderboardPlayerVisual>();
    row->background = background;
    row->rankRenderer = rank;
    row->iconRenderer = kit::Avatar(root, "Avatar", AtLeft(190, 6).Sized(116));
    row->nameField = kit::PlayerName(root, "Name", AtLeft(270, kNameAboveTeam).Sized(370, 56).Pivoted(Edge::kLeft));
    // The emblem sits in a slot of its own, so that SetVisual can hide it by switching off one
    // object.
    row->teamEmblemSlot = root.AddChild("TeamEmblem", AtLeft(290, -32).Sized(40));
    row->teamEmblemRenderer = BuildTeamEmblem(*row->teamEmblemSlot, "Emblem", Fill());
    row->teamNameField = kit::OneLine(
        kit::Label(root, "TeamName", TextStyle::Small, AtLeft(312, -32).Sized(330, 44).Pivoted(Edge::kLeft)));
    row->teamNameField->SetAlignment(TextAlignment::Left);
    kit::Picture(root, "LevelIcon", "ui/star", AtRight(190, 6).Sized(64));
    row->levelField = kit::Label(root, "Level", TextStyle::Number, AtRight(80, 6).Sized(130, 60));
    return row;
}

Ref<LeaderboardTeamVisual> BuildTeamRow(Object& parent) {
    Ref<Image> background;
    Ref<RankBadgeRenderer> rank;
    Object& root = RowFrame(parent, background, rank);
    const auto row = root.Add<LeaderboardTeamVisual>();
    row->background = background;
    row->rankRenderer = rank;
    row->emblemSlot = root.AddChild("Emblem", AtLeft(190, 6).Sized(110));
    row->emblemRenderer = BuildTeamEmblem(*row->emblemSlot, "Emblem", Fill());
    row->teamNameText =
        kit::Label(root, "TeamName", TextStyle::Name, AtLeft(270, 26).Sized(370, 56).Pivoted(Edge::kLeft));
    row->memberCountText =
        kit::Label(root, "Members", TextStyle::Small, AtLeft(270, -32).Sized(300, 44).Pivoted(Edge::kLeft));
    row->teamNameText->SetAlignment(TextAlignment::Left);
    row->memberCountText->SetAlignment(TextAlignment::Left);
    kit::Picture(root, "ScoreIcon", "ui/trophy", AtRight(190, 6).Sized(64));
    row->scoreText = kit::Label(root, "Score", TextStyle::Number, AtRight(80, 6).Sized(130, 60));
    // The button is on the root, so the whole row takes the click.
    row->button = kit::MakeButton(root);
    row->actionBoxPrefab = [](Object& parent) -> Ref<Component> { return BuildTeamInfoActionBox(parent); };
    // The cast relies on actionBoxPrefab above building a TeamInfoActionBox. The visual itself
    // knows the box only as a Component, so these two lambdas must be changed together.
    row->openActionBox = [](Component& box, const std::string& teamID) {
        static_cast<TeamInfoActionBox&>(box).Open(teamID);
    };
    return row;
}

}  // namespace

Ref<LeaderboardList> BuildLeaderboardList(Object& parent, std::string name, LeaderboardSource source) {
    Object& root = parent.AddChild(std::move(name), Fill());
    const auto list = root.Add<LeaderboardList>();
    // Read before the source is moved into the list, after which the parameter can no longer be
    // relied on to tell the kind.
    const bool players = static_cast<bool>(source.fetchPlayers);
    list->source = std::move(source);
    list->scroll = kit::ScrollView(root, "Rows", Fill());
    list->pinnedLayer = kit::FadeEdges(list->scroll, Theme::kSheet, Theme::kSheet);
    list->rowsParent = list->scroll->object();
    list->loadingIcon = kit::Spinner(root, Centered().Sized(140))->object();
    list->loadingIcon->SetActive(false);
    if (players) {
        list->rowPrefab = [](Object& content) -> Ref<ScrollRow> { return BuildPlayerRow(content); };
    } else {
        list->rowPrefab = [](Object& content) -> Ref<ScrollRow> { return BuildTeamRow(content); };
    }
    // The pinned row is built like the others, so it looks the same as the one it replaces, and a
    // pinned team row answers clicks too.
    list->ownRowPrefab = list->rowPrefab;
    return list;
}

}  // namespace kio
