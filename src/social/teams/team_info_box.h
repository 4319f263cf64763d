#pragma once

#include <string>

#include "engine/object/prefab.h"
#include "ui/kit/kit.h"
#include "ui/message_boxes/context_boxes.h"

namespace kio {

class FoundTeamDetailsPopup;
class MyTeamDetailsPopup;
class UISkin;

/// Opens over a team's row outside the team tab, and leads to that team's details.
class TeamInfoActionBox : public ActionBox {
public:
    Ref<JuicyButton> viewButton;
    /// Look 0 normal, 1 for a pending join request.
    Ref<UISkin> viewButtonSkin;
    Prefab<FoundTeamDetailsPopup> foundTeamDetailsPopupPrefab;
    Prefab<MyTeamDetailsPopup> myTeamDetailsPopupPrefab;
    std::string teamID;

    void Open(std::string id);
    void OnViewClick();

    void Start() override;
};

Ref<TeamInfoActionBox> BuildTeamInfoActionBox(Object& parent);

}  // namespace kio
