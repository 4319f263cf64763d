#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kio {

/// The languages that the game tells apart; any other is `Unknown`.
enum class SystemLanguage {
    Unknown,
    Arabic,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    English,
    French,
    German,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Malay,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
};

/// Facts about the device. Main thread only.
namespace Device {

/// 32 hex digits, drawn once for each user folder and kept in a file of their own, so they outlast the preferences.
std::string Identifier();
/// From LC_ALL, LC_MESSAGES or LANG.
SystemLanguage Language();
/// What the locale puts between groups of digits; a comma when it has nothing.
std::string DigitGroupSeparator();
std::string Model();
std::string OperatingSystem();

/// Whether requests can be sent at all. The loopback network always exists, so only `SetOffline` makes it false.
bool IsReachable();
/// Flight mode: new requests fail at once, and open sockets drop.
void SetOffline(bool offline);

/// Hands an http, https, mailto or market address to the desktop, never through a shell. False when it was not handed
/// over.
bool OpenUrl(std::string_view url);
/// Takes the desktop's place, so that tests and the driver open nothing. Empty puts the desktop back.
void SetUrlOpener(std::function<void(const std::string& url)> opener);

}  // namespace Device
}  // namespace kio
