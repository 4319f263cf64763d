#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/text/text_format.h"

namespace kio {

/// Green confirms, blue is a tool, coral closes or titles, gold is premium.
enum class ButtonLook { Green, Blue, Coral, Gold, Purple, Grey, Ivory };

/// Every style shrinks to fit. Its font size, and the box it takes unless the placement is `Sized`:
enum class TextStyle {
    // Brown, for ivory.
    Heading,  ///< 58 in 760 x 84
    Body,     ///< 46 in 760 x 180, wrapping
    Small,    ///< 36 in 600 x 56, wrapping
    Name,     ///< 44 in 400 x 64, from the left, cut off with "…": for what players wrote
    // White with an outline, for anything else.
    Title,   ///< 72 in 860 x 110
    Light,   ///< 48 in 860 x 130, wrapping
    Number,  ///< 48 in 200 x 66
    Timer,   ///< 56 in 320 x 76
    // Gold with an outline.
    Display,  ///< 116 in 960 x 170
};

namespace Theme {

inline constexpr Color kInk = Color::Hex(0x2B3A55);
inline constexpr Color kBrown = Color::Hex(0x7A5230);
inline constexpr Color kSoftBrown = Color::Hex(0x97704A);
inline constexpr Color kIvory = Color::Hex(0xFFFDF6);
/// A panel's paper in the upper and the lower part of a tall panel, and a tab sheet's: what a list fades into.
inline constexpr Color kPaperUpper = Color::Hex(0xFCF7E9);
inline constexpr Color kPaperLower = Color::Hex(0xFAF1DD);
inline constexpr Color kSheet = Color::Hex(0xF7EBD0);
inline constexpr Color kGreen = Color::Hex(0x46AE3C);
inline constexpr Color kBlue = Color::Hex(0x2F86D6);
inline constexpr Color kCoral = Color::Hex(0xE8564F);
inline constexpr Color kGold = Color::Hex(0xF5B52E);
inline constexpr Color kLightGold = Color::Hex(0xFFE27A);
/// The outline of gold letters, which keeps them clear on ivory.
inline constexpr Color kGoldEdge = Color::Hex(0x7A3A12);
inline constexpr Color kDim = Color::Hex(0x111A2E, 0.74f);

/// The smallest side of anything that is tapped.
inline constexpr float kTouchSize = 110;

struct TextTheme {
    TextFormat format;
    TextLook look;
    Color color;
    Vec2 box;
};

TextTheme Of(TextStyle style);
/// For white letters.
TextLook Outlined(Color outline = kInk);
/// For the letters on a button, ribbon or badge of that look.
TextLook LettersOn(ButtonLook look);
Color LetterColorOn(ButtonLook look);
/// The sprite of a "button", "round", "badge", "ribbon" or "bar" in that look.
std::string SpriteOf(std::string_view piece, ButtonLook look);

}  // namespace Theme
}  // namespace kio
