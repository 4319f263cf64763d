/*
 * Runs a small box with one button that leads to a team's details. The player's tie to the team
 * decides where the button goes: a pending request gives just a notice, the player's own team
 * opens its own popup, and another team opens the popup for found teams.
 */
#include "social/teams/team_info_box.h"

#include "cloud/teams/teams_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "social/teams/found_team_details.h"
#include "social/teams/my_team_details.h"
#include "social/teams/team_lists.h"
#include "ui/buttons/juicy_button.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/ui_skin.h"

namespace kio {

void TeamInfoActionBox::Open(std::string id) {
    // Stored before the box opens, because the button's look and its click both depend on it.
    teamID = std::move(id);
    ActionBox::Open();
}

void TeamInfoActionBox::Start() {
    ActionBox::Start();
    viewButton->onClick.Add(this, &TeamInfoActionBox::OnViewClick);
    viewButtonSkin->Init(IsJoinRequestPending(teamID) ? 1 : 0);
}

void TeamInfoActionBox::OnViewClick() {
    const auto chat = TeamsManager::CurrentTeamChatData();
    // Asked again rather than taken from the look set in Start, since a request may have been sent
    // or settled in between. The chat data is null-checked below before its team is compared.
    if (IsJoinRequestPending(teamID)) {
        Services::popupManager->ShowFloatingText(Strings::Get("team_req_sent"));
    } else if (chat && chat->teamID == teamID) {
        myTeamDetailsPopupPrefab.Instantiate()->Open(teamID);
    } else {
        foundTeamDetailsPopupPrefab.Instantiate()->Open(teamID);
    }
    Close();
}

Ref<TeamInfoActionBox> BuildTeamInfoActionBox(Object& parent) {
    Object& root = parent.AddChild("TeamInfoActionBox", AtRight(170).Sized(300, 160));
    const auto view = root.Add<TeamInfoActionBox>();
    Object& panel = kit::Panel(root, "Box", Fill());
    view->raycastRT = panel;
    view->popTransform = panel;
    panel.SetLocalScale(0);
    view->viewButton = kit::Button(panel, "ViewButton", ButtonLook::Green, Centered().Sized(240, 110), "team_view");
    view->viewButtonSkin = root.Add<UISkin>();
    // The order matters: entry 0 of the images and of the texts is the normal look, entry 1 the
    // pending one.
    view->viewButtonSkin->images = {
        {view->viewButton->object().Get<Image>(), {LoadSprite("ui/button_green"), LoadSprite("ui/button_grey")}}};
    view->viewButtonSkin->textLocalizations = {{view->viewButton->textField, {"team_view", "team_pending"}}};
    view->foundTeamDetailsPopupPrefab = BuildFoundTeamDetailsPopup;
    view->myTeamDetailsPopupPrefab = BuildMyTeamDetailsPopup;
    return view;
}

}  // namespace kio
