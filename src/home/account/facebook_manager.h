#pragma once

#include "engine/base/event.h"

/// The game's side of the social sign-in service.
namespace kio::FacebookManager {

inline bool isInitialized = false;
inline Event<> OnInitialized;

/// Starts the service, and returns without waiting for it.
void Init();

}  // namespace kio::FacebookManager
