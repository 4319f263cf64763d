/*
 * Setters here only drop cached results, and the next query or `CheckDirty` rebuilds what is
 * missing. The rebuild has two stages: a layout, good for one box and one size cap, then painting,
 * good for one opaque colour. The cap comes from the size group, whose members read each other's
 * fitting size. Texts still short of glyphs go on one shared list, which is retried while the
 * glyph budget allows.
 */
#include "engine/text/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/text/fonts/glyph_budget.h"
#include "engine/text/layout/typesetter.h"
#include "engine/text/text_mesh.h"
#include "engine/text/utf8.h"

namespace kio {
namespace {

/// Those whose last layout waited for glyphs, each once.
std::vector<Ref<Text>>& Waiting() { return Immortal<std::vector<Ref<Text>>>(); }

}  // namespace

Text::Text(std::string text, TextFormat format, TextLook look)
    : text_(std::move(text)), format_(std::move(format)), look_(look) {
    bakesColor = true;
}

// Defined here because the header only declares `Typesetter`, and destroying the `unique_ptr`
// needs the whole type.
Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    reportedCut_ = false;
    Invalidate();
}

std::string Text::plainText() {
    std::u32string codes;
    for (const TextCharacter& character : layout().characters) codes += character.code;
    return Utf8::Encode(codes);
}

void Text::SetFormat(TextFormat format) {
    if (format == format_) return;
    format_ = std::move(format);
    Invalidate();
}

void Text::SetFontSize(float size) {
    TextFormat format = format_;
    format.fontSize = size;
    SetFormat(std::move(format));
}

void Text::SetAlignment(TextAlignment alignment) {
    TextFormat format = format_;
    format.alignment = alignment;
    SetFormat(std::move(format));
}

void Text::SetLanguage(std::string language, bool rightToLeft) {
    TextFormat format = format_;
    format.language = std::move(language);
    format.rightToLeft = rightToLeft;
    SetFormat(std::move(format));
}

void Text::SetLook(const TextLook& look) {
    // Of the look, only the outline width goes into the typesetter, so only it costs a new layout;
    // a new gradient just repaints.
    if (look.outlineWidth != look_.outlineWidth) Invalidate();
    if (look.gradient != look_.gradient) paintedIn_.reset();
    Change(look_, look);
}

void Text::SetGradient(std::optional<TextGradient> gradient) {
    TextLook look = look_;
    look.gradient = gradient;
    SetLook(look);
}

const TextLayout& Text::layout() {
    CheckDirty();
    return layout_;
}

std::span<TextCharacter> Text::EditCharacters() {
    CheckDirty();
    // The mesh is built later from `layout_`, so it picks up what the caller writes after this
    // returns.
    SetDirty();
    return layout_.characters;
}

void Text::ForceLayout() {
    // The typesetter and the fitting size stay, as neither text nor format has changed.
    laidOutIn_.reset();
    CheckDirty();
}

Vec2 Text::PreferredSize(float width) { return typesetter().Measure(width); }

float Text::PreferredHeight() { return PreferredSize(object().rect().width).y; }

std::optional<std::string> Text::LinkAt(Vec2 worldPoint) {
    const Vec2 point = object().ToLocal(worldPoint);
    // `layout()` brings `layout_` up to date, which the inner loop then reads directly. A point
    // between two letter boxes finds no link.
    for (const TextLink& link : layout().links) {
        for (const auto& character :
             std::span(layout_.characters).subspan(link.firstCharacter).first(link.characterCount)) {
            if (character.box.Contains(point)) return link.id;
        }
    }
    return std::nullopt;
}

// A text still missing some of its letters is not drawn until it has them all, so that no word is seen in part.
void Text::PopulateMesh(Mesh& mesh) {
    if (!layout_.waitsForGlyphs) BuildTextMesh(layout_, look_, alpha(), mesh);
}

