/*
 * Turns a store identifier into credited content and a description of how to present it. Give
 * picks the matching function, which marks the player, credits the rewards and reports the event,
 * then returns a Grant that Show plays back. PurchaseProduct puts a lock, the listeners, the save
 * and the final notice around these two steps, while GiveProductContent runs the two alone.
 * Content is credited before it is shown, so a screen that is cut off costs the player nothing.
 * Rules, user and services are reached through globals, which must be set up before a take.
 */
#include "shop/iap/iap_manager.h"

#include <algorithm>
#include <optional>

#include "core/localization/strings.h"
#include "core/log/jvx_debug.h"
#include "core/services/services.h"
#include "data/rules/economy_rules.h"
#include "data/rules/offer_rules.h"
#include "data/rules/shop_rules.h"
#include "data/user/user.h"
#include "home/rewards/reward_manager.h"
#include "platform/text/enum_names.h"
#include "services/analytics/analytics_manager.h"
#include "shop/panel/shop_items.h"

namespace kio {
namespace {

// Ids appends this and GetProductIdSale cuts it, so ProductId must leave the end of its key at the
// end of the identifier.
constexpr std::string_view kSale = "_sale";

// The plain identifiers come first, then their sale forms in the same order: six keys with sales
// give twelve entries, one key gives two.
std::vector<std::string> Ids(std::initializer_list<std::string_view> keys, bool withSales) {
    std::vector<std::string> ids;
    for (const std::string_view key : keys) ids.push_back(ProductId(key));
    if (withSales) {
        for (const std::string_view key : keys) ids.push_back(ProductId(std::string(key) + std::string(kSale)));
    }
    return ids;
}

bool Contains(const std::vector<std::string>& ids, const std::string& identifier) {
    return std::ranges::find(ids, identifier) != ids.end();
}

void Report(std::string_view eventName, std::string_view pellucorEventName) {
    AnalyticsManager::LogFirebaseEvent_IAP(eventName);
    AnalyticsManager::LogPellucorEventWithLevel(pellucorEventName);
}

/// What a take has credited, for the screen to show.
struct Grant {
    // flyingCoins uses just the first delivery and needs at least one, while fullScreen takes the
    // whole list and the title. none stands for a take that was granted but has nothing to show.
    enum class Look { none, flyingCoins, fullScreen };
    Look look = Look::none;
    RewardDeliveries deliveries;
    std::string title;
};

RewardManager& Rewards() { return *Services::rewardManager; }

// Serves bundles and single packs alike. The suffix is cut first, so the rules are looked up, and
// the marks compared, by the plain pack. An unknown pack leaves the player untouched.
std::optional<Grant> GivePack(const std::string& identifier) {
    const std::string pack = GetProductIdSale(identifier);
    const Rules::Shop::PackInfo* info = Rules::shop->GetPackInfo(pack);
    if (!info) {
        JVXDebug::LogError("GivePackContent error: " + pack, true);
        return std::nullopt;
    }
    // Read before anything changes: a missing text stops the take with nothing given.
    std::string title = Strings::Get(info->nameKey);
    User& user = User::cur();
    if (info->removesAds()) user.SetRemovedAds(true);
    UserShopData& shop = user.shopData;
    if (pack == ProductId("starterpack")) {
        // The flag is set before the call, so whatever runs in OnStarterPackPurchased already sees
        // the pack as taken.
        shop.IsStarterPackPurchased = true;
        shop.OnStarterPackPurchased();
    }
    // Pointers to the flags let the loop write into the player's own data. For "kiooffer2" the
    // second row matches: IsKioOffer2Purchased becomes true and OnKioOfferPurchased gets 2. Other
    // packs match no row and pass through unmarked.
    const std::pair<bool*, int> tiers[] = {
        {&shop.IsKioOffer1Purchased, 1}, {&shop.IsKioOffer2Purchased, 2}, {&shop.IsKioOffer3Purchased, 3}};
    for (const auto& [purchased, tier] : tiers) {
        if (pack != ProductId("kiooffer" + std::to_string(tier))) continue;
        *purchased = true;
        shop.OnKioOfferPurchased(tier);
    }
    info->SendEvents();
    return Grant{Grant::Look::fullScreen, Rewards().Credit(info->GetContent()), std::move(title)};
}

std::optional<Grant> GiveGoldPack(const std::string& identifier) {
    const std::string pack = GetProductIdSale(identifier);
    const Rules::Shop::GoldPackInfo* info = Rules::shop->GetGoldPackInfo(pack);
    if (!info) {
        JVXDebug::LogError("GiveGoldPack error: " + pack, true);
        return std::nullopt;
    }
    info->SendEvents();
    // No mark is left on the player, so the same pack can be taken again and again. The list holds
    // exactly the one delivery that flyingCoins reads.
    return Grant{Grant::Look::flyingCoins, {Rewards().Credit(Reward{RewardType::coin, info->GetContent()})}, {}};
}

std::optional<Grant> GiveRemoveAds() {
    User::cur().SetRemovedAds(true);
    Report("c_removeAds_" + EnumName(ShopRemoveAds::lastClickedPlace), "c_purchase_remove_ads");
    // An empty Grant still counts as granted, unlike nullopt: PurchaseProduct goes on to save and
    // announce it.
    return Grant{};
}

std::optional<Grant> GiveBank() {
    UserGoldReserveProgress& bank = User::cur().goldReserveProgress;
    bank.SetGoldReservePurchased(true);
    // The amount comes from the player's own progress, not from the shop rules as a gold pack's
    // does.
    const int amount = bank.goldReserveAmount();
    Report("c_gold_reserve", "c_purchase_gold_reserve");
    return Grant{Grant::Look::flyingCoins, {Rewards().Credit(Reward{RewardType::coin, amount})}, {}};
}

// The step is paid and passed in one go, so that no save holds the one without the other.
std::optional<Grant> GiveKioTree() {
    const auto& steps = Rules::endlessSaleRules->rewards;
    // An empty list has to leave here, since the remainder below would divide by zero.
    if (steps.empty()) {
        JVXDebug::LogError("GiveKioTree error: the endless sale has no steps", true);
        return std::nullopt;
    }
    std::string title = Strings::Get("endless_sale_title");
    UserEndlessSaleProgress& progress = User::cur().endlessSaleProgress;
    // curIndex keeps growing and the remainder wraps it: with 5 steps and a curIndex of 7, 7 % 5 =
    // 2 pays the third step.
    const auto& step = steps[static_cast<std::size_t>(progress.curIndex) % steps.size()];
    Report("c_Kio_Tree", "c_purchase_kio_tree");
    Grant grant{Grant::Look::fullScreen, Rewards().Credit(step.rewards), std::move(title)};
    ++progress.curIndex;
    return grant;
}

/// A refill, never a loss: lives above the new maximum stay. The stored lives, since unlimited life reads as full and
/// leaves them as they were once it ends.
void RefillLives() {
    User& user = User::cur();
    const int maximum = Rules::gameEconomy->MaxLifes();
    // With a maximum of 5, 3 stored lives become 5, while 8 stay 8.
    if (user.GetLifeData().lifes < maximum) user.SetLifes(maximum);
}

void GiveKioPass() {
    // Set before the refill, so that RefillLives reads the maximum with the pass already in force.
    User::cur().kioPassProgressV2.SetPremiumType(1);
    RefillLives();
    Report("c_Kio_Pass", "c_purchase_kio_pass_1");
}

void GivePremiumPass() {
    User::cur().kioPassProgressV2.SetPremiumType(2);
    RefillLives();
    Report("c_Premium_Pass", "c_purchase_kio_pass_2");
}

/// Credits the pack and its marks in this one call. None when it grants nothing.
std::optional<Grant> Give(const std::string& identifier) {
    // Tests the full identifier, suffix included, so a sale form is accepted only where its list
    // was built with sales.
    if (Contains(IAPManager::bundleIds(), identifier)) return GivePack(identifier);
    if (Contains(IAPManager::goldPackIds(), identifier)) return GiveGoldPack(identifier);
    if (Contains(IAPManager::removeAdsIds(), identifier)) return GiveRemoveAds();
    if (identifier == IAPManager::bankId()) return GiveBank();
    if (Contains(IAPManager::packIds(), identifier)) return GivePack(identifier);
    if (identifier == IAPManager::kioTreeId()) return GiveKioTree();
    if (identifier == IAPManager::kioPassId()) {
        GiveKioPass();
        return Grant{};
    }
    if (identifier == IAPManager::premiumPassId()) {
        GivePremiumPass();
        return Grant{};
    }
    JVXDebug::LogWarning("IAP content giving failed for " + identifier + ": Product is not known.");
    return std::nullopt;
}

// Takes the grant by value, because the coroutine must own the deliveries and title across its
// wait. Only fullScreen holds the caller up until the screen is done.
Task<> Show(Grant grant) {
    switch (grant.look) {
        case Grant::Look::none: break;
        // The coins land while the shop goes on.
        case Grant::Look::flyingCoins: Rewards().ShowQuick(grant.deliveries.front()); break;
        case Grant::Look::fullScreen:
            co_await Rewards().ShowFullScreen(std::move(grant.deliveries), grant.title);
            break;
    }
}

/// Held for the whole take, and let go also when the take is cut off.
class PurchaseLock {
public:
    // Takes the flag without testing it, so the caller must have checked that it is free.
    explicit PurchaseLock(bool& held) : held_(held) { held_ = true; }
    // A copy would clear the flag at its own end, while the first lock was still meant to hold it.
    PurchaseLock(const PurchaseLock&) = delete;
    PurchaseLock& operator=(const PurchaseLock&) = delete;
    ~PurchaseLock() { held_ = false; }

private:
    bool& held_;
};

}  // namespace

std::string GetProductIdSale(std::string_view identifier) {
    // "pack1_sale" becomes "pack1", and "pack1" stays as it is. One suffix at most is cut.
    if (identifier.ends_with(kSale)) identifier.remove_suffix(kSale.size());
    return std::string(identifier);
}

const std::vector<std::string>& IAPManager::bundleIds() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const auto ids =
        Ids({"starterbundle", "kiobundle", "masterbundle", "senseibundle", "spiritbundle", "highnessbundle"}, true);
    return ids;
}

