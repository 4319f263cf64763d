/*
 * Fetches, creates and updates the player's profile and keeps one shared copy with a flag telling
 * whether the last fetch or creation worked. The status is derived from these two, and `Store`
 * sets both before telling listeners. `SetSocialData` is the interactive path: it fetches, asks
 * the player for a name and icon if there is no profile, and offers another try while the server
 * cannot be reached.
 */
#include "cloud/social/social_manager.h"

#include <fmt/core.h>

#include "cloud/cloudsave/cloud_save.h"
#include "cloud/transport/answers.h"
#include "core/log/jvx_debug.h"
#include "core/services/services.h"
#include "data/user/user.h"
#include "platform/text/strings.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup_manager.h"

namespace kio::inline Pellucor::inline Cloud::inline Social {
namespace {

using pCloudUtils::HTTPResponse;

constexpr float kSpinnerDelay = 0.5f;

void ReportFailure(std::string_view request, const HTTPResponse& response) {
    const std::string line =
        fmt::format("{} returned error: {}-{}", request, response.responseCode, response.error.value_or(""));
    // A nonzero code means that the server did answer, so this counts as an error and the offline
    // branch below is skipped.
    if (response.responseCode != 0) return JVXDebug::LogError(line);
    // Being offline is no fault of the game's: the crash reporter hears of it, but the log only warns.
    JVXDebug::LogWarning(line);
    JVXDebug::OnNonFatalError(line);
}

Task<bool> SetMember(const char* request, const char* path, const char* member, std::string value) {
    // The value is taken by copy because the coroutine may outlive the caller's string. The plain
    // pointers are not copied, so they must be literals or live until the task ends.
    const Json body = Json::Object({{"deviceID", CloudSave::GetDeviceID()}, {member, std::move(value)}});
    const HTTPResponse response = co_await SocialManager::config().Post(path, body);
    if (!response.ok()) ReportFailure(request, response);
    co_return response.ok();
}

Task<bool> WantsToTryAgain() { return Services::popupManager->ShowNoInternetPopupAsync(true); }

}  // namespace

void SocialManager::OnCreate() { Services::Provide(instance, this); }

SocialManager::Status SocialManager::status() {
    // The flag is tested before the profile because a failed fetch clears only the flag. An old
    // profile may still be held while the status is `NoInternet`.
    if (!didFetchUserSocialData_) return Status::NoInternet;
    return userSocialData_ ? Status::Set : Status::NotSet;
}

Task<bool> SocialManager::Get() {
    const HTTPResponse response = co_await config().Get("get/" + PercentEncode(CloudSave::GetDeviceID()));
    // There are two levels of emptiness: no answer means that the fetch failed, while an answer
    // holding null means that the player has no profile yet.
    const auto answer = NullableRecordOf<UserSocialData>(response, JsonMode::Lenient);
    if (!answer) {
        didFetchUserSocialData_ = false;
        ReportFailure("Get User Social Data", response);
        co_return false;
    }
    const std::shared_ptr<UserSocialData> profile = *answer;
    // A null profile is stored too, which moves the status to `NotSet` and lets `SetSocialData` go
    // on to create one.
    Store(profile, true);
    if (!profile) JVXDebug::Log("Social data is retrieved but null.");

    const UserTournamentData old = User::cur().tournamentData;
    const bool hasOldProfile = !old.myName.value_or("").empty() && old.myIcon >= 0;
    // Nothing is left to do if the profile has a country, or if there is neither a profile nor an
    // old one to build from. True therefore means that the fetch worked, not that a profile
    // exists.
    if (profile ? profile->country.has_value() : !hasOldProfile) co_return true;

    const std::string country = co_await pCloudUtils::GetCountry();
    // False here does not undo the fetch: the profile stored above stays and the status is
    // unchanged.
    if (country == pCloudUtils::kUnknownPlace) co_return false;
    if (profile) co_return co_await SetCountry(country);
    JVXDebug::Log("Tournament data used to auto set social data.");
    // The name can be dereferenced because this point is reached without a profile only if the old
    // name was not empty.
    co_return co_await SetInitialSocialData(*old.myName, old.myIcon, country);
}

Task<bool> SocialManager::SetSocialData() {
    do {
        // The status is read again after the fetch, since `Get` may return false although a
        // profile was stored. The inner scope removes the spinner before any popup opens.
        if (status() != Status::Set) {
            LoadingIcon loading(kSpinnerDelay);
            co_await Get();
        }
        if (status() == Status::Set) co_return true;
        if (status() == Status::NotSet) co_return co_await CreateProfile();
    } while (co_await WantsToTryAgain());
    co_return false;
}

Task<bool> SocialManager::CreateProfile() {
    if (!instance->askForProfile) co_return false;
    const std::optional<ProfileChoice> choice = co_await instance->askForProfile();
    if (!choice) co_return false;

    const std::string country = co_await GetCountry();
    LoadingIcon loading(kSpinnerDelay);
    co_await SetInitialSocialData(choice->name, choice->icon, country);
    // The status decides instead of the call's result; a failed creation clears the flag, so it
    // ends as false here.
    co_return status() == Status::Set;
}

Task<std::string> SocialManager::GetCountry() {
    std::string country;
    do {
        // The scope ends before the popup opens, whose buttons it would block.
        LoadingIcon loading(kSpinnerDelay);
        // The popup opens only if the country is unknown. If the player declines, the loop ends
        // and the unknown place itself is returned.
        country = co_await pCloudUtils::GetCountry();
    } while (country == pCloudUtils::kUnknownPlace && co_await WantsToTryAgain());
    co_return country;
}

Task<bool> SocialManager::SetInitialSocialData(std::string nickname, int icon, std::string country) {
    const Json body = Json::Object(
        {{"deviceID", CloudSave::GetDeviceID()}, {"nickname", nickname}, {"icon", icon}, {"country", country}});
    const HTTPResponse response = co_await config().Post("set_initial_social_data", body);
    // After a creation a null profile is as much a failure as no answer, so both collapse into
    // null.
    const auto profile = NullableRecordOf<UserSocialData>(response, JsonMode::Lenient).value_or(nullptr);
    if (!profile) {
        didFetchUserSocialData_ = false;
        ReportFailure("SetInitialSocialData", response);
        co_return false;
    }
    Store(profile, true);
    co_return true;
}

Task<bool> SocialManager::ChangeNickname(std::string nickname) {
    return SetMember("ChangeNickname", "change_nickname", "nickname", std::move(nickname));
}

Task<bool> SocialManager::SetCountry(std::string country) {
    if (!co_await SetMember("SetCountry", "set_country", "country", country)) co_return false;
    // The profile is tested after the wait because it may have been dropped meanwhile. It is
    // changed in place, so `OnUserSocialDataChanged` is not raised.
    if (userSocialData_) userSocialData_->country = country;
    co_return true;
}

void SocialManager::ResetData() { Store(nullptr, false); }

void SocialManager::Store(std::shared_ptr<UserSocialData> profile, bool fetched) {
    // Both fields change before the event, so listeners that ask for the status or profile see the
    // new ones.
    didFetchUserSocialData_ = fetched;
    userSocialData_ = std::move(profile);
    OnUserSocialDataChanged();
}

}  // namespace kio::inline Pellucor::inline Cloud::inline Social
