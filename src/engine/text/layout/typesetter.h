#pragma once

#include <cmath>
#include <string_view>

#include "engine/text/layout/shaping.h"
#include "engine/text/text_format.h"
#include "engine/text/text_layout.h"

namespace kio {

/// A text that is parsed and shaped once, and can then be measured and laid out in any box.
/// A width or height of 0 sets no limit.
class Typesetter {
public:
    /// A text is read only this many characters (tags counted) far, so that what it costs cannot grow with what
    /// comes from outside. A text cut there ends in "…".
    static constexpr int kMaxCharacters = 4000;
    /// A text kept to one line that ends in "…", such as a name, is read only this far: no box shows more of a line.
    static constexpr int kMaxCharactersOnOneLine = 256;
    /// The part of `text` that is read.
    static std::string_view Capped(std::string_view text, int limit = kMaxCharacters);

    /// `sideMargin`, in font sizes, is kept free left and right for the outline.
    Typesetter(std::string_view text, TextFormat format, float sideMargin = 0);

    /// The room it needs at its full font size when lines may be `width` long.
    Vec2 Measure(float width) const;

    /// Leaves the characters white. It takes no larger size than `largest`, and no smaller than its smallest.
    TextLayout LayOut(const Rect& box, float largest = INFINITY) const;
    /// The largest size at which it fits a box of that size, down to its smallest.
    float FittingSize(Vec2 box) const;

private:
    /// What the box leaves for the lines, in ems.
    Vec2 Room(Vec2 box, float fontSize) const;
    bool Fits(Vec2 box, float fontSize) const;
    float LargestFittingSize(Vec2 box) const;
    ShapedText Shortened(Vec2 room) const;
    TextLayout Place(const ShapedText& text, const Rect& box, float fontSize) const;

    TextFormat format_;
    float sideMargin_;
    ShapedText shaped_;
    std::vector<TextLink> links_;
};

}  // namespace kio
