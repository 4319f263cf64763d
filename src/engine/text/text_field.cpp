#include "engine/text/text_field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/masks.h"
#include "engine/input/input.h"
#include "engine/object/object.h"
#include "engine/runtime/time.h"
#include "engine/text/layout/caret.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"
#include "engine/text/utf8.h"

namespace kio {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

struct Keyboard {
    Ref<TextField> holder;
};

/// Line ends and tabs in pasted text become spaces.
std::u32string Printable(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    std::replace_if(characters.begin(), characters.end(), [](char32_t c) { return c == '\n' || c == '\t'; }, U' ');
    std::erase_if(characters, Unicode::IsControl);
    return characters;
}

/// The shift along one axis, nearest to `shift`, that keeps `inner` within `outer`.
float ShiftToShow(float shift, float innerMin, float innerMax, float outerMin, float outerMax) {
    return std::min(std::max(shift, outerMin - innerMin), outerMax - innerMax);
}

/// Scrolls as little as it takes to show the caret, and never further than the text reaches.
Vec2 ScrollToShow(Vec2 scroll, const Rect& caret, const TextLayout& layout, const Rect& view) {
    Rect content = view.Union(caret);
    for (const TextLine& line : layout.lines) content = content.Union(line.box);
    scroll.x = -ShiftToShow(-scroll.x, view.x, view.xMax(), content.x, content.xMax());
    scroll.y = -ShiftToShow(-scroll.y, view.y, view.yMax(), content.y, content.yMax());
    return {ShiftToShow(scroll.x, caret.x, caret.xMax(), view.x, view.xMax()),
            caret.height > view.height ? 0 : ShiftToShow(scroll.y, caret.y, caret.yMax(), view.y, view.yMax())};
}

/// How far a letter may stick past an edge and still count as within it.
constexpr float kSlack = 0.5f;

/// Which sides of the view have letters past them.
struct Hidden {
    bool before = false;
    bool after = false;
};

Hidden FindHidden(const TextLayout& layout, const Rect& shown) {
    Hidden hidden;
    for (const TextCharacter& character : layout.characters) {
        hidden.before |= character.box.x < shown.x - kSlack;
        hidden.after |= character.box.xMax() > shown.xMax() + kSlack;
    }
    return hidden;
}

/// The alpha of a letter that the view, less the room of the marks of more text, shows whole: others show not at all.
std::uint8_t AlphaWithin(const Rect& box, const Rect& shown) {
    const bool whole = box.x >= shown.x - kSlack && box.xMax() <= shown.xMax() + kSlack && box.y >= shown.y - kSlack &&
                       box.yMax() <= shown.yMax() + kSlack;
    return whole ? 255 : 0;
}

/// Characters between blanks, in reading order, and the room that they take across.
struct Word {
    int first = 0;
    int end = 0;
    float left = INFINITY;
    float right = -INFINITY;
};

std::vector<Word> Words(const TextLayout& layout) {
    std::vector<Word> words;
    bool inWord = false;
    for (int i = 0; i < std::ssize(layout.characters); ++i) {
        const TextCharacter& character = layout.characters[i];
        inWord = inWord && !Unicode::IsSpace(character.code);
        if (Unicode::IsSpace(character.code)) continue;
        if (!std::exchange(inWord, true)) words.push_back({.first = i});
        Word& word = words.back();
        word.end = i + 1;
        word.left = std::min(word.left, character.box.x);
        word.right = std::max(word.right, character.box.xMax());
    }
    return words;
}

/// The word that an edge at `x` runs through, if any.
const Word* CutAt(const std::vector<Word>& words, float x) {
    const auto cut =
        std::ranges::find_if(words, [x](const Word& w) { return w.left < x - kSlack && w.right > x + kSlack; });
    return cut == words.end() ? nullptr : &*cut;
}

bool HoldsAWord(const std::vector<Word>& words, const Rect& shown) {
    return std::ranges::any_of(
        words, [&](const Word& w) { return w.left >= shown.x - kSlack && w.right <= shown.xMax() + kSlack; });
}

/// How far to move a text, scrolled from its start, further in that direction so that what follows the mark of more
/// before it is a whole word and not the rest of one. The end then leaves room at its side of the view, as a text
/// that does not fill it does. None where that would move the caret out of view, where text lies past the other side
/// too, or where no word is cut.
float StartAtAWord(const TextLayout& layout, const Rect& shown, float caretX, bool rightToLeft) {
    const Hidden hidden = FindHidden(layout, shown);
    if (rightToLeft ? hidden.before || !hidden.after : hidden.after || !hidden.before) return 0;
    const float edge = rightToLeft ? shown.xMax() : shown.x;
    const std::vector<Word> words = Words(layout);
    if (!CutAt(words, edge)) return 0;
    std::optional<float> next;
    for (const Word& word : words) {
        const float start = rightToLeft ? word.right : word.left;
        if (rightToLeft ? start > edge + kSlack : start < edge - kSlack) continue;
        if (!next || (rightToLeft ? start > *next : start < *next)) next = start;
    }
    if (!next) return 0;
    const float shift = edge - *next;
    const float caret = caretX + shift;
    return caret >= shown.x - kSlack && caret <= shown.xMax() + kSlack ? shift : 0;
}

/// Leaves out the letters that the view cuts through, so that its edges show whole letters or none. The caret is
/// placed every frame, so the label's mesh is touched only when a letter comes or goes.
void HideCutLetters(Text& label, Rect shown) {
    const auto unchanged = [&shown](const TextCharacter& character) {
        const std::uint8_t alpha = AlphaWithin(character.box, shown);
        return std::ranges::all_of(character.colors, [alpha](const Color32& color) { return color.a == alpha; });
    };
    if (std::ranges::all_of(label.layout().characters, unchanged)) return;
    for (TextCharacter& character : label.EditCharacters()) {
        const std::uint8_t alpha = AlphaWithin(character.box, shown);
        for (Color32& color : character.colors) color.a = alpha;
    }
}

}  // namespace

