#pragma once

#include <optional>
#include <string>

#include "engine/task/task.h"

/// The game's side of the device maker's sign-in, where the device offers it.
namespace kio::AppleSignInManager {

inline constexpr const char* AppleUserIdKey = "appleUserId";

/// Sets the sign-in up, if the device has it: its answers arrive with the frames, and revoking the account unlinks it.
void Init();
/// The account's user id, stored under `AppleUserIdKey`; none on an error, or for a credential of another kind. A
/// login still pending from an earlier call is given up.
Task<std::optional<std::string>> LoginWithAppleIdAsync();

}  // namespace kio::AppleSignInManager
