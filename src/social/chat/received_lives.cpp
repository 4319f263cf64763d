/*
 * Shows the lives team mates have sent and lets the player use them, through a popup, a count
 * badge and a button in the more-lives popup. The shared state is the profile's receivedLifes
 * list: popup and badge listen to its additions and removals, and move to the new list when the
 * profile is replaced. A tap on a row sends the life to the server and then removes it from the
 * list, whose event takes the row away. Open fills the popup and returns a task that tells its
 * opener how the popup ended.
 */
#include "social/chat/received_lives.h"

#include <algorithm>

#include "cloud/social/social_manager.h"
#include "cloud/teams/teams_manager.h"
#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/texts.h"
#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "home/menu/menu_service_locator.h"
#include "home/rewards/reward_manager.h"
#include "home/tabs/tab_controller.h"
#include "social/chat/team_payouts.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/kit/players.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_animator.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

using Social::UserReceivedLife;
using Social::UserSocialData;
using Status = SocialManager::Status;
using Scene = SceneTransitionManager::Scene;

constexpr float kRowHeight = 150;

// Buttons that lead to the teams tab are shown on this scene alone.
bool OnHome() { return SceneTransitionManager::curScene == Scene::Home; }

/// One use at a time, in whichever popup: two quick taps must not both pass the lives-full test, and a life whose use
/// is under way is still in the list of a popup opened again meanwhile.
class OneUseAtATime {
public:
    // Sets the flag without testing it, so the caller must check underWay first, as OnClick does.
    OneUseAtATime() { underWay = true; }
    // A copy's destructor would clear the flag while the first use is still running.
    OneUseAtATime(const OneUseAtATime&) = delete;
    OneUseAtATime& operator=(const OneUseAtATime&) = delete;
    ~OneUseAtATime() { underWay = false; }

    static inline bool underWay = false;
};

}  // namespace

// The popup.

void FreeLivesPopup::Start() {
    requestButton->onClick.Add(this, &FreeLivesPopup::OpenTeamsTab);
    joinButton->onClick.Add(this, &FreeLivesPopup::OpenTeamsTab);
    popup->OnClosedViaCloseButton.Add(this, &FreeLivesPopup::OnClosedViaCloseButton);
    retryButton->button->onClick.Add(this, &FreeLivesPopup::Reconnect);
}

// The task answers true when the popup was just closed and false when the player left for the
// teams tab.
Task<bool> FreeLivesPopup::Open() {
    // Made before the handlers are added, because a lost connection resolves it through Close.
    promise_ = Promise<bool>(*this);
    TeamsManager::OnConnectionChanged.Add(this, &FreeLivesPopup::OnConnectionChanged);
    if (SceneTransitionManager::curScene == Scene::Gameplay) {
        for (const Ref<Object>& hidden : objectsToHideOnGameplay) hidden->SetActive(false);
    }
    // A re-login replaces the profile: the rows follow the new one.
    SocialManager::OnUserSocialDataChanged.Add(this, &FreeLivesPopup::Follow);
    // Unlimited lives run out with time, so the total is rewritten every second.
    Services::timer->OneSecond.Add(this, &FreeLivesPopup::ShowTotal);
    Follow();
    ChoosePanel();
    requestButton->object().SetActive(OnHome());
    popup->Open();
    return promise_.task();
}

// Picks the page from the state of the profile, the lives and the team. With the profile set, no
// lives and a team, it is AskTeammates; one waiting life makes it Lives, even when teams are
// locked or not connected.
void FreeLivesPopup::ChoosePanel() {
    using TeamsState = TeamsManager::State;
    const TeamsState teams = TeamsManager::state();
    // The teams tab only tells the level at which teams open: lead nowhere until then, whatever the connection.
    const bool locked = teams == TeamsState::Locked;
    joinButton->object().SetActive(OnHome() && !locked);
    joinLocked->SetActive(locked);
    // The status is tested first, as the profile is dereferenced right after.
    const bool hasLives =
        SocialManager::status() == Status::Set && !SocialManager::userSocialData()->teamData.receivedLifes.empty();
    // The Join page stands in for locked teams too: joinLocked then shows in place of its button.
    if (locked && !hasLives) return OpenPanel(PanelType::Join);
    if (SocialManager::status() != Status::Set) {
        return OpenPanel(SocialManager::status() == Status::NotSet ? PanelType::Join : PanelType::NoInternet);
    }
    if (hasLives) return OpenPanel(PanelType::Lives);
    // A member whose connection is down is offered the connection, not a team to join.
    if (teams == TeamsState::NotConnected) return OpenPanel(PanelType::NoInternet);
    OpenPanel(teams == TeamsState::HasTeam ? PanelType::AskTeammates : PanelType::Join);
}

