#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/rewards/reward.h"
#include "data/rules/rule.h"

namespace kio {

/// The store's identifier of a pack: the prefix of the store's settings, then the pack's key.
std::string ProductId(std::string_view key);

}  // namespace kio

namespace kio::Rules {

/// The store table: what each product contains, and how its purchase is reported.
class Shop {
public:
    struct GoldPackInfo {
        std::string eventName;
        std::string packId;
        std::string pellucorEventName;

        /// Coins.
        int GetContent() const;
        void SendEvents() const;
    };

    struct PackInfo {
        std::string eventName;
        std::string packId;
        std::string pellucorEventName;
        std::string nameKey;
        std::function<bool()> removesAds = [] { return false; };
        /// When set, turns `eventName` into the name that is logged.
        std::function<std::string(const std::string&)> CustomEventName;

        const std::vector<Reward>& GetContent() const;
        std::string GetEventName() const;
        void SendEvents() const;
    };

    /// How an offer's popup was last opened, which ends the name of its purchase event.
    enum class OpenType { Gameplay, HomeForced, HomeButton };
    static inline OpenType starterPackOpenType = OpenType::Gameplay;
    static inline OpenType kioOfferOpenType = OpenType::Gameplay;

    int saleDurationHours = 0;
    int saleCooldownDurationHours = 0;
    /// The sale runs once this many levels are won.
    int saleShowFirstLevel = 0;
    int removeAdsSaleDurationHours = 0;
    int removeAdsSaleCooldownDurationHours = 0;

    Shop();

    /// Null for an unknown product.
    const PackInfo* GetPackInfo(std::string_view productId) const;
    const GoldPackInfo* GetGoldPackInfo(std::string_view productId) const;
    const PackInfo& GetPackInfo(int index) const;
    const GoldPackInfo& GetGoldPackInfo(int index) const;

    void Fields(JsonFields& f);
    void Validate() const;

private:
    std::map<std::string, std::vector<Reward>> bundleContents_;
    std::map<std::string, int> goldPackContents_;
    std::vector<GoldPackInfo> goldPackInfos_;
    std::vector<PackInfo> packInfos_;
};

extern Rule<Shop> shop;

}  // namespace kio::Rules
