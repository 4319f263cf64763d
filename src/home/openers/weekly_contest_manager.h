#pragma once

#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "home/openers/home_popup_opener.h"

namespace kio {

class EventInfoPanel;

/// Once, after a level, leads to the leaderboards page and explains the weekly contest. Not without that page.
class WeeklyContestManager : public Component, public IHomePopupOpener {
public:
    Prefab<EventInfoPanel> weeklyContestInfoPanelPrefab;

    Task<> Open() override;
};

Ref<EventInfoPanel> BuildWeeklyContestInfoPanel(Object& parent);
Ref<WeeklyContestManager> BuildWeeklyContestManager(Object& parent);

}  // namespace kio
