#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace kio {

/// A first-in, first-out queue that any thread may use.
template <class T>
class ConcurrentQueue {
public:
    void Push(T item) {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }

    std::optional<T> TryPop() {
        const std::lock_guard lock(mutex_);
        if (items_.empty()) return std::nullopt;
        std::optional<T> item = std::move(items_.front());
        items_.pop_front();
        return item;
    }

    /// What is there now. Unlike popping until empty, this ends however fast others push.
    std::deque<T> TakeAll() {
        const std::lock_guard lock(mutex_);
        return std::exchange(items_, {});
    }

    bool empty() const {
        const std::lock_guard lock(mutex_);
        return items_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
};

}  // namespace kio
