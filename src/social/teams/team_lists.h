#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/social/user_social_data.h"
#include "cloud/teams/team_records.h"
#include "engine/object/prefab.h"
#include "platform/time/date_time.h"
#include "ui/kit/kit.h"

namespace kio {

class DisableWhenInvisible;
class FoundTeamDetailsPopup;
class ITabSlider;
class TeamEmblemRenderer;
class TextField;
class UISkin;
class VerticalSorter;

inline constexpr int kTeamCapacity = 50;

/// Whether the player has asked to join that team, and it has not answered yet.
bool IsJoinRequestPending(const std::string& teamID);

/// Keeps `onChange` told of the profile's pending join requests, also across a replaced profile, while `owner` is
/// enabled.
class JoinRequestFollower {
public:
    void Follow(Component& owner, std::function<void(const std::string&)> onChange);
    void Stop(Component& owner);

private:
    void Subscribe(Component& owner);

    std::weak_ptr<UserSocialData> followed_;
    std::function<void(const std::string&)> onChange_;
};

/// A row of a list of teams.
class FoundTeamVisual : public Component {
public:
    Ref<TeamEmblemRenderer> emblemRenderer;
    Ref<Text> teamNameText;
    Ref<Text> memberCountText;
    Ref<Object> rT;
    Ref<JuicyButton> viewButton;
    /// Look 0 normal, 1 for a pending join request.
    Ref<UISkin> viewButtonSkin;
    Prefab<FoundTeamDetailsPopup> foundTeamDetailsPopupPrefab;
    bool isPending = false;
    std::string teamID;

    Object& RT() const { return *rT; }
    FoundTeamVisual& Init(const FoundTeamData& team);
    void OnViewClick();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdatePending();

    JoinRequestFollower follower_;
};

Ref<FoundTeamVisual> BuildFoundTeamVisual(Object& parent);

/// The latest open teams that suit the player's level.
class Teams_JoinPanel : public Component {
public:
    Ref<DisableWhenInvisible> invisibleDisabler;
    Ref<VerticalSorter> content;
    Prefab<FoundTeamVisual> foundTeamVisualPrefab;
    /// None until an answer has arrived.
    std::optional<std::vector<FoundTeamData>> foundTeams;

    Task<> Init();

    void Start() override;
};

/// Finds teams by a text.
class Teams_SearchPanel : public Component {
public:
    Ref<DisableWhenInvisible> invisibleDisabler;
    Ref<VerticalSorter> content;
    Ref<TextField> searchInputField;
    Ref<JuicyButton> searchButton;
    Ref<Text> noTeamsLabel;
    Ref<Teams_JoinPanel> joinPanel;
    Prefab<FoundTeamVisual> foundTeamVisualPrefab;
    std::vector<Ref<Object>> instantiatedFoundTeamVisuals;
    std::optional<std::string> lastSearchQuery;
    DateTime lastSearchDate = DateTime::Min();
    std::optional<std::vector<FoundTeamData>> foundTeams;

    Task<> Search();
    void ShowFoundTeams();

    void Start() override;
};

Ref<Teams_JoinPanel> BuildJoinPanel(Object& parent, Ref<ITabSlider> tabSlider);
Ref<Teams_SearchPanel> BuildSearchPanel(Object& parent, Ref<Teams_JoinPanel> joinPanel, Ref<ITabSlider> tabSlider);

}  // namespace kio
