#include "core/localization/languages.h"

namespace kio::Strings {
namespace {

struct LanguageInfo {
    std::string_view tag;
    std::optional<SystemLanguage> chosenFor;
    std::string_view name;
};

using enum SystemLanguage;

// In the order of `Language`.
constexpr LanguageInfo kLanguages[kLanguageCount] = {
    {"en", English, "English"},
    {"tr", Turkish, "Turkish"},
    {"cs", Czech, "Czech"},
    {"de", German, "German"},
    {"es", Spanish, "Spanish"},
    {"fr", French, "French"},
    {"hu", Hungarian, "Hungarian"},
    {"id", Indonesian, "Indonesian"},
    {"it", Italian, "Italian"},
    {"ro", Romanian, "Romanian"},
    {"ms", {}, "Malay"},
    {"pl", Polish, "Polish"},
    {"pt", Portuguese, "Portuguese"},
    {"zh-Hant", ChineseTraditional, "Chinese (Traditional)"},
    {"ja", Japanese, "Japanese"},
    {"ko", Korean, "Korean"},
    {"ru", Russian, "Russian"},
    {"th", Thai, "Thai"},
    {"vi", Vietnamese, "Vietnamese"},
    {"ar", Arabic, "Arabic"},
};

}  // namespace

Language LanguageOf(SystemLanguage deviceLanguage) {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (kLanguages[i].chosenFor == deviceLanguage) return static_cast<Language>(i);
    }
    return Language::EN;
}

std::string_view LanguageTag(Language language) { return kLanguages[static_cast<int>(language)].tag; }

std::string_view LanguageName(Language language) { return kLanguages[static_cast<int>(language)].name; }

}  // namespace kio::Strings
