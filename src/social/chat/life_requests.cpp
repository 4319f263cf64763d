/*
 * Shows the team's requests for lives in the chat, lets the player answer one or make one, and
 * counts those the player can still help. Giving runs in two halves: OnHelpClick sends the life,
 * and OnLifeRequestUpdated, raised by the news of the gift, pays the giver, moves the bar and
 * takes a full request off the list. The ask button and the badge keep a weak pointer to the
 * record they listen to, and take their handlers off it before they follow its successor. A
 * request row needs Init before Start or SetVisual, which read its data.
 */
#include "social/chat/life_requests.h"

#include <algorithm>

#include "cloud/social/social_manager.h"
#include "cloud/teams/teams_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/texts.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "social/chat/team_payouts.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/kit/players.h"
#include "ui/popups/popup_manager.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_animator.h"
#include "ui/widgets/ui_bar.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

constexpr float kRowHeight = 190;

// While the device has no ID, nobody counts as the player.
bool IsMe(const std::string& deviceID) {
    const auto& me = TeamsManager::deviceID();
    return me && *me == deviceID;
}

// Searches the request's own list of givers; without a device ID the answer is no.
bool HasGiven(const TeamLifeRequest& request) {
    const auto& me = TeamsManager::deviceID();
    return me && std::ranges::find(request.donators, *me) != request.donators.end();
}

void Toast(std::string text) { Services::popupManager->ShowFloatingText(std::move(text)); }

}  // namespace

// With amountLeft at 2 and another member asking, the player can help until their ID is among the
// donators; at amountLeft 0 nobody can.
bool CanHelp(const TeamLifeRequest& request) {
    return request.amountLeft > 0 && !IsMe(request.requester.deviceID) && !HasGiven(request);
}

// The row.

void Teams_ChatLifeRequestVisual::Start() {
    // A bought pass and a rename share one handler, since either can change how the requester's
    // name is shown.
    TeamsManager::OnMemberPremiumPurchased.Add(this, &Teams_ChatLifeRequestVisual::OnDataChanged);
    TeamsManager::OnMemberChangedNickname.Add(this, &Teams_ChatLifeRequestVisual::OnDataChanged);
    if (helpButton) helpButton->button->onClick.Add(this, &Teams_ChatLifeRequestVisual::OnHelpClick);
    // SetVisual may have been called before the start, and then it is not repeated.
    if (!didSetVisual) SetVisual();
}

void Teams_ChatLifeRequestVisual::SetVisual() {
    nicknameField->SetText(Strings::Format("team_asking_live", data->requester.nicknameAuto()));
    bar->Init(data->Given(), data->Total());
    // The handler is added only while no followed chat is alive. A second SetVisual therefore does
    // not subscribe the row twice, which would run the bar and payout code two times for one gift.
    if (const auto chat = TeamsManager::CurrentTeamChatData(); chat && !followed_.lock()) {
        chat->OnLifeRequestUpdated.Add(this, &Teams_ChatLifeRequestVisual::OnLifeRequestUpdated);
        followed_ = chat;
    }
    SetHelpSkin();
    didSetVisual = true;
}

void Teams_ChatLifeRequestVisual::SetHelpSkin() {
    // The player's own row has no skin and is left as it is.
    if (helpButtonSkin) helpButtonSkin->Init(HasGiven(*data) ? 1 : 0);
}

// The event tells of whichever member changed, so the IDs are compared. Before the first SetVisual
// there is nothing to refresh, as that call reads the name itself.
void Teams_ChatLifeRequestVisual::OnDataChanged(const std::string& deviceID) {
    if (didSetVisual && deviceID == data->requester.deviceID) {
        nicknameField->SetText(Strings::Format("team_asking_live", data->requester.nicknameAuto()));
    }
}

