#pragma once

#include "engine/base/callback.h"
#include "engine/object/component.h"

namespace kio::ZedarIvuzar::OrvelLibs::Utilities {

/// Brings the callbacks of outside services to the main thread.
class ThreadDispatcher : public Component {
public:
    /// Makes the one instance, which survives scene loads.
    static void Init();
    /// From any thread. Actions run in order in the next update, or in this one if it is draining the queue.
    static void AddAction(Action action);

    void OnCreate() override;
    void Update() override;
};

}  // namespace kio::ZedarIvuzar::OrvelLibs::Utilities

namespace kio {
using ZedarIvuzar::OrvelLibs::Utilities::ThreadDispatcher;
}
