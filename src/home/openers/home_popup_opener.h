#pragma once

#include "engine/task/task.h"

namespace kio {

/// A component of the home scene that gets one turn in each visit to show something of its own accord.
class IHomePopupOpener {
public:
    /// Completes when all that it showed is finished, or at once when it has nothing to show.
    virtual Task<> Open() = 0;

protected:
    ~IHomePopupOpener() = default;
};

}  // namespace kio
