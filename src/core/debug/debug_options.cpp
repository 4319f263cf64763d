/*
 * Switches the debug panel between pages, closing the page that was open and raising OnPageChanged
 * at each change.
 */
#include "core/debug/debug_options.h"

namespace kio {

void DebugOptionsContainerBase::Show() {
    if (isOpen_) return;
    Close();
    openObject = this;
    isOpen_ = true;
    OnPageChanged();
}

void DebugOptionsContainerBase::Close() {
    if (openObject && std::exchange(openObject->isOpen_, false)) OnPageChanged();
}

}  // namespace kio
