/*
 * Holds the saved state of the shop: what has been bought and when each sale last started. The
 * bank saves its flags, but its amounts are computed when asked for.
 */
#pragma once

#include "data/user/timers/timed_event_data.h"
#include "engine/base/event.h"

namespace kio {

class JsonFields;

struct UserShopData {
    // Two of the sales keep a pointer to this record, so it has to stay where it was built;
    // `TimedEventData` rules out copying it.
    UserShopData();

    bool IsStarterPackPurchased = false;
    bool IsKioOffer1Purchased = false;
    bool IsKioOffer2Purchased = false;
    bool IsKioOffer3Purchased = false;
    /// Raised by the shop; the second with the tier bought.
    Event<> OnStarterPackPurchased;
    Event<int> OnKioOfferPurchased;

    TimedEventData shopSale;
    TimedEventData removeAdsSale;
    TimedEventData starterPackSale;
    TimedEventData kioOfferSale;

    void Fields(JsonFields& f);
};

/// The bank, whose content grows with the player's level.
class UserGoldReserveProgress {
public:
    bool goldReserveCongratsShown = false;
    Event<> OnGoldReservePurchasedChanged;

    bool GoldReservePurchased() const { return goldReservePurchased_; }
    // Raises the event at each call, even when the value stays the same.
    void SetGoldReservePurchased(bool purchased);

    int goldReserveAmountNonClamped() const;
    int goldReserveAmount() const;
    bool goldReserveCollectable() const;
    bool isGoldReserveFull() const;

    void Fields(JsonFields& f);

private:
    bool goldReservePurchased_ = false;
};

}  // namespace kio
