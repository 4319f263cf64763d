#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/task/task.h"
#include "platform/time/time_span.h"

/// The stand-in for the remote-configuration service. Its server is `remote_config.json` in the user folder: a flat
/// object whose values are texts, or any other JSON standing for its own text. The settings "remote_config" give the
/// time a fetch takes and how long its answer stays fresh, and can make activation fail.
namespace kio::RemoteConfig {

/// Starts the service, with the values that an earlier run activated.
void SetDefaults(std::map<std::string, std::string> defaults);

/// Asks the server, unless its last answer is younger than `cacheExpiration` (by default the setting's). False when
/// there is no file, or it is no object; the values held then stay.
Task<bool> Fetch(std::optional<TimeSpan> cacheExpiration = {});
/// Puts what was fetched in force, for this run and later ones.
Task<> Activate();

/// The active value, or else the default.
std::optional<std::string> Find(std::string_view key);

/// A new token for this installation.
Task<std::string> RenewInstallationToken();

}  // namespace kio::RemoteConfig
