/*
 * Converts between UTF-8 and code points. Decoding, counting and truncating all go through `Take`,
 * so they agree on where a character ends, even in malformed text.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace kio::Utf8 {
namespace {

bool IsScalar(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

size_t EncodedSize(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

/// Takes the first character off a text that is not empty.
char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits give the length: 0xE2 has three. A stray following byte has one and is
    // refused below.
    const size_t size = std::countl_one(lead);
    if (size < 2 || size > 4 || text.size() < size - 1) return kReplacement;
    char32_t code = lead & (0x7F >> size);
    for (const char next : text.substr(0, size - 1)) {
        // Only the lead byte is gone at this point, so the next call reads the bytes after it
        // afresh.
        if ((next & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (next & 0x3F);
    }
    // Refuses surrogates, and codes written longer than necessary, such as C0 80 for 0.
    if (!IsScalar(code) || EncodedSize(code) != size) return kReplacement;
    text.remove_prefix(size - 1);
    return code;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) characters += Take(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t code : characters) {
        if (!IsScalar(code)) code = kReplacement;
        size_t following = EncodedSize(code) - 1;
        // For 0x20AC two bytes follow, so the lead is 0xE0 | 0x2 = 0xE2, and then come 0x82 and
        // 0xAC.
        text += static_cast<char>(kLeadBits[following] | code >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return text;
}

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) Take(text);
    return length;
}

std::string Truncate(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) Take(rest);
    // Copies the original bytes, so malformed ones stay as they were. A count of zero or less
    // gives an empty text.
    return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace kio::Utf8
