#include "engine/text/fonts/glyph_budget.h"

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/runtime/time.h"

namespace kio::GlyphBudget {
namespace {

constinit double perFrame = std::numeric_limits<double>::infinity();
constinit std::int64_t frame = -1;
constinit double spent = 0;
constinit bool refused = false;
constinit unsigned currentRound = 0;

/// The game thread's own work in milliseconds: a busy machine that takes the thread away mid-glyph must not make
/// the glyph look dear, or texts would come in a glyph a frame.
double Now() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// What this frame has spent so far.
double& Spent() {
    if (frame != Time::frame()) {
        frame = Time::frame();
        spent = 0;
        if (std::exchange(refused, false)) ++currentRound;
    }
    return spent;
}

}  // namespace

// A new budget starts from nothing spent.
void SetMillisecondsPerFrame(double milliseconds) {
    perFrame = milliseconds;
    frame = -1;
    ++currentRound;
}

void Unlimit() { SetMillisecondsPerFrame(std::numeric_limits<double>::infinity()); }

bool Allows() {
    const double sofar = Spent();
    const bool allowed = sofar == 0 || sofar < perFrame;
    refused = refused || !allowed;
    return allowed;
}

bool IsUnlimited() { return perFrame == std::numeric_limits<double>::infinity(); }

unsigned round() {
    Spent();
    return currentRound;
}

void CountMade() { ++currentRound; }

Unlimited::Unlimited() : limit_(std::exchange(perFrame, std::numeric_limits<double>::infinity())) { ++currentRound; }

Unlimited::~Unlimited() { perFrame = limit_; }

Spending::Spending() : start_(Now()) {}

// A glyph that cost nothing still counts a little, so that a budget of 0 makes one glyph a frame.
Spending::~Spending() { Spent() += std::max(Now() - start_, std::numeric_limits<double>::min()); }

}  // namespace kio::GlyphBudget
