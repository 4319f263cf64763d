#pragma once

#include <map>
#include <string>

namespace kio {

class JsonFields;

/// A text that the remote configuration gives in several languages: {"EN": "…", "TR": "…"}.
struct LocalizedText {
    /// By the language's name or number.
    std::map<std::string, std::string> texts;

    /// In the current language, or else in English.
    std::string Current() const;
    void Fields(JsonFields& f);
    void Validate() const;
};

}  // namespace kio
