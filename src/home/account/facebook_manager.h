#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/task/task.h"

/// The game's side of the social sign-in service.
namespace kio::FacebookManager {

inline bool isInitialized = false;
inline Event<> OnInitialized;

/// Starts the service, and returns without waiting for it.
void Init();
/// The account's user id, or none when the login was cancelled, failed or named no one. A login still pending from an
/// earlier call is given up.
Task<std::optional<std::string>> LoginAsync();

}  // namespace kio::FacebookManager