// Runs on the news of a gift, whoever gave it. The request is recognised by its requester's ID,
// and data is read as already holding the new amounts: nothing is subtracted here.
Task<> Teams_ChatLifeRequestVisual::OnLifeRequestUpdated(std::string senderDeviceID, std::string donatorID) {
    if (!didSetVisual || senderDeviceID != data->requester.deviceID) co_return;
    // Taken before the bar animates, so the removal below rests on the amount at the time of this
    // news.
    const bool isFull = data->amountLeft <= 0;
    SetHelpSkin();
    if (isFull && helpButton) helpButton->button->SetInteractable(false);
    // The news of a gift reaches every row of the request, in every view of the chat, and may come twice; the kept
    // payout is paid once.
    if (IsMe(donatorID)) {
        // Ends the loading state that OnHelpClick leaves on after a successful send.
        if (helpButton) helpButton->ToggleLoading(false);
        ShowPayout(TeamPayouts::Pay(TeamPayoutKind::lifeGiven, TeamPayouts::LifeRequestId(*data)), *this,
                   helpButton ? helpButton->object() : object());
    }
    const int given = data->Given();
    // A showing row lets the bar reach its new value before a full request goes. With 4 of 5
    // given, the fifth gift first fills the bar and then removes the request. A hidden row has no
    // animation to wait for, so its bar is set outright.
    if (object().activeSelf()) {
        co_await bar->ChangeValue(given);
        if (isFull) RemoveRequest();
    } else if (isFull) {
        RemoveRequest();
    } else {
        bar->Init(given, data->Total());
    }
}

// Takes the request out of the chat data that the badge reads too; the badge hears of it through
// ItemRemoved.
void Teams_ChatLifeRequestVisual::RemoveRequest() {
    if (const auto chat = TeamsManager::CurrentTeamChatData()) chat->lifeRequests.Remove(data);
}

// Sends one life and leaves the payment to OnLifeRequestUpdated. Taps are ignored while a send is
// under way or when nothing more is needed.
Task<> Teams_ChatLifeRequestVisual::OnHelpClick() {
    if (!helpButton || helpButton->IsLoading() || data->amountLeft <= 0) co_return;
    if (HasGiven(*data)) co_return Toast(Strings::Get("team_already_donated"));
    helpButton->ToggleLoading(true);
    // Kept before the call: the news of the gift, which pays it, may come before its answer.
    const std::string requester = data->requester.deviceID;
    // Like the requester's ID, a copy in the coroutine's own frame, so neither depends on the row
    // once the call is awaited.
    const std::string request = TeamPayouts::LifeRequestId(*data);
    bool sent = false;
    {
        // The block ends this object's life as soon as the call has answered, before Taken or the
        // failure toast.
        const TeamPayouts::OnItsWay onItsWay(TeamPayoutKind::lifeGiven, request);
        sent = co_await TeamsManager::DonateLife(requester);
    }
    // The button is left loading here, until the news of the gift arrives.
    if (sent) co_return TeamPayouts::Taken(TeamPayoutKind::lifeGiven, request);
    // The row may have gone with a new fetch of the chat meanwhile; the player is told all the same.
    if (helpButton) helpButton->ToggleLoading(false);
    Toast(Strings::Get("team_donate_fail"));
}

// The button.

void Teams_RequestLifeButton::Start() { button->onClick.Add(this, &Teams_RequestLifeButton::OnClick); }

// Follow also redraws the button, so a change missed while it was disabled shows at once.
void Teams_RequestLifeButton::OnEnable() {
    SocialManager::OnUserSocialDataChanged.Add(this, &Teams_RequestLifeButton::Follow);
    Follow();
}

void Teams_RequestLifeButton::OnDisable() {
    SocialManager::OnUserSocialDataChanged.RemoveAll(this);
    // The profile may already be gone; lock then answers null and there is no handler to take off.
    if (const auto profile = followed_.lock()) profile->teamData.OnLastLifeRequestDateChanged.RemoveAll(this);
    followed_.reset();
}

// Moves the date handler from the old profile to the current one. Taking it off first keeps a
// single handler even when the two are the same profile.
void Teams_RequestLifeButton::Follow() {
    if (const auto old = followed_.lock()) old->teamData.OnLastLifeRequestDateChanged.RemoveAll(this);
    const auto profile = SocialManager::userSocialData();
    followed_ = profile;
    if (profile) profile->teamData.OnLastLifeRequestDateChanged.Add(this, &Teams_RequestLifeButton::SetVisual);
    SetVisual();
}

namespace {

/// Until the server's time is known the cool-down cannot be told, and the server decides.
bool CoolingDown(const UserSocialData& profile) {
    return Services::timer && Services::timer->Now() && !profile.teamData.canRequestLife();
}

}  // namespace

