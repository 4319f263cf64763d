/*
 * Fixes the exact output of the random generator for a seed, then checks its ranges and the
 * fairness of its shuffle. The seeds are constants, so a run gives the same result every time.
 */
#include "platform/random/random.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace kio {
namespace {

TEST(Random, ASeedFixesTheSequenceForGood) {
    Random::Seed(0);
    EXPECT_EQ(Random::Shared().NextBits(), 0xE220A8397B1DCDAF);
    // An integer range takes the next 64 bits modulo its width, so a change to that rule would
    // alter seeded sequences.
    EXPECT_EQ(Random::Range(0, 1000), static_cast<int>(0x6E789E6AA1B965F4 % 1000));
}

TEST(Random, StaysInItsRanges) {
    RandomGenerator random(1);
    std::set<int> rising, falling;
    for (int i = 0; i < 200; ++i) {
        rising.insert(random.Range(-1, 2));
        // The first bound is included and the second is not, in either direction: (2, 0) gives 2
        // and 1.
        falling.insert(random.Range(2, 0));
        EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
        EXPECT_NEAR(random.Range(2.f, 4.f), 3, 1);
        EXPECT_LE(random.InsideUnitCircle().Length(), 1);
    }
    EXPECT_THAT(rising, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(falling, testing::ElementsAre(1, 2));
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Random, ShufflesEvenly) {
    RandomGenerator random(1);
    std::map<std::string, int> counts;
    for (int i = 0; i < 12'000; ++i) {
        std::string order = "abc";
        random.Shuffle(order);
        ++counts[order];
    }
    EXPECT_EQ(counts.size(), 6u);
    // 12,000 shuffles over 6 orders make 2000 each, and 150 is between three and four standard
    // deviations.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 2000, 150) << order;
}

}  // namespace
}  // namespace kio
