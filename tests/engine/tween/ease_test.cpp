/*
 * Pins the easing curves, addressed by their enum number, to known values, to their ends and to a
 * course without jumps.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace kio {
namespace {

TEST(Ease, MatchesTheStandardFamily) {
    const struct {
        int number;
        float time;
        float expected;
    } cases[] = {{0, 0.5f, 0.75f},     {1, 0.3f, 0.3f},        {2, 0.5f, 0.29289f},   {4, 0.25f, 0.14645f},
                 {6, 0.5f, 0.75f},     {8, 0.5f, 0.125f},      {13, 0.75f, 0.96875f}, {15, 0.5f, 0.96875f},
                 {17, 0.5f, 0.03125f}, {21, 0.5f, 0.86603f},   {24, 0.5f, 1.01563f},  {25, 0.25f, 0.01197f},
                 {27, 0.5f, 1.0877f},  {28, 0.25f, -0.09968f}, {30, 0.5f, 0.765625f}, {31, 0.25f, 0.11719f}};
    for (const auto& [number, time, expected] : cases) {
        // Curves 23 to 25 take 1 as their extra argument, not the default overshoot.
        const bool elastic = number >= 23 && number <= 25;
        EXPECT_NEAR(Eased(Ease(number), time, elastic ? 1 : kDefaultOvershoot), expected, 1e-4) << number;
    }
}

TEST(Ease, RunsFromZeroToOneWithoutAJump) {
    for (int number = 0; number <= static_cast<int>(Ease::InOutFlash); ++number) {
        // The extra argument is odd here so that a flash also ends at 1; Flash with 4 comes back
        // to 0.
        EXPECT_EQ(Eased(Ease(number), 0, 3), 0) << number;
        EXPECT_EQ(Eased(Ease(number), 1, 3), 1) << number;
        for (float t = 0; t < 1; t += 0.001f) {
            ASSERT_NEAR(Eased(Ease(number), t), Eased(Ease(number), t + 0.001f), 0.05) << number << " at " << t;
        }
    }
}

TEST(Ease, AnEvenFlashComesBackAndCanWeaken) {
    EXPECT_FLOAT_EQ(Eased(Ease::Flash, 0.75f, 4), 1);
    // The last argument weakens the flash over time: at 0.75 the peak of 1 is down to 1 - 0.75 =
    // 0.25.
    EXPECT_FLOAT_EQ(Eased(Ease::Flash, 0.75f, 4, 1), 0.25f);
    EXPECT_FLOAT_EQ(Eased(Ease::Flash, 1, 4), 0);
}

}  // namespace
}  // namespace kio
