// The ranked member list that the team festival and the team cup share: the team's contributors with the rewards of
// their places, then the members yet to contribute and those who may not take part, each under its heading.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "events/team/team_rules.h"
#include "ui/scroll/scroll_optimizer.h"

namespace kio {

class Image;
class PlayerIconRenderer;
class RankBadgeRenderer;
class ScrollRectSimple;
class Text;
class TextAnimator;

struct TeamFestivalPlayerVisualData : ScrollOptimizedDataBase {
    TeamMemberRow row;
};

/// One member's row: place, picture, name, points and the reward of the place.
class TeamFestivalPlayerVisual : public ScrollOptimizedContent<TeamFestivalPlayerVisualData> {
public:
    Ref<RankBadgeRenderer> rankBadgeRenderer;
    Ref<PlayerIconRenderer> playerIconRenderer;
    Ref<TextAnimator> nameField;
    Ref<Text> scoreField;
    Ref<Object> rewardParent;
    Ref<Image> rewardImage;
    Ref<Text> rewardAmountField;
    /// Blue for the player's own row.
    Ref<Image> background;

    void Init(const TeamFestivalPlayerVisualData& data) override;

    /// What the row shows as its reward; none without one.
    const std::optional<Reward>& reward() const { return reward_; }

private:
    std::optional<Reward> reward_;
};

/// A ranked list that slides its rows in from one side and out to it, one after another, and keeps the player's own
/// row, a pinned copy of the hidden one in the list, inside the visible frame.
class TeamSlidingList : public Component {
public:
    enum class State { Idle, SlidingIn, SlidingOut };

    static constexpr float kSpacing = 12;
    static constexpr float kPadding = 20;

    Ref<ScrollRectSimple> scroll;
    /// Where the pinned own row goes: over the list's faded edges, scrolling with its rows.
    Ref<Object> pinnedLayer;
    /// +1 when the rows come in from the right, -1 from the left.
    float side = 1;
    float slideDelay = 0.05f;
    float slideDuration = 0.35f;

    /// Activates the list. A slide overtaken by the opposite one leaves the list as that one wants it.
    Task<> SlideIn();
    /// Deactivates the list at its end.
    Task<> SlideOut();
    void CenterOnMe();

    State state() const { return state_; }

protected:
    /// The list, and the pinned copy of the own row at its index in it.
    void SetList(ScrollOptimizerBase& optimizer, Ref<Object> pinned, std::optional<int> pinnedIndex);

private:
    Task<> Slide(bool in);

    ScrollOptimizerBase* optimizer_ = nullptr;
    Ref<Object> pinned_;
    std::optional<int> pinnedIndex_;
    State state_ = State::Idle;
    int slides_ = 0;
};

/// The team's members, ranked.
class TeamFestivalPopup_PlayersScroll : public TeamSlidingList {
public:
    static constexpr float kRowHeight = 150;
    static constexpr float kHeaderHeight = 96;

    Prefab<ScrollRow> rowPrefab;
    Prefab<ScrollRow> noRewardHeaderPrefab;
    Prefab<ScrollRow> notTakingPartHeaderPrefab;

    void Init(const std::vector<TeamMemberRow>& rows);

    /// The pinned copy of the own row; none when the player has no row.
    Ref<TeamFestivalPlayerVisual> myPlayerVisual() const { return myPlayerVisual_; }
    std::optional<int> myIndex() const { return myIndex_; }

private:
    std::unique_ptr<ScrollOptimizerInverse<ScrollOptimizedDataBase>> optimizer_;
    Ref<TeamFestivalPlayerVisual> myPlayerVisual_;
    std::optional<int> myIndex_;
};

/// A scroll view with the member list's rows and headings, filling `placement` of `parent`, whose rows fade into
/// `surface` at its edges. `noPointsKey` heads the members who have brought none of the event's points yet.
Ref<TeamFestivalPopup_PlayersScroll> BuildTeamMemberList(Object& parent, std::string name, Placement placement,
                                                         std::string_view noPointsKey, std::pair<Color, Color> surface);

/// Slides a panel in along x from `offset` to where it stands.
void SlidePanelIn(Ref<Object> panel, float offset);

/// Draws the emblem when the table has it, and none for an index the table lacks.
void ShowEmblem(class TeamEmblemRenderer& renderer, int emblem);

}  // namespace kio
