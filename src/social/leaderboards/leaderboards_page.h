#pragma once

#include <vector>

#include "engine/object/component.h"

namespace kio {

class ITabSlider;
class JuicyButton;
class LeaderboardList;
class WeeklyContestPanel;

/// The leaderboards tab: the weekly contest while there is one, the players and the teams, each of the world and of
/// the player's country.
class TabLeaderboards : public Component {
public:
    enum Page { weekly, players, teams };

    /// The bars without and with the weekly contest; their buttons are in the order of `Page`, the first bar's
    /// starting at `players`.
    Ref<Object> tabButtons2;
    Ref<Object> tabButtons3;
    std::vector<Ref<JuicyButton>> buttons2;
    std::vector<Ref<JuicyButton>> buttons3;
    std::vector<Ref<Object>> pages;

    Page currentPage() const { return current_; }
    void Show(Page page);

    void Start() override;
    void OnDestroy() override;
    void Init();

private:
    Page current_ = players;
};

/// Shows on the tab's button while a weekly contest waits to be claimed.
class LeaderboardsTabExclamationMark : public Component {
public:
    void Start() override;
    void OnDestroy() override;
    void SetVisual();
};

struct LeaderboardsPage {
    Ref<TabLeaderboards> tab;
    Ref<WeeklyContestPanel> weekly;
    /// Players of the world and of the country, then teams likewise.
    std::vector<Ref<LeaderboardList>> lists;
};

/// Fills the leaderboards tab's `page`, and puts the exclamation mark on `tabButton`. The lists hand sideways drags on
/// to `tabSlider`.
LeaderboardsPage BuildLeaderboardsPage(Object& page, Object& tabButton, Ref<ITabSlider> tabSlider = {});

}  // namespace kio
