#include "data/user/user.h"

#include <algorithm>
#include <cmath>

#include "data/rules/economy_rules.h"
#include "data/user/timers/server_time.h"
#include "engine/math/saturate.h"
#include "platform/time/clock.h"

namespace kio {

int User::maxLives() const { return SaturatingAdd(Rules::gameEconomy->MaxLifes(), bonusLifes); }

int User::Lifes() { return infiniteLifeData.HasInfiniteLife() ? FullLives() : lifes_; }

void User::SetLifes(int lifes) {
    lifes_ = std::max(std::min(lifes, LivesLimit()), 0);
    OnLifesChanged();
}

void User::AddLifes(int amount) { SetLifes(SaturatingAdd(Lifes(), amount)); }

User::LifeData User::GetLifeData() {
    const DateTime now = Clock::Now();
    // After the clock was put back the interval starts again, instead of counting against the player.
    lastLifeCalculateTime = std::min(lastLifeCalculateTime, now);

    const int interval = Rules::gameEconomy->MinutesRequiredForNewLife();
    const double elapsed = (now - lastLifeCalculateTime).totalMinutes();
    const DateTime nextLifeTime = now.AddMinutes(interval - std::fmod(elapsed, interval));

    const auto gained = static_cast<std::int64_t>(static_cast<float>(elapsed) / static_cast<float>(interval));
    // What had run of the next interval is dropped.
    if (gained > 0) lastLifeCalculateTime = now;
    lifes_ = std::max(std::min(Saturate(lifes_ + gained), FullLives()), 0);
    return {lifes_, nextLifeTime};
}

// Without server time the pass counts as off. Its holder regenerates on the base terms, but loses nothing by that.
int User::LivesLimit() const {
    const bool passUnconfirmed = kioPassProgressV2.premiumType > 0 && !ServerNow();
    if (!passUnconfirmed) return maxLives();
    return std::max(maxLives(), SaturatingAdd(Rules::GameEconomy::kPassMaxLifes, bonusLifes));
}

int User::FullLives() const { return std::max(maxLives(), std::min(lifes_, LivesLimit())); }

}  // namespace kio
