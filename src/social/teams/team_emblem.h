#pragma once

#include <optional>
#include <vector>

#include "engine/task/promise.h"
#include "ui/kit/kit.h"

namespace kio {

class Image;
class Popup;
struct TeamEmblemDataSO;

/// Draws a team's emblem: a tinted shield and a tinted sign, both from the emblem table.
class TeamEmblemRenderer : public Component {
public:
    Ref<Image> bgRenderer;
    Ref<Image> emblemRenderer;
    const TeamEmblemDataSO* emblemData = nullptr;
    /// The index last shown.
    int emblem = 0;

    /// The index comes from the server: one outside the table shows emblem 0, and an empty table shows nothing.
    TeamEmblemRenderer& Init(int index);
    /// Shows no emblem, for a player without a team.
    TeamEmblemRenderer& Init();
    int emblemCount() const;
};

/// 200 across.
Ref<TeamEmblemRenderer> BuildTeamEmblem(Object& parent, std::string name, Placement placement);

/// Lets the player pick an emblem: the button at position i stands for emblem i.
class Teams_ChooseEmblemPopup : public Component {
public:
    Ref<Popup> popup;
    std::vector<Ref<JuicyButton>> emblemButtons;

    /// The chosen index; none when it was closed. Only the first answer counts.
    Task<std::optional<int>> Open();

private:
    Promise<std::optional<int>> promise_;
};

Ref<Teams_ChooseEmblemPopup> BuildChooseEmblemPopup(Object& parent);

}  // namespace kio
