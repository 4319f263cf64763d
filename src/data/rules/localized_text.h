#pragma once

#include <map>
#include <string>

namespace kio {

/// A text in several languages, by the language's name or number: {"EN": "…", "TR": "…"}.
struct LocalizedText : std::map<std::string, std::string> {
    /// In the current language, or else in English.
    std::string Current() const;
    void Validate() const;
};

}  // namespace kio
