#include "core/tasks/task_manager.h"

#include <list>
#include <map>

#include "core/time/timer_manager.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/task/promise.h"
#include "engine/task/wait.h"

namespace kio {
namespace {

struct Condition {
    std::function<bool()> holds;
    Promise<> met;
};

/// Entries appended during the pass are visited in it.
void CheckAll(std::list<Condition>& conditions) {
    for (const Condition& condition : conditions) {
        try {
            if (condition.holds()) condition.met.Resolve();
        } catch (...) {
            condition.met.Reject(std::current_exception());
        }
    }
    conditions.remove_if([](const Condition& condition) { return !condition.met.pending(); });
}

struct Registry {
    Registry() {
        TimerManager::OneTickStatic.Add(kForever, [this] { CheckAll(onTrueTickPromises); });
        TimerManager::OneSecondStatic.Add(kForever, [this] { CheckAll(onTrueSecondPromises); });
    }

    std::list<Condition> onTrueTickPromises;
    std::list<Condition> onTrueSecondPromises;
    std::map<std::string, Task<>> awaitOnceKeys;
};

}  // namespace

Task<> TaskManager::OnTrue(std::function<bool()> condition, CheckType checkType) {
    auto& registry = Immortal<Registry>();
    auto& conditions = checkType == CheckType::Second ? registry.onTrueSecondPromises : registry.onTrueTickPromises;
    conditions.push_back({std::move(condition), Promise<>(kForever)});
    return conditions.back().met.task();
}

Task<bool> TaskManager::AwaitOnce(std::string key, Task<> task) {
    auto& latest = Immortal<Registry>().awaitOnceKeys;
    latest[key] = task;
    co_await task;
    const auto entry = latest.find(key);
    if (entry == latest.end() || entry->second != task) co_return false;
    latest.erase(entry);
    co_return true;
}

Task<bool> TaskManager::Outlast(Task<> task) {
    // Awaiting the task itself would abandon this flow along with it.
    while (task.pending()) co_await WaitFrames(kNoHost);
    if (task.failed()) Guarded([&] { task.result(); });
    co_return task.done() && !task.failed();
}

}  // namespace kio