// Chooses between the asking look and the countdown. Without a profile it shows the asking look,
// though OnClick then does nothing.
void Teams_RequestLifeButton::SetVisual() {
    const auto profile = SocialManager::userSocialData();
    const bool canRequest = !profile || !CoolingDown(*profile);
    skin->Init(canRequest ? 0 : 1);
    timeLeftPanel->SetActive(!canRequest);
    if (textSorter) textSorter->Sort(false);
    // Removed before it may be added again, so repeated calls do not stack up ticks and an ended
    // cool-down leaves none behind.
    TimerManager::OneSecondStatic.Remove(this, &Teams_RequestLifeButton::UpdateTimerText);
    if (canRequest) return;
    TimerManager::OneSecondStatic.Add(this, &Teams_RequestLifeButton::UpdateTimerText);
    // Writes the time at once instead of leaving the old text until the first tick.
    UpdateTimerText();
}

// Shows the time left; at zero it stops the tick and lets SetVisual judge the cool-down again. A
// profile lost meanwhile counts as zero, so the countdown goes away with it.
void Teams_RequestLifeButton::UpdateTimerText() {
    const auto profile = SocialManager::userSocialData();
    const TimeSpan left = profile ? profile->teamData.timeLeftForNextLifeRequest() : TimeSpan();
    if (left.totalSeconds() > 0) return Strings::SetText(timeLeftText, Utils::ToStringGame(left, 2, true));
    TimerManager::OneSecondStatic.Remove(this, &Teams_RequestLifeButton::UpdateTimerText);
    SetVisual();
}

Task<> Teams_RequestLifeButton::OnClick() {
    const auto profile = SocialManager::userSocialData();
    if (!profile) co_return;
    const int limit = TeamsManager::rules.currentLifeAmountLimitForLifeRequest;
    // The cast keeps the comparison signed. With a limit of 5, five waiting lives still let the
    // player ask and six do not.
    if (static_cast<int>(profile->teamData.receivedLifes.size()) > limit) {
        co_return Toast(Strings::Format("team_cant_ask_lives", limit));
    }
    if (CoolingDown(*profile)) {
        const TimeSpan left = profile->teamData.timeLeftForNextLifeRequest();
        co_return Toast(Strings::Format("team_can_req_life_in", Utils::ToStringGame(left, 2, true)));
    }
    // Not clickable until the answer, so a second tap cannot send a second request.
    button->SetInteractable(false);
    const bool requested = co_await TeamsManager::RequestLife();
    button->SetInteractable(true);
    if (!requested) co_return Toast(Strings::Get("team_req_live_fail"));
    // A request can go out while the server's time is unknown, as CoolingDown then answers no. Its
    // date needs that time, so the time is awaited with the button held again.
    if (!Services::timer->Now()) {
        button->SetInteractable(false);
        co_await Services::timer->WaitTimeFetch();
        button->SetInteractable(true);
    }
    // The profile may have been replaced meanwhile: the date goes to the current one.
    if (const auto current = SocialManager::userSocialData()) {
        current->teamData.SetLastLifeRequestDate(*Services::timer->Now());
    }
}

// The badge.

void DonateableLifeRequestCountField::Start() {
    TeamsManager::OnTeamChatDataChanged.Add(this, &DonateableLifeRequestCountField::Init);
    Init();
}

// Moves the three handlers from the old chat to the current one, then recounts, since the new chat
// may hold other requests or be absent.
void DonateableLifeRequestCountField::Init() {
    if (const auto old = followed_.lock()) {
        old->OnLifeRequestUpdated.RemoveAll(this);
        old->lifeRequests.ItemAdded.RemoveAll(this);
        old->lifeRequests.ItemRemoved.RemoveAll(this);
    }
    const auto chat = TeamsManager::CurrentTeamChatData();
    followed_ = chat;
    if (chat) {
        // A gift can change amountLeft or the donators, and the list can gain or lose requests;
        // any of these can change the count.
        chat->OnLifeRequestUpdated.Add(this, &DonateableLifeRequestCountField::UpdateVisual);
        chat->lifeRequests.ItemAdded.Add(this, &DonateableLifeRequestCountField::UpdateVisual);
        chat->lifeRequests.ItemRemoved.Add(this, &DonateableLifeRequestCountField::UpdateVisual);
    }
    UpdateVisual();
}

