#pragma once

#include <string>
#include <vector>

#include "engine/task/task.h"

/// Makes sure that remote assets are on the device, from where `RemoteAssets::Load` opens them.
namespace kio::AddressablesManager {

std::string RoomAtlasKey(int room);
std::string RoomMiniAtlasKey(int room);

Task<bool> DownloadRoom(int room);
/// Downloads the keys that are missing. The first failure is reported, and makes the answer false.
Task<bool> DownloadAsset(std::vector<std::string> names);

}  // namespace kio::AddressablesManager
