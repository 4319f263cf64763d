/*
 * Makes an object follow the size of its text. Both setters pass the text on and then call the
 * subclass's Resize, which picks the measure and the directions; Follow adds the margin and writes
 * the size. A text set straight on the field has no effect on the size until Resize is called.
 */
#include "ui/text_effects/text_auto_resize.h"

#include <algorithm>
#include <utility>

#include "core/localization/strings.h"
#include "engine/object/object.h"
#include "engine/text/text.h"

namespace kio {

void TextResizer::OnAdded() { textField = object().Get<Text>(); }

const std::string& TextResizer::text() const { return textField->text(); }

void TextResizer::SetText(std::string text) {
    textField->SetText(std::move(text));
    Resize();
}

void TextResizer::SetTextViaText(std::string text) {
    Strings::SetTextViaText(textField, std::move(text));
    Resize();
}

void TextResizer::Follow(Vec2 textSize, bool horizontally, bool vertically) {
    const auto adjusted = [&](float size) {
        // The margin counts towards the minimum: with an extraSize of 20 and a minSize of 100, a
        // text of 70 gives 100 and one of 90 gives 110.
        return minSizeEnabled ? std::max(size + extraSize, minSize) : size + extraSize;
    };
    const Vec2 old = object().sizeDelta();
    object().SetSizeDelta({horizontally ? adjusted(textSize.x) : old.x, vertically ? adjusted(textSize.y) : old.y});
}

void TextAutoResize::Resize() {
    Follow(textField->layout().size, resizeDirection != ResizeDirection::Vertical,
           resizeDirection != ResizeDirection::Horizontal);
}

void TextAutoResizePreferred::Resize() {
    // A text that sets its width would like a single line.
    const bool horizontally = resizeDirection == ResizeDirection::Horizontal;
    // The present width decides where lines break, and so the height. When the width itself is
    // wanted, passing it in would tie the result to the old size, hence the 0.
    Follow(textField->PreferredSize(horizontally ? 0 : textField->object().size().x), horizontally, !horizontally);
}

}  // namespace kio
