#include "home/settings/settings_panel.h"

#include <set>

#include "app/game.h"
#include "cloud/cloud_test.h"
#include "core/audio/audio_manager.h"
#include "core/localization/languages.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/startup/sdk_initializer.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "engine/text/utf8.h"
#include "home/account/apple_sign_in_manager.h"
#include "home/account/facebook_manager.h"
#include "home/settings/support_mail.h"
#include "home/settings/terms_popup.h"
#include "social/teams/change_name_popup.h"
#include "ui/buttons/juicy_button.h"
#include "ui/dialogs/stock_dialogs.h"
#include "ui/message_boxes/floating_text.h"
#include "ui/popups/popup.h"
#include "ui/sorters/sorter.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the letters of a label read, markup taken out.
std::string Drawn(const Text& label) {
    // Collects whole code points and encodes them at the end, so characters beyond ASCII survive.
    std::u32string codes;
    for (const StyledCharacter& character : ParseMarkup(label.text()).characters) codes += character.code;
    return Utf8::Encode(codes);
}

/// An online player with a profile of the name "Me" that has never been renamed.
class SettingsTest : public ScriptedCloudTest {
protected:
    SettingsTest() {
        FacebookManager::Init();
        // The reply has to be in place before the profile is requested. It holds no rename count,
        // so a rename is still on offer.
        server.On("/social/get/", Reply::Ok(R"({"nickname":"Me","icon":4,"country":"NZ"})"));
        Await(SocialManager::Get());
        Settle();
        // Reading the log of requests also empties it, so each test sees only its own.
        Sent();
    }

    // Returns the panel that is actually on view after opening, not merely the one that was built.
    static Ref<SettingsPanel> OpenPanel() {
        Instantiate(BuildSettingsPanel, SceneRoot())->Open();
        return Shown<SettingsPanel>();
    }

    static Ref<TermsPopup> OpenTerms() {
        Instantiate(BuildTermsPopup, SceneRoot())->popup->Open();
        return Shown<TermsPopup>();
    }

    // The newest text is the last child. With none on view the result is an empty string, so a
    // comparison fails instead of crashing.
    static std::string LastFloatingText() {
        const auto texts = Popups().object().GetAllInChildren<FloatingText>();
        return texts.empty() ? "" : texts.back()->textField->text();
    }

    /// The rows of this test in view, top to bottom. A row that the panel gains for another feature is that
    /// feature's to test.
    static std::vector<std::string> Rows(const SettingsPanel& panel) {
        static const std::set<std::string> kRows = {"LanguagesButton", "SignInRow",        "SignOutRow",
                                                    "DeviceSignInRow", "DeviceSignOutRow", "ChangeNameRow",
                                                    "ContactButton",   "TermsButton"};
        std::vector<std::string> rows;
        // Follows the order of the children, which is the order the sorter lays them out in.
        for (const Ref<Object>& row : panel.sorter->object().children()) {
            if (row->activeSelf() && kRows.contains(row->name)) rows.push_back(row->name);
        }
        return rows;
    }
};

TEST_F(SettingsTest, EachSwitchShowsItsSettingAndFlipsItUnderOneEventNameEitherWay) {
    // Turned off before the panel is built, so that the first check proves that the switch reads
    // the setting.
    Services::audioManager->SetVibrationOn(false);
    const auto panel = OpenPanel();
    // Looks at the button anew on each call, as the mark changes with every tap.
    const auto struck = [&] { return panel->vibrationButton->object().Find("Off")->activeSelf(); };
    EXPECT_TRUE(struck());
    EXPECT_FALSE(panel->soundButton->object().Find("Off")->activeSelf());

    Tap(panel->vibrationButton);
    EXPECT_TRUE(Services::audioManager->VibrationOn());
    EXPECT_FALSE(struck());
    Tap(panel->vibrationButton);
    EXPECT_FALSE(Services::audioManager->VibrationOn());
    EXPECT_TRUE(struck());
    // The first tap turned vibration on and the second turned it off, yet both are recorded under
    // the same name.
    EXPECT_EQ(AnalyticsEvents("c_settings_vibration_off").size(), 2u);
    EXPECT_EQ(AnalyticsEvents("c_open_settings").size(), 1u);
}

