/*
 * Fills patterns such as "{0,8:N1}" with arguments. FillAll walks the pattern once and finds both
 * the text and whether its braces made sense; FormatList answers the first and FormatFits the
 * second. A hole goes through Fill to FormatArg::ToString. Decimal numbers go on to FormatNumber,
 * which turns the form into a NumberLayout and has LayOut round and group the digits as text.
 */
#include "platform/text/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/text/strings.h"
#include "platform/time/date_time.h"

namespace kio {
namespace {

// Bounds precision and padding alike, so that a pattern cannot ask for enormous strings.
constexpr int kMaxWidth = 99;

struct NumberLayout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix;
    std::string_view suffix;
};

/// A letter and a precision, such as "N1".
std::optional<NumberLayout> StandardLayout(std::string_view form) {
    const std::optional<int> precision = ParseInt(form.substr(1));
    // A letter alone is fine and gets two decimals where it has any. "N100" is above the limit, so
    // FormatNumber tries it as a picture instead.
    if (form.size() > 1 && (!precision || *precision < 0 || *precision > kMaxWidth)) return std::nullopt;
    const int decimals = precision.value_or(2);
    switch (form[0]) {
        case 'D':
        // "D5" turns 42 into "00042", and "D0" still asks for one digit.
        case 'd': return NumberLayout{.minWholeDigits = std::max(precision.value_or(1), 1)};
        case 'F':
        case 'f': return NumberLayout{1, decimals, decimals};
        case 'N':
        case 'n': return NumberLayout{1, decimals, decimals, true};
        case 'P':
        case 'p': return NumberLayout{1, decimals, decimals, true, true, "", "%"};
        default: return std::nullopt;
    }
}

/// A picture of the digits, such as "#,0.0#", with any text around it.
std::optional<NumberLayout> PictureLayout(std::string_view form) {
    const std::size_t first = form.find_first_of("0#.");
    const std::size_t last = form.find_last_of("0#");
    if (last == form.npos) return std::nullopt;
    const std::string_view picture = form.substr(first, last + 1 - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // A picture without a point has no decimals, and the `min` keeps the start within the text.
    // "#,0.0#" has "#,0" before the point and "0#" after it: one whole digit at least, one to two
    // decimals, grouped. 1234.5 becomes "1,234.5".
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    return NumberLayout{.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                        .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                        .maxDecimals = static_cast<int>(decimals.size()),
                        .grouped = Contains(whole, ","),
                        .percent = Contains(form, "%"),
                        .prefix = form.substr(0, first),
                        .suffix = form.substr(last + 1)};
}

void Increment(std::string& digits) {
    std::size_t i = digits.size();
    // Nines turn to zeros as the carry moves left: "199" becomes "200". If all are nines the text
    // grows at the front, "99" to "100".
    for (; i > 0 && digits[i - 1] == '9'; --i) digits[i - 1] = '0';
    if (i > 0) {
        ++digits[i - 1];
    } else {
        digits.insert(0, "1");
    }
}

/// Works on the decimal digits of `plain` ("-12.345"), so that 2.675 rounds as it reads and large integers are exact.
std::string LayOut(std::string_view plain, const NumberLayout& layout) {
    const bool negative = plain.starts_with('-');
    const std::vector<std::string> parts = Split(plain.substr(negative), '.');
    // The number of digits that survive rounding. A percentage counts two decimals as whole
    // digits, which multiplies by 100 without arithmetic: 0.256 as "P0" keeps three digits of
    // "0256", the 6 rounds "025" up to "026", and the result is "26%".
    const std::size_t kept = parts[0].size() + (layout.percent ? 2 : 0) + layout.maxDecimals;
    std::string digits = Join(parts, "");
    const bool roundsUp = digits.size() > kept && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundsUp) Increment(digits);
    // A value that rounds to zero loses its minus: -0.004 as "F2" gives "0.00".
    const bool isZero = digits.find_first_not_of('0') == digits.npos;

    // Split from the end, because rounding may have added a digit in front: 9.99 as "F1" becomes
    // "100", which is "10" and "0".
    std::string whole = digits.substr(0, digits.size() - layout.maxDecimals);
    std::string decimals = digits.substr(whole.size());
    while (std::ssize(decimals) > layout.minDecimals && decimals.back() == '0') decimals.pop_back();
    // Zero loses all its whole digits here, and the next step restores as many as the layout
    // demands. A picture of "#" demands none, so zero shows as nothing.
    whole.erase(0, whole.find_first_not_of('0'));
    if (std::ssize(whole) < layout.minWholeDigits) whole.insert(0, layout.minWholeDigits - whole.size(), '0');
    if (layout.grouped) {
        // Going from right to left keeps the remaining positions valid: "1234567" becomes
        // "1234,567" and then "1,234,567".
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
    }
    return fmt::format("{}{}{}{}{}{}", negative && !isZero ? "-" : "", layout.prefix, whole,
                       decimals.empty() ? "" : ".", decimals, layout.suffix);
}

std::string FormatNumber(std::string plain, std::string_view form) {
    if (form.empty()) return plain;
    std::optional<NumberLayout> layout = StandardLayout(form);
    if (!layout) layout = PictureLayout(form);
    // A form that is neither a standard one nor a picture leaves the number as it was.
    return layout ? LayOut(plain, *layout) : plain;
}

std::string FormatInteger(std::int64_t value, std::string_view form) {
    if (!form.starts_with('x') && !form.starts_with('X')) return FormatNumber(std::to_string(value), form);
    const int width = std::clamp(ParseInt(form.substr(1)).value_or(1), 1, kMaxWidth);
    // A negative number shows its 64-bit two's complement, so -1 gives sixteen "f"s. "X4" turns
    // 255 into "00FF".
    const std::string hex = fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), width);
    return form[0] == 'X' ? ToUpper(hex) : hex;
}

