#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "engine/object/object.h"
#include "engine/text/text.h"
#include "scenery.h"

namespace kio::bench {
namespace {

double HeapMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024); }

std::string HugeText(char letter) {
    std::string text;
    text.reserve(1'000'000);
    for (int i = 0; i < 200'000; ++i) text.append(1, letter).append("ord ");
    return text;
}

/// A label that is handed a million characters, as a hostile name or message might be: laying it out must cost what
/// a frame can spare, and its memory must not grow with the text.
void HugeLabel(benchmark::State& state) {
    const SceneScope scope;
    const std::string texts[] = {HugeText('w'), HugeText('c')};
    Text& label = *SceneRoot().AddChild("Label", At(0, 0).Sized(800, 200)).Add<Text>();
    label.layout();
    const double empty = HeapMegabytes();

    int round = 0;
    for (auto _ : state) {
        label.SetText(texts[round++ % 2]);
        benchmark::DoNotOptimize(label.layout().characters.data());
    }
    state.counters["aboveEmptyMB"] = HeapMegabytes() - empty;
}

BENCHMARK(HugeLabel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kio::bench
