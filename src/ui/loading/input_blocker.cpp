/*
 * Uses the active flag of its object as its open state, and registers for the back key only while
 * open.
 */
#include "ui/loading/input_blocker.h"

#include "core/services/services.h"
#include "ui/kit/kit.h"

namespace kio {

bool InputBlocker::isOpen() const { return object().activeSelf(); }

void InputBlocker::Open() {
    // Removed and added again, so that a repeated `Open` renews its place among the listeners
    // without a second entry.
    Services::backButtonManager->Unlisten(this);
    Services::backButtonManager->Listen(this);
    object().SetActive(true);
    object().SetAsLastSibling();
}

void InputBlocker::Close() {
    if (Services::backButtonManager) Services::backButtonManager->Unlisten(this);
    object().SetActive(false);
}

Ref<InputBlocker> BuildInputBlocker(Object& parent) {
    Object& root = parent.AddChild("InputBlocker", Fill());
    // Inactive from the start, so it counts as closed until `Open`.
    root.SetActive(false);
    kit::Dimmer(root, kClear);
    return root.Add<InputBlocker>();
}

}  // namespace kio
