// The members of `EventService`, for the .cpp that instantiates it with an event's types.
#pragma once

#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/event_service.h"
#include "cloud/transport/answers.h"
#include "data/user/timers/server_time.h"
#include "data/user/user.h"
#include "engine/task/promise.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace kio::inline Pellucor::inline Cloud {

/// Age under which a stored record counts as fresh.
inline constexpr TimeSpan kEventFetchTimeout = TimeSpan::FromSeconds(30);

// A missing record is never cached, so FetchUnlessCached asks again while the player is in no
// event. An age of exactly 30 seconds is already stale.
template <class C, class R, class D, class S>
bool EventService<C, R, D, S>::isAlreadyCached() {
    return current_ && Clock::Now() - lastFetchTime_ < kEventFetchTimeout;
}

template <class C, class R, class D, class S>
void EventService<C, R, D, S>::ProvideRules(std::string_view json) {
    auto read = FromJsonText<std::optional<R>>(json);
    // Everything that can reject the text comes before the assignment, so a throw here or in
    // Validate leaves the earlier rules in force.
    if (!read) throw JsonError("the rules are empty");
    if constexpr (requires { read->Validate(); }) read->Validate();
    rules = std::move(*read);
}

template <class C, class R, class D, class S>
void EventService<C, R, D, S>::Reset() {
    lastFetchTime_ = DateTime::Min();
    isFetched_ = false;
    current_ = nullptr;
    changed_();
}

template <class C, class R, class D, class S>
bool EventService<C, R, D, S>::isUnlocked() {
    // The level must be strictly greater: with showAfterLevel at 10, the event opens at level 11.
    return ServerNow() && rules.enabled && User::cur().level() > rules.showAfterLevel;
}

// An empty result means that nothing blocks the event and the caller goes on to work out its
// state. The fetch check comes first, so even a locked event reads as NoInternet until an answer
// has been stored.
template <class C, class R, class D, class S>
std::optional<S> EventService<C, R, D, S>::Gate() {
    if (!isFetched_ || !pCloudUtils::IsWifiOrDataOn()) return S::NoInternet;
    if (!isUnlocked()) return S::Disabled;
    return std::nullopt;
}

// The id is escaped so that it stays a single path segment after the action.
template <class C, class R, class D, class S>
std::string EventService<C, R, D, S>::PathForMe(std::string_view action) {
    return std::string(action) + "/" + PercentEncode(CloudSave::GetDeviceID());
}

// There are two kinds of nothing: an empty optional is an answer that could not be read, while a
// null record inside it is a valid answer that holds no event.
template <class C, class R, class D, class S>
auto EventService<C, R, D, S>::Read(const Response& response) -> std::optional<Record> {
    return NullableRecordOf<D>(response, JsonMode::Strict);
}

template <class C, class R, class D, class S>
void EventService<C, R, D, S>::Store(Record record) {
    lastFetchTime_ = Clock::Now();
    isFetched_ = true;
    current_ = std::move(record);
    // Raised last, so that listeners see the new record together with its fetch time.
    changed_();
}

template <class C, class R, class D, class S>
bool EventService<C, R, D, S>::Take(const Record& record) {
    Store(record);
    // For data that declares kNeedsOwnRow, a record without the player's row is stored but answers
    // false. A null record still answers true.
    if constexpr (requires { D::kNeedsOwnRow; }) return !record || record->Me();
    return true;
}

template <class C, class R, class D, class S>
Task<bool> EventService<C, R, D, S>::StoreAnswer(Task<Response> request) {
    const auto record = Read(co_await request);
    // An unreadable answer stops before Take, so the earlier record and its fetch time stay as
    // they were.
    co_return record.has_value() && Take(*record);
}

template <class C, class R, class D, class S>
Task<bool> EventService<C, R, D, S>::ClearOnSuccess(Task<Response> request) {
    if (!(co_await request).ok()) co_return false;
    // Storing null, unlike Reset, leaves isFetched_ set, so Gate does not fall back to NoInternet
    // after a claim.
    Store(nullptr);
    co_return true;
}

template <class C, class R, class D, class S>
Task<bool> EventService<C, R, D, S>::Fetch() {
    return StoreAnswer(config().Get(PathForMe("get")));
}

template <class C, class R, class D, class S>
Task<bool> EventService<C, R, D, S>::FetchUnlessCached() {
    return isAlreadyCached() ? Completed(true) : Fetch();
}

}  // namespace kio::inline Pellucor::inline Cloud
