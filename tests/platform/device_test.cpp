/*
 * Checks what the Device calls take from their surroundings: the user folder for the identifier,
 * the locale variables for the language, and the desktop's xdg-open for addresses. The tests
 * change environment variables, the folder path and the opener, which belong to the whole process.
 */
#include "platform/device/device.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/storage/prefs.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

TEST(Device, IdentifierBelongsToTheUserFolder) {
    const TempUserFolder first;
    const std::string identifier = Device::Identifier();
    EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{32}"));
    // The identifier has to outlive the preferences: it is found again below, after the folder has
    // moved.
    Prefs::DeleteAll();
    Prefs::Save();

    const TempUserFolder second;
    EXPECT_NE(Device::Identifier(), identifier);

    // The new path is set first because the rename reads its target from UserFolder::Path().
    UserFolder::SetPath(second.path() + "/moved");
    Files::Rename(first.path(), UserFolder::Path());
    EXPECT_EQ(Device::Identifier(), identifier);
}

TEST(Device, LanguageFollowsTheLocale) {
    using enum SystemLanguage;
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"pt_BR.UTF-8", Portuguese}, {"zh_TW", ChineseTraditional}, {"zh_CN.UTF-8", ChineseSimplified},
        {"C.UTF-8", English},        {"kok_IN", Unknown},           {"", Thai}};
    // LC_MESSAGES ranks between LC_ALL and LANG, so it must be unset for the empty LC_ALL case to
    // fall through to the Thai LANG.
    unsetenv("LC_MESSAGES");
    setenv("LANG", "th_TH", 1);
    for (const auto& [locale, language] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(Device::Language(), language) << locale;
    }
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"https://a.test", "file:///bin/sh", "--help", "http://a.test\nb", "mailto:a@b.test"}) {
        Device::OpenUrl(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://a.test", "mailto:a@b.test"));
}

TEST(Device, AnAddressReachesTheDesktopAsOneUntouchedArgument) {
    const TempUserFolder folder;
    const std::string opener = UserFolder::File("xdg-open");
    setenv("PATH", folder.path().c_str(), 1);
    EXPECT_FALSE(Device::OpenUrl("https://a.test"));

    // The script writes its first argument to a file beside itself, so a split or expanded address
    // would show.
    Files::Write(opener, "#!/bin/sh\nprintf %s \"$1\" > \"$0.out\"\n");
    chmod(opener.c_str(), 0700);
    const std::string url = "https://a.test/?a=$(echo b); 'c' & d";
    ASSERT_TRUE(Device::OpenUrl(url));
    // OpenUrl does not wait for the script, hence the polling, for 2000 * 5 ms = 10 seconds at
    // most. It watches the size because the shell creates the file before filling it.
    for (int tries = 0; tries < 2000 && Files::Size(opener + ".out") == 0; ++tries) usleep(5000);
    EXPECT_EQ(Files::Read(opener + ".out"), url);
}

}  // namespace
}  // namespace kio
