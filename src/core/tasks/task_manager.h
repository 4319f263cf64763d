#pragma once

#include <functional>
#include <string>

#include "engine/task/task.h"

namespace kio::TaskManager {

enum class CheckType { Tick, Second };

/// Completes at the first check that finds the condition true, never inside the call. A condition that throws fails
/// its own task. The condition is kept until then, so it should hold `Ref`s and not `this`.
Task<> OnTrue(std::function<bool()> condition, CheckType checkType = CheckType::Tick);

/// Awaits the task, then answers whether it is still the last one registered under the key.
Task<bool> AwaitOnce(std::string key, Task<> task);

/// Completes once the task has ended in any way, also by being abandoned; answers whether it succeeded.
/// A failure is logged. For flows that must go on whatever becomes of a step.
Task<bool> Outlast(Task<> task);

}  // namespace kio::TaskManager
