#include "core/time/timer_manager.h"

#include "core/services/services.h"
#include "engine/runtime/time.h"
#include "engine/task/wait.h"

namespace kio {

std::optional<DateTime> TimerManager::Now() const {
    if (!fetchedDate_) return std::nullopt;
    return fetchedDate_->AddSeconds(Time::real() - fetchedApplicationRealtime_);
}

std::optional<DateTime> TimerManager::Today() const {
    const auto now = Now();
    return now ? std::optional(now->date()) : std::nullopt;
}

Task<> TimerManager::WaitTimeFetch() const { return timeFetchPromise_.task(); }

Task<> TimerManager::Init() {
    TenSeconds.Add(this, &TimerManager::TryGetNow);
    return GetNow();
}

Task<> TimerManager::GetNow() {
    if (fetchedDate_ || !timeProvider) co_return;
    if (const std::optional<DateTime> date = co_await timeProvider()) SetFetchedDate(*date);
}

void TimerManager::SetFetchedDate(DateTime date) {
    fetchedDate_ = date;
    fetchedApplicationRealtime_ = Time::real();
    OnTimeFetched();
    timeFetchPromise_.Resolve();
}

void TimerManager::OnCreate() { Services::Provide(Services::timer, this); }

void TimerManager::Start() {
    RaiseEvery(1, [] { OneSecondStatic(); });
    RaiseEvery(10, [this] { TenSeconds(); });
}

Task<> TimerManager::RaiseEvery(float seconds, Action raise) {
    for (;;) {
        raise();
        co_await Wait(this, seconds);
    }
}

void TimerManager::TryGetNow() {
    if (fetchedDate_) return TenSeconds.Remove(this, &TimerManager::TryGetNow);
    GetNow();
}

}  // namespace kio