const std::vector<std::string>& IAPManager::goldPackIds() {
    static const auto ids = Ids({"pack1", "pack2", "pack3", "pack4", "pack5", "pack6"}, true);
    return ids;
}

const std::vector<std::string>& IAPManager::removeAdsIds() {
    static const auto ids = Ids({"removeads"}, true);
    return ids;
}

const std::vector<std::string>& IAPManager::packIds() {
    // Built without sale forms: "starterpack" with the suffix is in no list, and Give turns it
    // down as unknown.
    static const auto ids = Ids({"starterpack", "kiooffer1", "kiooffer2", "kiooffer3", "kiofavor"}, false);
    return ids;
}

const std::string& IAPManager::bankId() {
    static const std::string id = ProductId("bank.new");
    return id;
}

const std::string& IAPManager::kioTreeId() {
    static const std::string id = ProductId("kiotree.new");
    return id;
}

const std::string& IAPManager::kioPassId() {
    static const std::string id = ProductId("kiopass.new");
    return id;
}

const std::string& IAPManager::premiumPassId() {
    static const std::string id = ProductId("premiumpass.new");
    return id;
}

// The identifier is a copy, since the caller's string may be gone by the time the coroutine
// resumes.
Task<bool> IAPManager::PurchaseProduct(std::string identifier) {
    if (purchasing_) {
        JVXDebug::LogWarning("A purchase is already running; " + identifier + " waits for another tap.");
        co_return false;
    }
    // Nothing suspends between the test above and this line, so a second tap cannot slip in
    // between them.
    const PurchaseLock lock(purchasing_);
    co_await OnBeforeProductPurchased.Invoke(identifier);
    std::optional<Grant> grant = Give(identifier);
    // A refused take ends with no save and no notice, and the lock is let go on the way out.
    if (!grant) co_return false;
    User::cur().madeIAP = true;
    // Saved before the wait for the screen, so the content is kept even if the game closes while
    // it is showing.
    User::SaveUser(false);
    co_await Show(std::move(*grant));
    // The lock is still held here, so a listener that starts another purchase straight from this
    // notice is refused.
    OnProductPurchased(identifier);
    co_return true;
}

// Neither takes the lock nor saves nor waits for the listeners, so it can run while a purchase is
// under way.
Task<bool> IAPManager::GiveProductContent(std::string identifier) {
    std::optional<Grant> grant = Give(identifier);
    if (!grant) co_return false;
    co_await Show(std::move(*grant));
    co_return true;
}

}  // namespace kio
