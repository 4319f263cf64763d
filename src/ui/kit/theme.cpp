/*
 * Holds the kit's text styles and the names and outline colours of its button looks. Of turns a
 * style into font, look, colour and box, while LettersOn, LetterColorOn and SpriteOf answer for a
 * button look, two of them through one shared table.
 */
#include "ui/kit/theme.h"

#include <array>

namespace kio::Theme {
namespace {

// How far letters may shrink to fit: Body goes from 46 down to 20.7.
constexpr float kSmallestShare = 0.45f;

struct LookTheme {
    std::string_view name;
    Color outline;
};

// Indexed by the value of ButtonLook, so the entries must stand in the enum's order, and a new
// look needs its row at the same place.
constexpr std::array<LookTheme, 7> kLooks{{
    {"green", Color::Hex(0x23661F)},
    {"blue", Color::Hex(0x1B4C86)},
    {"coral", Color::Hex(0x8E2B2B)},
    {"gold", Color::Hex(0x8F4E0C)},
    {"purple", Color::Hex(0x4B2C85)},
    {"grey", Color::Hex(0x586172)},
    {"ivory", kClear},
}};

TextTheme Letters(float size, Vec2 box, Color color, TextLook look = {}) {
    return {{.fontSize = size, .minFontSize = size * kSmallestShare}, look, color, box};
}

TextTheme PlayerName() {
    TextTheme theme = Letters(44, {400, 64}, kBrown);
    // Stops shrinking at 32 instead of the usual 19.8; a name still too long then ends in an
    // ellipsis.
    theme.format.minFontSize = 32;
    theme.format.alignment = TextAlignment::Left;
    theme.format.wraps = false;
    theme.format.ellipsis = true;
    return theme;
}

TextLook Golden() {
    TextLook look = Outlined(kGoldEdge);
    look.gradient = TextGradient{Color::Hex(0xFFF8C9), Color::Hex(0xFFBE2E)};
    return look;
}

}  // namespace

TextTheme Of(TextStyle style) {
    switch (style) {
        case TextStyle::Heading: return Letters(58, {760, 84}, kBrown);
        case TextStyle::Body: return Letters(46, {760, 180}, kBrown);
        case TextStyle::Small: return Letters(36, {600, 56}, kSoftBrown);
        case TextStyle::Name: return PlayerName();
        case TextStyle::Title: return Letters(72, {860, 110}, kWhite, Outlined());
        case TextStyle::Light: return Letters(48, {860, 130}, kWhite, Outlined());
        case TextStyle::Number: return Letters(48, {200, 66}, kWhite, Outlined());
        case TextStyle::Timer: return Letters(56, {320, 76}, kWhite, Outlined());
        case TextStyle::Display: return Letters(116, {960, 170}, kWhite, Golden());
    }
    // Reached only by a value without a case, which gets an empty theme.
    return {};
}

TextLook Outlined(Color outline) {
    return {.outlineWidth = 0.11f, .outlineColor = outline, .shadowColor = outline, .shadowOffset = {0, -0.06f}};
}

TextLook LettersOn(ButtonLook look) {
    // Ivory gets no outline here and brown letters from LetterColorOn; the two must agree on which
    // looks are pale.
    return look == ButtonLook::Ivory ? TextLook{} : Outlined(kLooks[static_cast<int>(look)].outline);
}

Color LetterColorOn(ButtonLook look) { return look == ButtonLook::Ivory ? kBrown : kWhite; }

std::string SpriteOf(std::string_view piece, ButtonLook look) {
    // A "button" in Coral gives "ui/button_coral".
    return std::string("ui/").append(piece).append("_").append(kLooks[static_cast<int>(look)].name);
}

}  // namespace kio::Theme
