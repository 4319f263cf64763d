#include "core/localization/strings.h"

#include <set>

#include "core/localization/languages.h"
#include "core/log/jvx_debug.h"
#include "engine/assets/assets.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/text/text.h"
#include "platform/json/json_fields.h"
#include "platform/storage/prefs.h"
#include "platform/text/strings.h"

namespace kio::Strings {
namespace {

constexpr std::string_view kLanguageKey = "lang";
constexpr const char* kFolder = "Localization/";

struct State {
    std::optional<Language> curLang;
    std::optional<Table> cur;
    std::optional<Table> english;
    std::set<std::string> reported;
};

State& state() { return Immortal<State>(); }

/// A table that cannot be read counts as empty, so that the game still starts: its texts come from English, or
/// show as their keys, and each is reported once.
Table ReadTable(std::string_view fileName) {
    try {
        return LoadLocalizedText2(fileName);
    } catch (const std::exception& error) {
        JVXDebug::LogError(error.what());
        return {};
    }
}

const Table& English() {
    if (!state().english) state().english = ReadTable(GetStringFileName(Language::EN));
    return *state().english;
}

/// Once for each fault: a countdown asks for the same text every second.
void Report(std::string_view fault, std::string_view key) {
    const std::string message = kio::Format("Strings({0}) {1}: {2}", curLang(), fault, key);
    if (state().reported.insert(message).second) JVXDebug::LogError(message);
}

/// The first of the current text, the English text and the key itself that is there and usable.
template <class Usable>
std::string_view Lookup(std::string_view key, Usable usable) {
    const auto own = cur().find(key);
    if (own != cur().end() && usable(own->second)) return own->second;
    Report(own == cur().end() ? "key not found" : "bad placeholder", key);
    const auto english = English().find(key);
    return english != English().end() && usable(english->second) ? std::string_view(english->second) : key;
}

void ApplyLanguage(Text& field, std::optional<Language> customLang) {
    const Language language = customLang.value_or(curLang());
    field.SetLanguage(std::string(LanguageTag(language)), language == Language::AR);
}

}  // namespace

Language curLang() {
    if (!state().curLang) {
        const int stored = Prefs::GetInt(kLanguageKey, -1);
        const bool valid = stored >= 0 && stored < kLanguageCount;
        state().curLang = valid ? static_cast<Language>(stored) : LanguageOf(Device::Language());
    }
    return *state().curLang;
}

void SetCurLang(Language language) {
    state().curLang = language;
    Prefs::SetInt(kLanguageKey, static_cast<int>(language));
    Init();
    OnLanguageChanged();
}

const Table& cur() {
    if (!state().cur) Init();
    return *state().cur;
}

void Init() {
    const std::string fileName = GetStringFileName(curLang());
    state().cur.reset();
    const bool hasOwn = curLang() != Language::EN && Assets::Exists(kFolder + fileName);
    state().cur = hasOwn ? ReadTable(fileName) : English();
}

std::string GetStringFileName(Language language) {
    return kio::Format("strings_{0}.json", ToLower(EnumName(language)));
}

std::string LoadResourceTextFile(std::string_view path) { return Assets::ReadText(path); }

Table LoadLocalizedText2(std::string_view fileName) {
    const std::string path = kFolder + std::string(fileName);
    const Json json = FromJsonFile<Json>(LoadResourceTextFile(path), path);
    Check(json.isObject(), path + " is not a table of texts");
    Table table;
    for (const auto& [key, text] : json.members()) {
        if (!text.isString()) Fail(path + " has no text for " + key);
        table[key] = text.AsString();
    }
    return table;
}

bool Has(std::string_view key) { return cur().contains(key) || English().contains(key); }

std::string Get(std::string_view key) {
    return std::string(Lookup(key, [](std::string_view) { return true; }));
}

std::string FormatList(std::string_view key, std::span<const FormatArg> args) {
    return kio::FormatList(Lookup(key, [args](std::string_view text) { return FormatFits(text, args); }), args);
}

void SetText(const Ref<Text>& field, std::string text, std::optional<Language> customLang) {
    ApplyLanguage(*field, customLang);
    field->SetText(std::move(text));
}

void SetMaterial(const Ref<Text>& field, const TextLook& look, std::optional<Language> customLang) {
    ApplyLanguage(*field, customLang);
    field->SetLook(look);
}

void SetTextViaKeyCustomFormat(const Ref<Text>& field, std::string_view key,
                               std::initializer_list<Replacement> replacements) {
    std::string text = Get(key);
    for (const auto& [from, to] : replacements) text = ReplaceAll(text, from, to.ToString());
    SetText(field, std::move(text));
}

}  // namespace kio::Strings
