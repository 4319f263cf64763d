/*
 * Loads, saves, links and deletes the player's record on the server, and keeps in the preferences
 * the ids it is addressed by. The ids stored at the moment of a call decide its path. A successful
 * load stores the ids from the answer and sets `isLoaded`, which `SaveUserData` requires. A
 * sign-in that leads to another record clears that flag and leaves a pending mark, so uploads stop
 * until a load succeeds.
 */
#include "cloud/cloudsave/cloud_save.h"

#include <fmt/core.h>

#include "cloud/events/score_events.h"
#include "cloud/transport/answers.h"
#include "core/startup/device_id_manager.h"
#include "data/user/user.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/text/strings.h"

namespace kio::inline Pellucor::inline Cloud {

namespace CloudSave {
namespace {

constexpr const char* kDeviceKey = "deviceID";
constexpr const char* kSwitchPendingKey = "accountSwitchPending";

/// A kind of sign-in: how its requests end, and the name of its id in the preferences and in a query.
struct SignIn {
    const char* suffix;
    const char* idName;
};

constexpr SignIn kFacebook{"FB", "faceID"};
constexpr SignIn kApple{"Apple", "appleID"};

bool existsOnServer = false;

struct LoadDataResult {
    std::string deviceID;
    std::string faceID;
    std::string appleID;
    std::shared_ptr<User> data;

    // Only the device id must be there. `LoadUserData` stores all three ids, so a sign-in id that
    // comes back empty also clears the local one.
    void Fields(JsonFields& f) {
        f.Required("deviceID", deviceID);
        f("faceID", faceID);
        f("appleID", appleID);
        f("data", data);
    }
};

/// The request "load" or "save" for the present identity.
std::string PathOfIdentity(const std::string& action) {
    // Apple comes first, so it wins if both ids are stored. With only a Facebook id of 42, "load"
    // gives "loadFB/42"; with neither, "load/" and the device id.
    for (const SignIn& signIn : {kApple, kFacebook}) {
        const std::string id = Prefs::GetString(signIn.idName);
        if (!id.empty()) return action + signIn.suffix + "/" + PercentEncode(id);
    }
    return action + "/" + PercentEncode(GetDeviceID());
}

void MarkLoaded() {
    isLoaded = true;
    Prefs::DeleteKey(kSwitchPendingKey);
}

// Clears both kinds, since one identity holds at a time, and the pending mark, which belongs to
// the sign-in being dropped.
void ForgetSignIns() {
    SetFaceID({});
    SetAppleID({});
    Prefs::DeleteKey(kSwitchPendingKey);
}

Task<ConnectFBResult> Connect(SignIn signIn, std::string id) {
    const std::string path = fmt::format("connect{}/{}?{}={}", signIn.suffix, PercentEncode(GetDeviceID()),
                                         signIn.idName, PercentEncode(id));
    const auto response =
        co_await pCloudUtils::PostRequest(config().serverURI(), path, std::nullopt, config().timeoutSec());
    const bool found = response.responseCode == 302;
    // 302 means that the id already has a progress, 201 that it is now linked to this device. Any
    // other code leaves the stored ids and `isLoaded` untouched.
    if (!found && response.responseCode != 201) co_return ConnectFBResult::Failed;

    // Must come before the new id and mark are written, as it would erase them both.
    ForgetSignIns();
    Prefs::SetString(signIn.idName, id);
    if (found) {
        // The id now leads to another progress, which this device's record must never be uploaded over.
        isLoaded = false;
        Prefs::SetInt(kSwitchPendingKey, 1);
    }
    Prefs::Save();
    co_return found ? ConnectFBResult::FoundPresentAccount : ConnectFBResult::ConnectedToThisDevice;
}

}  // namespace

bool doesDataExistOnServer() { return existsOnServer; }

// An empty stored id counts as none, which is how `SetDeviceID({})` brings back the device's own.
std::string GetDeviceID() {
    std::string id = Prefs::GetString(kDeviceKey);
    return id.empty() ? DeviceIDManager::GetDeviceID() : id;
}

void SetDeviceID(const std::string& id) { Prefs::SetString(kDeviceKey, id); }

std::string GetFaceID() { return Prefs::GetString(kFacebook.idName); }

void SetFaceID(const std::string& id) { Prefs::SetString(kFacebook.idName, id); }

std::string GetAppleID() { return Prefs::GetString(kApple.idName); }

void SetAppleID(const std::string& id) { Prefs::SetString(kApple.idName, id); }

bool IsFaceConnected() { return !GetFaceID().empty(); }

bool IsAppleConnected() { return !GetAppleID().empty(); }

bool IsSwitchPending() { return Prefs::HasKey(kSwitchPendingKey); }

Task<std::shared_ptr<User>> LoadUserData() {
    // Taken before the wait, because the stored ids may change while the request runs.
    const bool byDevice = !IsAppleConnected() && !IsFaceConnected();
    const auto response = co_await config().Get(PathOfIdentity("load"));
    // For a device id, 204 leaves nothing on the server to overwrite, so uploads may begin. With a
    // sign-in id it does not unlock them.
    if (byDevice && response.responseCode == 204) MarkLoaded();

    const auto result = RecordOf<LoadDataResult>(response, JsonMode::Strict);
    if (!result) co_return nullptr;
    SetDeviceID(result->deviceID);
    SetFaceID(result->faceID);
    SetAppleID(result->appleID);
    existsOnServer = result->data != nullptr;
    MarkLoaded();
    co_return result->data;
}

Task<bool> SaveUserData(std::string userJSON) {
    if (!isLoaded) co_return false;
    const auto response = co_await pCloudUtils::PostRequest(config().serverURI(), PathOfIdentity("save"),
                                                            std::move(userJSON), config().timeoutSec());
    // A failed upload leaves the flag alone: an earlier save may still be there.
    if (response.ok()) existsOnServer = true;
    co_return response.ok();
}

Task<ConnectFBResult> ConnectFB(std::string faceID) { return Connect(kFacebook, std::move(faceID)); }

Task<ConnectFBResult> ConnectApple(std::string appleID) { return Connect(kApple, std::move(appleID)); }

void DisconnectFB() {
    ForgetSignIns();
    SetDeviceID({});
    Tournaments::SetCurTournament(nullptr);
}

void DisconnectApple() { DisconnectFB(); }

Task<bool> DeleteUserData() {
    const std::string key = Settings::Get("cloud")["deleteKey"].AsString();
    const auto response =
        co_await config().Get("delete/" + PercentEncode(GetDeviceID()) + "?key=" + PercentEncode(key));
    // On failure the ids stay, so the same save can still be addressed by another call.
    if (!response.ok()) co_return false;
    ForgetSignIns();
    SetDeviceID({});
    existsOnServer = false;
    co_return true;
}

}  // namespace CloudSave

}  // namespace kio::inline Pellucor::inline Cloud
