#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "platform/text/format.h"

namespace kio {

class Text;
struct TextLook;

/// The player's language and its texts, from `Localization/strings_<language>.json`.
///
/// A key that the table lacks, or whose placeholders do not fit the arguments, is logged and shows its English text,
/// or else the key itself. A language that has no table yet shows English.
namespace Strings {

/// The numbers are stored.
enum class Language { EN, TR, CZ, DE, ES, FR, HU, IN, IT, RO, MS, PL, PT, CHT, JP, KR, RU, TH, VN, AR };

using Table = std::map<std::string, std::string, std::less<>>;

inline Event<> OnLanguageChanged;

/// The stored choice, or else the device's language.
Language curLang();
/// Stores the choice, loads its table and raises `OnLanguageChanged`.
void SetCurLang(Language language);

/// The current language's table. To read a text, use `Get`.
const Table& cur();
/// Loads the current language's table afresh.
void Init();
std::string GetStringFileName(Language language);
/// Throws when there is no such asset.
std::string LoadResourceTextFile(std::string_view path);
/// Throws when the file is missing or not a JSON object of texts.
Table LoadLocalizedText2(std::string_view fileName);

/// Whether the current table or the English one has the key.
bool Has(std::string_view key);
std::string Get(std::string_view key);
std::string FormatList(std::string_view key, std::span<const FormatArg> args);

/// The key's text with "{0}", "{1}", … filled in.
template <class... Args>
std::string Format(std::string_view key, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return Strings::FormatList(key, list);
}

/// Shows the text in the letter shapes and direction of the language: the current one unless another is given.
void SetText(const Ref<Text>& field, std::string text, std::optional<Language> customLang = {});
/// Dresses the field, and readies it for the language.
void SetMaterial(const Ref<Text>& field, const TextLook& look, std::optional<Language> customLang = {});

/// Right to left in any language. The text stays in reading order: the field shapes it.
inline void FixArabText2(const Ref<Text>& field, std::string text) { SetText(field, std::move(text), Language::AR); }
inline void SetTextViaText(const Ref<Text>& field, std::string text) { SetText(field, std::move(text)); }
inline void SetTextViaKey(const Ref<Text>& field, std::string_view key) { SetText(field, Get(key)); }

template <class... Args>
void SetTextViaKeyFormat(const Ref<Text>& field, std::string_view key, const Args&... args) {
    SetText(field, Strings::Format(key, args...));
}

struct Replacement {
    std::string_view from;
    FormatArg to;
};

/// The key's text with each replacement made in turn: `{{"[name]", name}, {"[count]", 3}}`.
void SetTextViaKeyCustomFormat(const Ref<Text>& field, std::string_view key,
                               std::initializer_list<Replacement> replacements);

}  // namespace Strings
}  // namespace kio
