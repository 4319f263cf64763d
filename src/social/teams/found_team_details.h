#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cloud/teams/team_records.h"
#include "core/designer/motion_assets.h"
#include "core/input/back_button_manager.h"
#include "ui/kit/kit.h"
#include "ui/scroll/scroll_optimizer.h"

namespace kio {

class ButtonWithLoadingIcon;
class Canvas;
class PlayerIconRenderer;
class RankBadgeRenderer;
class ScrollRectSimple;
class TeamEmblemRenderer;
class TextAnimator;
class TextResizer;
class VerticalSorter;

/// What the two team details popups share: the head with the team's figures, the member list and the close button.
struct TeamDetailsParts {
    Ref<Object> root;
    Ref<Canvas> canvas;
    Ref<Object> topPanel;
    Ref<TeamEmblemRenderer> emblemRenderer;
    Ref<Text> teamNameText;
    Ref<TextResizer> teamDescriptionText;
    Ref<Text> capacityText;
    Ref<Text> teamScoreText;
    Ref<Text> donationsText;
    Ref<Text> requiredLevelText;
    Ref<Text> teamTypeText;
    Ref<JuicyButton> closeButton;
    Ref<Object> loadingIcon;
    Ref<ScrollRectSimple> scroll;
    Ref<VerticalSorter> content;
};

TeamDetailsParts BuildTeamDetailsLayout(Object& parent, std::string name);

/// A member's name over its role (and whatever else is put in it), the whole centred on the row's height.
struct MemberNameColumn {
    Ref<VerticalSorter> sorter;
    Ref<TextAnimator> name;
    Ref<Text> role;
};
/// At `left` from the row's left edge, `width` across. Sort it whenever a line shows or hides.
MemberNameColumn BuildMemberNameColumn(Object& row, float left, float width);

/// What both team details popups show of a team, from the shared layout.
struct TeamDetailsFields {
    TweenDataPlayerSlideSO slideTDSO;
    Ref<Canvas> canvas;
    Ref<TeamEmblemRenderer> emblemRenderer;
    Ref<Text> teamNameText;
    Ref<TextResizer> teamDescriptionText;
    Ref<Text> capacityText;
    Ref<Text> teamScoreText;
    Ref<Text> donationsText;
    Ref<Text> requiredLevelText;
    Ref<Text> teamTypeText;
    Ref<Object> topPanel;
    std::vector<Ref<JuicyButton>> closeButtons;
    Ref<Object> loadingIcon;

    void TakeParts(const TeamDetailsParts& parts);
};

/// Puts the canvas over what is open.
void OpenTeamDetailsCanvas(Canvas& canvas);
/// The rows that the list has made, highest first.
std::vector<Ref<Object>> RowsTopDown(const ScrollOptimizerBase& list);
/// Slides the rows in from `width`, one after another, with the list still until the last has arrived.
Task<> SlideInRows(Ref<Component> host, std::vector<Ref<Object>> rows, Ref<ScrollRectSimple> scroll,
                   TweenDataPlayerSlideSO slide, float width);
/// Sums a member field over a team.
template <class Members, class Field>
long long SumOf(const Members& members, Field field) {
    long long sum = 0;
    for (const auto& member : members) sum += member.*field;
    return sum;
}

/// Counts an unknown role from the server as a plain member, for labels and for every test of rank.
TeamMemberRole KnownRole(TeamMemberRole role);
/// Empty for a plain member.
std::string RoleLabel(TeamMemberRole role);

struct FoundTeamMemberVisualData : ScrollOptimizedDataBase {
    int rank = 0;
    int icon = 0;
    int premiumType = 0;
    int level = 0;
    std::string nickname;
    TeamMemberRole role = TeamMemberRole::Member;
};

/// One member of a team seen from outside.
class FoundTeamMemberVisual : public ScrollOptimizedContent<FoundTeamMemberVisualData> {
public:
    static constexpr float kHeight = 150;

    Ref<RankBadgeRenderer> rankRenderer;
    Ref<PlayerIconRenderer> iconRenderer;
    Ref<TextAnimator> nameField;
    Ref<Text> roleField;
    Ref<VerticalSorter> nameFieldSorter;
    Ref<Text> levelField;

    void Init(const FoundTeamMemberVisualData& data) override;
};

/// The members of a team, sliding in one after another.
class FoundTeamDetailsPopup_PlayersScrol : public Component {
public:
    TweenDataPlayerSlideSO slideTDSO;
    Ref<VerticalSorter> content;
    Ref<ScrollRectSimple> scroll;
    Prefab<ScrollRow> playerVisualPrefab;
    ScrollOptimizerInverse<FoundTeamMemberVisualData> scrollOptimizer;

    /// `users` in the order to show; `width` is the canvas's, from beyond which the rows slide in.
    Task<> Init(std::vector<FoundTeamMemberData> users, float width);
};

/// A team other than the player's own, which the player may join or ask to join.
class FoundTeamDetailsPopup : public Component, public IBackButtonListener, public TeamDetailsFields {
public:
    Ref<ButtonWithLoadingIcon> joinButton;
    Ref<FoundTeamDetailsPopup_PlayersScrol> playersScroll;
    std::optional<FoundTeamDetailsData> curFoundTeamData;

    Task<> Open(std::string teamID);
    /// Fills the popup with a team and slides it in.
    Task<> Show(FoundTeamDetailsData data);
    void Close();
    Task<> OnJoinClick();

    void OnBackButtonPressed() override { Close(); }
    void Start() override;

private:
    bool closed_ = false;
};

Ref<FoundTeamDetailsPopup> BuildFoundTeamDetailsPopup(Object& parent);

}  // namespace kio
