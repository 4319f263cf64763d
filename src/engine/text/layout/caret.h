#pragma once

#include "engine/text/text_format.h"
#include "engine/text/text_layout.h"

// A caret stop is a count of characters that lie before the caret. It never splits a cluster.

namespace kio {

/// The next stop forward (`step` 1) or back (-1) in reading order; the same one at either end.
int NextCaretStop(const TextLayout& layout, int stop, int step);
int NearestCaretStop(const TextLayout& layout, Vec2 point);

/// Where the caret stands in a text that has characters: no width, and as tall as its line.
Rect CaretEdge(const TextLayout& layout, int stop);
/// Where it stands in a text that has none.
Rect EmptyCaretEdge(const TextFormat& format, const Rect& box);

}  // namespace kio
