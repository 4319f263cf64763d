#pragma once

#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "home/openers/home_popup_opener.h"

namespace kio {

class EventInfoPanel;

/// Once, after a level, leads to the leaderboards page and explains the weekly contest. Not without that page.
///
/// It also pays the prize of a claim that went out in a run that ended before the prize was saved: once the server is
/// seen to offer another contest, the claim was taken; while it offers the same one, it was not.
class WeeklyContestManager : public Component, public IHomePopupOpener {
public:
    Prefab<EventInfoPanel> weeklyContestInfoPanelPrefab;

    /// While a claim of this run is under way, which pays its own prize.
    static inline bool isClaiming = false;

    Task<> Open() override;
    static void SettleUnsavedClaim();

    void Start() override;
};

Ref<EventInfoPanel> BuildWeeklyContestInfoPanel(Object& parent);
Ref<WeeklyContestManager> BuildWeeklyContestManager(Object& parent);

}  // namespace kio
