#include "core/localization/languages.h"

namespace kio::Strings {
namespace {

struct LanguageInfo {
    std::string_view tag;
    std::optional<SystemLanguage> chosenFor;
};

using enum SystemLanguage;

// In the order of `Language`.
constexpr LanguageInfo kLanguages[kLanguageCount] = {
    {"en", English},    {"tr", Turkish},
    {"cs", Czech},      {"de", German},
    {"es", Spanish},    {"fr", French},
    {"hu", Hungarian},  {"id", Indonesian},
    {"it", Italian},    {"ro", Romanian},
    {"ms", {}},         {"pl", Polish},
    {"pt", Portuguese}, {"zh-Hant", ChineseTraditional},
    {"ja", Japanese},   {"ko", Korean},
    {"ru", Russian},    {"th", Thai},
    {"vi", Vietnamese}, {"ar", Arabic},
};

}  // namespace

Language LanguageOf(SystemLanguage deviceLanguage) {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (kLanguages[i].chosenFor == deviceLanguage) return static_cast<Language>(i);
    }
    return Language::EN;
}

std::string_view LanguageTag(Language language) { return kLanguages[static_cast<int>(language)].tag; }

}  // namespace kio::Strings
