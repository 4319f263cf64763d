#pragma once

#include <functional>
#include <optional>

#include "engine/base/event.h"
#include "engine/object/component.h"
#include "engine/task/promise.h"
#include "platform/time/date_time.h"

namespace kio {

/// The game's periodic events, and the server's clock, which timed features trust in place of the device's date.
class TimerManager : public Component {
public:
    /// Every frame and every second of game time. They can be listened to before any manager exists.
    static inline Event<> OneTickStatic;
    static inline Event<> OneSecondStatic;

    Event<>& OneTick = OneTickStatic;
    Event<>& OneSecond = OneSecondStatic;
    Event<> TenSeconds;
    Event<> OnTimeFetched;
    Event<> Destroyed;

    /// One request for the server's time; none when no answer came.
    std::function<Task<std::optional<DateTime>>()> timeProvider;

    /// The server's time, kept running by the real-time clock. None until the server has answered once.
    std::optional<DateTime> Now() const;
    std::optional<DateTime> Today() const;
    /// Completes once `Now` has a value, which may be never.
    Task<> WaitTimeFetch() const;

    /// Makes the first attempt, and retries every ten seconds until a time has come.
    Task<> Init();
    /// One attempt, unless the time is known. Completes whether or not a time came.
    Task<> GetNow();
    /// Takes the server's answer.
    void SetFetchedDate(DateTime date);

    void OnCreate() override;
    void Start() override;
    void Update() override { OneTickStatic(); }
    void OnDestroy() override { Destroyed(); }

private:
    Task<> RaiseEvery(float seconds, Action raise);
    void TryGetNow();

    std::optional<DateTime> fetchedDate_;
    double fetchedApplicationRealtime_ = 0;
    Promise<> timeFetchPromise_{this};
};

}  // namespace kio
