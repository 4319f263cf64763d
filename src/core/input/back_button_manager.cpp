/*
 * Passes a press of the back key to the listener at the end of the list and to no other.
 */
#include "core/input/back_button_manager.h"

#include <algorithm>

#include "core/services/services.h"
#include "engine/input/input.h"

namespace kio {

void BackButtonManager::Unlisten(const IBackButtonListener* listener) {
    const auto entry = std::find_if(backButtonListeners_.begin(), backButtonListeners_.end(),
                                    [listener](const auto& other) { return other.get() == listener; });
    // Only the first match goes, so a listener entered twice stays listed once.
    if (entry != backButtonListeners_.end()) backButtonListeners_.erase(entry);
}

IBackButtonListener* BackButtonManager::GetActiveListener() {
    // Null entries are removed first, so that back() is a live listener and not a gap that would
    // swallow the press.
    std::erase(backButtonListeners_, nullptr);
    return backButtonListeners_.empty() ? nullptr : backButtonListeners_.back().get();
}

void BackButtonManager::OnCreate() { Services::Provide(Services::backButtonManager, this); }

void BackButtonManager::Update() {
    if (!Input::WentDown(Key::Back)) return;
    if (IBackButtonListener* listener = GetActiveListener()) listener->OnBackButtonPressed();
}

}  // namespace kio
