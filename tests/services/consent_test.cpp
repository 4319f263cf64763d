#include "engine/assets/assets.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/screen.h"
#include "engine/text/fonts/fonts.h"
#include "engine/text/text.h"
#include "platform/device/device.h"
#include "platform/json/json.h"
#include "platform/storage/prefs.h"
#include "platform/text/enum_names.h"
#include "platform/text/strings.h"
#include "services/consent/custom_gdpr.h"
#include "services/consent/privacy_settings_button.h"
#include "support/game_test.h"
#include "support/stand_ins.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ConsentTest : public GameTest {
protected:
    // The script has to be in place before Start, since consent is dealt with during startup. The
    // wait gives the game time to reach either the form or the start of the ads.
    void StartWith(std::string_view script) {
        ScriptStandIns(script);
        Start();
        Do("wait 4");
    }

    // A count rather than a flag, so that a second start would be noticed as well as a missing
    // one.
    static std::size_t AdStarts() { return ServiceCalls("mediation", "Start").size(); }
    // Reads the first start, so a test checks AdStarts before it asks this.
    static bool ToldConsent() { return ServiceCalls("mediation", "Start").at(0)["hasUserConsent"].AsBool(); }

    // Puts the button on a canvas of its own, so that no settings screen has to be opened first.
    static Ref<PrivacySettingsButton> AddPrivacyButton() {
        Object& screen = kit::ScreenCanvas(SceneRoot(), "Settings", {SortingLayer::Popup, -40000});
        return Instantiate(BuildPrivacySettingsButton, screen, Centered());
    }
};

TEST_F(ConsentTest, WhereNoneIsNeededTheAdsStartOnceWithoutAForm) {
    // Stored before the game starts, so the very first mediation call has to carry it.
    Prefs::SetInt(OrvelGdprManager::DO_NOT_SELL_KEY, 1);
    StartWith("{}");
    ASSERT_EQ(AdStarts(), 1u);
    EXPECT_TRUE(ServiceCalls("mediation", "Start")[0]["doNotSell"].AsBool());
    EXPECT_FALSE(ToldConsent()) << "nobody asked the player";
    EXPECT_THAT(Do("tree").Dump(), testing::Not(HasSubstr("QuestionForm")));
}

TEST_F(ConsentTest, TheFormOutlastsTheSplashSceneAndHoldsTheAdsBack) {
    StartWith(R"({"consent": {"required": true}})");
    EXPECT_EQ(AdStarts(), 0u);
    // The home screen has come up beneath the form since, and must not get the key.
    Do("back\nwait 1\ntap YesButton\nwait 1");
    EXPECT_EQ(AdStarts(), 1u);
    EXPECT_TRUE(ToldConsent());

    // Where a form is required, the privacy button must bring that same form back, even after it
    // has been answered.
    AddPrivacyButton();
    Do("wait 0.1\ntap PrivacyButton\nuntil QuestionForm");
}

// A refusal is not treated like a failure: here the ads stay off, whereas the two failing cases
// below start them without consent.
TEST_F(ConsentTest, DecliningKeepsTheAdsOff) {
    StartWith(R"({"consent": {"required": true}})");
    Do("tap NoButton\nwait 1");
    EXPECT_EQ(AdStarts(), 0u);
}

TEST_F(ConsentTest, AFailedUpdateStartsTheAdsWithoutConsentEvenIfGivenBefore) {
    // Stands for a yes given in an earlier session. When the update fails, that old answer may not
    // be passed on, so the ads start with consent false.
    Prefs::SetInt("standin_consent", 1);
    StartWith(R"({"consent": {"required": true, "updateError": "Broken"}})");
    EXPECT_EQ(AdStarts(), 1u);
    EXPECT_FALSE(ToldConsent());
}

TEST_F(ConsentTest, AFailedFormStartsTheAdsWithoutConsent) {
    // Here the update itself succeeds and the form is what breaks, a later point of failure with
    // the same result.
    StartWith(R"({"consent": {"required": true, "formError": "Broken"}})");
    EXPECT_EQ(AdStarts(), 1u);
    EXPECT_FALSE(ToldConsent());
}