TEST_F(SettingsTest, TheRowsFollowTheLinkAndTheProfile) {
    EXPECT_THAT(Rows(*OpenPanel()),
                ElementsAre("LanguagesButton", "SignInRow", "ChangeNameRow", "ContactButton", "TermsButton"));
    // Closed before the next one opens, so that the lookup by type finds the new panel.
    Shown<SettingsPanel>()->Close();

    // Any face ID counts as a link and swaps the sign-in row for the sign-out row.
    CloudSave::SetFaceID("f");
    // One change uses up the rename, so the row goes.
    SocialManager::userSocialData()->nicknameChangeCount = 1;
    EXPECT_THAT(Rows(*OpenPanel()), ElementsAre("LanguagesButton", "SignOutRow", "ContactButton", "TermsButton"));
    Shown<SettingsPanel>()->Close();

    // Without the profile's answer nobody knows whether a rename is still allowed.
    SocialManager::ResetData();
    EXPECT_THAT(Rows(*OpenPanel()), ElementsAre("LanguagesButton", "SignOutRow", "ContactButton", "TermsButton"));
}

TEST_F(SettingsTest, ANameIsTakenOnlyOnceTheServerHasAcceptedIt) {
    const auto panel = OpenPanel();
    // Sets the server's answer first, because the tap on the continue button sends the request.
    const auto rename = [&](const std::string& name, Reply reply) {
        server.On("/social/change_nickname", std::move(reply));
        Tap(panel->changeNameButton);
        const auto popup = Shown<ChangeNamePopup>();
        popup->nameInputField->SetText(name);
        Tap(popup->continueButton);
        Settle();
    };

    // A refusal must leave the old name in force and the row in place, so that another name can be
    // tried.
    rename("Kio", Reply::Status(409, "taken"));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("409")));
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr(R"("nickname":"Kio")")));
    EXPECT_EQ(SocialManager::userSocialData()->nickname, "Me");
    EXPECT_TRUE(panel->changeNamePanel->activeSelf());

    // The reply has no body, so the new name can only come from what was typed.
    rename("Kiosk", Reply::Ok(""));
    EXPECT_EQ(SocialManager::userSocialData()->nickname, "Kiosk");
    EXPECT_EQ(SocialManager::userSocialData()->nicknameChangeCount, 1);
    // The open panel updates itself; it need not be reopened for the row to disappear.
    EXPECT_FALSE(panel->changeNamePanel->activeSelf());
    EXPECT_FALSE(IsInputBlocked());
}

TEST_F(SettingsTest, TheNicknamePopupAnswersOnceWithANameOfThreeToFifteenCharacters) {
    // The limits count characters, not bytes: the Japanese name has 3 characters but takes 9 bytes
    // in UTF-8. "Kio Duro Master" has exactly 15 with its spaces, and one more letter is too many.
    for (const auto& [name, valid] : {std::pair{"Ko", false},
                                      {"Kio", true},
                                      {"Kio Duro Master", true},
                                      {"Kio Duro Masters", false},
                                      {"東京太", true},
                                      {"  ", false}}) {
        EXPECT_EQ(ChangeNamePopup::IsValidName(name), valid) << name;
    }

    const auto popup = Instantiate(BuildChangeNamePopup, SceneRoot());
    const auto answer = popup->OpenAsync();
    Settle();
    // A name that is too short leaves the popup open with a message, and the answer stays pending.
    popup->nameInputField->SetText("Ko");
    Tap(popup->continueButton);
    Settle();
    EXPECT_EQ(LastFloatingText(), "Your name must have 3 to 15 letters.");
    EXPECT_TRUE(popup->popup->isOpen());

    popup->nameInputField->SetText("Kio");
    Tap(popup->continueButton);
    // Closes the popup right after the name was accepted. The late close must neither replace the
    // answer nor give a second one.
    popup->popup->Close(true);
    Settle();
    // Checked before the result is read, as a pending task has none.
    ASSERT_FALSE(answer.pending());
    ASSERT_TRUE(answer.result().has_value());
    EXPECT_EQ(answer.result()->name, "Kio");

    const auto closed = Instantiate(BuildChangeNamePopup, SceneRoot());
    const auto none = closed->OpenAsync();
    Settle();
    // Leaving with the back key also completes the task, but without a name; a caller that waits
    // is not left hanging.
    Back();
    Settle();
    ASSERT_FALSE(none.pending());
    EXPECT_FALSE(none.result().has_value());
}

