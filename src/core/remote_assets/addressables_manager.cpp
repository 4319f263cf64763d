/*
 * Makes keys available on the device in two passes. FetchAsset first asks for the download size of
 * each key, then downloads those whose size is not zero. Both passes go through AllSucceed, which
 * turns the exceptions of many tasks into one outcome. The room functions only build keys for
 * FetchAsset, and the bool versions reduce its outcome to done or not.
 */
#include "core/remote_assets/addressables_manager.h"

#include <fmt/core.h>

#include "core/log/jvx_debug.h"
#include "platform/remote/remote_assets.h"

namespace kio::AddressablesManager {
namespace {

/// Waits for all the tasks, one for each key, and reports the first that failed. A failure of the storage outweighs
/// one of the download, since no retry can mend it.
template <class T>
Task<DownloadOutcome> AllSucceed(std::vector<std::string> keys, std::vector<Task<T>> tasks, const char* action) {
    std::string failure;
    DownloadOutcome outcome = DownloadOutcome::Done;
    // The loop goes on after a failure, so no task is left unawaited and a later storage failure
    // is still seen.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        try {
            co_await tasks[i];
        } catch (const RemoteAssetError& error) {
            if (failure.empty())
                failure = fmt::format("[ADDRESSABLES]Failed to {} {} : {}", action, keys[i], error.what());
            const bool storage = dynamic_cast<const RemoteAssetStorageError*>(&error) != nullptr;
            // Failed replaces only Done, while NoStorage replaces either. Failed then NoStorage
            // gives NoStorage, and so does the reverse order; the logged text stays that of the
            // first failure.
            if (storage || outcome == DownloadOutcome::Done)
                outcome = storage ? DownloadOutcome::NoStorage : DownloadOutcome::Failed;
        }
    }
    if (!failure.empty()) JVXDebug::LogError(failure);
    co_return outcome;
}

}  // namespace

std::string RoomAtlasKey(int room) { return fmt::format("RoomAtlasV2_{}", room); }

std::string RoomMiniAtlasKey(int room) { return fmt::format("RoomMiniAtlas{}", room); }

Task<bool> DownloadRoom(int room) { co_return co_await FetchRoom(room) == DownloadOutcome::Done; }

Task<DownloadOutcome> FetchRoom(int room) { return FetchAsset({RoomAtlasKey(room), RoomMiniAtlasKey(room)}); }

Task<bool> DownloadAsset(std::vector<std::string> names) {
    co_return co_await FetchAsset(std::move(names)) == DownloadOutcome::Done;
}

Task<DownloadOutcome> FetchAsset(std::vector<std::string> names) {
    std::vector<Task<std::int64_t>> sizes;
    for (const std::string& name : names) sizes.push_back(RemoteAssets::DownloadSize(name));
    const DownloadOutcome sized = co_await AllSucceed(names, sizes, "get download size of");
    // Leaving here means that `result()` below is read only from size tasks that succeeded.
    if (sized != DownloadOutcome::Done) co_return sized;

    std::vector<std::string> missing;
    std::vector<Task<>> downloads;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool isCached = sizes[i].result() == 0;
        JVXDebug::Log("[ADDRESSABLES]" + names[i] +
                      (isCached ? " is already cached." : " is is not cached. Downloading..."));
        if (isCached) continue;
        missing.push_back(names[i]);
        downloads.push_back(RemoteAssets::Download(names[i]));
    }
    // With everything cached both lists are empty, and the outcome is Done.
    co_return co_await AllSucceed(missing, downloads, "download");
}

}  // namespace kio::AddressablesManager
