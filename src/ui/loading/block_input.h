#pragma once

#include "engine/base/ref.h"
#include "engine/task/wait.h"

namespace kio {

class PopupManager;

/// Holds off touches and the back key while it lives. Scopes nest, and one in an abandoned flow is released too.
class BlockInput {
public:
    explicit BlockInput(bool blockInput = true);
    BlockInput(const BlockInput&) = delete;
    BlockInput& operator=(const BlockInput&) = delete;
    ~BlockInput() { Dispose(); }

    /// Ends it early; a second call does nothing.
    void Dispose();

private:
    Ref<PopupManager> manager_;
};

/// Shows the full-screen spinner while it lives. There is one spinner, and the first scope to end removes it.
class LoadingIcon {
public:
    LoadingIcon();
    /// Blocks input at once, and shows the spinner only if it still lives after `delay` seconds.
    explicit LoadingIcon(float delay);
    LoadingIcon(const LoadingIcon&) = delete;
    LoadingIcon& operator=(const LoadingIcon&) = delete;
    ~LoadingIcon() { Dispose(); }

    /// Ends it early; a second call does nothing.
    void Dispose();

private:
    void Show();

    BlockInput block_;
    Routine delay_;
    Ref<PopupManager> shownBy_;
};

}  // namespace kio
