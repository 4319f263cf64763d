/*
 * Substitutes formulas in short texts and compares the resulting strings, or expects an exception
 * for malformed ones.
 */
#include "bake/art/formula.h"

#include <gmock/gmock.h>

namespace kio::bake {
namespace {

std::string Evaluate(std::string_view text) {
    // The inner `w` of 10 hides this 1, while `look` is found only out here.
    const Scope outer{.values = {{"w", "1"}, {"look", "gold"}}};
    Definitions definitions;
    return Substitute(text, {&outer, {{"w", "10"}}}, definitions);
}

// Subtraction groups from the left, 10 - 4 - 3 = 3, and `pick` wraps its index from zero: 4 among
// three choices gives the second.
TEST(Formula, Evaluates) {
    const std::pair<const char*, const char*> cases[] = {
        {"M{w - 4 - 3} {2 + w * .5}Z", "M3 7Z"},
        {"{-(w + 2) / 4 % 2}", "-1"},
        {"{sin(180) == 0}", "1"},
        {"{w >= 11 ? 'a' : look == 'gold' ? 'b' : 'c'}", "b"},
        {"{pick(4, 'a', 'b', 'c')}", "b"},
        {"{alpha(mix(#000, #ff0080, .5), .2)}", "#80004033"},
        {"{rand(0, 1, 7) == rand(0, 1, 7)}{rand(0, 1, 7) == rand(0, 1, 8)}", "10"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(Evaluate(text), value) << text;
}

TEST(Formula, RefusesMistakes) {
    for (const char* text :
         {"{w", "{w +}", "{w w}", "{look * 2}", "{1 / 0}", "{min(1)}", "{tan(1)}", "{dark(#12, 1)}"}) {
        EXPECT_THROW(Evaluate(text), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace kio::bake