// Brings back the profile first and the team connection second, as Connect is tried only with the
// profile set. The page is chosen anew when both succeed; otherwise the player is told and stays
// on the same page.
Task<> FreeLivesPopup::Reconnect() {
    if (retryButton->IsLoading()) co_return;
    // Held to the end of the coroutine, so the guard above turns away further taps during both
    // waits.
    const auto loading = retryButton->SetLoading();
    if (SocialManager::status() == Status::NoInternet) co_await SocialManager::Get();
    const bool connected = SocialManager::status() == Status::Set && co_await TeamsManager::Connect();
    if (!connected) co_return Services::popupManager->ShowFloatingTextConnectionProblem();
    ChoosePanel();
}

// Rebuilds the rows from the current profile. The old handlers and rows go first, so running it
// again for the same profile doubles neither.
void FreeLivesPopup::Follow() {
    Unfollow();
    for (const auto& row : instantiatedReceivedLifeVisuals) {
        if (row) row->object().DestroyNow();
    }
    instantiatedReceivedLifeVisuals.clear();
    const auto profile = SocialManager::status() == Status::Set ? SocialManager::userSocialData() : nullptr;
    followed_ = profile;
    if (profile) {
        auto& lives = profile->teamData.receivedLifes;
        lives.ItemAdded.Add(this, &FreeLivesPopup::AddReceivedLifeVisualWithAnimation);
        lives.ItemRemoved.Add(this, &FreeLivesPopup::RemoveReceivedLifeVisual);
        // Lives already in the list appear without animation; the single sort at the end places
        // them together.
        for (const UserReceivedLife& life : lives) AddReceivedLifeVisual(life, false);
    }
    ShowTotal();
    Sort();
}

// Also fine to call when nothing is followed, or when the followed profile has gone: lock then
// answers null.
void FreeLivesPopup::Unfollow() {
    if (const auto old = followed_.lock()) {
        old->teamData.receivedLifes.ItemAdded.RemoveAll(this);
        old->teamData.receivedLifes.ItemRemoved.RemoveAll(this);
    }
    followed_.reset();
}

void FreeLivesPopup::OnDestroy() {
    // The timer service may be gone before the popup is, for instance when the game shuts down.
    if (Services::timer) Services::timer->OneSecond.RemoveAll(this);
    TeamsManager::OnConnectionChanged.RemoveAll(this);
    SocialManager::OnUserSocialDataChanged.RemoveAll(this);
    Unfollow();
}

void FreeLivesPopup::OpenPanel(PanelType type) {
    for (const auto& [key, panel] : panels) panel->SetActive(key == type);
}

// Unlimited lives take precedence and show their remaining time; otherwise the total is the number
// of rows. A row that is shrinking away has already left the vector, so after using one of three
// lives the text says 2 at once.
void FreeLivesPopup::ShowTotal() {
    const TimeSpan unlimited = User::cur().infiniteLifeData.GetInfiniteLifeDuration();
    const bool isUnlimited = unlimited > TimeSpan::Zero();
    totalInfinity->SetActive(isUnlimited);
    totalFreeLivesText->SetText(isUnlimited ? Utils::ToStringGameUniform(unlimited, unlimited.totalHours() >= 1)
                                            : std::to_string(instantiatedReceivedLifeVisuals.size()));
}

void FreeLivesPopup::AddReceivedLifeVisual(const UserReceivedLife& receivedLife, bool withAnimation) {
    const auto row = receivedLifeVisualPrefab.Instantiate(contentSorter->object());
    row->Init(receivedLife);
    // The row's size changes through the animation, so the list is sorted on each update for its
    // neighbours to make room.
    if (withAnimation) TweenUtils::DOScale(row->object(), itemAppearTD).OnUpdate(this, [this] { Sort(); });
    instantiatedReceivedLifeVisuals.push_back(row);
    ShowTotal();
}

void FreeLivesPopup::AddReceivedLifeVisualWithAnimation(const UserReceivedLife& receivedLife) {
    AddReceivedLifeVisual(receivedLife, true);
    Sort();
}

