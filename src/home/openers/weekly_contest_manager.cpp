/*
 * Introduces the weekly contest once, and settles a prize claim left over from an earlier run. The
 * claim is kept in the user's data and compared with the contest now on offer, both at the start
 * and whenever that contest changes. The introduction runs as an ordinary home opener.
 */
#include "home/openers/weekly_contest_manager.h"

#include "cloud/events/score_events.h"
#include "core/scenes/scene_transition_manager.h"
#include "data/user/user.h"
#include "home/menu/menu_service_locator.h"
#include "home/rewards/reward_manager.h"
#include "home/tabs/tab_controller.h"
#include "ui/kit/info_panel.h"
#include "ui/widgets/event_info_panel.h"

namespace kio {

void WeeklyContestManager::Start() {
    WeeklyContests::OnCurWeeklyContestChanged.Add(this, &WeeklyContestManager::SettleUnsavedClaim);
    // The contest may have been known before this component began to listen, so one check is made
    // directly. If none is known yet, the check does nothing and the event brings the next.
    SettleUnsavedClaim();
}

void WeeklyContestManager::SettleUnsavedClaim() {
    auto& claim = User::cur().weeklyContestClaim;
    const auto contest = WeeklyContests::curWeeklyContest();
    if (isClaiming || !claim || !contest) return;
    // The same contest is still on offer, so the claim is dropped without paying.
    if (contest->_id == claim->contestID) {
        claim.reset();
        return;
    }
    // Credit, drop the claim, then save: the save holds both the prize and the missing claim, so a
    // later run cannot pay it again. The prizes are shown last, when the balance is settled.
    const RewardDeliveries deliveries = Services::rewardManager->Credit(claim->rewards);
    claim.reset();
    User::SaveUser(false);
    for (const RewardDelivery& delivery : deliveries) Services::rewardManager->ShowQuick(delivery);
}

Task<> WeeklyContestManager::Open() {
    constexpr auto kTab = TabController::Tab::leaderboards;
    const Ref<TabController> tabs = MenuServiceLocator::tabController();
    if (SceneTransitionManager::lastScene != SceneTransitionManager::Scene::Gameplay) co_return;
    if (!WeeklyContests::curWeeklyContest() || !tabs->Has(kTab)) co_return;
    // This must stay the last test, because it also marks the introduction as shown. A visit that
    // fails a test above keeps it for another time.
    if (std::exchange(User::cur().didShowWeeklyContestTutorial, true)) co_return;

    if (tabs->curTab() != kTab) co_await tabs->ChangeTabAsync(kTab);
    co_await weeklyContestInfoPanelPrefab.Instantiate()->Open();
}

Ref<EventInfoPanel> BuildWeeklyContestInfoPanel(Object& parent) {
    return kit::InfoPanel(parent, "WeeklyContestInfo", "weekly_contest_title",
                          {{"ui/star", "weekly_contest_info_win"},
                           {"ui/trophy", "weekly_contest_info_climb"},
                           {"rewards/chest_gold", "weekly_contest_info_prizes"}});
}

Ref<WeeklyContestManager> BuildWeeklyContestManager(Object& parent) {
    const auto manager = parent.AddChild("WeeklyContestManager").Add<WeeklyContestManager>();
    manager->weeklyContestInfoPanelPrefab = BuildWeeklyContestInfoPanel;
    return manager;
}

}  // namespace kio
