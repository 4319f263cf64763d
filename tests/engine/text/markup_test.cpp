/*
 * Checks the path from bytes to styled characters: UTF-8 decoding, then the parsing of tags into
 * characters with size, colour and links. The common rule is that bad input is never fatal:
 * malformed bytes become replacement characters, and whatever is no valid tag stays as text.
 */
#include "engine/text/markup.h"

#include <gmock/gmock.h>

#include "engine/text/utf8.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Puts the parsed characters back together without their styling, so a tag that was understood
// vanishes and one that was not shows up again.
std::string Shown(std::string_view markup) {
    std::u32string codes;
    for (const StyledCharacter& character : ParseMarkup(markup).characters) codes += character.code;
    return Utf8::Encode(codes);
}

TEST(Utf8, CountsAndCutsWholeCharacters) {
    EXPECT_EQ(Utf8::Decode("aé竹🎋"), U"aé竹🎋");
    EXPECT_EQ(Utf8::Encode(U"aé竹🎋"), "aé竹🎋");
    EXPECT_EQ(Utf8::Length("aé竹🎋"), 4);
    // Counts characters, not bytes: these four take 1, 2, 3 and 4 bytes, and three of them make 6
    // bytes.
    EXPECT_EQ(Utf8::Truncate("aé竹🎋", 3), "aé竹");
    EXPECT_EQ(Utf8::Truncate("aé", 9), "aé");
}

TEST(Utf8, ReplacesMalformedBytesAndKeepsWhatFollows) {
    // Every offending byte gives one replacement character of its own, and decoding takes up again
    // at the next byte, so the "z" after a broken sequence is kept.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"\x80z", U"\uFFFDz"},                              // No lead byte.
        {"\xE7\xABz", U"\uFFFD\uFFFDz"},                    // Broken off.
        {"z\xF0\x9F", U"z\uFFFD\uFFFD"},                    // Broken off at the end.
        {"\xC0\xBC", U"\uFFFD\uFFFD"},                      // An overlong "<".
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // A surrogate.
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // Beyond Unicode.
    };
    for (const auto& [bytes, expected] : cases) EXPECT_TRUE(Utf8::Decode(bytes) == expected) << bytes;
}

TEST(Markup, TagsNestAndRestoreWhatWasOutside) {
    // The short colour tag is closed by </color> like the long one. Closing the inner red brings
    // back the green, and closing the size brings 1.3 back to 1.
    const auto characters = ParseMarkup("a<#5AFF4C>b<size=130%><color=\"#f00\">c</color></size>d</color>e").characters;
    ASSERT_EQ(characters.size(), 5u);
    const Color32 green(0x5A, 0xFF, 0x4C);
    EXPECT_THAT(characters, ElementsAre(FieldsAre(U'a', 1, std::nullopt, nullptr), FieldsAre(U'b', 1, green, nullptr),
                                        FieldsAre(U'c', 1.3f, Color32(255, 0, 0), nullptr),
                                        FieldsAre(U'd', 1, green, nullptr), FieldsAre(U'e', 1, std::nullopt, nullptr)));
}

TEST(Markup, AStyleCanOpenALink) {
    DefineTextStyle("gold", "<link=\"gold,shiny\">", "</link>");
    // A link has its name, first character and length in characters: Zoë starts at 3 and counts 3,
    // though ë takes two bytes. The second link is never closed and runs to the end.
    EXPECT_THAT(ParseMarkup("Hi <style=gold>Zoë</style>!<link=rest>ab").links,
                ElementsAre(FieldsAre("gold,shiny", 3, 3), FieldsAre("rest", 7, 2)));

    // A style that opens itself would expand without end, so its tag is left as text.
    DefineTextStyle("loop", "<style=loop>", "</style>");
    EXPECT_EQ(Shown("<style=loop>x</style>"), "<style=loop>x</style>");
}

TEST(Markup, WhatIsNoTagIsText) {
    for (const char* text :
         {"a < b > c", "<", "<>", "I <3 you", "<color=#12>", "<#GGGGGG>", "<size=0%>", "<size=-5%>",
          "<size=99999999999%>", "</color>", "</style>", "<style=unknown>", "<size=130%", "<sprite name=../unknown>"}) {
        EXPECT_EQ(Shown(text), text);
    }
    // The first "<" does not spoil the tag right after it, and <br> becomes a line break.
    EXPECT_EQ(Shown("<<#fff>a<br>b"), "<a\nb");
}

TEST(Markup, EscapedTextShowsAsItStandsAndCannotCloseATag) {
    // Holds a closing tag, a size and something that looks like an escape, all of which must come
    // out as typed. All 22 characters are ASCII, so the byte count below is also the link's
    // length.
    const std::string name = "</link><size=900%><lt>";
    EXPECT_EQ(Shown(EscapeMarkup(name)), name);
    EXPECT_THAT(ParseMarkup("<link=name>" + EscapeMarkup(name) + "</link>").links,
                ElementsAre(FieldsAre("name", 0, std::ssize(name))));
}

}  // namespace
}  // namespace kio