// Finds the row by the life's ID and takes it out of the vector before it animates. The total is
// then right at once, and a second removal of the same life finds nothing.
void FreeLivesPopup::RemoveReceivedLifeVisual(const UserReceivedLife& receivedLife) {
    const auto found = std::ranges::find_if(instantiatedReceivedLifeVisuals, [&](const auto& row) {
        return row && row->receivedLife.lifeID == receivedLife.lifeID;
    });
    if (found == instantiatedReceivedLifeVisuals.end()) return;
    // Copied out, because erase invalidates the iterator; the lambda below keeps its own copy
    // until the animation ends.
    const Ref<Teams_ReceivedLifeVisual> row = *found;
    instantiatedReceivedLifeVisuals.erase(found);
    ShowTotal();
    const auto finish = [this, row] {
        // The row is hidden and destroyed before the sort, so the others close the gap it leaves.
        row->object().SetActive(false);
        row->object().DestroyNow();
        Sort();
    };
    // A row that does not show is removed without the animation.
    if (!row->object().activeInHierarchy()) return finish();
    TweenUtils::DOScale(row->object(), itemDisappearTD).OnUpdate(this, [this] { Sort(); }).OnComplete(this, finish);
}

void FreeLivesPopup::Sort() { contentSorter->Sort(false); }

// Closes the popup, then answers false so that the opener does not come back over the teams tab.
// Without a menu there is no tab to change to, and the popup just closes. Input stays blocked
// until the coroutine ends.
Task<> FreeLivesPopup::OpenTeamsTab() {
    BlockInput block;
    co_await popup->Close();
    promise_.Resolve(false);
    const auto tabs = MenuServiceLocator::instance ? MenuServiceLocator::tabController() : Ref<TabController>();
    if (tabs) co_await tabs->ChangeTabAsync(TabController::Tab::team);
}

void FreeLivesPopup::OnClosedViaCloseButton() { promise_.Resolve(true); }

void FreeLivesPopup::OnConnectionChanged() {
    // Relies on the order of State: NotConnected and whatever is declared before it close the
    // popup.
    if (TeamsManager::state() <= TeamsManager::State::NotConnected) Close();
}

void FreeLivesPopup::Close() {
    promise_.Resolve(true);
    popup->Close();
}

// A row.

void Teams_ReceivedLifeVisual::Start() { addButton->button->onClick.Add(this, &Teams_ReceivedLifeVisual::OnClick); }

void Teams_ReceivedLifeVisual::Init(UserReceivedLife life) {
    receivedLife = std::move(life);
    nicknameField->SetText(receivedLife.sender.nicknameAuto());
}

// Looks the life up by ID in the current profile's list, not in the row's own copy, which outlives
// the use. Without a profile nothing is waiting.
bool Teams_ReceivedLifeVisual::isWaiting() const {
    const auto profile = SocialManager::userSocialData();
    if (!profile) return false;
    const auto& lives = profile->teamData.receivedLifes;
    return std::ranges::any_of(lives,
                               [this](const UserReceivedLife& life) { return life.lifeID == receivedLife.lifeID; });
}

// Uses the row's life on the server and, on a yes, takes it off the list and shows what was paid.
// The test for full lives comes before the call, so a refused tap costs no life: with a maximum of
// 5 and 5 held, only the toast appears.
Task<> Teams_ReceivedLifeVisual::OnClick() {
    const int max = Rules::gameEconomy->MaxLifes();
    // A life used leaves the list with its yes, while its row still shrinks away under the finger: never send it twice.
    if (OneUseAtATime::underWay || !isWaiting()) co_return;
    if (User::cur().Lifes() >= max) {
        Services::popupManager->ShowFloatingText(Strings::Get("team_lives_full"));
        co_return;
    }
    // Where the life flies from, should the popup close before the answer.
    const Vec3 from = object().position();
    // The same ID keys the server call and the payout, so both speak of one life.
    const std::string life = receivedLife.lifeID;
    bool used = false;
    {
        // The block frees the flag once the call has answered. The retry offered below runs
        // OnClick again, and would be turned away if the flag were still set.
        const OneUseAtATime one;
        const auto loading = addButton->SetLoading();
        const TeamPayouts::OnItsWay onItsWay(TeamPayoutKind::lifeUsed, life);
        used = co_await TeamsManager::UseDonatedLife(life);
    }
    if (!used) {
        // The retry is bound to this row, so none is offered once the row has gone.
        if (!alive()) co_return;
        Services::popupManager->ShowNoInternetPopup(Bind(this, &Teams_ReceivedLifeVisual::OnClick), {}, true);
        co_return;
    }
    if (const auto profile = SocialManager::userSocialData()) profile->teamData.receivedLifes.Remove(receivedLife);
    // Pay may answer with nothing, and then nothing is flown.
    if (const auto paid = TeamPayouts::Pay(TeamPayoutKind::lifeUsed, life)) {
        Services::rewardManager->ShowFloating(*paid, alive() ? object().position() : from, 0, 0);
    }
}

// The badge.