Ref<TextField> TextField::focused() { return Immortal<Keyboard>().holder; }

std::string TextField::text() const { return Utf8::Encode(characters_); }

Text& TextField::label() const { return *label_; }

Text& TextField::placeholder() const { return *placeholder_; }

bool TextField::isFocused() const { return focused().get() == this; }

void TextField::OnAdded() {
    Object& viewport = object().AddChild("Viewport", Fill());
    viewport.Add<RectClip>()->padding = {-kCaretWidth, 0, -kCaretWidth, 0};
    const Ref<Graphic> touchArea = viewport.Add<Graphic>();
    touchArea->SetColor(kClear);
    touchArea->raycastTarget = true;

    const TextFormat format{.alignment = TextAlignment::Left, .wraps = false};
    placeholder_ = viewport.AddChild("Placeholder", Fill()).Add<Text>("", format);
    label_ = viewport.AddChild("Text", Fill()).Add<Text>("", format);
    // While it is edited, "…" at an edge tells of the text that lies past it.
    for (Ref<Text>* mark : {&moreBefore_, &moreAfter_}) {
        *mark = viewport.AddChild(mark == &moreBefore_ ? "MoreBefore" : "MoreAfter", Fill()).Add<Text>("…", format);
        (*mark)->object().SetActive(false);
    }
    caretBar_ = label_->object().AddChild("Caret").Add<Graphic>();
    caretBar_->SetEnabled(false);
}

void TextField::SetText(std::string_view text) {
    characters_.clear();
    caret_ = 0;
    Insert(text);
}

void TextField::Focus() {
    if (!activeAndEnabled()) return;
    focusedInFrame_ = Time::frame();
    MoveCaret(static_cast<int>(characters_.size()));
    if (isFocused()) return;
    while (const Ref<TextField> other = focused()) other->Blur();
    Immortal<Keyboard>().holder = Ref<TextField>(this);
    KeepLabelLiteral();
    Input::OnKey().Add(this, &TextField::OnKey);
    Input::OnText().Add(this, &TextField::OnTyped);
}

