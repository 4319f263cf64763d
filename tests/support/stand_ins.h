// Scripts the stand-ins of outside services, and reads back what they were asked. Both need a temporary user folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/standins/stand_in.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

namespace kio {

/// Replaces the whole script; see docs/standins.md.
inline void ScriptStandIns(std::string_view json) {
    Files::Write(UserFolder::File(StandIn::kScriptFile), Json::Parse(json).Dump());
}

/// The arguments of every such call so far, oldest first.
inline std::vector<Json> ServiceCalls(std::string_view service, std::string_view call) {
    std::vector<Json> calls;
    for (const std::string& line : Split(Files::Read(UserFolder::File(StandIn::kJournalFile)).value_or(""), '\n')) {
        if (line.empty()) continue;
        const Json entry = Json::Parse(line);
        if (entry["service"] == Json(service) && entry["call"] == Json(call)) calls.push_back(entry["args"]);
    }
    return calls;
}

/// One text argument of each of those calls.
inline std::vector<std::string> ServiceCalls(std::string_view service, std::string_view call,
                                             std::string_view argument) {
    std::vector<std::string> values;
    for (const Json& args : ServiceCalls(service, call)) values.push_back(args[argument].AsString());
    return values;
}

/// The parameters of every analytics event of that name, each as compact JSON in the order it was sent.
inline std::vector<std::string> AnalyticsEvents(std::string_view name) {
    std::vector<std::string> events;
    for (const Json& args : ServiceCalls("analytics", "LogEvent")) {
        if (args["name"] == Json(name)) events.push_back(args["parameters"].Dump());
    }
    return events;
}

}  // namespace kio
