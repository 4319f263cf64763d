// The two ways from the home screen to the daily reward.
#pragma once

#include "engine/engine.h"
#include "home/openers/home_popup_opener.h"

namespace kio {

class DailyRewardPopup;
class JuicyButton;
class VerticalSorter;

/// Opens the popup when a day can be claimed.
class DailyRewardManager : public Component, public IHomePopupOpener {
public:
    Prefab<DailyRewardPopup> dailyRewardPopupPrefab;

    Task<> Open() override;
};

/// A side button while the course runs, with a mark while a day can be claimed.
class Home_DailyRewardButton : public Component {
public:
    Ref<JuicyButton> button;
    Prefab<DailyRewardPopup> popupPrefab;
    Ref<VerticalSorter> sorter;
    Ref<Object> exclamationMark;

    Task<> OpenPopupAsync();
    void SetExclamationMark();

    void Start() override;
};

Ref<DailyRewardManager> BuildDailyRewardManager(Object& parent);
/// A new last button of that side column.
Ref<Home_DailyRewardButton> BuildDailyRewardButton(VerticalSorter& column);

}  // namespace kio
