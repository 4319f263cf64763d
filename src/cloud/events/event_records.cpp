/*
 * Holds what the events' records have in common: their end, the player's own row and the levels
 * won. Own rows are recognised by the device id that `CloudSave` gives, and show the local profile
 * and pass in place of the server's values.
 */
#include "cloud/events/event_records.h"

#include "cloud/cloudsave/cloud_save.h"
#include "cloud/social/social_manager.h"
#include "data/user/timers/server_time.h"
#include "data/user/user.h"
#include "engine/math/saturate.h"
#include "platform/json/json_fields.h"

namespace kio::inline Pellucor::inline Cloud {

void EventRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("showAfterLevel", showAfterLevel);
}

bool EventRecord::isOver() const { return ServerNow() && !isActive(); }

bool EventRecord::isActive() const {
    const auto now = ServerNow();
    // The end itself still counts as active; `isOver` turns true just after it.
    return now && endDate >= *now;
}

void EventRecord::Fields(JsonFields& f) { f.Required("endDate", endDate); }

std::string MyRowId() { return CloudSave::GetDeviceID(); }

bool EventRow::isMe() const { return id == MyRowId(); }

void EventRow::Fields(JsonFields& f) {
    f("id", id);
    f("name", name);
    f("icon", icon);
}

std::string EventPlayer::Name() const {
    const auto profile = SocialManager::userSocialData();
    // An empty nickname falls back to the server's name, whereas `Icon` needs only a profile.
    return isMe() && profile && !profile->nickname.empty() ? profile->nickname : name;
}

int EventPlayer::Icon() const {
    const auto profile = SocialManager::userSocialData();
    return isMe() && profile ? profile->icon : icon;
}

int EventPlayer::PremiumType() const { return isMe() ? User::cur().kioPassProgressV2.GetPremiumType() : premiumType; }

void EventPlayer::Fields(JsonFields& f) {
    EventRow::Fields(f);
    f("premiumType", premiumType);
}

// From level 12 to 30 with a goal of 10 gives 10; to level 15 it gives 3.
int LevelsWon(int startLevel, int level, int goal) { return std::min(SaturatingSubtract(level, startLevel), goal); }

}  // namespace kio::inline Pellucor::inline Cloud
