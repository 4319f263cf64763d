#pragma once

#include "engine/base/callback.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

/// The privacy settings that a player gets: the consent service's own form, the game's do-not-sell popup, or none.
enum class OrvelGdprType { Default, Custom, None };

/// Decides when the ad networks may start, and keeps the player's do-not-sell choice.
class OrvelGdprManager : public Component {
public:
    static constexpr const char* DO_NOT_SELL_KEY = "com.orvelgdpr.doNotSell";

    /// The primary ad network reads it when it starts, so a change takes effect in the next run.
    static bool IsDoNotSell();
    static void SetDoNotSell(bool doNotSell);
    /// What the ad networks are told: yes only once the player has said so, and never after a failed update.
    static bool HasUserConsent();

    /// Asks for consent where it is needed, and runs `initAdManager` once: when ads may be requested, or when the
    /// consent service fails. The answer may come after the splash scene, and this component with it, has gone.
    void Init(Action initAdManager);
    /// Runs `onInitialized` when ads are allowed; at once if they are.
    static void SubscribeOnInitialize(Action onInitialized);

    static Task<OrvelGdprType> GetGdprType();
    static void ShowPrivacyOptionsForm();
};

namespace OrvelGdprUtilities {
/// Whether the player is in a US state with a privacy law of its own.
Task<bool> IsCustomGdprRegion();
}  // namespace OrvelGdprUtilities

}  // namespace kio
