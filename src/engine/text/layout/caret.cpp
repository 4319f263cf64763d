/*
 * Moves a caret between the stops of a laid-out text and converts stops to places and back.
 * `NearestCaretStop` measures the edge of each stop that `NextCaretStop` reaches.
 */
#include "engine/text/layout/caret.h"

#include <algorithm>

#include "engine/text/layout/typesetter.h"

namespace kio {

int NextCaretStop(const TextLayout& layout, int stop, int step) {
    const int count = static_cast<int>(layout.characters.size());
    do {
        stop += step;
    } while (stop > 0 && stop < count && !layout.characters[stop].startsCluster);
    return std::clamp(stop, 0, count);
}

int NearestCaretStop(const TextLayout& layout, Vec2 point) {
    // Height is compared before width, so the closest line wins however far its stop lies
    // sideways; a tie keeps the earlier stop.
    const auto remoteness = [&](int stop) {
        const Vec2 offset = CaretEdge(layout, stop).center() - point;
        return std::pair(std::abs(offset.y), std::abs(offset.x));
    };
    int nearest = 0;
    for (int stop = 0; stop < std::ssize(layout.characters);) {
        stop = NextCaretStop(layout, stop, 1);
        if (remoteness(stop) < remoteness(nearest)) nearest = stop;
    }
    return nearest;
}

Rect CaretEdge(const TextLayout& layout, int stop) {
    // A stop past what was laid out, of a text that was cut, stands at its end.
    stop = std::clamp(stop, 0, static_cast<int>(layout.characters.size()));
    const bool atEnd = stop == std::ssize(layout.characters);
    const TextCharacter& beside = layout.characters[atEnd ? NextCaretStop(layout, stop, -1) : stop];
    // For a box from 10 to 18, the caret before a left-to-right character stands at 10 and at the
    // text's end at 18; right to left swaps them.
    return {atEnd != beside.rightToLeft ? beside.box.xMax() : beside.box.x, beside.box.y, 0, beside.box.height};
}

Rect EmptyCaretEdge(const TextFormat& format, const Rect& box) {
    const TextLayout blank = Typesetter(" ", format).LayOut(box);
    return blank.characters.empty() ? Rect() : CaretEdge(blank, 0);
}

}  // namespace kio
