#include <gmock/gmock.h>

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <filesystem>
#include <regex>
#include <set>

#include "cloud/events/waters_path.h"
#include "core/localization/languages.h"
#include "core/localization/strings.h"
#include "data/levels/level_kinds.h"
#include "data/rules/decoration_rules.h"
#include "data/rules/general_rules.h"
#include "engine/assets/assets.h"
#include "engine/text/fonts/fonts.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/text/enum_names.h"
#include "platform/text/strings.h"
#include "ui/loading/loading_screen.h"

namespace kio {
namespace {

using Keys = std::set<std::string>;
using Strings::Language;
using testing::IsEmpty;

Strings::Table TableOf(Language language) { return Strings::LoadLocalizedText2(Strings::GetStringFileName(language)); }

std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

void ExpectTranslates(const std::string& text, const std::string& english) {
    // Placeholders, tags, "[name]" replacements, and any bracket of theirs that stands alone.
    static const std::regex kMarkup(R"((\{[^{}]*\}|<[^<>]*>|\[\w+\]|[{}<>]))");
    EXPECT_FALSE(Trim(text).empty());
    EXPECT_EQ(Matches(text, kMarkup), Matches(english, kMarkup));
    EXPECT_EQ(Fonts::MissingCharacters(text), "");
}

/// The keys that the game puts together as it runs.
Keys ComposedKeys() {
    Keys keys;
    for (int month = 1; month <= 12; ++month) {
        keys.insert({Format("month_and_day_{0}", month), Format("month_and_year_{0}", month),
                     Format("play_month_and_day_{0}", month)});
    }
    for (int day = 0; day < 7; ++day) keys.insert(Format("calendar_weekday_{0}", day));
    for (const ChallengeType type : EnumValues<ChallengeType>()) keys.insert(Format("challenge_{0}", type));
    for (int tip = 1; tip <= LoadingScreenText::kTextCount; ++tip) keys.insert(Format("loading_text{0}", tip));
    for (const int bg : Rules::general.gameplayBgs()) keys.insert(Format("collection_bg_name{0}", bg));
    for (const int room : Rules::decorationRules->supportedRooms) keys.insert(Format("decoration_room_name_{0}", room));
    for (int stage = 0; stage < WatersPathRules::kStageCount; ++stage) {
        keys.insert({Format("waters_path_title_{0}", stage), Format("waters_path_name_{0}", stage)});
    }
    for (const GameMode mode : EnumValues<GameMode>()) {
        if (mode < GameMode::KioRun || mode > GameMode::KioFives) continue;
        keys.insert({Format("challenge_title_{0}", mode), Format("challenge_intro_{0}", mode)});
    }
    return keys;
}

std::string GameSources() {
    std::string sources;
    for (const auto& file : std::filesystem::recursive_directory_iterator(KIO_SOURCES)) {
        if (file.is_regular_file()) sources += Files::Read(file.path()).value();
    }
    return sources;
}

/// The keys written out in calls of `Strings`. One that reaches it through a builder is the catalogue test's to find.
Keys KeysAskedFor(const std::string& sources) {
    static const std::regex kCall(R"(Strings::(Get|Format|SetTextViaKey\w*)\()");
    static const std::regex kKey(R"re("([a-z]\w*)"(?=[,)]| :))re");
    Keys keys;
    for (const std::string& line : Split(sources, '\n')) {
        std::smatch call;
        if (line.find("Strings::") == line.npos || !std::regex_search(line, call, kCall)) continue;
        keys.merge(Matches(call.suffix(), kKey));
    }
    return keys;
}

TEST(Translations, EnglishHasEveryKeyOfTheGameAndNoOther) {
    const std::string sources = GameSources();
    Keys wanted = ComposedKeys();
    wanted.merge(KeysAskedFor(sources));

    Keys unused;
    for (const auto& [key, text] : TableOf(Language::EN)) {
        if (!wanted.erase(key) && sources.find('"' + key + '"') == sources.npos) unused.insert(key);
    }
    EXPECT_THAT(unused, IsEmpty());
    EXPECT_THAT(wanted, IsEmpty()) << "are missing";
}

TEST(Translations, EveryTableMatchesTheEnglishAndCanBeDrawn) {
    const Strings::Table english = TableOf(Language::EN);
    for (const Language language : EnumValues<Language>()) {
        Strings::Table table = TableOf(language);
        for (const auto& [key, englishText] : english) {
            SCOPED_TRACE(kio::Format("{0} in {1}", key, language));
            const auto entry = table.extract(key);
            if (entry)
                ExpectTranslates(entry.mapped(), englishText);
            else
                ADD_FAILURE() << "is missing";
        }
        EXPECT_THAT(table, IsEmpty()) << "are only in " << EnumName(language);
    }
}

/// The words that a language rightly writes as English does: units, loanwords and words that the two share. A text
/// that is the same as the English must consist of these, of the game's names, and of what has no letters.
Keys SharedWords(Language language) {
    switch (language) {
        case Language::CZ: return {"Bonus", "OK", "d", "h", "m", "min", "s"};
        case Language::DE:
            return {"April",     "August", "Bonus",     "Level", "Normal", "November", "OK",
                    "Shop",      "Sound",  "Support",   "Team",  "Teams",  "Tricks",   "Version",
                    "Vibration", "Winter", "September", "h",     "m",      "s"};
        case Language::ES: return {"No", "Normal", "OK", "Ranking", "d", "h", "m", "min", "s"};
        case Language::FR:
            return {"Bonus",     "Collection", "Discipline", "Normal", "Notifications", "OK", "Version",
                    "Vibration", "h",          "m",          "min",    "points",        "s"};
        case Language::IN: return {"April", "Bonus", "Level", "Normal", "November", "Pass", "September", "m"};
        case Language::IT: return {"Bonus", "Home", "No", "OK", "Privacy", "h", "m", "min", "s"};
        case Language::MS: return {"April", "Bonus", "November", "OK", "September", "m", "min", "s"};
        case Language::PL: return {"Bonus", "OK", "Ranking", "d", "h", "m", "min", "s"};
        case Language::PT: return {"Normal", "OK", "Ranking", "d", "h", "m", "min", "s"};
        case Language::RO: return {"August", "Bonus", "Normal", "OK", "Splendid", "h", "m", "min", "s", "sec"};
        case Language::TR: return {"Bonus", "Normal"};
        case Language::HU:
        case Language::JP: return {"OK"};
        case Language::VN: return {"OK", "h", "s"};
        default: return {};
    }
}

bool IsLatin(char32_t letter) { return letter <= 0x024F || (letter >= 0x1E00 && letter <= 0x1EFF); }

/// Whether `letter` belongs to the script that `language` is written in.
bool IsOfScript(Language language, char32_t letter) {
    const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    const bool han = within(0x3400, 0x4DBF) || within(0x4E00, 0x9FFF) || within(0xF900, 0xFAFF) || letter == U'々';
    switch (language) {
        case Language::RU: return within(0x0400, 0x04FF);
        case Language::AR: return within(0x0600, 0x06FF) || within(0x0750, 0x077F) || within(0xFB50, 0xFEFF);
        case Language::TH: return within(0x0E00, 0x0E7F);
        case Language::KR: return within(0xAC00, 0xD7AF) || within(0x1100, 0x11FF) || within(0x3130, 0x318F);
        case Language::JP: return han || within(0x3040, 0x30FF) || within(0xFF66, 0xFF9F);
        case Language::CHT: return han;
        default: return IsLatin(letter);
    }
}

/// The Latin words that a table in another script may hold: the game's names, what is written so everywhere, and
/// the "x" of a multiplier.
const Keys kLatinWords{"Duro", "ID", "Kio", "OK", "x"};

/// The words of `text` outside its placeholders, tags and line breaks. Where Latin letters meet those of another
/// script, as in "Kioの木", a word ends.
std::vector<std::u32string> WordsOf(const std::string& text) {
    static const std::regex kMarkup(R"(\{[^{}]*\}|<[^<>]*>|\[\w+\]|\\n)");
    std::vector<std::u32string> words{{}};
    for (const char32_t c : ToCodePoints(std::regex_replace(text, kMarkup, " "))) {
        const bool letter = std::iswalpha(static_cast<wint_t>(c));
        std::u32string& word = words.back();
        if (!word.empty() && (!letter || IsLatin(word.back()) != IsLatin(c))) words.emplace_back();
        if (letter) words.back() += c;
    }
    std::erase(words, std::u32string());
    return words;
}

/// Expects `text` to be written in `language`, where `english` is what it translates.
void ExpectWrittenIn(Language language, const std::string& text, const std::string& english) {
    const bool asEnglish = language != Language::EN && text == english;
    for (const std::u32string& word : WordsOf(text)) {
        const std::string spelt = FromCodePoints(word);
        if (asEnglish)
            EXPECT_TRUE(SharedWords(language).contains(spelt) || kLatinWords.contains(spelt)) << spelt << " is English";
        if (kLatinWords.contains(spelt)) continue;
        EXPECT_TRUE(std::ranges::all_of(word, [&](char32_t c) { return IsOfScript(language, c); }))
            << spelt << " is in another script";
    }
}

TEST(Translations, EveryTableIsWrittenInItsOwnLanguage) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    const Strings::Table english = TableOf(Language::EN);
    for (const Language language : EnumValues<Language>()) {
        for (const auto& [key, text] : TableOf(language)) {
            SCOPED_TRACE(kio::Format("{0} in {1}: {2}", key, language, text));
            EXPECT_NE(text, key);
            const auto it = english.find(key);
            ExpectWrittenIn(language, text, it != english.end() ? it->second : "");
        }
    }
}

/// How the titles of a language are cased. Title case leaves its small words lower case, after the first word.
/// Sentence case capitalises the first word only, and the game's own names; German also its nouns, as always.
struct Casing {
    enum { Title, Sentence, Nouns, None } kind;
    std::set<std::string> smallWords;
};

Casing CasingOf(Language language) {
    switch (language) {
        case Language::EN:
            return {Casing::Title,
                    {"a", "an", "and", "as", "at", "but", "by", "for", "in", "of", "on", "or", "the", "to", "with"}};
        case Language::TR:
            return {Casing::Title,
                    {"da", "de", "ile", "mi", "mı", "mu", "mü", "misin", "mısın", "musun", "müsün", "ve"}};
        case Language::IN:
        case Language::MS: return {Casing::Title, {"atau", "dan", "dari", "dengan", "di", "ke", "untuk", "yang"}};
        case Language::DE: return {Casing::Nouns, {}};
        case Language::CHT:
        case Language::JP:
        case Language::KR:
        case Language::TH:
        case Language::AR: return {Casing::None, {}};
        default: return {Casing::Sentence, {}};
    }
}

/// The keys written out as the title of a dialog or on a ribbon.
Keys KeysOfTitles(const std::string& sources) {
    static const std::regex kTitle(R"((titleKey = |Ribbon\().*)");
    static const std::regex kKey(R"re("([a-z]\w*)")re");
    Keys keys;
    for (const std::string& line : Split(sources, '\n')) {
        std::smatch title;
        if (std::regex_search(line, title, kTitle)) keys.merge(Matches(title.str(), kKey));
    }
    return keys;
}

/// The keys of the texts shown as titles: those named so, those used so, and the headlines of screens that are not.
bool IsTitle(const std::string& key) {
    static const Keys kUsedSo = KeysOfTitles(GameSources());
    static const std::regex kNamed(R"(.*_title(\d+|_\w+)?)");
    static const Keys kHeadlines{"bonus_level_bonus_level", "coming_soon",
                                 "daily_lose_out_of_time",  "earn_lotus",
                                 "game_lose_out_of_space",  "kio_training_completed",
                                 "more_lives_life_gained",  "not_enough_lotus",
                                 "prebooster_unlocked",     "reward",
                                 "warning_are_you_sure",    "welcome_back"};
    return std::regex_match(key, kNamed) || kUsedSo.contains(key) || kHeadlines.contains(key);
}

/// The words of `text` without the marks around them, each as code points. Words that begin with no letter that has
/// a case, such as numbers and placeholders, are left out.
std::vector<std::u32string> CasedWords(const std::string& text) {
    const auto hasCase = [](char32_t c) {
        const std::string letter = FromCodePoints(std::u32string(1, c));
        return ToLower(letter) != ToUpper(letter);
    };
    std::vector<std::u32string> words;
    for (const std::string& piece : Split(text, ' ')) {
        std::u32string word = ToCodePoints(piece);
        while (!word.empty() && !std::iswalnum(static_cast<wint_t>(word.front()))) word.erase(0, 1);
        while (!word.empty() && !std::iswalnum(static_cast<wint_t>(word.back()))) word.pop_back();
        if (!word.empty() && hasCase(word.front())) words.push_back(word);
    }
    return words;
}

bool IsCapital(const std::u32string& word) {
    const std::string first = FromCodePoints(word.substr(0, 1));
    return ToLower(first) != first;
}

bool IsOurName(const std::u32string& word) {
    const std::string text = FromCodePoints(word);
    return text.starts_with("Kio") || text.starts_with("Кио") || text == "Duro";
}

/// Expects the title `text` to follow `casing`.
void ExpectCased(const Casing& casing, const std::string& text) {
    const auto words = CasedWords(text);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool small = i > 0 && casing.smallWords.contains(ToLower(FromCodePoints(words[i])));
        bool capital = i == 0;
        if (casing.kind == Casing::Title) capital = !small;
        if (casing.kind == Casing::Sentence && IsOurName(words[i])) capital = true;
        // The word before one of our names may belong to it, as in "Pase Kio".
        if (casing.kind == Casing::Sentence && i > 0 && i + 1 < words.size() && IsOurName(words[i + 1])) continue;
        if (casing.kind == Casing::Nouns && i > 0) continue;
        EXPECT_EQ(IsCapital(words[i]), capital) << "word " << i + 1;
    }
}

