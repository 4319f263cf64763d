// The team festival: the team's blossoms toward three chests, the members' ranking, and the claim at the end.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "cloud/events/team_events.h"
#include "engine/engine.h"
#include "engine/task/promise.h"
#include "events/team/team_rules.h"
#include "home/rewards/reward_delivery.h"

namespace kio {

class ButtonExtended;
class ButtonWithLoadingIcon;
class Image;
class Popup;
class SlicedFilledImage;
class TeamEmblemRenderer;
class TeamFestivalPopup;
class TeamFestivalPopup_PlayersScroll;
class Text;

/// "time_finished" once the festival or cup can be claimed, the time left while it runs; off otherwise.
class TeamEventTimer : public Component {
public:
    Ref<Text> timeField;
    std::function<EventPhase()> phase;
    std::optional<DateTime> endDate;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();

    bool listening_ = false;
};

class TeamFestivalPopup_TeamPanel : public Component {
public:
    Ref<TeamEmblemRenderer> teamEmblemRenderer;
    Ref<Text> teamNameField;
    Ref<Text> teamScoreField;

    void Init(int emblem, const std::string& teamName, int score, int scoreMax);
};

class TeamFestivalPopup_Chest : public Component {
public:
    Ref<TeamFestivalPopup> popup;
    Ref<Image> chestRenderer;
    Ref<ButtonWithLoadingIcon> openButton;
    Ref<Object> targetPanel;
    Ref<Text> targetText;
    Ref<Object> tick;
    Ref<SlicedFilledImage> bar;
    Ref<ButtonExtended> chestButton;
    /// The rectangle that the box of rewards is fitted into.
    Ref<Object> frame;

    int chestIndex = 0;
    ChestState state = ChestState::NotOpened;
    std::vector<Reward> rewards;

    void Init(int index, int targetPrev, int target, int score, ChestState chestState, std::vector<Reward> content);
    /// Shows the chest opened and flies out what was credited for it.
    Task<> ShowOpened(RewardDeliveries deliveries);

    void Start() override;

private:
    Task<> Open();
    void ShowRewardMessageBox();
};

class TeamFestivalPopup_Bar : public Component {
public:
    std::vector<Ref<TeamFestivalPopup_Chest>> chests;

    /// Chests past the festival's targets are hidden.
    void Init(const TeamFestivalData& festival, const std::vector<std::vector<Reward>>& rewards);
};

class TeamFestivalPopup : public Component {
public:
    Ref<Popup> popup;
    Ref<TeamFestivalPopup_TeamPanel> teamPanel;
    Ref<TeamFestivalPopup_Bar> bar;
    Ref<TeamFestivalPopup_PlayersScroll> playersScroll;
    Ref<ButtonWithLoadingIcon> claimButton;
    Ref<Object> bottomPanel;
    Ref<TeamEventTimer> timer;

    /// Shows this record, which the popup keeps whatever the service does with it later.
    void Init(std::shared_ptr<TeamFestivalData> festival, TeamEventView view);
    /// Ends when the popup is gone.
    Task<bool> OpenAsync(std::shared_ptr<TeamFestivalData> festival, TeamEventView view);

    const std::shared_ptr<TeamFestivalData>& data() const { return data_; }
    /// Notes a chest the player has opened in the record shown.
    void MarkChestClaimed(int chestIndex);

    void Start() override;

private:
    Task<> Continue();

    std::shared_ptr<TeamFestivalData> data_;
    bool claimed_ = false;
};

Ref<TeamFestivalPopup> BuildTeamFestivalPopup(Object& parent);

/// With the service's record; nothing without one.
Task<> OpenTeamFestivalPopup();

}  // namespace kio
