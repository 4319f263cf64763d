#pragma once

#include <memory>
#include <string>

#include "cloud/config/service_configs.h"
#include "engine/task/task.h"

namespace kio {
class User;
}

namespace kio::inline Pellucor::inline Cloud {

/// The server's copy of the player record, and the identities it is kept under: the Apple id if there is one, else
/// the Facebook id, else `GetDeviceID`.
namespace CloudSave {

enum class ConnectFBResult { Failed, FoundPresentAccount, ConnectedToThisDevice };

/// A load succeeded in this run. Until then nothing is uploaded, so a stale record never replaces the server's.
inline bool isLoaded = false;
/// The server is known to hold a save for the present identity.
bool doesDataExistOnServer();

inline const CloudSaveConfig& config() { return CloudSaveConfig::Instance(); }

/// The id by which every service knows the player: that of a restored progress, or else this device's own.
std::string GetDeviceID();
void SetDeviceID(const std::string& id);
/// Empty when there is none.
std::string GetFaceID();
void SetFaceID(const std::string& id);
std::string GetAppleID();
void SetAppleID(const std::string& id);
bool IsFaceConnected();
bool IsAppleConnected();

/// A sign-in has found another progress, and no load has fetched it yet, in this run or an earlier one. Read it
/// before `LoadUserData`: if it holds, the record that comes replaces the local one whatever their dates.
bool IsSwitchPending();

/// Empty when the server holds no save, and when the load failed; `isLoaded` tells the two apart.
Task<std::shared_ptr<User>> LoadUserData();
Task<bool> SaveUserData(std::string userJSON);

/// Links the sign-in id and forgets the other kind. `FoundPresentAccount` stops uploads and makes a switch pending.
Task<ConnectFBResult> ConnectFB(std::string faceID);
Task<ConnectFBResult> ConnectApple(std::string appleID);
/// Either goes back to this device's own id, and drops the current tournament.
void DisconnectFB();
void DisconnectApple();

/// Deletes the save of the id that is current at the call, so call it before wiping the preferences.
Task<bool> DeleteUserData();

}  // namespace CloudSave

}  // namespace kio::inline Pellucor::inline Cloud
