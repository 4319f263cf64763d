#pragma once

#include <string>
#include <vector>

#include "engine/task/task.h"

/// Makes sure that remote assets are on the device, from where `RemoteAssets::Load` opens them.
namespace kio::AddressablesManager {

std::string RoomAtlasKey(int room);
std::string RoomMiniAtlasKey(int room);

enum class DownloadOutcome { Done, Failed, NoStorage };

Task<bool> DownloadRoom(int room);
/// The same, telling a failure of the device's storage from one of the download.
Task<DownloadOutcome> FetchRoom(int room);
/// Downloads the keys that are missing. The first failure is reported, and makes the answer false.
Task<bool> DownloadAsset(std::vector<std::string> names);
Task<DownloadOutcome> FetchAsset(std::vector<std::string> names);

}  // namespace kio::AddressablesManager
