#pragma once

#include <cstdint>
#include <string>

#include "engine/base/event.h"
#include "engine/input/pointer.h"
#include "engine/object/component.h"

namespace kio {

class Graphic;
class Text;
enum class Key;

/// Editable plain text in its object's rectangle. It makes its own label, placeholder and caret, and no background.
/// The text is one line that scrolls sideways; give the label a format that wraps, and it scrolls up and down.
/// While edited it shows whole letters around the caret, with "…" at an edge that text lies past, against a whole
/// word where one fits; after, its start, cut with "…" after a word where it can.
class TextField : public Component, public IPointerHandler {
public:
    /// The field that takes the keys, if any. The back key ends its editing only late in the frame, so that other
    /// handlers of that key can tell that it is taken.
    static Ref<TextField> focused();

    /// The most characters (code points) that it holds; 0 is no limit.
    int characterLimit = 0;

    /// The player changed the text.
    Event<std::string> onValueChanged;
    /// The player pressed Enter. `onEndEdit` follows.
    Event<std::string> onSubmit;
    /// It lost the keys: by Enter, the back key, a press elsewhere, `Blur`, or being disabled.
    Event<std::string> onEndEdit;

    std::string text() const;
    /// Drops control characters and what exceeds the limit, and puts the caret at the end. Raises no event.
    void SetText(std::string_view text);
    /// The number of characters before the caret.
    int caret() const { return caret_; }

    bool isFocused() const;
    /// Takes the keys from any other field, with the caret at the end. Nothing while it is inactive or disabled.
    void Focus();
    void Blur();

    /// For styling. The caret takes the label's colour; the placeholder shows while the text is empty.
    Text& label() const;
    Text& placeholder() const;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnAdded() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void OnKey(Key key);
    void OnTyped(const std::string& typed);
    void Insert(std::string_view text);
    void EraseTo(int index);
    void KeepLabelLiteral();
    void Show();
    void MoveCaret(int index);
    int NextStop(int step) const;
    void PlaceCaret();
    float MarkWidth() const;
    void DressMarks();
    void ShowMarks();

    Ref<Text> label_;
    Ref<Text> placeholder_;
    Ref<Text> moreBefore_;
    Ref<Text> moreAfter_;
    Ref<Graphic> caretBar_;
    std::u32string characters_;
    int caret_ = 0;
    double caretMovedAt_ = 0;
    std::int64_t focusedInFrame_ = 0;
};

}  // namespace kio
