#pragma once

#include <cstdint>

namespace kio {

/// The engine's clocks, in seconds. They move only when a frame begins, by what the frame's caller says has passed.
namespace Time {

/// Game time stands still while the application is paused.
double game();
float delta();

double real();
float realDelta();

/// The frames begun so far.
std::int64_t frame();

void Advance(double gameSeconds, double realSeconds);

}  // namespace Time
}  // namespace kio
