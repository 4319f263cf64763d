#pragma once

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/canvas/drawable.h"
#include "engine/text/text_format.h"
#include "engine/text/text_layout.h"

namespace kio {

class Text;
class Typesetter;

/// Texts that shrink together, such as the labels of a row or a column: none is larger than the size at which the
/// tightest of those shown fits, so that they share one size.
struct TextSizeGroup {
    std::vector<Ref<Text>> members;
    /// Each shrinks only with those that stand beside it, in one row across: the labels under a grid of buttons
    /// whose rows come and go.
    bool byRow = false;
};

/// Rich text (see markup.h) in its object's rectangle, on a canvas or in the world. A side of length 0 sets no limit.
///
/// `color()` colours the letters that have no colour tag; its alpha fades everything, with outline and sprites.
/// Every query is up to date at once, also while the object is inactive; only glyphs not seen before may show a few
/// frames late (see glyph_budget.h).
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, TextFormat format = {}, TextLook look = {});
    ~Text() override;

    /// Raised once the characters have been laid out or coloured afresh, which undoes any effect on them. That may be
    /// during drawing: a listener may edit the characters, but not add or remove objects.
    Event<> onLaidOut;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    /// What is read on the screen: no tags, and U+FFFC for a sprite.
    std::string plainText();

    const TextFormat& format() const { return format_; }
    void SetFormat(TextFormat format);
    float fontSize() const { return format_.fontSize; }
    void SetFontSize(float size);
    void SetAlignment(TextAlignment alignment);
    void SetLanguage(std::string language, bool rightToLeft);

    const TextLook& look() const { return look_; }
    void SetLook(const TextLook& look);
    void SetGradient(std::optional<TextGradient> gradient);

    /// Characters, lines and links, the size drawn, and whether it overflows. Valid until the text next changes.
    const TextLayout& layout();
    /// The identifier of the link under that point of the world, if there is one.
    std::optional<std::string> LinkAt(Vec2 worldPoint);
    /// For effects: rewrite `positions` and `colors`, and the next frame shows them without a new layout.
    /// Ask again for each round of edits.
    std::span<TextCharacter> EditCharacters();
    /// Lays it out now even if nothing changed, which undoes every effect.
    void ForceLayout();

    /// Shrinks with the others of `group`, and joins it. See `TextSizeGroup`.
    void ShrinkWith(std::shared_ptr<TextSizeGroup> group);
    /// Makes one group of them.
    static void ShrinkTogether(std::span<const Ref<Text>> texts, bool byRow = false);

    /// The room it needs at its full font size with lines up to `width` long; 0 wraps no line.
    Vec2 PreferredSize(float width = 0);
    /// At the width of its rectangle.
    float PreferredHeight();

    /// Gives the active texts that wait for glyphs what this frame's glyph budget still allows, whether or not the
    /// frame is drawn. The frame loop calls it.
    static void LayOutThoseWaitingForGlyphs();

protected:
    void PopulateMesh(Mesh& mesh) override;
    void CheckDirty() override;

private:
    const Typesetter& typesetter();
    void Invalidate();
    /// The largest size at which it fits its box by itself.
    float FittingSize();
    /// What its group allows it.
    float LargestAllowed();

    std::string text_;
    TextFormat format_;
    TextLook look_;

    std::unique_ptr<Typesetter> typesetter_;
    TextLayout layout_;
    // What `layout_` was made for; empty when it has to be made again.
    std::optional<Rect> laidOutIn_;
    float laidOutAtMost_ = INFINITY;
    std::shared_ptr<TextSizeGroup> sizeGroup_;
    // `FittingSize` in that box.
    std::optional<std::pair<Rect, float>> fitting_;
    std::optional<Color> paintedIn_;
    // The glyph budget's round then: it waits for glyphs until the round changes.
    unsigned laidOutInRound_ = 0;
    // A text past the typesetter's cap is logged once, not at each layout.
    bool reportedCut_ = false;
};

}  // namespace kio
