#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "engine/runtime/frame.h"
#include "engine/task/main_thread.h"
#include "engine/text/fonts/distance_field.h"
#include "engine/text/fonts/font.h"
#include "engine/text/fonts/fonts.h"
#include "engine/text/fonts/glyph_budget.h"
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

/// The raster of a ring about as large as a letter of display text, its rim anti-aliased.
Bitmap RingCoverage() {
    using DistanceField::kOversampling;
    constexpr int kSide = 60 * kOversampling;
    constexpr float kOuter = 27.f * kOversampling;
    constexpr float kInner = 17.f * kOversampling;
    const Vec2 centre(kSide / 2.f, kSide / 2.f);
    Bitmap ring{kSide, kSide, 1};
    for (int i = 0; i < kSide * kSide; ++i) {
        const float distance = Distance(Vec2(i % kSide + 0.5f, i / kSide + 0.5f), centre);
        const float inside = std::min(Clamp01(0.5f + kOuter - distance), Clamp01(0.5f + distance - kInner));
        ring.pixels.push_back(static_cast<std::uint8_t>(255 * inside));
    }
    return ring;
}

/// Making a glyph's distance field is most of what a text in letters not seen before costs a frame.
void GlyphField(benchmark::State& state) {
    const Bitmap ring = RingCoverage();
    for (auto _ : state) benchmark::DoNotOptimize(DistanceField::FromCoverage(ring, 0.5f).pixels.data());
}

BENCHMARK(GlyphField)->Unit(benchmark::kMicrosecond);

/// What the main thread spends on a hundred glyphs not seen before, from asking for them to having them all: made
/// there, or made on other threads (1) and only placed there.
void HundredNewGlyphs(benchmark::State& state) {
    const bool onWorkers = state.range(0) != 0;
    const Font& display = Fonts::For(U'A', "en");
    // Only a limited budget sends them to other threads; on the main thread, all are made at once.
    if (onWorkers) GlyphBudget::SetMillisecondsPerFrame(3);
    Font::MakeOutlinesOnWorkers(onWorkers);
    for (auto _ : state) {
        state.PauseTiming();
        Font font(display.file(), display.faceIndex(), display.tuning());
        state.ResumeTiming();
        for (unsigned glyph = 1; glyph <= 100; ++glyph) font.Image(glyph);
        if (onWorkers) {
            SettlePendingWork();
            MainThread::RunPosted();
        }
        benchmark::DoNotOptimize(font.Image(100));
    }
    Font::MakeOutlinesOnWorkers(false);
    GlyphBudget::Unlimit();
}

// Every round adds its glyphs to the pages for good.
BENCHMARK(HundredNewGlyphs)->Arg(0)->Arg(1)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kio::bench
