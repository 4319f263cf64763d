/*
 * Builds the team tab and shows the content that fits the current `TeamsManager` state.
 * `BuildTeamsTab` creates every content up front under one area and hands them to
 * `Home_TeamsManager`, whose `SetContent` then only switches objects on and off. The panels inside
 * do not pick the content themselves: they set up the profile or connect, and `SetContent` runs
 * again when the manager's events fire. The builders fill the references that the components'
 * `Start` and event handlers use without a check, so they have to be set first.
 */
#include "social/teams/teams_tab.h"

#include "cloud/social/social_manager.h"
#include "cloud/teams/teams_manager.h"
#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "data/user/user.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "home/menu/menu_service_locator.h"
#include "home/tabs/tab_controller.h"
#include "home/tabs/tab_strip.h"
#include "social/teams/my_team_details.h"
#include "social/teams/team_emblem.h"
#include "social/teams/team_forms.h"
#include "social/teams/team_lists.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/lists.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/tabs.h"

namespace kio {
namespace {

constexpr float kTitleTop = 90;
constexpr float kTitleHeight = 150;
constexpr float kLoadingDelay = 0.5f;

using TeamsState = TeamsManager::State;

}  // namespace

void Home_TeamsManager::Start() {
    // Both events lead to the same handler, which reads the state afresh, so their order and
    // repeats do not matter.
    TeamsManager::OnConnectionChanged.Add(this, &Home_TeamsManager::SetContent);
    TeamsManager::OnTeamChatDataChanged.Add(this, &Home_TeamsManager::SetContent);
    // The events tell only of later changes; this call shows the content for the state that
    // already holds.
    SetContent();
}

void Home_TeamsManager::SetContent() {
    // Read once, so that all five comparisons see the same state and at most one content is
    // active.
    const TeamsState state = TeamsManager::state();
    lockedContent->SetActive(state == TeamsState::Locked);
    unlockedContent->SetActive(state == TeamsState::Unlocked);
    noInternetContent->SetActive(state == TeamsState::NotConnected);
    findTeamContent->SetActive(state == TeamsState::NoTeam);
    chatContent->SetActive(state == TeamsState::HasTeam);
}

// Acts only when the last scene was gameplay, teams are unlocked but not yet joined, and the flag
// is still unset; otherwise it ends without waiting.
Task<> Home_TeamsManager::Open() {
    if (SceneTransitionManager::lastScene != SceneTransitionManager::Scene::Gameplay) co_return;
    if (TeamsManager::state() != TeamsState::Unlocked || User::cur().didShowTeamsTutorial) co_return;
    // Set before the wait below, so a second call during the tab change stops at the check above.
    // It is also set when there is no tab to change to or the team tab is already open.
    User::cur().didShowTeamsTutorial = true;
    const auto tabs = MenuServiceLocator::tabController();
    if (tabs && tabs->Has(TabController::Tab::team) && tabs->curTab() != TabController::Tab::team) {
        co_await tabs->ChangeTabAsync(TabController::Tab::team);
    }
}

void Teams_LockedPanel::Start() {
    // The rule holds the last level without teams, so the text names the next one: a rule of 10
    // reads as level 11.
    Strings::SetText(textField, Strings::Format("team_reach_level", TeamsManager::rules.unlockAfterLevel + 1));
}

void Teams_UnlockedPanel::Start() {
    joinButton->onClick.Add(this, &Teams_UnlockedPanel::Join);
    // Once this panel has started, `Home_TeamsManager::Open` finds the flag set and no longer
    // brings the player here.
    User::cur().didShowTeamsTutorial = true;
}

Task<> Teams_UnlockedPanel::Join() {
    co_await SocialManager::SetSocialData();
    // Without a finished profile no connection is tried, and the player can press the button
    // again.
    if (SocialManager::status() != SocialManager::Status::Set) co_return;
    bool connected = false;
    {
        // The inner block ends the icon's life before the popup below is shown.
        LoadingIcon loading(kLoadingDelay);
        connected = co_await TeamsManager::Connect();
    }
    // The popup gets `Join` itself as its callback, so another try goes through the profile step
    // again.
    if (!connected) Services::popupManager->ShowNoInternetPopup(Bind(this, &Teams_UnlockedPanel::Join), {}, true);
}

void Teams_NoInternetPanel::Start() { retryButton->button->onClick.Add(this, &Teams_NoInternetPanel::OnRetryClick); }

Task<> Teams_NoInternetPanel::OnRetryClick() {
    // Drops taps while a request runs; `IsLoading` reads the same icon that `SetLoading` switches
    // on.
    if (retryButton->IsLoading()) co_return;
    // This has to stay a named local: its destructor brings the label back on whichever path the
    // coroutine ends.
    const auto loading = retryButton->SetLoading();
    co_await SocialManager::SetSocialData();
    if (SocialManager::status() != SocialManager::Status::Set) co_return;
    const bool connected = co_await TeamsManager::Connect();
    if (!connected) Services::popupManager->ShowFloatingText(Strings::Get("team_failed_to_connect"));
}

void Teams_MyTeamPanel::Start() { teamInfoButton->onClick.Add(this, &Teams_MyTeamPanel::ShowTeamInfo); }

void Teams_MyTeamPanel::OnEnable() {
    TeamsManager::OnTeamChatDataChanged.Add(this, &Teams_MyTeamPanel::SetTeamIcon);
    // Changes that came while the panel was disabled were not heard, so the head is brought up to
    // date here.
    SetTeamIcon();
}

void Teams_MyTeamPanel::OnDisable() { TeamsManager::OnTeamChatDataChanged.RemoveAll(this); }

void Teams_MyTeamPanel::SetTeamIcon() {
    const auto chat = TeamsManager::CurrentTeamChatData();
    // With no chat data the emblem and name shown before stay as they are.
    if (!chat) return;
    emblemRenderer->Init(chat->emblem);
    // Escaped so that markup characters in a team's name appear as text and do not format the
    // label.
    teamNameText->SetText(EscapeMarkup(chat->teamName));
}

void Teams_MyTeamPanel::ShowTeamInfo() {
    // Read at the click and not kept from `SetTeamIcon`, so the popup opens for the team the
    // player is in now.
    const auto chat = TeamsManager::CurrentTeamChatData();
    if (!chat || !myTeamDetailsPopupPrefab) return;
    myTeamDetailsPopupPrefab.Instantiate()->Open(chat->teamID);
}

namespace {

/// Kio beside a message, and what to do about it under them.
Object& MessageContent(Object& parent, std::string name, std::string_view pose, Ref<Text>& text) {
    Object& content = kit::Panel(parent, std::move(name), Centered().Sized(900, 1100));
    kit::Mascot(content, pose, AtTop(300));
    // Handed back through `text` with no wording yet; each caller sees to that.
    text = kit::Label(content, "Text", TextStyle::Body, At(0, -40).Sized(780, 220));
    return content;
}

Object& BuildLockedContent(Object& parent) {
    Ref<Text> text;
    Object& content = MessageContent(parent, "LockedContent", "sleep", text);
    // The wording is left to the panel's `Start`, since it depends on the level in the rules.
    content.Add<Teams_LockedPanel>()->textField = text;
    kit::Picture(content, "Padlock", "ui/lock", AtBottom(190).Sized(150));
    return content;
}

Object& BuildUnlockedContent(Object& parent) {
    Ref<Text> text;
    Object& content = MessageContent(parent, "UnlockedContent", "wave", text);
    Strings::SetText(text, Strings::Get("team_unlocked_text"));
    content.Add<Teams_UnlockedPanel>()->joinButton =
        kit::Pulsing(kit::Button(content, "JoinButton", ButtonLook::Green, AtBottom(170), "team_join"));
    return content;
}

Object& BuildNoInternetContent(Object& parent) {
    Ref<Text> text;
    Object& content = MessageContent(parent, "NoInternetContent", "sad", text);
    Strings::SetText(text, Strings::Get("no_connection_text"));
    content.Add<Teams_NoInternetPanel>()->retryButton =
        kit::LoadingButton(content, "RetryButton", ButtonLook::Blue, AtBottom(170), "team_try_again");
    return content;
}

Object& BuildFindTeamContent(Object& parent, Ref<ITabSlider> tabSlider) {
    // The order of these keys fixes the indexes below: 0 is join, 1 search and 2 create.
    const auto sections =
        kit::TabbedPages(parent, "FindTeamContent", Fill(), {"team_join_tab", "team_search_tab", "team_create_tab"});
    // Built before the search panel, which takes a reference to it.
    const auto join = BuildJoinPanel(*sections->tabs[0].content, tabSlider);
    BuildSearchPanel(*sections->tabs[1].content, join, tabSlider);
    BuildCreatePanel(*sections->tabs[2].content);
    return sections->object();
}

Object& BuildChatContent(Object& parent, Ref<Object>& chatSlot) {
    Object& content = parent.AddChild("ChatContent", Fill());
    Object& head = kit::Row(content, "MyTeam", TopBand(190).Sized(0, 190));
    const auto panel = head.Add<Teams_MyTeamPanel>();
    panel->emblemRenderer = BuildTeamEmblem(head, "Emblem", AtLeft(100).Sized(160));
    panel->teamNameText =
        kit::TextLabel(head, "TeamName", TextStyle::Name, AtLeft(210).Sized(560, 90).Pivoted(Edge::kLeft), "");
    panel->teamInfoButton = kit::IconButton(head, "TeamInfoButton", ButtonLook::Blue, "ui/icon_info", AtRight(90));
    // The builder function serves as the prefab. Left unset, `ShowTeamInfo` would do nothing.
    panel->myTeamDetailsPopupPrefab = BuildMyTeamDetailsPopup;
    // The slot starts 210 from the top, which leaves a gap of 20 under the head's 190.
    chatSlot = content.AddChild("ChatSlot", Fill({0, 210, 0, 0}));
    return content;
}

}  // namespace

TeamsTab BuildTeamsTab(Object& page, Ref<ITabSlider> tabSlider) {
    kit::Ribbon(page, "Title", AtTop(kTitleTop).Sized(640, kTitleHeight), "tab_team");
    // The area starts 10 below the ribbon, at 90 + 150 + 10 = 250, and ends 24 above the tab
    // strip's bar.
    const Insets margins{
        .left = 24, .top = kTitleTop + kTitleHeight + 10, .right = 24, .bottom = TabStrip::kBarHeight + 24};
    Object& area = page.AddChild("TeamsArea", Fill(margins));
    const auto manager = area.Add<Home_TeamsManager>();
    TeamsTab tab{.manager = manager};
    manager->lockedContent = BuildLockedContent(area);
    manager->unlockedContent = BuildUnlockedContent(area);
    manager->noInternetContent = BuildNoInternetContent(area);
    manager->findTeamContent = BuildFindTeamContent(area, tabSlider);
    // Also fills `tab.chatSlot` through the reference, so it has to run before `tab` is returned.
    manager->chatContent = BuildChatContent(area, tab.chatSlot);
    return tab;
}

}  // namespace kio