TEST_F(SettingsTest, ALinkThatDoesNotCompleteChangesNothingAndFreesInput) {
    // The asked flag tells whether the attempt gets as far as the server.
    struct Case {
        const char* script;
        Reply reply;
        bool asked;
    };
    // The first two cases would be accepted by the server, so only the missing request shows that
    // a cancelled sign-in or a blank user id ends on the device. In the third the sign-in works
    // and the server fails.
    for (const auto& [script, reply, asked] :
         {Case{R"({"socialSignIn":{"cancelled":true}})", Reply::Status(201), false},
          Case{R"({"socialSignIn":{"userId":" "}})", Reply::Status(201), false},
          Case{"{}", Reply::Status(500), true}}) {
        SCOPED_TRACE(script);
        ScriptStandIns(script);
        server.On("/save/connectFB", reply);
        const auto panel = OpenPanel();
        Tap(panel->facebookSignInButton);
        Settle();
        // Reading the log empties it, so the next case starts without requests.
        EXPECT_EQ(!Sent().empty(), asked);
        EXPECT_FALSE(CloudSave::IsFaceConnected());
        EXPECT_TRUE(panel->facebookSignInPanel->activeSelf());
        EXPECT_FALSE(IsInputBlocked());
        panel->Close();
        Settle();
    }
}

TEST_F(SettingsTest, ALinkedAccountShowsItsSignOutRowUntilItIsUnlinked) {
    // The space in the id makes it visible whether the request is encoded.
    ScriptStandIns(R"({"socialSignIn":{"userId":"fb 7"}})");
    server.On("/save/connectFB", Reply::Status(201));
    const auto panel = OpenPanel();
    Tap(panel->facebookSignInButton);
    Settle();
    // The slash in the player's own id becomes %2F, or it would split the path, and the space
    // becomes %20.
    EXPECT_THAT(Sent(), ElementsAre("POST /save/connectFB/me%2F1?faceID=fb%207"));
    // What is stored is the plain id, not its encoded form.
    EXPECT_EQ(CloudSave::GetFaceID(), "fb 7");
    EXPECT_TRUE(panel->facebookSignOutPanel->activeSelf());
    EXPECT_FALSE(panel->facebookSignInPanel->activeSelf());

    Tap(panel->facebookSignOutButton);
    // The unlinking shows at once, without settling first.
    EXPECT_FALSE(CloudSave::IsFaceConnected());
    EXPECT_TRUE(panel->facebookSignInPanel->activeSelf());
    EXPECT_THAT(AnalyticsEvents("c_settings_facebook_logout"), testing::SizeIs(1));
}

TEST_F(SettingsTest, TheDeviceSignInAnswersAnIdOnlyForAnAccountOfItsOwn) {
    AppleSignInManager::Init();
    using Answer = std::optional<std::string>;
    // An error and an empty id both come out as no answer; only the first case yields an id.
    for (const auto& [script, id] : {std::pair{R"({"deviceSignIn":{"userId":"ap 1"}})", Answer("ap 1")},
                                     {R"({"deviceSignIn":{"error":"Canceled"}})", Answer()},
                                     {R"({"deviceSignIn":{"userId":""}})", Answer()}}) {
        SCOPED_TRACE(script);
        // The stored id outlives a case, so a failing login could otherwise be judged by the one
        // before it.
        Prefs::DeleteKey(AppleSignInManager::AppleUserIdKey);
        ScriptStandIns(script);
        const auto login = AppleSignInManager::LoginWithAppleIdAsync();
        Settle();
        ASSERT_FALSE(login.pending());
        EXPECT_EQ(login.result(), id);
        // A failed login must store nothing, which reads back as an empty string.
        EXPECT_EQ(Prefs::GetString(AppleSignInManager::AppleUserIdKey), id.value_or(""));
    }
}

