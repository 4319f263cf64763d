// The half of the reward manager that changes the player's record and keeps the floating amounts.
#include <algorithm>
#include <utility>

#include "core/utils/collections.h"
#include "data/rewards/reward_kinds.h"
#include "data/user/user.h"
#include "engine/math/saturate.h"
#include "home/rewards/reward_manager.h"

namespace kio {
namespace {

// The change is announced after the amount is stored, so listeners read the new one.
void AddPreboosters(UserPreboosterData& data, Prebooster prebooster, int amount) {
    data.AddPreBoosterAmount(prebooster, amount);
    data.OnPreboostersChanged();
}

// A chest becomes two rewards, gold and one rolled kind. A roll of 40 gold and 1 item stays so for
// a `levelChest` and becomes 80 and 2 for a `kioChest`.
std::vector<Reward> RollChest(RewardType chest) {
    const LevelChestRewards rolled = User::cur().chestProgress.GenerateLevelChestContent(true);
    const int factor = chest == RewardType::kioChest ? 2 : 1;
    return {{RewardType::coin, rolled.gold * factor}, {rolled.rewardType, rolled.rewardAmount * factor}};
}

}  // namespace

/// One credit's part of a floating amount.
class RewardDelivery::FloatingShare {
public:
    // Creating a share raises the floating amount, and landing it takes the same value off again.
    // The epoch notes which generation of amounts it belongs to.
    FloatingShare(RewardManager& manager, Reward reward)
        : manager_(manager), reward_(reward), epoch_(manager.floatingEpoch_) {
        manager.AddFloatingReward(reward.reward, reward.value);
    }
    // A copy would take the value off twice. Copies of a delivery share one object through a
    // pointer instead.
    FloatingShare(const FloatingShare&) = delete;
    FloatingShare& operator=(const FloatingShare&) = delete;
    // A delivery that is dropped without being shown still settles its amount, once its last copy
    // is gone.
    ~FloatingShare() { Land(); }

