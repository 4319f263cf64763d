#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "platform/outside/outside_service.h"

namespace kio {

/// Signing in with an account of a social network. It answers on the main thread, and hands out no access token.
class SocialSignIn : public OutsideService<SocialSignIn> {
public:
    static std::unique_ptr<SocialSignIn> MakeStandIn();

    /// `onGameShown` hears when the service's own screen hides the game (false) and gives it back (true).
    virtual void Start(Action onStarted, std::function<void(bool shown)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    /// Answers the user's id, or none when the login was cancelled or failed.
    virtual void LogIn(const std::vector<std::string>& readPermissions,
                       std::function<void(std::optional<std::string> userId)> onAnswer) = 0;
};

/// Signing in with the account of the device's maker. Its callbacks run inside `Pump`.
class DeviceSignIn : public OutsideService<DeviceSignIn> {
public:
    enum class Error { Unknown, Canceled, InvalidResponse, NotHandled, Failed };

    static std::unique_ptr<DeviceSignIn> MakeStandIn();

    virtual bool IsSupported() const = 0;
    virtual void SetCredentialsRevokedCallback(Action onRevoked) = 0;
    /// Asks for nothing but the user's id, which is none when the credential is of another kind.
    virtual void LogIn(std::function<void(std::optional<std::string> userId)> onSuccess,
                       std::function<void(Error)> onError) = 0;
    /// Call it every frame.
    virtual void Pump() = 0;
};

}  // namespace kio
