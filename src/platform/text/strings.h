#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. None depends on the device's locale.

namespace kio {

/// Keeps empty pieces: an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Without white space at either end, the no-break and ideographic spaces included.
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

/// Letter for letter, in every script that has case.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Each byte that belongs to no valid sequence becomes U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
std::string ValidUtf8(std::string_view text);
/// Length and prefix in code points.
int CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);

/// For a path segment or query value: all but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);
/// A malformed escape stays as it is.
std::string PercentDecode(std::string_view text);

/// The whole text, with an optional sign and surrounding space, must be one finite number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

/// The double that prints as the float does: 0.1f gives 0.1, not 0.10000000149.
double WidenByDigits(float value);

}  // namespace kio
