#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>

#include "core/localization/strings.h"
#include "data/levels/level_kinds.h"
#include "data/rules/decoration_rules.h"
#include "data/rules/general_rules.h"
#include "engine/assets/assets.h"
#include "engine/text/fonts/fonts.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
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

/// Every object below `json` that has an "EN" member, by its path.
void CollectTexts(const Json& json, const std::string& path, std::map<std::string, Json>& texts) {
    if (json["EN"].isString()) texts[path] = json;
    for (const auto& [name, member] : json.members()) CollectTexts(member, path + "/" + name, texts);
}

TEST(Translations, TheRemindersOfTheRemoteDefaultsAreInEveryLanguage) {
    std::map<std::string, Json> reminders;
    for (const std::string& file : Assets::List("remote_defaults")) {
        CollectTexts(Json::Parse(Assets::ReadText("remote_defaults/" + file)), file, reminders);
    }
    ASSERT_THAT(reminders, testing::Not(IsEmpty()));
    for (const auto& [path, texts] : reminders) {
        for (const Language language : EnumValues<Language>()) {
            SCOPED_TRACE(kio::Format("{0} in {1}", path, language));
            ExpectTranslates(texts[EnumName(language)].AsString(), texts["EN"].AsString());
        }
    }
}

}  // namespace
}  // namespace kio