TEST(Translations, EveryTitleIsCasedByTheRuleOfItsLanguage) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    for (const Language language : EnumValues<Language>()) {
        const Casing casing = CasingOf(language);
        if (casing.kind == Casing::None) continue;
        for (const auto& [key, text] : TableOf(language)) {
            if (!IsTitle(key)) continue;
            SCOPED_TRACE(kio::Format("{0} in {1}: {2}", key, language, text));
            ExpectCased(casing, text);
        }
    }

    // The consent panel has a table of its own, by the device's language.
    const Json panel = Json::Parse(Assets::ReadText("consent/panel_texts.json"));
    for (const SystemLanguage device : EnumValues<SystemLanguage>()) {
        // English is the panel's default.
        const Json& texts = panel[device == SystemLanguage::English ? "Default" : EnumName(device)];
        if (!texts.isObject()) continue;
        // The game never chooses Malay by itself, but the panel speaks it.
        const Language language = device == SystemLanguage::Malay ? Language::MS : Strings::LanguageOf(device);
        const std::string header = texts["header"].AsString();
        SCOPED_TRACE(kio::Format("the consent panel in {0}: {1}", EnumName(device), header));
        ExpectCased(CasingOf(language), header);
    }
}

/// Every object below `json` that has an "EN" member, by its path.
void CollectTexts(const Json& json, const std::string& path, std::map<std::string, Json>& texts) {
    if (json["EN"].isString()) texts[path] = json;
    for (const auto& [name, member] : json.members()) CollectTexts(member, path + "/" + name, texts);
}

TEST(Translations, TheRemindersOfTheRemoteDefaultsAreInEveryLanguage) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    std::map<std::string, Json> reminders;
    for (const std::string& file : Assets::List("remote_defaults")) {
        CollectTexts(Json::Parse(Assets::ReadText("remote_defaults/" + file)), file, reminders);
    }
    ASSERT_THAT(reminders, testing::Not(IsEmpty()));
    for (const auto& [path, texts] : reminders) {
        for (const Language language : EnumValues<Language>()) {
            SCOPED_TRACE(kio::Format("{0} in {1}", path, language));
            ExpectTranslates(texts[EnumName(language)].AsString(), texts["EN"].AsString());
            ExpectWrittenIn(language, texts[EnumName(language)].AsString(), texts["EN"].AsString());
        }
    }
}

}  // namespace
}  // namespace kio