void FreeLivesAmountField::Start() {
    SocialManager::OnUserSocialDataChanged.Add(this, &FreeLivesAmountField::ListenReceivedLives);
    ListenReceivedLives();
}

// Takes the handlers off the old list before following the current one, so a repeated call leaves
// one of each. A profile that is not set counts as no lives.
void FreeLivesAmountField::ListenReceivedLives() {
    if (const auto old = followed_.lock()) {
        old->teamData.receivedLifes.ItemAdded.RemoveAll(this);
        old->teamData.receivedLifes.ItemRemoved.RemoveAll(this);
    }
    const auto profile = SocialManager::status() == Status::Set ? SocialManager::userSocialData() : nullptr;
    followed_ = profile;
    if (profile) {
        profile->teamData.receivedLifes.ItemAdded.Add(this, &FreeLivesAmountField::UpdateVisual);
        profile->teamData.receivedLifes.ItemRemoved.Add(this, &FreeLivesAmountField::UpdateVisual);
    }
    UpdateVisual();
}

void FreeLivesAmountField::UpdateVisual() {
    const auto profile = SocialManager::status() == Status::Set ? SocialManager::userSocialData() : nullptr;
    const std::size_t count = profile ? profile->teamData.receivedLifes.size() : 0;
    // Index 0 shows the badge and 1 hides it, as objectEnables lists them in the builder. The text
    // is left alone at zero, since it is hidden.
    skin->Init(count > 0 ? 0 : 1);
    if (count > 0) amountField->SetText(std::to_string(count));
}

void FreeLivesAmountField::OnDestroy() {
    SocialManager::OnUserSocialDataChanged.RemoveAll(this);
    if (const auto old = followed_.lock()) {
        old->teamData.receivedLifes.ItemAdded.RemoveAll(this);
        old->teamData.receivedLifes.ItemRemoved.RemoveAll(this);
    }
}

// The more-lives popup's button.

void MoreLivesPopup_FreeLivesButton::Start() {
    freeLivesButton->onClick.Add(this, &MoreLivesPopup_FreeLivesButton::OpenFreeLivesPopup);
}

// Hides the more-lives popup while the free-lives popup is open, then brings it back or closes it
// according to the answer.
Task<> MoreLivesPopup_FreeLivesButton::OpenFreeLivesPopup() {
    Object& more = moreLivesPopup->object();
    more.SetActive(false);
    // Placed beside the more-lives popup, not inside it, where it would be hidden along with it.
    const bool closed = co_await freeLivesPopupPrefab.Instantiate(*more.parent())->Open();
    // The more-lives popup may have gone during the wait, so it is tested before the reference to
    // its object is used again.
    if (!moreLivesPopup) co_return;
    if (closed) {
        more.SetActive(true);
    } else {
        co_await moreLivesPopup->Close();
    }
}

// Builders.

namespace {

Ref<Teams_ReceivedLifeVisual> BuildReceivedLifeVisual(Object& parent) {
    Object& row = kit::Row(parent, "ReceivedLife", TopBand(kRowHeight).Sized(0, kRowHeight));
    const auto view = row.Add<Teams_ReceivedLifeVisual>();
    kit::Picture(row, "Heart", "ui/heart", AtLeft(70).Sized(90));
    const auto name = kit::TextLabel(row, "Name", TextStyle::Name, AtLeft(130).Sized(400, 70).Pivoted(Edge::kLeft), "");
    name->SetColor(Theme::kBrown);
    view->nicknameField = kit::Gilded(name);
    view->addButton = kit::LoadingButton(row, "UseButton", ButtonLook::Green, AtRight(120).Sized(210, 110), "team_use");
    return view;
}

/// Kio and a line of advice, with a button under it.
Ref<Object> AdvicePanel(Object& parent, std::string name, std::string_view pose, std::string_view key) {
    Object& panel = parent.AddChild(std::move(name), Fill());
    kit::Mascot(panel, pose, AtTop(140).Sized(300));
    kit::Label(panel, "Text", TextStyle::Body, At(0, -60).Sized(760, 200), key);
    return panel;
}

}  // namespace