TEST_F(SettingsTest, TheLetterToSupportArrivesWholeWhateverItsTextHolds) {
    std::string opened;
    Device::SetUrlOpener([&](const std::string& url) { opened = url; });
    Tap(OpenPanel()->contactButton);
    // Removes the opener, which refers to a local variable of this test.
    Device::SetUrlOpener({});
    EXPECT_THAT(opened, testing::StartsWith("mailto:support@kioduro.example?subject=Kio%20Duro%20Support&body="));

    // Holds the characters that have a meaning in a URL, plus one outside ASCII. Unencoded, the &
    // would start a new parameter, the # would cut off the rest and the % would be read as an
    // escape.
    const std::string subject = "Q&A #2? 50% = ½";
    const std::string body = SupportMail::Body("settings_email_text");
    const std::string url = SupportMail::Url(subject, body);
    // Splitting before decoding is deliberate: only separators left bare divide the string, so two
    // parts mean that everything inside the texts was encoded.
    const auto query = Split(Split(url, '?')[1], '&');
    ASSERT_EQ(query.size(), 2u) << url;
    EXPECT_EQ(PercentDecode(query[0]), "subject=" + subject);
    EXPECT_EQ(PercentDecode(query[1]), "body=" + body);
    EXPECT_THAT(body, HasSubstr("\nSystem: "));
    // Line breaks written as a backslash and an n in the text table must have become real ones.
    EXPECT_THAT(body, testing::Not(HasSubstr("\\n")));
    EXPECT_THAT(body, testing::EndsWith("\n\nPlayerID:me/1"));
}

TEST_F(SettingsTest, ThePlayerIdIsShownAsItStandsAndCopiedExactly) {
    // An id that looks like markup. The label has to show the tags as letters instead of turning
    // the text bold.
    CloudSave::SetDeviceID("<b>me</b>&1");
    const auto terms = OpenTerms();
    // Compares what remains after parsing, so an unescaped id would have lost its tags here.
    EXPECT_EQ(Drawn(*terms->playerIDText), "Player ID: <b>me</b>&1");
    Tap(terms->playerIDButton);
    // The clipboard gets the raw id, without whatever the label needs in order to display it.
    EXPECT_EQ(Clipboard::text(), "<b>me</b>&1");
    EXPECT_EQ(LastFloatingText(), "Player ID copied!");
}

TEST_F(SettingsTest, ADeletionTheServerDoesNotConfirmKeepsEverything) {
    const auto terms = OpenTerms();
    // Each call opens the question anew and answers it, then waits for whatever request follows.
    const auto answer = [&](bool yes) {
        Tap(terms->deleteAccountButton);
        const auto dialog = Shown<PopupYesNo>();
        Tap(yes ? dialog->yesButton : dialog->noButton);
        Settle();
    };
    // Declining must not even contact the server.
    answer(false);
    EXPECT_THAT(Sent(), IsEmpty());

    // A server fault and a refusal are treated alike: level, id and scene stay, and the player is
    // asked to try again.
    for (const int status : {500, 403}) {
        server.On("/save/delete", Reply::Status(status));
        answer(true);
        EXPECT_THAT(Sent(), ElementsAre(HasSubstr("GET /save/delete/me%2F1?key=")));
        EXPECT_EQ(User::cur().level(), kLevel);
        EXPECT_EQ(CloudSave::GetDeviceID(), "me/1");
        EXPECT_FALSE(SDKInitializer::isUserDeleted);
        EXPECT_EQ(SceneTransitionManager::curScene, SceneTransitionManager::Scene::Home);
        EXPECT_EQ(LastFloatingText(), "Connection problem. Please try again.");
        EXPECT_FALSE(IsInputBlocked());
    }
}

TEST_F(SettingsTest, TheCurrentLanguageIsChosenAlready) {
    int loads = 0;
    // Counts attempted loads, so that one that starts and does not finish would be noticed too.
    SceneTransitionManager::OnBeforeSceneLoadAttempted.Add(kForever, [&](SceneTransitionManager::Scene) { ++loads; });
    Instantiate(BuildLanguagesPopup, SceneRoot())->Open();
    Settle();
    const auto buttons = SceneRoot().GetAllInChildren<LanguageButton>();
    ASSERT_EQ(buttons.size(), static_cast<std::size_t>(Strings::kLanguageCount));
    const auto english = *std::find_if(buttons.begin(), buttons.end(),
                                       [](const auto& button) { return button->language == Strings::Language::EN; });
    // The language in force is already marked when the popup opens.
    EXPECT_EQ(english->buttonImage->sprite(), english->buttonSelected);
    Tap(english->button);
    // Leaves time for a reload to begin, since the check that follows expects that there is none.
    StepFor(2);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(Strings::curLang(), Strings::Language::EN);
}

}  // namespace
}  // namespace kio
