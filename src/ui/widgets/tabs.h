#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/object/component.h"

namespace kio {

class JuicyButton;
class UISkin;

/// Shows one of several pages. `kit::TabbedPages` builds one.
class Tabs : public Component {
public:
    struct TabData {
        Ref<JuicyButton> button;
        /// Skin 0 is the current tab's, skin 1 the others'.
        Ref<UISkin> buttonSkin;
        Ref<Object> content;
    };

    /// Shown at the start, unless a tab has been chosen by then.
    int defaultTab = 0;
    std::vector<TabData> tabs;
    /// With the new tab, once it shows.
    Event<int> onTabChanged;

    /// -1 until one is chosen.
    int currentTab() const { return currentTab_; }
    void SetTab(int index);
    void UpdateButtonThemeColors();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int currentTab_ = -1;
    bool isInitialized_ = false;
};

}  // namespace kio
