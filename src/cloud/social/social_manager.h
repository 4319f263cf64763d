#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cloud/config/service_configs.h"
#include "cloud/social/user_social_data.h"
#include "engine/base/event.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio::inline Pellucor::inline Cloud::inline Social {

/// Keeps the player's profile for the run. Only `SetSocialData` needs the component.
class SocialManager : public Component {
public:
    enum class Status { NoInternet, NotSet, Set };

    struct ProfileChoice {
        std::string name;
        int icon = 0;
    };

    /// Opens the edit-profile popup; none when the player closes it. While this is unset no profile can be made.
    std::function<Task<std::optional<ProfileChoice>>()> askForProfile;

    static inline Ref<SocialManager> instance;
    /// The profile was replaced or dropped: whoever follows its lists subscribes again.
    static inline Event<> OnUserSocialDataChanged;

    static const SocialConfig& config() { return SocialConfig::Instance(); }
    /// `NoInternet` unless the last fetch or creation succeeded.
    static Status status();
    /// Empty without a profile. A failed fetch leaves the last one.
    static std::shared_ptr<UserSocialData> userSocialData() { return userSocialData_; }

    /// Fetches the profile, gives it a country if it lacks one, and makes one from an old tournament profile.
    static Task<bool> Get();
    /// Makes sure that there is a profile, asking the player if need be.
    static Task<bool> SetSocialData();
    static Task<bool> SetInitialSocialData(std::string nickname, int icon, std::string country);
    /// Tells the server only; the caller changes the profile.
    static Task<bool> ChangeNickname(std::string nickname);
    static Task<bool> SetCountry(std::string country);
    static void ResetData();
    /// Takes `profile` as if it had been fetched, without asking the server: for showing screens with made-up data.
    static void ShowOffline(std::shared_ptr<UserSocialData> profile) { Store(std::move(profile), true); }

    void OnCreate() override;

private:
    static Task<bool> CreateProfile();
    static Task<std::string> GetCountry();
    static void Store(std::shared_ptr<UserSocialData> profile, bool fetched);

    static inline std::shared_ptr<UserSocialData> userSocialData_;
    static inline bool didFetchUserSocialData_ = false;
};

}  // namespace kio::inline Pellucor::inline Cloud::inline Social