void TextField::Blur() {
    if (!isFocused()) return;
    Immortal<Keyboard>().holder = {};
    Input::OnKey().RemoveAll(this);
    Input::OnText().RemoveAll(this);
    caretBar_->SetEnabled(false);
    label_->object().SetAnchoredPosition({});
    for (const Ref<Text>& mark : {moreBefore_, moreAfter_}) mark->object().SetActive(false);
    KeepLabelLiteral();
    onEndEdit(text());
}

void TextField::OnDisable() { Blur(); }

void TextField::OnPointerClick(const PointerEvent& event) {
    const Vec2 point = label_->object().ToLocal(ScreenToWorld(event.position));
    Focus();
    MoveCaret(NearestCaretStop(label_->layout(), point));
}

void TextField::LateUpdate() {
    KeepLabelLiteral();
    if (!isFocused()) return;
    // The tap that gave it the focus may have been on a button elsewhere.
    const bool pressedElsewhere =
        Input::pointerWentDown() && Time::frame() != focusedInFrame_ &&
        !ContainsWorldPoint(object(), object().rect(), ScreenToWorld(Input::pointerPosition()));
    if (pressedElsewhere || Input::WentDown(Key::Back)) return Blur();
    PlaceCaret();
}

void TextField::OnKey(Key key) {
    const std::vector<TextCharacter>& shown = label_->layout().characters;
    const int rightward = !shown.empty() && shown.front().rightToLeft ? -1 : 1;
    switch (key) {
        case Key::Left: return MoveCaret(NextStop(-rightward));
        case Key::Right: return MoveCaret(NextStop(rightward));
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(static_cast<int>(characters_.size()));
        case Key::Backspace: return EraseTo(NextStop(-1));
        case Key::Delete: return EraseTo(NextStop(1));
        case Key::Copy: return Clipboard::SetText(text());
        case Key::Paste: return OnTyped(Clipboard::text());
        case Key::Enter: onSubmit(text()); return Blur();
        default: return;
    }
}

void TextField::OnTyped(const std::string& typed) {
    const size_t before = characters_.size();
    Insert(typed);
    if (characters_.size() != before) onValueChanged(text());
}

void TextField::Insert(std::string_view text) {
    std::u32string added = Printable(text);
    const int room = std::max(characterLimit - static_cast<int>(characters_.size()), 0);
    if (characterLimit > 0 && std::ssize(added) > room) added.resize(room);
    characters_.insert(caret_, added);
    MoveCaret(caret_ + static_cast<int>(added.size()));
    Show();
}

void TextField::EraseTo(int index) {
    if (index == caret_) return;
    const int first = std::min(index, caret_);
    characters_.erase(first, std::abs(index - caret_));
    MoveCaret(first);
    Show();
    onValueChanged(text());
}

// However it was styled, the label has to show exactly the characters that the caret counts. While it is edited it
// shows the part around the caret; after, its start, cut at a word with "…" when the rest does not fit.
void TextField::KeepLabelLiteral() {
    TextFormat format = label_->format();
    format.richText = false;
    format.ellipsis = format.cutsAtWord = !isFocused();
    label_->SetFormat(std::move(format));
}

void TextField::Show() {
    KeepLabelLiteral();
    label_->SetText(text());
    placeholder_->object().SetActive(characters_.empty());
}

void TextField::MoveCaret(int index) {
    caret_ = std::clamp(index, 0, static_cast<int>(characters_.size()));
    caretMovedAt_ = Time::real();
}

float TextField::MarkWidth() const { return moreBefore_->PreferredSize().x; }

