#pragma once

#include <utility>

#include "engine/base/callback.h"
#include "engine/task/main_thread.h"

namespace kio {

/// A callback to give to an outside service. On whichever thread it is called, it only queues `callee` with the
/// arguments for the main thread, where it runs if its owner still lives.
template <class O, class F>
auto OnMainThread(const O& owner, F callee) {
    return [call = Bind(owner, std::move(callee))](auto... args) {
        MainThread::Post([call = call, ... args = std::move(args)]() mutable { call(args...); });
    };
}

}  // namespace kio
