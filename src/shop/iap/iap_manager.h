#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tasks/async_event.h"
#include "engine/base/event.h"
#include "engine/task/task.h"

namespace kio {

/// The pack without its "_sale": a sale variant gives what its pack gives.
std::string GetProductIdSale(std::string_view identifier);

/// Where the remove-ads pack was last asked for in this run, which ends the name of its purchase event.
enum class RemoveAdsPlace { Shop, Home, Popup };

/// Every pack the player can take, by its store identifier. A take credits the pack's content and marks in one call,
/// saves the player, then shows the content and announces the grant. Nothing is charged.
class IAPManager {
public:
    static const std::vector<std::string>& bundleIds();
    static const std::vector<std::string>& goldPackIds();
    static const std::vector<std::string>& removeAdsIds();
    static const std::vector<std::string>& packIds();
    static const std::string& bankId();
    static const std::string& kioTreeId();
    static const std::string& kioPassId();
    static const std::string& premiumPassId();

    /// Before anything is given; the take waits for every listener.
    static inline AsyncEvent<std::string> OnBeforeProductPurchased;
    /// Once the pack is credited, the player saved and its screen, if any, closed.
    static inline Event<std::string> OnProductPurchased;

    /// One take at a time: a tap while another runs does nothing. The task ends after the notice, and with false when
    /// nothing was granted (an unknown identifier, a pack without contents).
    static Task<bool> PurchaseProduct(std::string identifier);
    /// Credits and shows the content, without marking the take or announcing it. False when nothing was granted.
    static Task<bool> GiveProductContent(std::string identifier);
    static bool isPurchasing() { return purchasing_; }

private:
    static inline bool purchasing_ = false;
};

}  // namespace kio