void Text::CheckDirty() {
    // A layout that waits for glyphs is made again once more may have come, in a frame that can still make some.
    if (layout_.waitsForGlyphs && laidOutInRound_ != GlyphBudget::round() && GlyphBudget::Allows()) laidOutIn_.reset();
    // Asked anew each time, since another member may have changed or been hidden without this text
    // being told.
    const float atMost = LargestAllowed();
    if (const Rect& box = object().rect(); laidOutIn_ != box || laidOutAtMost_ != atMost) {
        layout_ = typesetter().LayOut(box, atMost);
        laidOutIn_ = box;
        laidOutAtMost_ = atMost;
        laidOutInRound_ = GlyphBudget::round();
        // Fresh characters are unpainted, so the step below must run even if the colour is the
        // same.
        paintedIn_.reset();
        if (layout_.waitsForGlyphs && std::ranges::find(Waiting(), Ref<Text>(this)) == Waiting().end())
            Waiting().push_back(this);
    }
    // Without the alpha, a fade from 1 to 0.5 neither repaints nor undoes effects; `PopulateMesh`
    // passes the alpha on separately.
    if (const Color opaque = color().WithAlpha(1); paintedIn_ != opaque) {
        PaintCharacters(layout_, opaque, look_.gradient);
        // Set before the event, or a listener that calls `EditCharacters` would come back in here
        // and paint without end.
        paintedIn_ = opaque;
        SetDirty();
        onLaidOut();
    }
}

void Text::LayOutThoseWaitingForGlyphs() {
    std::erase_if(Waiting(), [](const Ref<Text>& text) { return !text || !text->layout_.waitsForGlyphs; });
    // A copy, since a layout may add to the list.
    for (const Ref<Text>& text : std::vector(Waiting())) {
        // Those not reached stay on the list for the next call.
        if (!GlyphBudget::Allows()) return;
        if (text && text->object().activeInHierarchy()) text->CheckDirty();
    }
}

const Typesetter& Text::typesetter() {
    if (typesetter_) return *typesetter_;
    // The flag is set even when nothing is cut, so the length is checked once for each `SetText`,
    // not after a change of format.
    if (!std::exchange(reportedCut_, true) && Typesetter::Capped(text_).size() < text_.size()) {
        Log::Warning(fmt::format("The text of {} is cut to {} of its {} bytes", object().name,
                                 Typesetter::Capped(text_).size(), text_.size()));
    }
    typesetter_ = std::make_unique<Typesetter>(text_, format_, look_.outlineWidth);
    return *typesetter_;
}

void Text::Invalidate() {
    typesetter_.reset();
    laidOutIn_.reset();
    fitting_.reset();
}

void Text::ShrinkWith(std::shared_ptr<TextSizeGroup> group) {
    if (!group) return;
    group->members.emplace_back(this);
    sizeGroup_ = std::move(group);
}

void Text::ShrinkTogether(std::span<const Ref<Text>> texts, bool byRow) {
    const auto group = std::make_shared<TextSizeGroup>();
    group->byRow = byRow;
    for (const Ref<Text>& text : texts) {
        if (text) text->ShrinkWith(group);
    }
}

// Leaves the group's cap out, so members can ask one another without going round in circles.
float Text::FittingSize() {
    const Rect& box = object().rect();
    if (!fitting_ || fitting_->first != box) fitting_ = {box, typesetter().FittingSize(box.size())};
    return fitting_->second;
}

float Text::LargestAllowed() {
    if (!sizeGroup_) return INFINITY;
    const Rect row = sizeGroup_->byRow ? object().worldRect() : Rect{};
    const auto beside = [&row](const Text& other) {
        const Rect rect = other.object().worldRect();
        // Rows must overlap, not just touch: 0 to 10 and 8 to 18 are beside each other, 0 to 10
        // and 10 to 20 are not.
        return rect.y < row.yMax() && row.y < rect.yMax();
    };
    float atMost = INFINITY;
    for (const Ref<Text>& member : sizeGroup_->members) {
        // A hidden text still counts itself. With shown members that fit at 30 and 24 and a hidden
        // one at 18, the shown get 24 and the hidden one 18.
        if (!member || (member.get() != this && !member->object().activeInHierarchy())) continue;
        if (sizeGroup_->byRow && member.get() != this && !beside(*member)) continue;
        atMost = std::min(atMost, member->FittingSize());
    }
    return atMost;
}

}  // namespace kio