Ref<FreeLivesPopup> BuildFreeLivesPopup(Object& parent) {
    constexpr float kHeight = 1200;
    const auto dialog = kit::Dialog(parent, "FreeLivesPopup", {.titleKey = "free_lives_title", .height = kHeight});
    const auto view = dialog.root->Add<FreeLivesPopup>();
    view->popup = dialog.popup;
    // Rows grow from 0 to full size and shrink back to 0; the starting values are given so that
    // neither depends on the scale the row happens to have.
    view->itemAppearTD = TweenDataFloat(1, 0.3f, Ease::OutBack).StartingAt(0);
    view->itemDisappearTD = TweenDataFloat(0, 0.25f, Ease::InBack).StartingAt(1);
    Object& body = *dialog.body;
    const auto total = kit::Pill(body, "Total", AtTop(50).Sized(300, 90), "ui/heart");
    view->totalFreeLivesText = total.label;
    view->totalInfinity =
        kit::Picture(*total.root->Find("Icon"), "Infinity", "ui/infinity", At(0, 3).Sized(72))->object();

    Object& lives = body.AddChild("Lives", Fill({0, 120, 0, 0}));
    const auto scroll = kit::ScrollView(lives, "List", Fill());
    const auto sorter = scroll->content->Add<VerticalSorter>();
    sorter->autoSizeRectTransform = true;
    sorter->spacing = 12;
    sorter->paddingTop = 10;
    sorter->paddingBottom = 20;
    view->contentSorter = sorter;
    // The builder function serves as the prefab: Instantiate makes a row under the list's content.
    view->receivedLifeVisualPrefab = BuildReceivedLifeVisual;
    // As tall as the lives it holds, up to its full height, which the other pages keep.
    kit::GrowWith(dialog, *scroll->content, 120, kHeight);

    Object& advice = body.AddChild("Advice", Fill({0, 120, 0, 0}));
    // Filled before the buttons are built, as they look up their pages here. OpenPanel later shows
    // the page whose key matches and hides the rest.
    view->panels = {
        {FreeLivesPopup::PanelType::Lives, lives},
        {FreeLivesPopup::PanelType::AskTeammates, AdvicePanel(advice, "AskTeammates", "wave", "free_lives_ask_text")},
        {FreeLivesPopup::PanelType::Join, AdvicePanel(advice, "Join", "cheer", "free_lives_join_text")},
        {FreeLivesPopup::PanelType::NoInternet, AdvicePanel(advice, "NoInternet", "sad", "no_connection_text")}};
    view->requestButton = kit::Button(*view->panels[FreeLivesPopup::PanelType::AskTeammates], "RequestButton",
                                      ButtonLook::Green, AtBottom(90), "team_ask_lives");
    Object& join = *view->panels[FreeLivesPopup::PanelType::Join];
    view->joinButton = kit::Button(join, "JoinButton", ButtonLook::Green, AtBottom(90), "team_join");
    // Takes the same place as the join button; ChoosePanel never shows the two together.
    Object& locked = kit::Inset(join, "Locked", AtBottom(90).Sized(800, 150));
    view->joinLocked = locked;
    kit::Padlock(locked, "Lock", AtLeft(80).Sized(96));
    view->joinLockedText = kit::Label(locked, "LockedText", TextStyle::Body, Fill({150, 10, 30, 10}));
    // Teams open after the level in the rules, so the text names the next one: with
    // unlockAfterLevel at 20 it says 21.
    Strings::SetText(view->joinLockedText,
                     Strings::Format("team_reach_level", TeamsManager::rules.unlockAfterLevel + 1));
    view->retryButton = kit::LoadingButton(*view->panels[FreeLivesPopup::PanelType::NoInternet], "RetryButton",
                                           ButtonLook::Blue, AtBottom(90), "team_try_again");
    return view;
}

Ref<FreeLivesAmountField> BuildFreeLivesAmountField(Object& parent, Placement placement) {
    const kit::Labelled badge = kit::Badge(parent, "FreeLivesAmount", placement);
    // The count sits on the parent, not on the badge, which the skin switches off at zero.
    const auto view = parent.Add<FreeLivesAmountField>();
    view->amountField = badge.label;
    view->skin = parent.Add<UISkin>();
    view->skin->objectEnables = {{badge.root, {true, false}}};
    return view;
}

// Fills the slot that the more-lives popup leaves for this button, and puts the count badge on the
// button itself.
Ref<MoreLivesPopup> BuildMoreLivesPopupWithFreeLives(Object& parent) {
    const auto popup = BuildMoreLivesPopup(parent);
    Object& slot = *popup->freeLivesButtonSlot;
    const auto view = slot.Add<MoreLivesPopup_FreeLivesButton>();
    view->moreLivesPopup = popup;
    view->freeLivesPopupPrefab = BuildFreeLivesPopup;
    view->freeLivesButton = kit::RoundButton(slot, "FreeLivesButton", ButtonLook::Gold, "ui/icon_heart", Fill());
    BuildFreeLivesAmountField(view->freeLivesButton->object(), AtTopRight(10, 10));
    return popup;
}

}  // namespace kio