TEST_F(ConsentTest, OnlySomeStatesGetTheDoNotSellSwitch) {
    StartWith("{}");
    Prefs::SetString("country", "US");
    Prefs::SetString("region", "Oregon");
    EXPECT_FALSE(AddPrivacyButton()->buttonGO->activeSelf());

    // The country stays the same and just the region changes. A new button is built for it, so the
    // test does not depend on the earlier one noticing the change.
    Prefs::SetString("region", "Virginia");
    AddPrivacyButton();
    Do("wait 0.1\ntap PrivacyButton\nwait 1\ntap Switch");
    // The switch writes its value at the tap, before the panel is accepted. Tapping it again
    // therefore has to clear the value, which is checked after AcceptButton.
    EXPECT_EQ(Prefs::GetInt(OrvelGdprManager::DO_NOT_SELL_KEY), 1);
    Do("tap Switch\ntap AcceptButton\nwait 1");
    EXPECT_FALSE(OrvelGdprManager::IsDoNotSell());
    EXPECT_THAT(Do("tree").Dump(), testing::Not(HasSubstr("ConsentPopup")));
}

TEST_F(ConsentTest, ThePanelSpeaksEveryLanguageOfTheGameInItsCasing) {
    const Json table = Json::Parse(Assets::ReadText("consent/panel_texts.json"));
    for (const SystemLanguage language : EnumValues<SystemLanguage>()) {
        using enum SystemLanguage;
        // These three need no entry in the table. The next test shows what a Chinese locale,
        // zh_CN, gets instead: "Welcome!".
        if (language == Unknown || language == ChineseSimplified || language == English) continue;
        SCOPED_TRACE(EnumName(language));
        const Json& texts = table[EnumName(language)];
        ASSERT_TRUE(texts["accept"].isString());
        const std::string accept = texts["accept"].AsString();
        // Scripts without letter case come out the same from ToUpper and ToLower. Without this
        // condition a Japanese text, for example, would count as shouting.
        if (ToUpper(accept) != ToLower(accept)) EXPECT_NE(accept, ToUpper(accept)) << "shouts";
        for (const char* part : {"header", "accept", "doNotSell", "before", "terms", "between", "privacy", "after"}) {
            // Only the words after the links may be left out, where the language puts none there.
            if (std::string_view(part) != "after") EXPECT_TRUE(texts[part].isString()) << part;
            // A text that was left out is checked as an empty one, which has no characters to
            // miss. The check covers the fonts: a glyph they lack would show up here by part and
            // language.
            EXPECT_EQ(Fonts::MissingCharacters(texts[part].isString() ? texts[part].AsString() : ""), "") << part;
        }
    }
}

TEST_F(ConsentTest, ThePanelFollowsTheDeviceLanguageAndOpensItsLinks) {
    StartWith("{}");
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    const auto panel = Instantiate(BuildCustomGdpr, SceneRoot());
    // One panel is reopened for the three locales, so it has to read the locale on every Open, not
    // once when it is built.
    for (const auto& [locale, header] :
         {std::pair{"ja_JP", "ようこそ！"}, {"de_DE", "Herzlich willkommen!"}, {"zh_CN", "Welcome!"}}) {
        setenv("LC_ALL", locale, 1);
        panel->Open();
        EXPECT_EQ(panel->headerText->text(), header);
    }

    Text& text = *panel->descriptionText;
    // Taps ordinary text first, then the second link, then the first. Three taps must open two
    // addresses, privacy before terms, which proves that plain text opens nothing and that the
    // links are not mixed up.
    for (const int character : {0, text.layout().links.at(1).firstCharacter, text.layout().links[0].firstCharacter}) {
        // The box is in the text's own space, while the tap command takes window coordinates, so
        // the point goes through the world and the camera.
        const Vec2 world = text.object().ToWorld(text.layout().characters[character].box.center());
        const Vec2 point = Screen::ToWindow(WorldToScreen(world));
        Do("tap " + std::to_string(point.x) + " " + std::to_string(point.y));
    }
    EXPECT_THAT(opened, ElementsAre(testing::EndsWith("/privacy.html"), testing::EndsWith("/terms.html")));

    Do("tap Switch\ntap AcceptButton");
    EXPECT_TRUE(OrvelGdprManager::IsDoNotSell());
    EXPECT_FALSE(panel->object().activeSelf());
}

}  // namespace
}  // namespace kio
