#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/assets/atlas.h"
#include "engine/task/task.h"

namespace kio {

class RemoteAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The device's storage failed, not the download: trying again cannot help until space or access is given back.
class RemoteAssetStorageError : public RemoteAssetError {
public:
    using RemoteAssetError::RemoteAssetError;
};

/// The assets of one key, on the device. Dropping it releases them; a sprite that is still held stays valid.
struct Bundle {
    /// Holds the bundle's other files, such as a room's description.
    std::string folder;
    /// Never null.
    AtlasPtr atlas;
};

/// Bundles that are fetched by key into a cache in the user folder. The setting "source" of "remote_assets" is an HTTP
/// address or a folder; the keys under "builtIn" ship with the game. Every task fails with a `RemoteAssetError`.
namespace RemoteAssets {

/// The bytes that `Download` would fetch: 0 once the key is on the device.
Task<std::int64_t> DownloadSize(std::string key);
/// Afterwards the cache holds the whole bundle, checked against the catalogue, or nothing new of it.
Task<> Download(std::string key);
/// Downloads the bundle if need be.
Task<Bundle> Load(std::string key);
/// Forgets every download. False when some could not be removed.
bool ClearCache();

enum class Step { Size, Download, Load };

/// For tests: that step fails for `key`, until called again with none. The setting "failDownloads" fails every
/// download.
void FailAt(const std::string& key, std::optional<Step> step);

}  // namespace RemoteAssets
}  // namespace kio
