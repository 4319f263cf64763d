#include <benchmark/benchmark.h>

#include "engine/canvas/drawing.h"
#include "engine/runtime/frame.h"
#include "scenery.h"
#include "ui/dev/scroll_optimizer_tester.h"
#include "ui/kit/screens.h"
#include "ui/scroll/scroll_rect_simple.h"

namespace kio::bench {
namespace {

/// Whole frames of a list that races to and fro about its middle, refilling a row in every other one.
void ScrollingList(benchmark::State& state) {
    constexpr int kFramesEachWay = 100;
    constexpr float kSpeed = 90;

    const SceneScope scope;
    const auto scroll = Instantiate(BuildScrollOptimizerTester, kit::ScreenCanvas(SceneRoot(), "Canvas"),
                                    static_cast<int>(state.range(0)), true)
                            ->scroll;
    const Action draw = [] { BuildDrawList(); };
    StepFrame(kFrameSeconds, draw);
    scroll->SetPos((scroll->GetMaxPos() - kSpeed * kFramesEachWay) / 2);

    int frame = 0;
    for (auto _ : state) {
        scroll->SetPos(scroll->y() + (frame++ / kFramesEachWay % 2 == 0 ? kSpeed : -kSpeed));
        StepFrame(kFrameSeconds, draw);
    }
    state.counters["rows"] = scroll->content->childCount();
}

// The middle size shows labels as long as those of the largest, which cost more to lay out than two digits.
BENCHMARK(ScrollingList)->Arg(100)->Arg(21'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kio::bench
