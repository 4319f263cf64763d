/*
 * Runs two chains of shop steps, each tied to a recurring period of its own. The hours and
 * conditions are read from the rules at each look, and a new period sets its chain back to the
 * first step. That happens inside `eventData.SaleDurationLeft()`, so an index read before that
 * look may still belong to the period that ended.
 */
#include "data/user/shop/endless_progress.h"

#include "data/rules/ad_rules.h"
#include "data/rules/offer_rules.h"
#include "data/user/saved_index.h"
#include "data/user/user.h"

namespace kio {
namespace {

bool IsGiftOffered() {
    const auto& rules = *Rules::rewardedRules;
    return rules.endless_gift_enabled && User::cur().level() >= rules.endless_gift_showFirstAtLevel;
}

bool IsSaleOffered() {
    const auto& rules = *Rules::endlessSaleRules;
    return rules.enabled && User::cur().level() >= rules.showFirstAtLevel;
}

}  // namespace

// The restart action keeps `this`. The record cannot be copied, because `TimedEventData` cannot,
// so the pointer stays with its owner. A restart leaves `guided` as it was.
UserEndlessGiftProgress::UserEndlessGiftProgress()
    : eventData({[] { return Rules::rewardedRules->endless_gift_durationHours; },
                 [] { return Rules::rewardedRules->endless_gift_cooldownDurationHours; }, IsGiftOffered,
                 [this] { curIndex = adsWatchedForCurIndex = 0; }}) {}

void UserEndlessGiftProgress::Fields(JsonFields& f) {
    SavedIndex(f, "curIndex", curIndex);
    SavedIndex(f, "adsWatchedForCurIndex", adsWatchedForCurIndex);
    f("guided", guided);
    f("eventData", eventData);
}

UserEndlessSaleProgress::UserEndlessSaleProgress()
    : eventData({[] { return Rules::endlessSaleRules->durationHours; },
                 [] { return Rules::endlessSaleRules->cooldownDurationHours; }, IsSaleOffered,
                 [this] { curIndex = 0; }}) {}

void UserEndlessSaleProgress::Fields(JsonFields& f) {
    SavedIndex(f, "curIndex", curIndex);
    f("guided", guided);
    f("eventData", eventData);
}

}  // namespace kio
