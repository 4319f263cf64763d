/*
 * Picks a text by language, falling back to English, whose presence Validate demands.
 */
#include "data/rules/localized_text.h"

#include "core/localization/strings.h"
#include "data/rules/rule_reader.h"

namespace kio {
namespace {

const std::string* Find(const LocalizedText& texts, Strings::Language language) {
    for (const auto& [key, text] : texts) {
        // A key that is no known language yields an empty optional, which equals no language, so
        // it is skipped.
        if (TryFromJson<Strings::Language>(key) == language) return &text;
    }
    return nullptr;
}

}  // namespace

std::string LocalizedText::Current() const {
    for (const auto language : {Strings::curLang(), Strings::Language::EN}) {
        if (const std::string* text = Find(*this, language)) return *text;
    }
    // Reached only when neither the current language nor English has an entry.
    return {};
}

void LocalizedText::Validate() const { Rules::Require(Find(*this, Strings::Language::EN), "a text has no English"); }

}  // namespace kio
