/*
 * Decodes, encodes, searches and parses UTF-8 text. Work by character goes through one decoder,
 * TakeCodePoint, which shortens a view from the front until it is empty; trimming, counting and
 * case mapping build on it. Splitting, replacing and percent coding work on bytes instead. The
 * number parsers share one template that trims first and returns an empty optional on failure.
 */
#include "platform/text/strings.h"

#include <fmt/core.h>
#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kio {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The zero-width space U+200B is not in the list, so Trim keeps it.
bool IsSpace(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

/// Removes the first code point from `text`, which must not be empty.
char32_t TakeCodePoint(std::string_view& text) {
    // The smallest code point that needs 0, 1, 2 or 3 trailing bytes. A smaller result is an
    // overlong form: C0 80 decodes to 0, below 0x80, and is rejected.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // On this and the later failures just the lead byte has been removed, so the next call starts
    // at the byte after it and a loop over the text still ends.
    if (lead < 0xC0 || lead > 0xF4 || text.size() < trailing) return kReplacement;
    // Keeps the five, four or three payload bits of the lead. E2 82 AC gives 2, then 0x82, then
    // 0x20AC.
    char32_t c = lead & (0x3F >> trailing);
    for (const char byte : text.substr(0, trailing)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        c = c << 6 | (byte & 0x3F);
    }
    if (c < kSmallest[trailing] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
    text.remove_prefix(trailing);
    return c;
}

std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    static const locale_t unicode = [] {
        const locale_t found = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return found ? found : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::u32string codePoints = ToCodePoints(text);
    // One code point maps to one, so the count stays the same even where the byte length changes.
    for (char32_t& c : codePoints) c = map(c, unicode);
    return FromCodePoints(codePoints);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    const char* end = trimmed.data() + trimmed.size();
    // from_chars takes a minus but no plus, so a leading plus is skipped here. "+-5" keeps its
    // plus and fails, rather than being read as -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    T value{};
    const auto [stop, error] = std::from_chars(trimmed.data() + hasPlus, end, value);
    // A stop before the end rejects "12abc"; the finite test rejects "inf" and "nan", which
    // from_chars accepts for floating types.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b"; a separator at the very end leaves one last empty piece.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so inserted text is not searched again: "aaa" with
    // "aa" to "b" gives "ba". An empty `from` matches everywhere without advancing, hence the
    // test.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string Trim(std::string_view text) {
    const char* first = nullptr;
    const char* last = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        if (IsSpace(TakeCodePoint(text))) continue;
        if (!first) first = start;
        // Moves to the end of each non-space character, so spaces between words survive.
        last = text.data();
    }
    return first ? std::string(first, last) : std::string();
}

bool IsBlank(std::string_view text) {
    while (!text.empty()) {
        if (!IsSpace(TakeCodePoint(text))) return false;
    }
    return true;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string ToLower(std::string_view text) { return MapCase(text, towlower_l); }

std::string ToUpper(std::string_view text) { return MapCase(text, towupper_l); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Comparing counts first spares two case mappings when the lengths differ.
    return CharacterCount(a) == CharacterCount(b) && ToLower(a) == ToLower(b);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t c : codePoints) {
        // The number of trailing bytes: U+00E9 has one and becomes C3 A9.
        int trailing = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        text += static_cast<char>(kLeads[trailing] | c >> 6 * trailing);
        while (trailing-- > 0) text += static_cast<char>(0x80 | (c >> 6 * trailing & 0x3F));
    }
    return text;
}

std::string ValidUtf8(std::string_view text) { return FromCodePoints(ToCodePoints(text)); }

int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCodePoint(text);
    return count;
}

std::string FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
    // Cuts the original bytes, so malformed ones are kept, each counting as one character. A count
    // of zero or less gives an empty text.
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           Contains("-._~", std::string_view(&c, 1));
        // Without the cast, a byte from 0x80 up could be formatted as a negative number.
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be read for an escape to count: "%4G" stops after the 4 and is copied.
        const bool escaped = text.size() >= 3 && text[0] == '%' &&
                             std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += escaped ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

// fmt prints the fewest digits that identify the float. Infinity and not-a-number do not parse
// back, so they are widened directly.
double WidenByDigits(float value) { return ParseDouble(fmt::format("{}", value)).value_or(value); }

}  // namespace kio
