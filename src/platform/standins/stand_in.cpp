/*
 * Steers a service by a JSON script and notes its calls in a journal, both in the user folder.
 * Scripted looks a member up under the service's name, and Error, ThrowIfScripted and the delay in
 * Answer all go through it. AnswerFromThread waits in Answer first and then hands over to
 * RunOnThread.
 */
#include "platform/standins/stand_in.h"

#include <fmt/core.h>

#include <future>
#include <stdexcept>
#include <thread>

#include "engine/base/log.h"
#include "engine/task/main_thread.h"
#include "engine/task/wait.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"

namespace kio {

void StandIn::Record(std::string_view call, std::vector<JsonMember> args) const {
    const std::string path = UserFolder::File(kJournalFile);
    // The size is tested before the append, so a journal can pass the limit by its last line.
    if (Files::Size(path) >= kJournalBytes) Files::Rename(path, path + ".1");
    const Json line = Json::Object({{"service", service_}, {"call", call}, {"args", Json::Object(std::move(args))}});
    Files::Append(path, line.Dump() + '\n');
}

Json StandIn::Scripted(std::string_view member) const {
    const auto text = Files::Read(UserFolder::File(kScriptFile));
    if (!text) return {};
    const auto script = Json::TryParse(*text);
    if (!script) Log::Warning(fmt::format("{} is not JSON, and is ignored", kScriptFile));
    return script ? (*script)[service_][member] : Json();
}

ServiceError StandIn::Error(std::string_view member) const {
    const Json message = Scripted(member);
    return message.isString() ? ServiceError(message.AsString()) : std::nullopt;
}

void StandIn::ThrowIfScripted(std::string_view member) const {
    if (const auto error = Error(member)) throw std::runtime_error(*error);
}

void StandIn::Answer(Action answer) const { After(kNoHost, Scripted("delay").AsFloat(), std::move(answer)); }

void StandIn::AnswerFromThread(Action answer) const {
    Answer([answer = std::move(answer)] { RunOnThread(answer); });
}

void StandIn::RunOnThread(const Action& callback) {
    // An exception that left a bare thread would end the process. The task keeps it in its future
    // instead.
    std::packaged_task<void()> call(callback);
    std::thread([&call, work = PendingWork()] { call(); }).join();
    call.get_future().get();  // Brings an exception back to this thread.
}

std::string StandIn::Identifier(std::string_view purpose) const {
    const std::string seed = fmt::format("{}/{}/{}", service_, purpose, Device::Identifier());
    const std::hash<std::string> hash;
    // Each hash fills 16 of the 32 digits, and the added slash makes the second seed differ from
    // the first.
    return fmt::format("{:016x}{:016x}", hash(seed), hash(seed + "/"));
}

}  // namespace kio
