/*
 * Ties the input blocker and the spinner of the popup manager to the lifetime of scope objects.
 * Each remembers the manager it called, and that reference doubles as the mark that there is
 * something to undo.
 */
#include "ui/loading/block_input.h"

#include <utility>

#include "core/services/prefab_manager.h"
#include "core/services/services.h"
#include "ui/popups/popup_manager.h"

namespace kio {

BlockInput::BlockInput(bool blockInput) : manager_(blockInput ? Services::popupManager : nullptr) {
    if (manager_) manager_->ShowInputBlocker();
}

void BlockInput::Dispose() {
    // Cleared before the call, so that the destructor after an early end does not hide a second
    // time.
    if (const auto manager = std::exchange(manager_, nullptr)) manager->HideInputBlocker();
}

LoadingIcon::LoadingIcon() : block_(false) { Show(); }

// `block_` is built with its default, which blocks; `Show` later trades that block for the
// spinner.
LoadingIcon::LoadingIcon(float delay)
    : delay_(After(Services::prefabManager->hostComponent, delay, [this] { Show(); })) {}

void LoadingIcon::Show() {
    block_.Dispose();
    shownBy_ = Services::popupManager;
    if (shownBy_) shownBy_->ShowFullScreenLoadingIcon();
}

void LoadingIcon::Dispose() {
    // The waiting callback holds `this`, so it must be stopped before the scope goes.
    delay_.Stop();
    block_.Dispose();
    if (const auto manager = std::exchange(shownBy_, nullptr)) manager->HideFullScreenLoadingIcon();
}

}  // namespace kio
