#pragma once

namespace kio {

class Gradient;
struct Rect;
struct TextCharacter;

/// Paints a letter with its part of a gradient that runs there and back, one sweep to `scale` widths of `span`, and
/// has slid left by `phase` widths.
void PaintWave(TextCharacter& character, const Gradient& gradient, const Rect& span, float phase, float scale = 1);

/// `phase` moved on by this frame's time. Whole periods are dropped, so that it stays precise.
float AdvanceWave(float phase, float speed, float scale = 1);

}  // namespace kio
