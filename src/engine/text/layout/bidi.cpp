/*
 * Orders text that mixes directions, in two steps. `FindBidiLevels` gives each character a level,
 * one paragraph at a time, because the direction depends on the whole paragraph. `VisualOrder`
 * then takes the levels of a single line, once lines are known, and turns them into a
 * left-to-right order.
 */
#include "engine/text/layout/bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

#include "engine/text/unicode.h"

namespace kio {
namespace {

// `levels` must come in zeroed: a paragraph without right-to-left letters returns early and leaves
// them so, whatever `rightToLeft` says.
void FindParagraphLevels(std::u32string_view text, bool rightToLeft, std::int8_t* levels) {
    std::vector<FriBidiCharType> types(text.size());
    bool hasLeftToRight = false;
    bool hasRightToLeft = false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Joining the groups of "12 500" keeps them in order.
        const bool withinNumber = text[i] == ' ' && i > 0 && i + 1 < text.size() && Unicode::IsDigit(text[i - 1]) &&
                                  Unicode::IsDigit(text[i + 1]);
        types[i] = withinNumber ? FRIBIDI_TYPE_CS : fribidi_get_bidi_type(text[i]);
        if (FRIBIDI_IS_LETTER(types[i])) (FRIBIDI_IS_RTL(types[i]) ? hasRightToLeft : hasLeftToRight) = true;
    }
    if (!hasRightToLeft) return;

    const std::vector<FriBidiChar> characters(text.begin(), text.end());
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    FriBidiParType direction = rightToLeft || !hasLeftToRight ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // Zero means failure, as success returns the highest level plus one; the text then runs left
    // to right.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels)) {
        std::fill_n(levels, length, 0);
    }
}

}  // namespace

std::vector<std::int8_t> FindBidiLevels(std::u32string_view text, bool rightToLeft) {
    std::vector<std::int8_t> levels(text.size());
    for (size_t start = 0; start < text.size();) {
        // A paragraph keeps its newline. "ab\ncd" splits into 0 to 3 and 3 to 5, where the failed
        // search is cut to the last index.
        const size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        FindParagraphLevels(text.substr(start, end - start), rightToLeft, &levels[start]);
        start = end;
    }
    return levels;
}

std::vector<int> VisualOrder(std::span<const std::int8_t> levels) {
    std::vector<int> order(levels.size());
    std::iota(order.begin(), order.end(), 0);
    const int deepest = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    // Reverses runs from the deepest level outwards, so nested runs turn back. Levels 0 0 1 1 2 2
    // give 0 1 2 3 5 4 after level 2, then 0 1 4 5 3 2 after level 1.
    for (int level = deepest; level > 0; --level) {
        const auto isWithin = [&](int index) { return levels[index] >= level; };
        for (auto run = order.begin(); (run = std::find_if(run, order.end(), isWithin)) != order.end();) {
            const auto end = std::find_if_not(run, order.end(), isWithin);
            std::reverse(run, end);
            run = end;
        }
    }
    return order;
}

}  // namespace kio
