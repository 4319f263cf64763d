#pragma once

#include <string_view>

#include "platform/json/json.h"

/// Addresses, keys and other settings of services: the objects in `assets/settings/<name>.json`. Main thread only.
///
///     Settings::Get("save")["saveDataPassPhrase"].AsString()
///     FromJson<ServerConfig>(Settings::Get("backend"))
namespace kio::Settings {

/// Read at first use. A file that is missing, or is not a JSON object, is a checked error.
const Json& Get(std::string_view name);

/// Replaces one member for the rest of the run: for command-line options and tests.
void Override(std::string_view name, std::string_view member, Json value);

}  // namespace kio::Settings
