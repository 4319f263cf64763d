/*
 * Checks layout by itself, with no canvas or scene: a string, a format and a box go into a
 * typesetter, and lines, characters, glyphs and links come out. Several tests first measure a
 * sample string and use its width for the box, so that the expected breaks do not rest on the
 * exact widths of a font. A width or height of 0 sets no limit.
 */
#include "engine/text/layout/typesetter.h"

#include <gmock/gmock.h>

#include "engine/text/layout/line_breaks.h"
#include "engine/text/utf8.h"

namespace kio {
namespace {

using testing::ElementsAre;

TextLayout LayOut(std::string_view text, const TextFormat& format, float width = 0, float height = 0) {
    return Typesetter(text, format).LayOut({0, 0, width, height});
}

// Joins the characters of each line by their line index. Spaces and newlines at a line's end are
// kept, so the expected strings show which line they belong to.
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines(layout.lines.size());
    for (const TextCharacter& character : layout.characters)
        lines[character.line] += Utf8::Encode({&character.code, 1});
    return lines;
}

TEST(LineBreaks, FollowEachScript) {
    // A bar marks each place where a line may begin.
    for (std::u32string marked :
         {U"Win |12 500 |coins, |re-|roll |-5", U"« Bravo ! » |dit-|il", U"「竹」|を、|あった。", U"ゲームの|タイル",
          U"10を|受け取る", U"チームに|ライフを|もらう", U"ライフ10個を|Kioに", U"恭|喜！|Kio|獲|勝",
          U"레벨을 |완료했어요", U"ภาษา|ไทย|ง่าย|มาก"}) {
        std::u32string text = marked;
        std::erase(text, U'|');
        const std::vector<bool> breaks = FindLineBreaks(text);
        // Goes from the back, since each bar shifts what follows it and breaks is indexed by the
        // text without bars. For "10を受け取る" only breaks[3] may be set.
        for (size_t i = text.size(); i-- > 0;) {
            if (breaks[i]) text.insert(i, U"|");
        }
        EXPECT_EQ(Utf8::Encode(text), Utf8::Encode(marked));
    }
}

TEST(Typesetter, WrapsAtWordsAndSplitsOnlyAWordThatIsTooLong) {
    const float width = Typesetter("calm pond", {}).Measure(0).x;
    // The box is exactly as wide as "calm pond", so the space after it hangs over the edge without
    // counting as overflow.
    const TextLayout layout = LayOut("calm pond calm pond\n\nend", {}, width);
    EXPECT_THAT(Lines(layout), ElementsAre("calm pond ", "calm pond\n", "\n", "end"));
    EXPECT_FALSE(layout.overflows);

    // A width of 5 forces a split inside the word, but a letter is never parted from its combining
    // marks.
    const TextLayout split = LayOut("e\u0301\u0323e\u0301\u0323", {}, 5);
    EXPECT_THAT(Lines(split), ElementsAre("e\u0301\u0323", "e\u0301\u0323"));
    EXPECT_TRUE(split.overflows);
}

TEST(Typesetter, EvensOutCentredLinesOnly) {
    const float width = Typesetter("池池池池池", {}).Measure(0).x;
    // Five fit and six are given. Centred lines, the default, are evened out to 3 and 3; at the
    // left the first line is filled and 1 is left over.
    EXPECT_THAT(Lines(LayOut("池池池池池池", {}, width)), ElementsAre("池池池", "池池池"));
    EXPECT_THAT(Lines(LayOut("池池池池池池", {.alignment = TextAlignment::Left}, width)),
                ElementsAre("池池池池池", "池"));
}

TEST(Typesetter, RightToLeftLinesAtTheLeftShareTheirRightEdge) {
    // The longer line starts at 0, and the shorter one is moved right until both end at the same
    // edge, where reading begins.
    const TextLayout layout = LayOut("אב גד\nאב", {.alignment = TextAlignment::Left}, 400);
    EXPECT_NEAR(layout.lines[0].box.x, 0, 0.01f);
    EXPECT_NEAR(layout.lines[1].box.xMax(), layout.lines[0].box.xMax(), 0.01f);
}

TEST(Typesetter, AlignsItsLines) {
    // Each point is a fraction with y upwards, used for the line and for the 400 by 200 box alike:
    // for Right, (1, 0.5) of the line must lie at (400, 100).
    const std::pair<TextAlignment, Vec2> cases[] = {{TextAlignment::TopLeft, {0, 1}},
                                                    {TextAlignment::Center, {0.5f, 0.5f}},
                                                    {TextAlignment::Right, {1, 0.5f}},
                                                    {TextAlignment::Bottom, {0.5f, 0}}};
    for (const auto& [alignment, point] : cases) {
        const TextLayout layout = LayOut("H ", {.alignment = alignment}, 400, 200);
        EXPECT_LT(Distance(layout.lines[0].box.PointAt(point), point * Vec2(400, 200)), 0.01f);
        // The trailing space must not widen the line box, or the H would sit off its centre.
        EXPECT_LT(Distance(layout.inkBounds.center(), layout.lines[0].box.center()), 0.7f);
    }
}

TEST(Typesetter, ShrinksJustEnoughAndRatherThanSplitAWord) {
    const TextFormat format{.fontSize = 80, .minFontSize = 20};
    const TextLayout shrunk = LayOut("Herausforderung", format, 400, 400);
    EXPECT_EQ(shrunk.lines.size(), 1u);
    // Above 396 means that more than 99% of the 400 is used, so the search for a size may not stop
    // early.
    EXPECT_THAT(shrunk.size.x, testing::AllOf(testing::Gt(396), testing::Le(400.1f)));
    EXPECT_FALSE(shrunk.overflows);

    EXPECT_EQ(LayOut("Go", format, 400, 400).fontSize, 80);
    EXPECT_NEAR(LayOut("Go", format, 400, 60).size.y, 60, 0.5f);
    const TextLayout hopeless = LayOut("Herausforderung", format, 100, 30);
    EXPECT_EQ(hopeless.fontSize, 20);
    EXPECT_TRUE(hopeless.overflows);
}

TEST(Typesetter, CutsOffWithAnEllipsisAndKeepsLinksInRange) {
    const float width = Typesetter("calm pond…", {}).Measure(0).x;
    const TextLayout cut =
        LayOut("calm <link=a>pond garden</link> <link=b>x", {.wraps = false, .ellipsis = true}, width);
    EXPECT_THAT(Lines(cut), ElementsAre("calm pond…"));
    // Link a begins after the five characters of "calm " and has 5 left: pond and the ellipsis.
    // Link b is cut off whole and stays as an empty range at 10, the end of the characters.
    EXPECT_THAT(cut.links, ElementsAre(testing::FieldsAre("a", 5, 5), testing::FieldsAre("b", 10, 0)));
    EXPECT_TRUE(cut.overflows);

    // Cut at a word where one ends in the longer half of what fits, else where the room ends.
    const TextFormat oneLine{.wraps = false, .ellipsis = true};
    TextFormat atWord = oneLine;
    atWord.cutsAtWord = true;
    const float wider = Typesetter("calm pond ga…", {}).Measure(0).x;
    EXPECT_THAT(Lines(LayOut("calm pond garden", oneLine, wider)), ElementsAre("calm pond ga…"));
    // Twelve characters fit, and the word end after nine lies past their middle, so the cut goes
    // there. In "a calmpondgarden" the only word end comes after one character and is passed over.
    EXPECT_THAT(Lines(LayOut("calm pond garden", atWord, wider)), ElementsAre("calm pond…"));
    EXPECT_THAT(Lines(LayOut("calmpondgarden", atWord, width)), ElementsAre("calmpond…"));
    EXPECT_EQ(Lines(LayOut("a calmpondgarden", atWord, wider)), Lines(LayOut("a calmpondgarden", oneLine, wider)));
    EXPECT_THAT(Lines(LayOut("one\ntwo\nthree", {.ellipsis = true}, 400, 100)), ElementsAre("one\n", "two…"));
    EXPECT_THAT(Lines(LayOut("one", {.ellipsis = true}, 1, 1)), ElementsAre("…"));
}

TEST(Typesetter, LaysOutNoMoreOfAHugeTextThanItsCapAndItsBoxHold) {
    std::string huge;
    for (int i = 0; i < 250'000; ++i) huge += "池 a <b";
    const std::string_view capped = Typesetter::Capped(huge);
    EXPECT_EQ(Utf8::Decode(capped).size(), Typesetter::kMaxCharacters);
    EXPECT_EQ(Typesetter::Capped("池池"), "池池");

    for (const bool richText : {true, false}) {
        const TextLayout boxed = LayOut(huge, {.alignment = TextAlignment::TopLeft, .richText = richText}, 800, 200);
        EXPECT_TRUE(boxed.overflows);
        EXPECT_LE(boxed.lines.size(), 5u) << "only what begins inside the box";
        EXPECT_EQ(boxed.characters.size(), boxed.lines.back().firstCharacter + boxed.lines.back().characterCount);
        EXPECT_LE(boxed.glyphs.size(), boxed.characters.size());

        const TextLayout open = LayOut(huge, {.richText = richText}, 800);
        ASSERT_EQ(open.characters.size(), Typesetter::kMaxCharacters + 1);
        EXPECT_EQ(open.characters.back().code, U'…') << "shows that the rest is missing";

        const TextLayout line = LayOut(huge, {.wraps = false, .ellipsis = true, .richText = richText});
        EXPECT_EQ(line.characters.size(), Typesetter::kMaxCharactersOnOneLine + 1) << "no box shows more of a line";
    }
}

TEST(Typesetter, RunsRightToLeftAroundNumbersAndLatinWords) {
    // The text as typed, the base direction, and the characters as they stand from left to right.
    // The two cases that differ only in the base show its effect: right to left puts Kio on the
    // right. The letters of Kio and the groups of 12 500 keep their own order.
    const std::tuple<const char*, bool, const char*> cases[] = {{"אב 12 500 גד!", true, "!דג 12 500 בא"},
                                                                {"Kio אב", true, "בא Kio"},
                                                                {"Kio אב", false, "Kio בא"},
                                                                {"אב!", false, "!בא"},
                                                                {"+5 Kio!", true, "+5 Kio!"},
                                                                {"22س 11د", true, "د11 س22"}};
    for (const auto& [text, rightToLeft, fromTheLeft] : cases) {
        // The map sorts by x, which turns positions into an order from the left. Two characters at
        // one x would merge.
        std::map<float, char32_t> byPlace;
        for (const auto& character : LayOut(text, {.rightToLeft = rightToLeft}).characters)
            byPlace[character.box.x] = character.code;
        std::u32string shown;
        for (const auto& [x, code] : byPlace) shown += code;
        EXPECT_EQ(Utf8::Encode(shown), fromTheLeft);
    }
}

TEST(Typesetter, JoinsArabicLettersAlsoAcrossAColourTag) {
    // Joined forms are narrower than lone ones. The same width with tags inside shows that a
    // colour change does not break the joins.
    const float joined = Typesetter("ببب", {}).Measure(0).x;
    EXPECT_LT(joined, 2 * Typesetter("ب", {}).Measure(0).x);
    EXPECT_EQ(Typesetter("ب<#f00>ب</color>ب", {}).Measure(0).x, joined);
}

TEST(Typesetter, TellsOfALetterThatNoFontHas) {
    for (const char* drawable : {"Kio", "ไทย عربي 繁體 ひらカナ 한글", "🎋\u200D\n"})
        EXPECT_FALSE(LayOut(drawable, {}).lacksGlyphs);
    EXPECT_TRUE(LayOut("Kio \U0010FFF0", {}).lacksGlyphs);
    // Also where it is cut off with the rest.
    EXPECT_TRUE(LayOut("\U0010FFF0 pond calm pond", {.ellipsis = true}, 300, 40).lacksGlyphs);
}

}  // namespace
}  // namespace kio
