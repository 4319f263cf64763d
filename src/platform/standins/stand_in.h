#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "platform/json/json.h"
#include "platform/outside/outside_service.h"

namespace kio {

/// What every stand-in is made of: its part of the script, its lines in the journal, and its way of answering.
class StandIn {
public:
    static constexpr std::string_view kScriptFile = "standins.json";
    static constexpr std::string_view kJournalFile = "services.jsonl";
    /// A journal of this size is moved to "services.jsonl.1", replacing the one before it.
    static constexpr int kJournalBytes = 1 << 20;

    explicit StandIn(std::string service) : service_(std::move(service)) {}

    /// Appends a line to the journal. Never pass a secret.
    void Record(std::string_view call, std::vector<JsonMember> args = {}) const;

    /// A member of this service's object in the script, or null. The file is read afresh, so it can be edited in play.
    Json Scripted(std::string_view member) const;
    /// The scripted message of that name.
    ServiceError Error(std::string_view member) const;
    /// Throws when the script has a message of that name.
    void ThrowIfScripted(std::string_view member) const;

    /// Runs `answer` on the main thread after the scripted delay: never inside this call.
    void Answer(Action answer) const;
    /// The same, by `RunOnThread`.
    void AnswerFromThread(Action answer) const;
    /// Runs `callback` on another thread, as a real service would, and waits for it: what it posts to the main thread
    /// then comes in the same frame and order in every run.
    static void RunOnThread(const Action& callback);

    /// 32 hex digits that stay the same for this device, service and purpose.
    std::string Identifier(std::string_view purpose) const;

private:
    std::string service_;
};

}  // namespace kio