    void Land() {
        const Ref<RewardManager> manager = std::exchange(manager_, nullptr);
        // Without the epoch test, a share of 50 from before a clear would wipe out 20 that were
        // added after it. Emptying `manager_` first makes a second landing do nothing.
        if (manager && manager->floatingEpoch_ == epoch_) manager->RemoveFloatingReward(reward_.reward, reward_.value);
    }

private:
    Ref<RewardManager> manager_;
    Reward reward_;
    int epoch_;
};

// Covers this delivery's own shares. A chest has none: those of its content sit in the deliveries
// in `content_`.
void RewardDelivery::Land() const {
    for (const auto& share : shares_) share->Land();
}

// The caller sees to it that both are of one type. The shares are taken over as they are, so
// landing the merged delivery settles both credits.
void RewardDelivery::Absorb(const RewardDelivery& other) {
    reward_.value = SaturatingAdd(reward_.value, other.reward_.value);
    content_.insert(content_.end(), other.content_.begin(), other.content_.end());
    shares_.insert(shares_.end(), other.shares_.begin(), other.shares_.end());
}

void RewardManager::GiveRewardContent(RewardType type, int value) {
    User& user = User::cur();
    UserInfiniteBoosterData& unlimitedBoosters = user.infiniteBoosterData;
    auto& unlimitedPreboosters = user.preboosterData.infinitePreboosters;
    // For the timed rewards `value` is in minutes: 30 gives 1800 seconds. The product is formed in
    // 64 bits, so a huge value is capped instead of overflowing.
    const int seconds = Saturate(std::int64_t{value} * 60);
    switch (type) {
        using enum RewardType;
        case coin: return user.AddGold(value);
        case lotus: return user.AddLotus(value);
        case ticket: return user.challengesData.AddTickets(value);
        case life:
            // The cap rises first, so that a gift of lives is not lost on a player who has them all.
            user.bonusLifes = SaturatingAdd(user.bonusLifes, value);
            return user.AddLifes(value);
        case undo: return user.AddBoosterAmount(Booster::undo, value);
        case shuffle: return user.AddBoosterAmount(Booster::shuffle, value);
        case discard: return user.AddBoosterAmount(Booster::discard, value);
        case plusOne: return AddPreboosters(user.preboosterData, Prebooster::plusOne, value);
        case tornado: return AddPreboosters(user.preboosterData, Prebooster::tornado, value);
        case yinYang: return AddPreboosters(user.preboosterData, Prebooster::yinYang, value);
        case infLife: return user.infiniteLifeData.AddInfiniteLifeDuration(seconds);
        case infUndo: return unlimitedBoosters.AddInfiniteBoosterDuration(Booster::undo, seconds);
        case infShuffle: return unlimitedBoosters.AddInfiniteBoosterDuration(Booster::shuffle, seconds);
        case infDiscard: return unlimitedBoosters.AddInfiniteBoosterDuration(Booster::discard, seconds);
        case infPlusOne: return unlimitedPreboosters[Prebooster::plusOne].AddDuration(seconds);
        case infTornado: return unlimitedPreboosters[Prebooster::tornado].AddDuration(seconds);
        case infYinYang: return unlimitedPreboosters[Prebooster::yinYang].AddDuration(seconds);
        case doubleRewards: return user.rewardMultiplierData.value.AddDuration(seconds);
        // Chests change nothing here, because `Credit` rolls them and credits what they contain.
        case levelChest:
        case kioChest: return;
    }
}

RewardDelivery RewardManager::Credit(Reward reward) {
    RewardDelivery delivery;
    delivery.reward_ = reward;
    if (IsChest(reward.reward)) {
        delivery.content_ = Credit(RollChest(reward.reward));
    } else {
        // The player's record changes before anything is shown, so a reward doesn't depend on its
        // animation being played.
        GiveRewardContent(reward.reward, reward.value);
        delivery.shares_ = {std::make_shared<RewardDelivery::FloatingShare>(*this, reward)};
    }
    return delivery;
}

RewardDeliveries RewardManager::Credit(const std::vector<Reward>& rewards) {
    RewardDeliveries deliveries;
    for (const Reward& reward : rewards) deliveries.push_back(Credit(reward));
    return deliveries;
}

// Looks up without inserting, so asking about a type that never floated gives 0 and leaves the map
// as it is.
int RewardManager::GetFloatingRewardAmount(RewardType type) const {
    const auto found = floatingRewards_.find(type);
    return found == floatingRewards_.end() ? 0 : found->second;
}

void RewardManager::AddFloatingReward(RewardType type, int value) {
    floatingRewards_[type] = SaturatingAdd(floatingRewards_[type], value);
    OnFloatingRewardChanged(type);
}

void RewardManager::RemoveFloatingReward(RewardType type, int value) {
    const auto found = floatingRewards_.find(type);
    if (found == floatingRewards_.end()) return;
    // Capped at what is left, because the total may have saturated and then be smaller than the
    // sum of its shares.
    found->second -= std::min(found->second, value);
    OnFloatingRewardChanged(type);
}

// Raises no change event. The new epoch turns the shares still under way into no-ops.
void RewardManager::ClearFloatingRewards() {
    floatingRewards_.clear();
    ++floatingEpoch_;
}

// One record per type: 20 coins and later 30 become a single delivery of 50 with two shares. The
// record's copy keeps the shares alive after the local delivery is gone, so the amount goes on
// floating.
void RewardManager::GiveContentAndAddHomeStartReward(RewardType type, int value) {
    const RewardDelivery delivery = Credit(Reward{type, value});
    for (RewardDelivery& recorded : homeStartRewards_) {
        if (recorded.reward().reward == type) return recorded.Absorb(delivery);
    }
    homeStartRewards_.push_back(delivery);
}

void RewardManager::AddHomeStartRewardTile(int tileIndex) {
    if (!Utils::ContainsItem(homeStartRewardsTiles_, tileIndex)) homeStartRewardsTiles_.push_back(tileIndex);
}

void RewardManager::OnBeforeSceneLoaded(SceneTransitionManager::Scene scene) {
    // The splash scene may bring another player, who earned none of this.
    if (scene != SceneTransitionManager::Scene::Splash) return;
    // Comes first so that the deliveries destroyed next belong to an old epoch, and don't raise a
    // change event one by one.
    ClearFloatingRewards();
    homeStartRewards_.clear();
    homeStartRewardsTiles_.clear();
}

void RewardManager::OnAfterSceneLoaded(SceneTransitionManager::Scene scene) {
    // The recorded rewards stay for the next visit to the home screen; just their floating amounts
    // end here.
    if (scene != SceneTransitionManager::Scene::Home) ClearFloatingRewards();
}

}  // namespace kio
