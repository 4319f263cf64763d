/*
 * Exercises string lookup and the labels bound to it, using tables written to a temporary user
 * folder: a full English one, a partial German one, a small Arabic one and a French one that can't
 * be parsed. The constructor writes them and adds that folder as an asset root; each test then
 * picks a language by stored number or through SetCurLang. TakeErrors is compared as a complete
 * list, so an extra log entry fails a test too.
 */
#include <cstdlib>

#include "core/localization/localize_me.h"
#include "engine/assets/assets.h"
#include "engine/text/text.h"
#include "platform/storage/prefs.h"
#include "support/services_test.h"

namespace kio {
namespace {

using Strings::Language;
using testing::ElementsAre;
using testing::HasSubstr;

class StringsTest : public EngineTest {
protected:
    StringsTest() {
        Files::MakeFolder(UserFolder::File("Localization"));
        Table("en", R"({"hello": "Hello {0}", "play": "Play", "new": "New", "gift": "[who] sent [n]"})");
        Table("de", R"({"hello": "Hallo {1}", "play": "Spielen"})");
        Table("ar", R"({"play": "العب"})");
        Table("fr", "[broken");
        Assets::AddRoot(folder.path());
        setenv("LC_ALL", "pt_BR.UTF-8", 1);
    }

    static void Table(const std::string& language, std::string_view json) {
        Files::Write(UserFolder::File("Localization/strings_" + language + ".json"), json);
    }

    static Ref<Text> Label(Object& parent, const std::string& key) {
        Object& label = parent.AddChild("Label");
        // Added before LocalizeMe, so the component has a text to fill. "unset" stays visible when
        // no translation is applied.
        const auto text = label.Add<Text>("unset");
        label.Add<LocalizeMe>(key);
        return text;
    }

    TempUserFolder folder;
};

TEST_F(StringsTest, TheStoredLanguageBeatsTheDevices) {
    Prefs::SetInt("lang", 10);
    EXPECT_EQ(Strings::curLang(), Language::MS);
}

TEST_F(StringsTest, AStoredLanguageOutOfRangeCountsAsAbsent) {
    // 20 is no language number, so the choice falls to LC_ALL, where pt_BR gives PT.
    Prefs::SetInt("lang", 20);
    EXPECT_EQ(Strings::curLang(), Language::PT);
}

TEST_F(StringsTest, FaultsAreLoggedOnceAndFallBackToEnglishThenTheKey) {
    Strings::SetCurLang(Language::DE);
    // The German text asks for {1}, but "Kio" is argument 0, so the English "Hello {0}" is
    // formatted instead.
    EXPECT_EQ(Strings::Format("hello", "Kio"), "Hello Kio");
    EXPECT_EQ(Strings::Get("new"), "New");
    EXPECT_EQ(Strings::Get("new"), "New");
    EXPECT_EQ(Strings::Get("nowhere"), "nowhere");
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("hello"), HasSubstr("new"), HasSubstr("nowhere")));

    Strings::SetCurLang(Language::FR);
    EXPECT_EQ(Strings::Get("play"), "Play");
    EXPECT_EQ(Strings::Format("hello"), "hello") << "the English text does not fit either";
    // "hello" was already reported under German and is reported again here: once per fault holds
    // within a language, not across a switch.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("strings_fr.json"), HasSubstr("play"), HasSubstr("hello")));
}

TEST_F(StringsTest, OnlyLabelsThatSurviveScenesFollowTheLanguage) {
    Strings::SetCurLang(Language::AR);
    const auto inScene = Label(SceneRoot(), "play");
    const auto lasting = Label(PersistentRoot(), "play");
    EXPECT_TRUE(lasting->format().rightToLeft);

    Strings::SetCurLang(Language::DE);
    EXPECT_EQ(Prefs::GetInt("lang"), 3);
    // A scene label keeps the Arabic it got when it was created; only the persistent one is
    // rewritten on the switch.
    EXPECT_EQ(inScene->text(), "العب");
    EXPECT_EQ(lasting->text(), "Spielen");
    EXPECT_FALSE(lasting->format().rightToLeft);
}

TEST_F(StringsTest, AnUnknownKeyLeavesTheLabelAsItWas) {
    Strings::SetCurLang(Language::EN);
    const auto label = Label(SceneRoot(), "nowhere");
    EXPECT_EQ(label->text(), "unset");
    EXPECT_THAT(Log::TakeErrors(), ElementsAre("LocalizeMe(Label) key not found:nowhere!|Label"));

    Strings::SetTextViaKeyCustomFormat(label, "gift", {{"[who]", "Kio"}, {"[n]", 3}});
    EXPECT_EQ(label->text(), "Kio sent 3");
}

}  // namespace
}  // namespace kio
