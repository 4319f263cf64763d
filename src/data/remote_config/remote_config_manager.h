#pragma once

#include "core/designer/startup_assets.h"
#include "data/remote_config/remote_keys.h"
#include "engine/base/event.h"
#include "engine/task/task.h"

/// Fetches the remote configuration. Its values are read through the keys of remote_keys.h.
namespace kio::RemoteConfigManager {

/// The start-up fetch has ended, in whatever way.
inline bool isInitialized = false;
inline Event<> OnInitialized;
/// A later fetch ended in time and its values are active.
inline Event<> OnReFetched;

/// Installs the defaults, then fetches and activates, giving the fetch five seconds. It always completes: after a
/// failure or a time-out the keys answer what was held before.
Task<bool> InitAsync(FirebaseDefaultSO firebaseDefaultSO);
void Init(const FirebaseDefaultSO& firebaseDefaultSO, Action onCompleted);

/// Starts a fetch that passes the cache by.
void FetchRemoteConfig();

/// Runs `action` now, or once the start-up fetch has ended.
void DoOnInitialized(Action action);

/// A diagnostic: has the installation's token renewed, and completes when it arrives.
Task<> GetFirebaseToken();

}  // namespace kio::RemoteConfigManager
