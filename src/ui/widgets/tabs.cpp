/*
 * Keeps one page shown and the buttons' skins in step with it. Clicks and calls from code both go
 * through SetTab, and a change of theme sets the skins again.
 */
#include "ui/widgets/tabs.h"

#include "core/utils/listeners.h"
#include "data/user/user.h"
#include "engine/object/object.h"
#include "ui/buttons/juicy_button.h"
#include "ui/widgets/ui_skin.h"

namespace kio {

void Tabs::Start() {
    // The index is captured by value, as the loop is long over when a click comes.
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i].button->onClick.Add(this, [this, i] { SetTab(i); });
    if (!isInitialized_) SetTab(defaultTab);
}

void Tabs::OnEnable() {
    Utils::AddListenerAndExecute(User::cur().OnThemeChanged, this, &Tabs::UpdateButtonThemeColors);
}

void Tabs::OnDisable() { User::cur().OnThemeChanged.Remove(this, &Tabs::UpdateButtonThemeColors); }

void Tabs::SetTab(int index) {
    // Tells a later Start to leave this choice alone and skip the default.
    isInitialized_ = true;
    if (index == currentTab_) return;
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i].content->SetActive(i == index);
    // Has to change before the skins are set, which read it. Listeners are told last, so they find
    // page and skins already switched.
    currentTab_ = index;
    UpdateButtonThemeColors();
    onTabChanged(index);
}

void Tabs::UpdateButtonThemeColors() {
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i].buttonSkin->Init(i == currentTab_ ? 0 : 1);
}

}  // namespace kio
