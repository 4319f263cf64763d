#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace kio {

class Text;

/// Makes its object as large as a text.
class TextResizer : public Component {
public:
    /// The text of its own object, unless another is set.
    Ref<Text> textField;
    float extraSize = 0;
    bool minSizeEnabled = false;
    float minSize = 100;

    const std::string& text() const;
    /// These two set the text and resize; the second also readies the field for the current language.
    void SetText(std::string text);
    void SetTextViaText(std::string text);

    virtual void Resize() = 0;

    void OnAdded() override;

protected:
    void Follow(Vec2 textSize, bool horizontally, bool vertically);
};

/// Follows the size that the text is drawn at in its present box, after wrapping and shrinking.
class TextAutoResize : public TextResizer {
public:
    enum class ResizeDirection { Horizontal, Vertical, Both };

    ResizeDirection resizeDirection = ResizeDirection::Vertical;

    void Resize() override;
};

/// Follows the size that the text would like at its full font size and present width.
class TextAutoResizePreferred : public TextResizer {
public:
    enum class ResizeDirection { Horizontal, Vertical };

    ResizeDirection resizeDirection = ResizeDirection::Vertical;

    void Resize() override;
};

}  // namespace kio
