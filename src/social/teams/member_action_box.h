#pragma once

#include <string>

#include "cloud/teams/team_members.h"
#include "ui/kit/kit.h"
#include "ui/message_boxes/context_boxes.h"

namespace kio {

class Canvas;
class HorizontalSorter;

/// Opens over a member's row for a leader or co-leader: kick, promote or demote. The change reaches the list through
/// the team's own message.
class Teams_TeamMemberActionBox : public ActionBox {
public:
    static constexpr int kCoLeaderLimit = 2;

    Ref<JuicyButton> kickButton;
    Ref<Object> kickButtonGO;
    Ref<JuicyButton> promoteButton;
    Ref<Object> promoteButtonGO;
    Ref<JuicyButton> demoteButton;
    Ref<Object> demoteButtonGO;
    Ref<HorizontalSorter> buttonSorter;
    Ref<Canvas> canvas;
    std::string memberID;
    std::string memberNickname;
    bool isAnyDialogOpen = false;
    int coLeaderCount = 0;

    Teams_TeamMemberActionBox& Init(std::string id, std::string nickname, TeamMemberRole myRole,
                                    TeamMemberRole memberRole, int coLeaders);
    Task<> OnKickClick();
    Task<> OnPromoteClick();
    Task<> OnDemoteClick();
    bool ShouldHideOnClickOutside() const override;

    void Start() override;

private:
    Task<bool> Confirm(std::string title, std::string text, std::optional<std::string> yes = {},
                       std::optional<std::string> no = {});
};

Ref<Teams_TeamMemberActionBox> BuildMemberActionBox(Object& parent);

}  // namespace kio
