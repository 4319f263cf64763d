#pragma once

#include <optional>
#include <vector>

#include "cloud/events/score_events.h"
#include "core/tween/tween_data.h"
#include "engine/object/object.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"
#include "home/rewards/reward_delivery.h"

namespace kio {

class ButtonExtended;
class ButtonWithLoadingIcon;
class EventInfoPanel;
class Image;
class DisableWhenInvisible;
class JuicyButton;
class PlayerIconRenderer;
class RankBadgeRenderer;
class ScrollRectSimple;
class TeamEmblemRenderer;
class Text;
class TextAnimator;
class VerticalSorter;

/// One of the three places of the podium.
class WeeklyContestTopPlayerVisual : public Component {
public:
    Ref<PlayerIconRenderer> iconRenderer;
    Ref<TextAnimator> nameField;
    Ref<Text> scoreField;
    Ref<TeamEmblemRenderer> teamEmblemRenderer;
    Ref<Text> teamNameField;
    Ref<Object> isMeFrame;
    /// The place's prize, below the score: its icons, or the chest that holds it.
    Ref<Object> rewardsParent;
    /// One for each reward, in the order of the table.
    std::vector<Ref<Object>> rewardVisuals;

    void Init(const WeeklyContestUser& user);
    void ShowRewards(const std::vector<Reward>& rewards);
    void SetEnabled(bool enabled) { object().SetActive(enabled); }
    bool IsEnabled() const { return object().activeSelf(); }
};

/// A place from the fourth on.
class WeeklyContestPlayerVisual : public Component {
public:
    static constexpr float kHeight = 140;

    Ref<Image> background;
    Ref<RankBadgeRenderer> rankRenderer;
    Ref<PlayerIconRenderer> iconRenderer;
    Ref<TextAnimator> nameField;
    Ref<Text> scoreField;
    Ref<TeamEmblemRenderer> teamEmblemRenderer;
    Ref<Text> teamNameField;

    void Init(int rank, const WeeklyContestUser& user);
};

/// The time left, every second.
class WeeklyContestTimer : public Component {
public:
    Ref<Text> timeTextField;

    void OnEnable() override;
    void OnDisable() override;
    void Show();
};

/// The weekly contest's ranking: the podium, the other places, and once the contest is over the claim of the
/// player's reward, after which the next contest comes in.
class WeeklyContestPanel : public Component {
public:
    static constexpr float kPaddingWhileRunning = 30;
    static constexpr float kPaddingWhenOver = 220;
    static constexpr float kDelayBetweenRewards = 0.3f;
    /// Between two rows when the content slides.
    static constexpr float kMoveContentDelay = 0.15f;
    /// Of the scroll back to the top before the content slides, in lengths of the list a second.
    static constexpr float kContentScrollSpeed = 1;

    TweenDataFloat moveContentToLeftTD{0, 0.35f, Ease::InBack};
    TweenDataFloat moveContentToCenterTD{0, 0.4f, Ease::OutBack};

    std::vector<Ref<WeeklyContestTopPlayerVisual>> topPlayerVisuals;
    Ref<VerticalSorter> playerVisualParent;
    Ref<DisableWhenInvisible> culler;
    Ref<Object> bottomPanel;
    Ref<ButtonWithLoadingIcon> continueButton;
    /// The chest of the first place, which shows what it holds.
    Ref<ButtonExtended> firstPlayerChestButton;
    Ref<Object> rewardMessageBoxParent;
    Ref<JuicyButton> infoButton;
    Prefab<EventInfoPanel> infoPanelPrefab;
    Ref<ScrollRectSimple> scroll;
    Ref<Object> topPanel;

    std::vector<Ref<WeeklyContestPlayerVisual>> instantiatedPlayerVisuals;
    Ref<WeeklyContestPlayerVisual> meVisual;
    int MyRank = -1;

    /// Best first; among equal scores, whoever got there first.
    static std::vector<WeeklyContestUser> Rank(const WeeklyContestData& contest);
    /// The reward of a place, none past the end of the table.
    static std::vector<Reward> RewardsOf(int rank);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Init();
    Task<> Continue();

private:
    void ScrollToOwnRow();
    void ShowBottomPanel(bool shown);
    void ShowFirstPlaceRewards();
    /// Flies the prize of the player's place off its podium place, one reward after another.
    Task<> GiveRewards(RewardDeliveries deliveries);
    Task<> FlyAfter(RewardDelivery delivery, float delay, std::optional<Vec2> from);
    Task<> ScrollToTheTop();
    /// The old ranking leaves to the left, and the next contest comes in from the right.
    Task<> MoveContentFx();
    Task<> SlideContent(TweenDataFloat slide);
    Task<> WaitForTheEnd(DateTime endDate, int generation);

    /// Counts the end-of-contest waits, so that only the last one acts.
    int endWaitGeneration_ = 0;
    /// The state last built, none before the first: whether its contest was over.
    std::optional<bool> shownOver_;
};

Ref<WeeklyContestPlayerVisual> BuildWeeklyContestRow(Object& parent);
Ref<WeeklyContestPanel> BuildWeeklyContestPanel(Object& parent);

}  // namespace kio
