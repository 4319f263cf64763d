/*
 * Converts between text and numbers and implements the functions that formulas can call.
 * CallFunction looks the name up in `kFunctions` and wraps the arguments in a Call, which checks
 * and converts each one when it is asked for. Gradients and filters end in Define, which stores
 * their SVG text in the shared definitions and returns a reference to it. The other functions
 * return their result directly as text.
 */
#include "bake/art/functions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bake/support.h"
#include "engine/math/color.h"

namespace kio::bake {
namespace {

// Holds only references, so it must not outlive the CallFunction that made it.
struct Call {
    const std::vector<std::string>& arguments;
    Definitions& definitions;

    const std::string& Text(std::size_t index) const {
        if (index >= arguments.size()) Reject("too few arguments");
        return arguments[index];
    }
    double Number(std::size_t index) const { return ToNumber(Text(index)); }

    /// From #rgb, #rrggbb or #rrggbbaa.
    Color Colour(std::size_t index) const {
        std::string hex = Text(index);
        // Each digit is doubled and a missing alpha becomes opaque, so #f80 turns into #ff8800 and
        // then into #ff8800ff.
        if (hex.size() == 4) hex = {hex[0], hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
        if (hex.size() == 7) hex += "ff";
        std::uint32_t rgba = 0;
        if (hex.size() != 9 || hex[0] != '#' || std::from_chars(&hex[1], &hex[9], rgba, 16).ptr != &hex[9]) {
            Reject("\"{}\" is not a colour", Text(index));
        }
        return Color::Hex(rgba >> 8, (rgba & 255) / 255.f);
    }

    /// From 0 to 1, and always the same for the same arguments from `first` on.
    double Random(std::size_t first) const {
        std::string seed;
        // The comma keeps the borders between arguments: 1 and 23 give another seed than 12 and 3.
        for (std::size_t i = first; i < arguments.size(); ++i) seed += arguments[i] + ',';
        return std::stoul(Sha256(seed).substr(0, 5), nullptr, 16) / double(0x100010);
    }

    std::string Define(std::string_view tag, std::string_view attributes, std::string_view content) const {
        // The id comes from the content, so asking twice for the same definition stores it once.
        // The letter is needed because an XML id cannot start with a digit.
        const std::string id = "d" + Sha256(fmt::format("{}{}{}", tag, attributes, content)).substr(0, 10);
        definitions[id] = fmt::format("<{0} id='{1}' {2}>{3}</{0}>", tag, id, attributes, content);
        return fmt::format("url(#{})", id);
    }

    /// Colours from `first` on, evenly spaced unless a number before one gives its offset.
    std::string Gradient(std::string_view tag, std::string_view attributes, std::size_t first = 0) const {
        const auto isColour = [](const std::string& text) { return text.starts_with('#'); };
        // Asks for at least two arguments, which also keeps `begin() + first` within the vector.
        Text(first + 1);
        const double last = std::count_if(arguments.begin() + first, arguments.end(), isColour) - 1;
        std::string stops;
        for (std::size_t i = first, stop = 0; i < arguments.size(); ++i, ++stop) {
            // A number is used up together with the colour after it. With #f00, 0.3, #0f0, #00f
            // the three stops lie at 0, 0.3 and 1, as the spacing counts colours and not
            // arguments.
            const double offset = isColour(arguments[i]) ? stop / last : Number(i++);
            stops += fmt::format("<stop offset='{:.4f}' stop-color='{}'/>", offset, Text(i));
        }
        return Define(tag, attributes, stops);
    }

    std::string Filter(std::string_view steps) const {
        // The region reaches a whole width and height past the shape on each side, to leave room
        // for blurs and shadows. Filters would work in linear RGB if sRGB were not asked for.
        return Define("filter", "x='-1' y='-1' width='3' height='3' color-interpolation-filters='sRGB'", steps);
    }
};

std::string FromColour(Color32 c) {
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b);
    return c.a == 255 ? opaque : fmt::format("{}{:02x}", opaque, c.a);
}

/// Deepens as paint does, gaining saturation instead of going grey.
Color Darken(Color color, float amount) {
    // Darker channels lose more: at an amount of 0.5, a channel of 0.8 becomes about 0.42 and one
    // of 0.4 about 0.14, so their ratio grows from 2 to 3.
    const auto channel = [&](float value) { return std::pow(value, 1 + 1.2f * amount) * (1 - 0.8f * amount); };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

std::string Star(const Call& c) {
    const int corners = 2 * static_cast<int>(c.Number(0));
    std::string path;
    for (int i = 0; i < corners; ++i) {
        // The two radii alternate, starting at the top and going clockwise, as y runs down.
        // star(5, 10, 4) begins at 0 -10 and goes on to 2.35 -3.24.
        const double radius = c.Number(1 + i % 2), angle = 2 * kPi * i / corners;
        path += fmt::format("{}{:.2f} {:.2f}", i ? 'L' : 'M', radius * std::sin(angle), -radius * std::cos(angle));
    }
    return path + 'Z';
}

std::string Shadow(const Call& c) {
    return c.Filter(
        fmt::format("<feGaussianBlur in='SourceAlpha' stdDeviation='{}'/><feOffset dy='{}' result='shape'/>"
                    "<feFlood flood-color='{}'/><feComposite in2='shape' operator='in'/>"
                    "<feMerge><feMergeNode/><feMergeNode in='SourceGraphic'/></feMerge>",
                    c.Number(1), c.Number(0), FromColour(c.Colour(2))));
}

std::string Pick(const Call& c) {
    // Makes sure that there is something to pick, as the remainder below would otherwise divide by
    // zero.
    c.Text(1);
    // The number wraps around: pick(4, a, b, c) takes 4 % 3 = 1 and so returns b.
    return c.Text(1 + static_cast<std::size_t>(std::abs(c.Number(0))) % (c.arguments.size() - 1));
}

using C = const Call&;
// For `rand`, the first two arguments are the range and the rest are the seed.
const std::map<std::string_view, std::string (*)(C)> kFunctions{
    {"sin", [](C c) { return FromNumber(std::sin(c.Number(0) * kDegToRad)); }},
    {"cos", [](C c) { return FromNumber(std::cos(c.Number(0) * kDegToRad)); }},
    {"abs", [](C c) { return FromNumber(std::abs(c.Number(0))); }},
    {"floor", [](C c) { return FromNumber(std::floor(c.Number(0))); }},
    {"pow", [](C c) { return FromNumber(std::pow(c.Number(0), c.Number(1))); }},
    {"min", [](C c) { return FromNumber(std::min(c.Number(0), c.Number(1))); }},
    {"max", [](C c) { return FromNumber(std::max(c.Number(0), c.Number(1))); }},
    {"rand", [](C c) { return FromNumber(std::lerp(c.Number(0), c.Number(1), c.Random(2))); }},
    {"pick", Pick},
    {"star", Star},
    {"mix", [](C c) { return FromColour(Lerp(c.Colour(0), c.Colour(1), c.Number(2))); }},
    {"light", [](C c) { return FromColour(Lerp(c.Colour(0), kWhite.WithAlpha(c.Colour(0).a), c.Number(1))); }},
    {"dark", [](C c) { return FromColour(Darken(c.Colour(0), c.Number(1))); }},
    {"alpha", [](C c) { return FromColour(c.Colour(0).WithAlpha(c.Number(1))); }},
    {"vgrad", [](C c) { return c.Gradient("linearGradient", "x2='0' y2='1'"); }},
    {"hgrad", [](C c) { return c.Gradient("linearGradient", ""); }},
    {"dgrad", [](C c) { return c.Gradient("linearGradient", "y2='1'"); }},
    {"rgrad", [](C c) { return c.Gradient("radialGradient", ""); }},
    {"ball", [](C c) { return c.Gradient("radialGradient", "cx='.38' cy='.28' r='.8'"); }},
    {"grad",
     [](C c) {
         const auto line = fmt::format("gradientUnits='userSpaceOnUse' x1='{}' y1='{}' x2='{}' y2='{}'", c.Number(0),
                                       c.Number(1), c.Number(2), c.Number(3));
         return c.Gradient("linearGradient", line, 4);
     }},
    {"blur", [](C c) { return c.Filter(fmt::format("<feGaussianBlur stdDeviation='{}'/>", c.Number(0))); }},
    {"shadow", Shadow},
};

}  // namespace

double ToNumber(std::string_view value) {
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole text has to be a number, so 5px, a leading space and empty text are rejected.
    if (error != std::errc{} || end != value.data() + value.size()) Reject("\"{}\" is not a number", value);
    return number;
}

std::string FromNumber(double number) {
    // This is where a division by zero in a formula is caught.
    if (!std::isfinite(number)) Reject("the result is not a number");
    // Six decimals hide binary noise, so 0.1 + 0.2 gives 0.3. As each step is rounded, 1 / 3 * 3
    // gives 0.999999.
    return fmt::format("{}", std::round(number * 1e6) / 1e6 + 0.0);  // Adding zero turns -0 into 0.
}

std::string CallFunction(std::string_view name, const std::vector<std::string>& arguments, Definitions& definitions) {
    const auto function = kFunctions.find(name);
    if (function == kFunctions.end()) Reject("unknown function \"{}\"", name);
    return function->second({arguments, definitions});
}

}  // namespace kio::bake
