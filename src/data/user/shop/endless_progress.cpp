#include "data/user/shop/endless_progress.h"

#include "data/rules/ad_rules.h"
#include "data/rules/offer_rules.h"
#include "data/user/saved_index.h"
#include "data/user/user.h"

namespace kio {
namespace {

TimedEventData::Terms GiftTerms() {
    const auto& rules = *Rules::rewardedRules;
    const bool offered = rules.endless_gift_enabled && User::cur().level() >= rules.endless_gift_showFirstAtLevel;
    return {offered, rules.endless_gift_durationHours, rules.endless_gift_cooldownDurationHours};
}

TimedEventData::Terms SaleTerms() {
    const auto& rules = *Rules::endlessSaleRules;
    const bool offered = rules.enabled && User::cur().level() >= rules.showFirstAtLevel;
    return {offered, rules.durationHours, rules.cooldownDurationHours};
}

}  // namespace

UserEndlessGiftProgress::UserEndlessGiftProgress()
    : eventData(GiftTerms, [this] { curIndex = adsWatchedForCurIndex = 0; }) {}

void UserEndlessGiftProgress::Fields(JsonFields& f) {
    SavedIndex(f, "curIndex", curIndex);
    SavedIndex(f, "adsWatchedForCurIndex", adsWatchedForCurIndex);
    f("guided", guided);
    f("eventData", eventData);
}

UserEndlessSaleProgress::UserEndlessSaleProgress() : eventData(SaleTerms, [this] { curIndex = 0; }) {}

void UserEndlessSaleProgress::Fields(JsonFields& f) {
    SavedIndex(f, "curIndex", curIndex);
    f("guided", guided);
    f("eventData", eventData);
}

}  // namespace kio