std::string FormatReal(double value, std::string_view form) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char digits[400];  // The longest double in fixed notation has 327 characters.
    // Without a precision this gives the shortest digits that read back as the same double, so
    // LayOut rounds 2.675 and not its long binary expansion.
    char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr;
    return FormatNumber({digits, end}, form);
}

/// `hole` is what stands between the braces.
std::optional<std::string> Fill(std::string_view hole, std::span<const FormatArg> args) {
    const std::string_view head = hole.substr(0, hole.find(':'));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    // In "0,8:N1" the index is 0, the width 8 and the form "N1". No comma means width 0, while a
    // comma without a number after it spoils the hole.
    const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
    if (!width || *width < -kMaxWidth || *width > kMaxWidth) return std::nullopt;

    const std::string text = args[*index].ToString(hole.substr(std::min(head.size() + 1, hole.size())));
    const std::string padding(std::max(0, std::abs(*width) - CharacterCount(text)), ' ');
    // A negative width puts the padding on the right. Text longer than the width is not cut.
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

FormatArg::FormatArg(float value) : FormatArg(WidenByDigits(value)) {}

FormatArg::FormatArg(const DateTime& date) : kind_(Kind::Date), integer_(date.ticks()) {}

std::string FormatArg::ToString(std::string_view form) const {
    switch (kind_) {
        case Kind::Integer: return FormatInteger(integer_, form);
        case Kind::Real: return FormatReal(real_, form);
        case Kind::Date: return DateTime::FromTicks(integer_).ToString(form);
        case Kind::Text: break;
    }
    return text_;
}

namespace {

struct Filled {
    std::string text;
    bool fits = true;
};

Filled FillAll(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    bool fits = true;
    while (!pattern.empty()) {
        const std::size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
        // Tested before the holes, so "{{0}}" comes out as "{0}" and uses no argument.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern[0];
            pattern.remove_prefix(2);
        } else if (const auto filled =
                       close == pattern.npos ? std::nullopt : Fill(pattern.substr(1, close - 1), args)) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            // A brace that opens no valid hole is copied as it stands and spoils the fit. With one
            // argument, "{9}" stays "{9}" in the text, and FormatFits answers false.
            fits = fits && pattern[0] != '{' && pattern[0] != '}';
            text += pattern[0];
            pattern.remove_prefix(1);
        }
    }
    return {std::move(text), fits};
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    return FillAll(pattern, args).text;
}

bool FormatFits(std::string_view pattern, std::span<const FormatArg> args) { return FillAll(pattern, args).fits; }

}  // namespace kio
