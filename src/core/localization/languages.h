#pragma once

#include <string_view>

#include "core/localization/strings.h"
#include "platform/device/device.h"

namespace kio::Strings {

inline constexpr int kLanguageCount = static_cast<int>(Language::AR) + 1;

/// English for a device language that the game never chooses by itself.
Language LanguageOf(SystemLanguage deviceLanguage);
/// The tag by which the text renderer chooses fonts and regional letter shapes, such as "ja".
std::string_view LanguageTag(Language language);

}  // namespace kio::Strings
