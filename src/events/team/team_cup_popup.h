// The team cup: the teams' ranking and the player's own team on two tabs, and the claim at the end.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/events/team_events.h"
#include "engine/engine.h"
#include "events/team/team_member_list.h"

namespace kio {

class ButtonWithLoadingIcon;
class Image;
class JuicyButton;
class Popup;
class RankBadgeRenderer;
class TeamEmblemRenderer;
class TeamEventTimer;
class TeamInfoActionBox;
class Text;

struct DojoCupTeamVisualData : ScrollOptimizedDataBase {
    int rank = 0;
    int emblem = 0;
    std::string teamName;
    int rewardAmount = 0;
    int score = 0;
    bool isMe = false;
    std::string teamID;
};

/// One team's row; a tap on it offers the team's details.
class DojoCupTeamVisual : public ScrollOptimizedContent<DojoCupTeamVisualData> {
public:
    Ref<RankBadgeRenderer> rankBadgeRenderer;
    Ref<TeamEmblemRenderer> teamEmblemRenderer;
    Ref<Text> teamNameField;
    Ref<Object> rewardGO;
    Ref<Text> rewardAmountField;
    Ref<Text> scoreField;
    /// Blue for the player's team.
    Ref<Image> background;
    Ref<JuicyButton> button;
    Prefab<TeamInfoActionBox> actionBoxPrefab;
    std::string teamID;
    int rank = 0;

    void Init(const DojoCupTeamVisualData& data) override;
    void Start() override;

private:
    void OnClick();

    Ref<TeamInfoActionBox> instantiatedActionBox_;
};

class DojoCupPopup_TeamsScroll : public TeamSlidingList {
public:
    static constexpr float kRowHeight = 150;

    Prefab<ScrollRow> rowPrefab;

    /// The teams in their order; the player's team at `myRank`, if it is there.
    void Init(const std::vector<const DojoCupTeam*>& teams, const std::string& myTeamID,
              const std::vector<int>& teamCoins);

    std::optional<int> myRank() const { return myRank_; }
    int myTeamGoldReward() const { return myTeamGoldReward_; }

private:
    std::unique_ptr<ScrollOptimizerInverse<DojoCupTeamVisualData>> optimizer_;
    Ref<DojoCupTeamVisual> myPlayerVisual_;
    std::optional<int> myRank_;
    int myTeamGoldReward_ = 0;
};

class DojoCupPopup : public Component {
public:
    Ref<Popup> popup;
    Ref<DojoCupPopup_TeamsScroll> teamsScroll;
    Ref<TeamFestivalPopup_PlayersScroll> myTeamScroll;
    Ref<ButtonWithLoadingIcon> claimButton;
    Ref<Object> bottomPanel;
    Ref<JuicyButton> cupButton;
    Ref<JuicyButton> myTeamButton;
    Ref<TeamEventTimer> timer;
    /// The podium and the countdown, which come in from the left.
    Ref<Object> topPanel;

    void Init(std::shared_ptr<DojoCupData> cup, TeamEventView view);
    /// Ends when the popup is gone.
    Task<bool> OpenAsync(std::shared_ptr<DojoCupData> cup, TeamEventView view);

    void OnCupButtonClick();
    Task<> OnMyTeamButtonClick();
    int curTab() const { return curTab_; }
    const std::shared_ptr<DojoCupData>& data() const { return data_; }

    void Start() override;

private:
    Task<> Continue();

    std::shared_ptr<DojoCupData> data_;
    std::string myTeamID_;
    int curTab_ = 0;
    bool didMyTeamSlideInEver_ = false;
    bool claimed_ = false;
};

Ref<DojoCupPopup> BuildDojoCupPopup(Object& parent);

/// With the service's record; nothing without one.
Task<> OpenTeamCupPopup();

}  // namespace kio
