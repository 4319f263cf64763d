#pragma once

#include <map>

#include "core/tween/tween_data.h"
#include "home/tabs/tab_controller.h"

namespace kio {

class Menu_TabSlider;

/// Dims the room behind the pages that want a dark ground.
class TabBgDarkener : public Component {
public:
    Ref<Image> bg;
    TweenDataFloat bgShowAlphaTD;
    TweenDataFloat bgHideAlphaTD;
    /// Holds every tab.
    std::map<TabController::Tab, bool> isTabDark;
    Ref<TabController> tabController;

    void Start() override;

private:
    void Fade(TabController::Tab previous, TabController::Tab next);
};

/// Keeps only the pages that can be seen active.
class TabVisibilityManager : public Component {
public:
    Ref<TabController> tabController;
    Ref<Menu_TabSlider> tabSlider;

    void Start() override;

private:
    void ShowOnlyCurrent();
};

}  // namespace kio
