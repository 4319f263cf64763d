/*
 * Reads the current user's season progress and the loaded badge rules anew on each call and keeps
 * no state of its own.
 */
#include "shop/pass/kio_pass_stages.h"

#include <algorithm>

#include "core/utils/collections.h"
#include "core/utils/texts.h"
#include "data/rules/kio_pass_rules.h"
#include "data/user/user.h"

namespace kio::KioPassStages {

UserKioPassProgressV2& Progress() { return User::cur().kioPassProgressV2; }

bool IsOn() { return Progress().IsEnabled(); }

int Count() { return Utils::Count(Rules::kioPassRules->badgeRequired); }

int Required(int stage) { return stage >= 0 && stage < Count() ? Rules::kioPassRules->badgeRequired[stage] : 0; }

float Fill(int stage, int progress) {
    if (UserKioPassProgressV2::AreAllStagesCompleted(stage)) return 1;
    const int required = Required(stage);
    // A requirement of 0, as for a stage outside the season, gives a full bar instead of a
    // division by zero; 3 badges of 12 give 0.25.
    return required > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(required), 0.f, 1.f) : 1;
}

std::string TimeLeftText() { return Utils::ToStringGame(Progress().TimeLeft(), 2, true); }

}  // namespace kio::KioPassStages
