/*
 * Turns the raw target, headers and body of a request into checked values. Request cuts the target
 * apart and decodes the pieces; PathId, Query and Body hand the result to Fields, whose getters
 * check type and size. A failed check throws a Refusal with a 400, so a caller gets a usable value
 * or none at all. Nothing is kept between calls: each one parses again.
 */
#include "http/message.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace kio::backend {
namespace {

// Counted in characters, so an id may take up to 1024 bytes of UTF-8.
constexpr int kLongestId = 256;

// Never returns an empty list, so `front` and `back` are allowed on it: "" gives one empty piece,
// "a//b" gives "a", "" and "b". The pieces point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = text[i];
        if (byte == '%') {
            const std::string_view digits = text.substr(i + 1, 2);
            const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
            // Parsing stops at the first character that is no hex digit, so "%4g" and a "%" at the
            // end fall short of two.
            Require(end - digits.data() == 2, Status::BadRequest, "Malformed address");
            i += 2;
        }
        decoded += static_cast<char>(byte);
    }
    // Checked after decoding, as escapes can spell any byte: "%C3%A9" is one character, "%C3"
    // alone is refused.
    Require(IsUtf8(decoded), Status::BadRequest, "Malformed address");
    return decoded;
}

/// A character that moves the cursor, rings or switches a terminal rather than showing: C0, DEL and C1, and the line
/// and paragraph separators U+2028 and U+2029. The text is known to be UTF-8, in which C1 is 0xC2 followed by 0x80 to
/// 0x9F, and the separators are 0xE2 0x80 0xA8 and 0xE2 0x80 0xA9.
bool HasControlCharacter(std::string_view text) {
    // Reads as 0 past the end, which matches no sequence below, so looking ahead needs no bounds
    // check.
    const auto at = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = at(i);
        const bool c1 = byte == 0xC2 && at(i + 1) >= 0x80 && at(i + 1) < 0xA0;
        const bool separator = byte == 0xE2 && at(i + 1) == 0x80 && (at(i + 2) == 0xA8 || at(i + 2) == 0xA9);
        if (byte < 0x20 || byte == 0x7F || c1 || separator) return true;
    }
    return false;
}

void RequireValid(bool valid, std::string_view name) {
    if (!valid) throw Refusal{Status::BadRequest, fmt::format("Invalid {}", name)};
}

}  // namespace

void Require(bool condition, Status status, std::string_view reason) {
    if (!condition) throw Refusal{status, std::string(reason)};
}

std::string Fields::Text(std::string_view name, int shortest, int longest) const {
    const Json value = object_[name];
    const std::string text = value.text();
    // Skips UTF-8 continuation bytes (10xxxxxx): "é" is two bytes and counts once.
    const auto length = std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    RequireValid(value.isText() && length >= shortest && length <= longest && !HasControlCharacter(text), name);
    return text;
}

std::string Fields::Id(std::string_view name) const { return Text(name, 1, kLongestId); }

int Fields::Integer(std::string_view name, int least, int most) const {
    const Json value = object_[name];
    RequireValid(value.isInteger() && value.integer() >= least && value.integer() <= most, name);
    return static_cast<int>(value.integer());
}

bool Fields::Flag(std::string_view name) const {
    RequireValid(object_[name].isFlag(), name);
    return object_[name].flag();
}

std::vector<std::string> Request::Path() const {
    Require(target.starts_with('/'), Status::BadRequest, "Malformed address");
    std::vector<std::string> segments;
    // Split before decoding, so that "%2F" stays inside its segment. "/a/b?x=1" gives "a" and "b";
    // "/" gives one empty segment.
    for (const auto segment : Split(Split(target, '?').front().substr(1), '/')) {
        segments.push_back(PercentDecode(segment));
    }
    return segments;
}

std::string Request::PathId() const { return Fields(Json::Object({{"id", Path().back()}})).Id("id"); }

Fields Request::Query() const {
    Json values = Json::Object({});
    const size_t mark = target.find('?');
    if (mark == target.npos) return Fields(values);
    for (const auto pair : Split(std::string_view(target).substr(mark + 1), '&')) {
        const size_t equals = pair.find('=');
        // "a=1&b&c=x=y" yields `a` as "1" and `c` as "x=y"; `b` is skipped.
        if (equals == pair.npos) continue;
        values = values.With({{PercentDecode(pair.substr(0, equals)), PercentDecode(pair.substr(equals + 1))}});
    }
    return Fields(values);
}

Fields Request::Body() const {
    const auto json = Json::Parse(body);
    Require(json && json->isObject(), Status::BadRequest, "The body must be a JSON object");
    return Fields(*json);
}

// `name` must be in lower case. A missing header and an empty one look the same.
std::string Request::Header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

}  // namespace kio::backend
