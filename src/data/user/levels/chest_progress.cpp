/*
 * Sets how much progress a chest needs at the player's level and draws what a level chest holds.
 * The first chest is fixed; later ones take two independent draws, one for gold and one for an
 * item, each looked up in a table.
 */
#include "data/user/levels/chest_progress.h"

#include <algorithm>

#include "data/user/saved_index.h"
#include "data/user/user.h"
#include "platform/random/random.h"

namespace kio {
namespace {

// A table row covers the draws above the previous row's bound, up to and including its own. For
// gold, 35 covers 0.45 to 0.65, a chance of about 20%.
template <class Value>
struct Row {
    float upTo;
    Value value;
};

constexpr LevelChestRewards kFirstChest{200, RewardType::infLife, 30};
constexpr Row<int> kGold[] = {{0.45f, 25}, {0.65f, 35}, {0.80f, 50}, {0.95f, 75}, {1, 100}};
constexpr Row<Reward> kItems[] = {
    {0.40f, {RewardType::shuffle, 1}}, {0.50f, {RewardType::shuffle, 2}}, {0.75f, {RewardType::undo, 1}},
    {0.80f, {RewardType::undo, 2}},    {0.95f, {RewardType::discard, 1}}, {1, {RewardType::discard, 2}},
};

template <class Value, std::size_t Size>
Value Pick(const Row<Value> (&rows)[Size], float draw) {
    // The search leaves out the last row, so a draw that fits no earlier row lands on it and never
    // runs past the table.
    return std::find_if(rows, rows + Size - 1, [&](const auto& row) { return draw <= row.upTo; })->value;
}

}  // namespace

int UserChestProgress::levelChestProgressMax() const { return User::cur().level() < 6 ? 5 : 10; }

int UserChestProgress::journeyChestProgressMax() const {
    const int level = User::cur().level();
    if (level < 6) return 5;
    if (level <= 15) return 10;
    return level <= 30 ? 15 : 20;
}

LevelChestRewards UserChestProgress::GenerateLevelChestContent(bool skipFirst) const {
    if (!skipFirst && levelChestCollected <= 0) return kFirstChest;
    // Drawn in its own statement because C++ does not fix the order in which arguments are
    // evaluated.
    const float goldDraw = Random::Range(0.f, 1.f);
    return LevelChestContentFor(goldDraw, Random::Range(0.f, 1.f));
}

// Draws of 0.7 and 0.45 give 50 gold and two shuffles.
LevelChestRewards UserChestProgress::LevelChestContentFor(float goldDraw, float itemDraw) {
    const Reward item = Pick(kItems, itemDraw);
    return {Pick(kGold, goldDraw), item.reward, item.value};
}

void UserChestProgress::Fields(JsonFields& f) {
    SavedIndex(f, "levelChestCollected", levelChestCollected);
    SavedIndex(f, "journeyChestCollected", journeyChestCollected);
    SavedIndex(f, "levelChestProgress", levelChestProgress);
    SavedIndex(f, "journeyChestProgress", journeyChestProgress);
}

}  // namespace kio
