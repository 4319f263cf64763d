#pragma once

#include <vector>

#include "core/designer/template_tables.h"
#include "core/tween/tween_data.h"
#include "data/rewards/reward.h"
#include "engine/engine.h"

namespace kio {

class HorizontalSorter2;
class JuicyButton;
class LockIcon;
class Popup;
class TickIcon;
class UISkin;

/// The card of one day of the course.
class DailyRewardCard : public Component {
public:
    enum class State { locked, claimed, claimable };

    Ref<Object> rewardParent;
    const PearlTileRewardReferences* rewardReferences = nullptr;
    Ref<JuicyButton> button;
    Ref<TickIcon> tickIcon;
    Ref<LockIcon> lockIcon;
    /// One look for each state.
    Ref<UISkin> skin;
    TweenDataFloat buttonHideTD;
    Ref<Popup> popup;
    float rewardScale = 0.5f;

    State state() const { return state_; }
    /// Records the day and credits its rewards in one step. Nothing unless it is claimable.
    void Claim();

    void Start() override;

protected:
    void Show(State state, int day);
    void AddIcon(Reward reward) const;
    /// Credits the day's rewards inside the call, and closes the popup.
    virtual void Pay() = 0;
    int day() const { return day_; }

private:
    State state_ = State::locked;
    int day_ = 0;
};

/// One of the first six days.
class DailyRewardVisual : public DailyRewardCard {
public:
    void Init(Reward reward, State state, int day);

private:
    void Pay() override;

    Reward reward_;
};

/// The last day. Its rewards are a secret until it has come.
class DailyRewardBigVisual : public DailyRewardCard {
public:
    Ref<HorizontalSorter2> rewardSorter;
    Prefab<> questionMarkPrefab;

    void Init(std::vector<Reward> rewards, State state, int day, int curDay);

private:
    void Pay() override;

    std::vector<Reward> rewards_;
};

}  // namespace kio
