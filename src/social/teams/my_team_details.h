#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/teams/team_records.h"
#include "core/designer/motion_assets.h"
#include "core/input/back_button_manager.h"
#include "engine/object/prefab.h"
#include "social/teams/found_team_details.h"
#include "social/teams/team_forms.h"
#include "ui/kit/kit.h"
#include "ui/scroll/scroll_optimizer.h"

namespace kio {

class ButtonWithLoadingIcon;
class Canvas;
class PlayerIconRenderer;
class RankBadgeRenderer;
class ScrollRectSimple;
class TeamEmblemRenderer;
class Teams_TeamMemberActionBox;
class TextAnimator;
class UISkin;
class VerticalSorter;

struct MyTeamMemberVisualData : ScrollOptimizedDataBase {
    /// The row changes this very record, so that what it learns outlives the row.
    std::shared_ptr<MyTeamDetailsMember> memberData;
    int rank = 0;
    ScrollOptimizerBase* scrollOptimizer = nullptr;
};

/// A member of the player's own team: role, level, donations and whether the member is online.
class MyTeamMemberVisual : public ScrollOptimizedContent<MyTeamMemberVisualData> {
public:
    static constexpr float kHeight = 170;

    Ref<RankBadgeRenderer> rankRenderer;
    Ref<PlayerIconRenderer> iconRenderer;
    Ref<TextAnimator> nameField;
    Ref<Text> roleField;
    Ref<VerticalSorter> nameFieldSorter;
    Ref<Text> levelField;
    Ref<Text> helpsField;
    Ref<JuicyButton> button;
    /// Look 1 for the player's own row.
    Ref<UISkin> skin;
    Ref<Object> onlineIcon;
    Ref<Object> lastSeenTextPanel;
    Ref<Text> lastSeenTextField;
    Prefab<Teams_TeamMemberActionBox> actionBoxPrefab;
    Ref<Teams_TeamMemberActionBox> instantiatedActionBox;
    std::shared_ptr<MyTeamDetailsMember> curMemberData;

    void Init(const MyTeamMemberVisualData& data) override;
    void SetRole(TeamMemberRole role);
    void SetOnlineStatusPanel();
    void OnMemberOnline(const std::string& deviceID);
    void OnMemberOffline(const std::string& deviceID);
    void OnClick();

    void Start() override;

private:
    void CloseActionBox();
};

class MyTeamDetailsPopup_PlayersScroll : public Component {
public:
    TweenDataPlayerSlideSO slideTDSO;
    Ref<VerticalSorter> content;
    Ref<ScrollRectSimple> scroll;
    Prefab<ScrollRow> playerVisualPrefab;
    ScrollOptimizerInverse<MyTeamMemberVisualData> scrollOptimizer;

    Task<> Init(std::vector<MyTeamDetailsMember> users, float width);
    /// Promotions and demotions change the role on a row in view; leaves and kicks take the row out.
    void OnMessage(const std::shared_ptr<TeamMessage>& message);

private:
    Ref<MyTeamMemberVisual> RowOf(const std::string& deviceID) const;

    std::weak_ptr<MyTeamChatData> followed_;
};

/// The player's own team: its figures, its members kept current, the Leave button and, for the leader, Edit.
class MyTeamDetailsPopup : public Component, public IBackButtonListener, public TeamDetailsFields {
public:
    Ref<ButtonWithLoadingIcon> leaveButton;
    Ref<JuicyButton> editButton;
    Ref<Object> editButtonGO;
    Prefab<Teams_EditTeamPopup> editTeamPopupPrefab;
    Ref<MyTeamDetailsPopup_PlayersScroll> playersScroll;
    std::optional<MyTeamDetailsData> teamData;

    Task<> Open(std::string teamID);
    /// Fills the popup with the team and slides it in.
    Task<> Show(MyTeamDetailsData data);
    void Close();
    Task<> OnLeaveClick();
    Task<> OnEditClick();
    void OnEdit(const Teams_EditTeamPopup::EditData& edit);

    void OnBackButtonPressed() override { Close(); }
    void Start() override;

private:
    Task<> Load(std::string teamID);
    void ShowTeam(const MyTeamDetailsData& team);

    bool closed_ = false;
};

Ref<MyTeamDetailsPopup> BuildMyTeamDetailsPopup(Object& parent);

}  // namespace kio
