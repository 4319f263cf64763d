#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cloud/config/service_configs.h"
#include "cloud/events/event_records.h"
#include "engine/base/event.h"
#include "engine/task/task.h"

namespace kio::inline Pellucor::inline Cloud {

enum class ScoreEventState { Disabled, NoInternet, CanJoin, CanSetScore, CanClaim };
enum class RaceState { Disabled, NoInternet, CanJoin, Active, CanComplete };

/// What the seven timed events share: their rules, the record that the server last sent, and the gates of their
/// states. A state is worked out at every read, and moves with the clock and the level without any event.
///
/// A request answers true when the server's answer was taken. It never fails its task: no answer, a refusal and a
/// malformed record all answer false and change nothing. Grant a reward only after its claim has answered true.
template <class Config, class RulesRecord, class Data, class StateEnum = ScoreEventState>
class EventService {
public:
    using State = StateEnum;

    /// Switched off until `ProvideRules`.
    static inline RulesRecord rules = [] {
        RulesRecord off;
        off.enabled = false;
        return off;
    }();

    static const Config& config() { return Config::Instance(); }
    /// An answer has been stored in this run. Until then the service counts as offline.
    static bool isFetched() { return isFetched_; }
    /// There is a record, and it is less than 30 seconds old by the device's clock.
    static bool isAlreadyCached();

    /// Replaces the rules. Throws JsonError, and changes nothing, if the text holds no such record.
    static void ProvideRules(std::string_view json);
    /// Forgets the record, as if nothing had been fetched.
    static void Reset();

protected:
    using Response = pCloudUtils::HTTPResponse;
    /// Null when the player is in no event.
    using Record = std::shared_ptr<Data>;

    /// The clock is known, the rules are on and the level is reached.
    static bool isUnlocked();
    /// The state of a service that is offline or, failing that, not unlocked.
    static std::optional<State> Gate();
    static State StateOutside(bool canJoin) { return canJoin ? State::CanJoin : State::Disabled; }

    /// `action` + "/" + the player's id.
    static std::string PathForMe(std::string_view action);
    /// None unless it is a 200 that holds a record, "null" or nothing.
    static std::optional<Record> Read(const Response& response);
    static void Store(Record record);
    /// Stores it. False when it lacks the own row and `Data` declares `kNeedsOwnRow`.
    static bool Take(const Record& record);

    static Task<bool> StoreAnswer(Task<Response> request);
    /// A success ends the player's part in the event.
    static Task<bool> ClearOnSuccess(Task<Response> request);
    static Task<bool> Fetch();
    static Task<bool> FetchUnlessCached();

    static inline Record current_;
    static inline Event<> changed_;

private:
    static inline bool isFetched_ = false;
    static inline DateTime lastFetchTime_;
};

}  // namespace kio::inline Pellucor::inline Cloud