void TextField::ShowMarks() {
    const Rect view = label_->object().rect();
    const Vec2 scroll = label_->object().anchoredPosition();
    Rect shown{view.x - scroll.x, view.y - scroll.y, view.width, view.height};
    const TextLayout& layout = label_->layout();
    const Hidden hidden = label_->format().wraps ? Hidden{} : FindHidden(layout, shown);
    const float mark = MarkWidth();
    if (hidden.before) shown = {shown.x + mark, shown.y, shown.width - mark, shown.height};
    if (hidden.after) shown.width -= mark;
    // The rest of a word cut by an edge goes too, where a whole word stays in view and the caret is not at the cut one.
    const std::vector<Word> words = Words(layout);
    const auto drop = [&](bool before) {
        const Word* cut = CutAt(words, before ? shown.x : shown.xMax());
        if (!cut || (caret_ >= cut->first && caret_ <= cut->end)) return;
        Rect rest = shown;
        if (before) rest = Rect::FromCorners({cut->right, shown.y}, shown.max());
        if (!before) rest.width = cut->left - shown.x;
        if (HoldsAWord(words, rest)) shown = rest;
    };
    if (hidden.before) drop(true);
    if (hidden.after) drop(false);
    HideCutLetters(*label_, shown);

    // Each mark stands against the outermost letter shown on its side.
    float first = INFINITY;
    float last = -INFINITY;
    for (const TextCharacter& character : layout.characters) {
        if (Unicode::IsSpace(character.code) || AlphaWithin(character.box, shown) == 0) continue;
        first = std::min(first, character.box.x);
        last = std::max(last, character.box.xMax());
    }
    const float beforeAt = hidden.before && first < INFINITY ? std::max(first + scroll.x - view.x - mark, 0.f) : 0;
    const float afterAt = hidden.after && last > -INFINITY ? std::min(last + scroll.x - view.xMax() + mark, 0.f) : 0;
    for (const auto& [text, at, shows] :
         {std::tuple{moreBefore_, beforeAt, hidden.before}, std::tuple{moreAfter_, afterAt, hidden.after}}) {
        text->object().SetActive(shows);
        if (text->object().anchoredPosition().x != at) text->object().SetAnchoredX(at);
    }
}

void TextField::DressMarks() {
    for (const Ref<Text>& mark : {moreBefore_, moreAfter_}) {
        TextFormat format = label_->format();
        format.alignment = mark == moreBefore_ ? TextAlignment::Left : TextAlignment::Right;
        format.minFontSize = 0;
        mark->SetFormat(std::move(format));
        mark->SetLook(label_->look());
        mark->SetColor(label_->color());
    }
}

int TextField::NextStop(int step) const { return NextCaretStop(label_->layout(), caret_, step); }

void TextField::PlaceCaret() {
    Object& content = label_->object();
    const TextLayout& layout = label_->layout();
    const Rect edge =
        layout.characters.empty() ? EmptyCaretEdge(label_->format(), content.rect()) : CaretEdge(layout, caret_);
    // Scrolled, the text leaves room at its start for the mark of what lies before it.
    DressMarks();
    Rect view = content.rect();
    const float mark = MarkWidth();
    const bool rightToLeft = !layout.characters.empty() && layout.characters.front().rightToLeft;
    const bool scrolls = !label_->format().wraps && layout.size.x > view.width;
    if (scrolls) view = {view.x + (rightToLeft ? 0 : mark), view.y, view.width - mark, view.height};
    Vec2 scroll = ScrollToShow(content.anchoredPosition(), edge, layout, view);
    if (scrolls) {
        const Rect shown{view.x - scroll.x, view.y - scroll.y, view.width, view.height};
        scroll.x += StartAtAWord(layout, shown, edge.x, rightToLeft);
    }
    content.SetAnchoredPosition(scroll);
    ShowMarks();
    caretBar_->object().Place(At(edge.center().x, edge.center().y).Sized(kCaretWidth, edge.height));
    caretBar_->SetColor(label_->color());
    caretBar_->SetEnabled(std::fmod(Time::real() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2);
}

}  // namespace kio
