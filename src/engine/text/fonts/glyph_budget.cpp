#include "engine/text/fonts/glyph_budget.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/runtime/time.h"

namespace kio::GlyphBudget {
namespace {

constinit double perFrame = std::numeric_limits<double>::infinity();
constinit std::int64_t frame = -1;
constinit double spent = 0;

double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// What this frame has spent so far.
double& Spent() {
    if (frame != Time::frame()) {
        frame = Time::frame();
        spent = 0;
    }
    return spent;
}

}  // namespace

void SetMillisecondsPerFrame(double milliseconds) { perFrame = milliseconds; }

void Unlimit() { perFrame = std::numeric_limits<double>::infinity(); }

bool Allows() {
    const double sofar = Spent();
    return sofar == 0 || sofar < perFrame;
}

Spending::Spending() : start_(Now()) {}

// A glyph that cost nothing still counts a little, so that a budget of 0 makes one glyph a frame.
Spending::~Spending() { Spent() += std::max(Now() - start_, std::numeric_limits<double>::min()); }

}  // namespace kio::GlyphBudget
