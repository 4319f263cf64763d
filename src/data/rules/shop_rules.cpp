/*
 * Joins the game's fixed pack tables with the contents served for them. The constructor builds the
 * pack lists from the tables, Fields then fills the content maps, and Validate makes sure each
 * pack has an entry. Both sides meet on the full product identifier, prefix included. The pack
 * infos hold no contents themselves but look them up in the current `shop` record.
 */
#include "data/rules/shop_rules.h"

#include <algorithm>

#include "data/rules/offer_rules.h"
#include "data/rules/rule_reader.h"
#include "platform/storage/settings.h"

namespace kio {

// The prefix and key are joined without a separator, so any separator must be part of the prefix.
std::string ProductId(std::string_view key) {
    return Settings::Get("store")["productPrefix"].AsString() + std::string(key);
}

}  // namespace kio

namespace kio::Rules {
namespace {

struct GoldRow {
    const char* suffix;
    const char* eventName;
    const char* pellucorEventName;
};

struct PackRow {
    const char* suffix;
    const char* eventName;
    const char* pellucorEventName;
    const char* nameKey;
    // A pointer, not a value, because the open type changes while the game runs and is wanted as
    // it stands when the event is sent.
    const Shop::OpenType* openType = nullptr;
    // A function, so that the offer rules are read when the question is asked, not when the shop
    // is built. Null means the pack never removes ads.
    bool (*removesAds)() = nullptr;
};

// The analytics know these names as they are spelled here. Their numbers say nothing about the coins given.
constexpr GoldRow kGoldPacks[] = {
    {"pack1", "c_pack1_coin75", "c_purchase_75_coins"},     {"pack2", "c_pack1_coin375", "c_purchase_375_coins"},
    {"pack3", "c_pack1_coin900", "c_purchase_900_coins"},   {"pack4", "c_pack1_coin2000", "c_purchase_2000_coins"},
    {"pack5", "c_pack1_coin4000", "c_purchase_4000_coins"}, {"pack6", "c_pack1_coin8000", "c_purchase_8000_coins"},
};

// Row order is the index used by GetPackInfo(int): starterbundle is 0, starterpack 6 and kiofavor
// 10. Inserting or moving a row shifts the packs that callers get.
constexpr PackRow kPacks[] = {
    {"starterbundle", "c_Starter_Bundle", "c_purchase_starter_bundle", "shop_starter_bundle"},
    {"kiobundle", "c_Kio_Bundle", "c_purchase_kio_bundle", "shop_kio_bundle"},
    {"masterbundle", "c_Master_Bundle", "c_purchase_master_bundle", "shop_master_bundle"},
    {"senseibundle", "c_Sensie_Bundle", "c_purchase_sensei_bundle", "shop_sensei_bundle"},
    {"spiritbundle", "c_Spirit_Bundle", "c_purchase_spirit_bundle", "shop_spirit_bundle"},
    {"highnessbundle", "c_Highness_Bundle", "c_purchase_highness_bundle", "shop_highness_bundle"},
    {"starterpack", "c_Starter_Pack", "c_purchase_starter_pack", "starter_pack_title", &Shop::starterPackOpenType,
     [] { return shopStarterPackOfferRules->removesAds; }},
    {"kiooffer1", "c_Kio_Offer_1", "c_purchase_kio_offer_1", "kio_offer_title", &Shop::kioOfferOpenType},
    {"kiooffer2", "c_Kio_Offer_2", "c_purchase_kio_offer_2", "kio_offer_title", &Shop::kioOfferOpenType,
     [] { return shopKioOfferRules->doesKioOffer2RemoveAds; }},
    {"kiooffer3", "c_Kio_Offer_3", "c_purchase_kio_offer_3", "kio_offer_title", &Shop::kioOfferOpenType,
     [] { return shopKioOfferRules->doesKioOffer3RemoveAds; }},
    {"kiofavor", "c_Kio_Favor", "c_purchase_kio_favor", "kio_favor"},
};

// The result points into the vector, so it must not be kept across a Refresh or Set of `shop`,
// which replaces the lists.
template <class Pack>
const Pack* FindPack(const std::vector<Pack>& packs, std::string_view productId) {
    const auto found = std::ranges::find(packs, productId, &Pack::packId);
    return found == packs.end() ? nullptr : &*found;
}

}  // namespace

constinit Rule<Shop> shop(RemoteConfigManager::shop_rules);

// Asks the global record, so a copied info still finds its contents. An identifier without an
// entry throws std::out_of_range.
int Shop::GoldPackInfo::GetContent() const { return shop->goldPackContents_.at(packId); }

const std::vector<Reward>& Shop::PackInfo::GetContent() const { return shop->bundleContents_.at(packId); }

std::string Shop::PackInfo::GetEventName() const { return CustomEventName ? CustomEventName(eventName) : eventName; }

// Runs for each parse, so a newly read record has its full pack lists before any served field
// arrives.
Shop::Shop() {
    for (const GoldRow& row : kGoldPacks)
        goldPackInfos_.push_back({row.eventName, ProductId(row.suffix), row.pellucorEventName});
    for (const PackRow& row : kPacks) {
        PackInfo pack{row.eventName, ProductId(row.suffix), row.pellucorEventName, row.nameKey};
        // Assigning a null pointer would empty the std::function, and calling it would throw; the
        // test keeps the default that answers false.
        if (row.removesAds) pack.removesAds = row.removesAds;
        if (const OpenType* openType = row.openType) {
            // Captures the pointer by value, so the suffix follows later changes to the static
            // open type.
            pack.CustomEventName = [openType](const std::string& name) { return name + EnumName(*openType); };
        }
        packInfos_.push_back(std::move(pack));
    }
}

const Shop::PackInfo* Shop::GetPackInfo(std::string_view productId) const { return FindPack(packInfos_, productId); }

const Shop::GoldPackInfo* Shop::GetGoldPackInfo(std::string_view productId) const {
    return FindPack(goldPackInfos_, productId);
}

// An index out of range throws; a negative one does too, as it converts to a huge unsigned value.
const Shop::PackInfo& Shop::GetPackInfo(int index) const { return packInfos_.at(index); }

const Shop::GoldPackInfo& Shop::GetGoldPackInfo(int index) const { return goldPackInfos_.at(index); }

void Shop::Fields(JsonFields& f) {
    f("saleDurationHours", saleDurationHours);
    f("saleCooldownDurationHours", saleCooldownDurationHours);
    f("saleShowFirstLevel", saleShowFirstLevel);
    f("removeAdsSaleDurationHours", removeAdsSaleDurationHours);
    f("removeAdsSaleCooldownDurationHours", removeAdsSaleCooldownDurationHours);
    f("bundle_contents", bundleContents_);
    f("gold_pack_contents", goldPackContents_);
    // The pack rows are the game's own: which packs remove ads, their titles and event names are not served.
}

void Shop::Validate() const {
    // Screens pick their packs by index, so a served table may not be shorter than ours.
    Require(goldPackInfos_.size() >= std::size(kGoldPacks) && packInfos_.size() >= std::size(kPacks),
            "packs are missing");
    // Looks in this record's own maps. GetContent would ask `shop`, which does not hold this
    // record until validation has passed.
    for (const GoldPackInfo& pack : goldPackInfos_) {
        // Testing `contains` first turns a missing entry into the JsonError with the pack's name
        // instead of a bare std::out_of_range.
        Require(goldPackContents_.contains(pack.packId) && goldPackContents_.at(pack.packId) > 0,
                pack.packId + " holds no coins");
    }
    for (const PackInfo& pack : packInfos_) {
        Require(bundleContents_.contains(pack.packId), pack.packId + " has no contents");
        // At least one reward is needed, so a pack with an empty list rejects the whole shop
        // record.
        RequireRewards(bundleContents_.at(pack.packId));
    }
}

}  // namespace kio::Rules
