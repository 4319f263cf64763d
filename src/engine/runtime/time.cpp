/*
 * Holds one set of clocks for the process: `Advance` moves them together, and the getters read
 * them, so a whole frame sees the same time.
 */
#include "engine/runtime/time.h"

namespace kio {
namespace {

// Set at compile time, so readable even during static initialisation.
constinit struct {
    double game = 0;
    double real = 0;
    float delta = 0;
    float realDelta = 0;
    std::int64_t frame = 0;
} clocks;

}  // namespace

double Time::game() { return clocks.game; }
float Time::delta() { return clocks.delta; }
double Time::real() { return clocks.real; }
float Time::realDelta() { return clocks.realDelta; }
std::int64_t Time::frame() { return clocks.frame; }

void Time::Advance(double gameSeconds, double realSeconds) {
    clocks.game += gameSeconds;
    clocks.real += realSeconds;
    clocks.delta = static_cast<float>(gameSeconds);
    clocks.realDelta = static_cast<float>(realSeconds);
    ++clocks.frame;
}

}  // namespace kio