// Of five requests, one the player's own, one full and one already helped, the badge shows 2. At
// zero the parts are hidden and the text is left as it was.
void DonateableLifeRequestCountField::UpdateVisual() {
    const auto chat = TeamsManager::CurrentTeamChatData();
    const auto count =
        chat ? std::ranges::count_if(chat->lifeRequests, [](const auto& request) { return CanHelp(*request); }) : 0;
    for (const Ref<Object>& part : content) part->SetActive(count > 0);
    if (count > 0) textField->SetText(std::to_string(count));
}

// Builders.

namespace {

Ref<Teams_ChatLifeRequestVisual> BuildLifeRequest(Object& parent, bool own) {
    Object& root = parent.AddChild(own ? "OutgoingLifeRequest" : "IncomingLifeRequest", TopBand(kRowHeight));
    const auto row = root.Add<Teams_ChatLifeRequestVisual>();
    row->m_rt = root;
    Object& band = kit::Row(root, "Band", Fill({16, 6, 16, 6}), own ? "ui/row_green" : "ui/row");
    kit::Picture(band, "Heart", "ui/heart", AtLeft(75).Sized(100));
    const float width = own ? 760 : 520;
    const auto name =
        kit::TextLabel(band, "Name", TextStyle::Small, AtTopLeft(140, 22).Sized(width, 64).Pivoted(Edge::kTopLeft), "");
    name->SetColor(Theme::kBrown);
    row->nicknameField = kit::Gilded(name);
    row->bar = kit::Bar(band, "Bar", AtBottomLeft(140, 30).Sized(width, 60).Pivoted(Edge::kBottomLeft));
    // The player's own row ends here with helpButton and helpButtonSkin null, which is why the
    // row's methods test them.
    if (own) return row;
    row->helpButton = kit::LoadingButton(band, "HelpButton", ButtonLook::Green, AtRight(130).Sized(230, 110));
    row->helpButtonSkin = root.Add<UISkin>();
    // The order of the sprites, and of the texts below, is the index SetHelpSkin passes: first the
    // offer to help, then the look after giving.
    row->helpButtonSkin->images = {
        {row->helpButton->button->image(), {LoadSprite("ui/button_green"), LoadSprite("ui/button_grey")}}};
    row->helpButtonSkin->textLocalizations = {{row->helpButton->textField, {"team_help", "team_helped"}}};
    return row;
}

}  // namespace

Ref<Teams_ChatLifeRequestVisual> BuildIncomingLifeRequest(Object& parent) { return BuildLifeRequest(parent, false); }

Ref<Teams_ChatLifeRequestVisual> BuildOutgoingLifeRequest(Object& parent) { return BuildLifeRequest(parent, true); }

Ref<Teams_RequestLifeButton> BuildRequestLifeButton(Object& parent, Placement placement) {
    const auto button = kit::Button(parent, "RequestLifeButton", ButtonLook::Green, placement);
    Object& root = button->object();
    const auto view = root.Add<Teams_RequestLifeButton>();
    view->button = button;
    Object& face = root.AddChild("Face", Fill({20, 8, 20, 18}));
    const auto sorter = face.Add<VerticalSorter>();
    sorter->sortingPivot = VerticalSorter::SortingPivot::Middle;
    sorter->autoItemHeight = false;
    sorter->itemHeight = 56;
    view->textSorter = sorter;
    const auto label =
        kit::Label(face, "Label", TextStyle::Number, Centered().Sized(root.size().x - 40, 56), "team_ask_lives");
    kit::Resized(label, 40);
    // A child of the same sorted face as the label, so the sort in SetVisual can place them anew
    // when this panel comes or goes.
    view->timeLeftPanel = face.AddChild("TimeLeft", Centered().Sized(root.size().x - 40, 56));
    view->timeLeftText = kit::Resized(kit::Label(*view->timeLeftPanel, "Text", TextStyle::Number, Fill()), 36);
    view->skin = root.Add<UISkin>();
    view->skin->images = {{button->image(), {LoadSprite("ui/button_green"), LoadSprite("ui/button_grey")}}};
    return view;
}

Ref<DonateableLifeRequestCountField> BuildDonateableLifeRequestCount(Object& parent, Placement placement) {
    const kit::Labelled badge = kit::Badge(parent, "DonateableLifeRequestCount", placement, ButtonLook::Green);
    // The badge hides itself, so the count lives beside it.
    const auto view = parent.Add<DonateableLifeRequestCountField>();
    view->content = {badge.root};
    view->textField = badge.label;
    return view;
}

}  // namespace kio
