/*
 * Lets the viewer kick, promote or demote one member of the team, offering just the actions that
 * the two roles allow. BuildMemberActionBox makes the box, Init fills it for a member and opens
 * it, and Start binds the buttons. A click asks through Confirm, calls TeamsManager under a
 * loading icon, then toasts on failure or closes the box on success. While Confirm waits,
 * isAnyDialogOpen holds the box open against clicks outside it.
 */
#include "social/teams/member_action_box.h"

#include <array>

#include "cloud/teams/teams_manager.h"
#include "core/localization/strings.h"
#include "core/services/camera_manager.h"
#include "core/services/services.h"
#include "engine/canvas/canvas.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "social/teams/found_team_details.h"
#include "ui/buttons/juicy_button.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/sorters/horizontal_sorters.h"

namespace kio {
namespace {

constexpr float kLoadingDelay = 0.5f;

void Toast(std::string text) { Services::popupManager->ShowFloatingText(std::move(text)); }

}  // namespace

// Rests on the role enum being ordered by rank. A co-leader looking at a plain member gets Kick
// alone; a leader gets Kick and Promote for a plain member, Kick and Demote for a co-leader.
Teams_TeamMemberActionBox& Teams_TeamMemberActionBox::Init(std::string id, std::string nickname, TeamMemberRole myRole,
                                                           TeamMemberRole memberRole, int coLeaders) {
    memberID = std::move(id);
    memberNickname = std::move(nickname);
    coLeaderCount = coLeaders;
    // Must come before the tests below: an unknown role would otherwise be compared by its raw
    // number and could outrank a known one.
    myRole = KnownRole(myRole);
    memberRole = KnownRole(memberRole);
    kickButtonGO->SetActive(memberRole < myRole);
    promoteButtonGO->SetActive(memberRole == TeamMemberRole::Member && myRole == TeamMemberRole::Leader);
    demoteButtonGO->SetActive(memberRole == TeamMemberRole::CoLeader && myRole == TeamMemberRole::Leader);
    // Comes after the three SetActive calls, because the row is laid out from the buttons that
    // show.
    buttonSorter->Sort(false);
    Open();
    return *this;
}

void Teams_TeamMemberActionBox::Start() {
    canvas->SetCamera(Services::cameraManager->cam());
    // Takes the current order and raises it for the next popup: at 7, this canvas gets 7 and the
    // next one to do the same gets 8 and lies above it.
    canvas->SetSorting(SortingLayer::Popup, Popup::order++);
    ActionBox::Start();
    kickButton->onClick.Add(this, &Teams_TeamMemberActionBox::OnKickClick);
    promoteButton->onClick.Add(this, &Teams_TeamMemberActionBox::OnPromoteClick);
    demoteButton->onClick.Add(this, &Teams_TeamMemberActionBox::OnDemoteClick);
}

// A tap on the Yes/No dialog also falls outside this box, so without the first test answering the
// question would hide the box that asked it.
bool Teams_TeamMemberActionBox::ShouldHideOnClickOutside() const {
    return !isAnyDialogOpen && !Services::popupManager->IsInputBockerOpen();
}

// The flag spans exactly the wait for the answer. Empty `yes` and `no` are handed on as they are,
// leaving the labels to the popup manager.
Task<bool> Teams_TeamMemberActionBox::Confirm(std::string title, std::string text, std::optional<std::string> yes,
                                              std::optional<std::string> no) {
    isAnyDialogOpen = true;
    const bool confirmed = co_await Services::popupManager->ShowPopupYesNoAsync(title, text, yes, no);
    isAnyDialogOpen = false;
    co_return confirmed;
}

// Asks twice, the second time with its own button labels; a No to either question ends here with
// no request sent.
Task<> Teams_TeamMemberActionBox::OnKickClick() {
    const std::string name = EscapeMarkup(memberNickname);
    if (!co_await Confirm(Strings::Get("team_kick_out"), Strings::Format("team_kick_info", name))) co_return;
    if (!co_await Confirm(Strings::Get("team_kick_out"), Strings::Format("team_kick_info2", name),
                          Strings::Get("team_kick"), Strings::Get("cancel"))) {
        co_return;
    }
    // Declared outside the braces so that the result outlives the loading icon, which ends with
    // its scope, before the toast or Close.
    bool kicked = false;
    {
        LoadingIcon loading(kLoadingDelay);
        kicked = co_await TeamsManager::KickMember(memberID);
    }
    if (!kicked) co_return Toast(Strings::Get("team_kick_fail"));
    Close();
}

Task<> Teams_TeamMemberActionBox::OnPromoteClick() {
    // Checked before the question, against the count given to Init: with a limit of 2, a count of
    // 1 goes on to the dialog and 2 ends in the toast.
    if (coLeaderCount >= kCoLeaderLimit) co_return Toast(Strings::Format("team_coleader_limit", kCoLeaderLimit));
    const std::string name = EscapeMarkup(memberNickname);
    if (!co_await Confirm(Strings::Get("team_promote_title"), Strings::Format("team_promote_info", name))) co_return;
    bool promoted = false;
    {
        LoadingIcon loading(kLoadingDelay);
        promoted = co_await TeamsManager::PromoteMember(memberID);
    }
    if (!promoted) co_return Toast(Strings::Get("team_promote_fail"));
    Close();
}

Task<> Teams_TeamMemberActionBox::OnDemoteClick() {
    const std::string name = EscapeMarkup(memberNickname);
    if (!co_await Confirm(Strings::Get("team_demote_title"), Strings::Format("team_demote_info", name))) co_return;
    bool demoted = false;
    {
        LoadingIcon loading(kLoadingDelay);
        demoted = co_await TeamsManager::DemoteMember(memberID);
    }
    if (!demoted) co_return Toast(Strings::Get("team_demote_fail"));
    Close();
}

Ref<Teams_TeamMemberActionBox> BuildMemberActionBox(Object& parent) {
    Object& root = parent.AddChild("MemberActionBox", AtRight(370).Sized(700, 170));
    root.Add<Canvas>();
    const auto view = root.Add<Teams_TeamMemberActionBox>();
    view->canvas = root.Get<Canvas>();
    Object& panel = kit::Panel(root, "Box", Fill());
    view->raycastRT = panel;
    view->popTransform = panel;
    // At zero scale the panel is invisible until it is scaled up as the popTransform.
    panel.SetLocalScale(0);
    // Three buttons of 205 and two gaps of 16 take 647, which fits the 664 that an inset of 18 on
    // both sides leaves of 700.
    Object& buttons = panel.AddChild("Buttons", Fill(18));
    view->buttonSorter = buttons.Add<HorizontalSorter>();
    view->buttonSorter->sortingPivot = HorizontalSorter::SortingPivot::Middle;
    view->buttonSorter->spacing = 16;
    view->buttonSorter->fitContentIn = true;
    // Stores the button in `field` and returns its object, so that one call fills both members of
    // a pair. All are built at the centre; the sorter spreads them when Init runs.
    const auto button = [&](std::string name, ButtonLook look, std::string_view key, Ref<JuicyButton>& field) {
        field = kit::Button(buttons, std::move(name), look, Centered().Sized(205, 120), key);
        return Ref<Object>(field->object());
    };
    view->kickButtonGO = button("KickButton", ButtonLook::Coral, "team_kick", view->kickButton);
    view->promoteButtonGO = button("PromoteButton", ButtonLook::Green, "team_promote", view->promoteButton);
    view->demoteButtonGO = button("DemoteButton", ButtonLook::Blue, "team_demote", view->demoteButton);
    // Those shown share one size, so that a long word does not leave the row in two.
    Text::ShrinkTogether(
        std::array{view->kickButton->textField, view->promoteButton->textField, view->demoteButton->textField});
    return view;
}

}  // namespace kio
