#pragma once

#include <utility>

#include "engine/base/callback.h"
#include "engine/base/log.h"

namespace kio {

/// A scope: runs one action when it is made, and the other when it ends. Either may be empty.
class [[nodiscard]] DisposableAction {
public:
    DisposableAction(const Action& action, Action disposeAction) : disposeAction_(std::move(disposeAction)) {
        if (action) action();
    }
    DisposableAction(DisposableAction&& other) noexcept
        : disposeAction_(std::exchange(other.disposeAction_, {})), disposed_(other.disposed_) {}
    ~DisposableAction() {
        if (!disposed_) Guarded([this] { Dispose(); });
    }

    /// Ends the scope early. Each call runs the action; the destructor then does not.
    void Dispose() {
        disposed_ = true;
        if (disposeAction_) disposeAction_();
    }

private:
    Action disposeAction_;
    bool disposed_ = false;
};

}  // namespace kio
