#pragma once

#include <string>
#include <string_view>

namespace kio::SupportMail {

/// The text of the key, with what support needs to know of the device and the game, and the player's id last. A
/// literal backslash and "n" in the text start a new line.
std::string Body(std::string_view textKey);
/// A "mailto:" address for a letter to support. Every character of the subject and the body that is not a letter, a
/// digit or one of "-._~" is percent-encoded, so that "&", "#" or "?" in a translation cannot cut the letter short.
std::string Url(std::string_view subject, std::string_view body);
/// Hands the letter to the desktop's mail program.
void Open(std::string_view subject, std::string_view body);

}  // namespace kio::SupportMail
