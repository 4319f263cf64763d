#include "home/tabs/tab_followers.h"

#include "core/tween/tween_utils.h"
#include "engine/canvas/image.h"
#include "engine/object/object.h"
#include "home/tabs/menu_tab_slider.h"

namespace kio {

using Tab = TabController::Tab;

void TabBgDarkener::Start() {
    bg->SetAlpha(0);
    tabController->onTabChangedBegin.Add(this, &TabBgDarkener::Fade);
}

void TabBgDarkener::Fade(Tab previous, Tab next) {
    if (isTabDark.at(previous) == isTabDark.at(next)) return;
    Tweens::Kill(bg);
    TweenUtils::DOColorAlpha(bg, isTabDark.at(next) ? bgShowAlphaTD : bgHideAlphaTD);
}

void TabVisibilityManager::Start() {
    tabController->onTabChangedBegin.Add(this, [this](Tab previous, Tab next) {
        tabController->DataOf(previous).panel->SetActive(true);
        tabController->DataOf(next).panel->SetActive(true);
    });
    tabController->onTabChangedEnd.Add(this, [this](Tab, Tab next) {
        // A switch that a later one has overtaken must not hide the page that is sliding in.
        if (next == tabController->curTab()) ShowOnlyCurrent();
    });
    tabSlider->OnDragStart.Add(this, &TabVisibilityManager::ShowOnlyCurrent);
    ShowOnlyCurrent();
}

void TabVisibilityManager::ShowOnlyCurrent() {
    for (const TabController::TabRefs& refs : tabController->Tabs()) {
        const bool isNeighbour = refs.tab == tabController->Beside(-1) || refs.tab == tabController->Beside(1);
        refs.panel->SetActive(refs.tab == tabController->curTab() || (isNeighbour && tabSlider->isDragging()));
    }
}

}  // namespace kio
