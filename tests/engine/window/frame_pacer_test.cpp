/*
 * Feeds a pacer refresh times in seconds and counts the steps it grants, at several refresh rates,
 * with jitter and after a stall.
 */
#include "engine/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace kio {
namespace {

TEST(FramePacer, StepsSixtyTimesASecondOnAnyDisplay) {
    for (const int hertz : {24, 30, 60, 75, 144, 240}) {
        FramePacer pacer;
        int steps = 0;
        for (int refresh = 0; refresh <= 10 * hertz; ++refresh) steps += pacer.StepsDue(1.0 * refresh / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz << " Hz";
    }
}

TEST(FramePacer, JitterNeverDoublesAStepAndAStallIsNotRacedThrough) {
    FramePacer pacer;
    for (int refresh = 0; refresh < 100; ++refresh) {
        // Odd refreshes come 1 ms early and still get exactly one step.
        EXPECT_EQ(pacer.StepsDue(1 + refresh / 60.0 - refresh % 2 * 0.001), 1);
    }
    EXPECT_EQ(pacer.StepsDue(60), 1);
    EXPECT_NEAR(pacer.SecondsToNextStep(60), 1 / 60.0, 1e-9);
}

}  // namespace
}  // namespace kio
