/*
 * Checks the preferences, the file helpers beneath them, the user folder and the settings, mostly
 * inside a temporary user folder. Preferences live in memory until Save writes prefs.json, and
 * Reload goes back to what the file holds. Several tests make a write fail or plant a damaged file
 * to show that stored data is neither lost nor half written.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/assets/assets.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/text/enum_names.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Storage : public testing::Test {
protected:
    // The folder must be declared before prefsFile, whose path is worked out from it.
    TempUserFolder folder;
    std::string prefsFile = UserFolder::File("prefs.json");
};

TEST_F(Storage, PreferencesKeepTheirTypesAndLastOnlyOnceSaved) {
    Prefs::SetInt("level", 7);
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetString("name", "Kiö");
    Prefs::SetInt("gone", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::DeleteKey("gone");
    ASSERT_TRUE(Prefs::Save());
    // This change is not saved, so the reload brings back 7.
    Prefs::SetInt("level", 8);
    Prefs::Reload();

    EXPECT_EQ(Json::Parse(*Files::Read(prefsFile)).Dump(), R"({"level":7,"volume":0.1,"name":"Kiö"})");
    EXPECT_EQ(Prefs::GetInt("level"), 7);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    // Asking for a value as another type gives the fallback instead of a conversion.
    EXPECT_EQ(Prefs::GetInt("name", -1), -1);
    EXPECT_EQ(Prefs::GetString("level", "none"), "none");

    Prefs::DeleteAll();
    Prefs::Save();
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("name"));
}

TEST_F(Storage, AFailureAtAnyStepOfASaveIsReportedLeavesAWholeFileAndIsMadeGoodByTheNext) {
    for (const auto step : EnumValues<Files::WriteStep>()) {
        SCOPED_TRACE(EnumName(step));
        // The round before ended with "new", so the starting state is written again.
        Prefs::SetString("state", "old");
        ASSERT_TRUE(Prefs::Save());

        Files::FailWritesAt(step);
        Prefs::SetString("state", "new");
        EXPECT_FALSE(Prefs::Save());
        EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("prefs.json")));
        // Syncing the folder comes after the rename, so the new file is already in place when that
        // step fails. A failure at any other step leaves the old one.
        const bool renamed = step == Files::WriteStep::SyncFolder;
        EXPECT_EQ(Json::Parse(*Files::Read(prefsFile))["state"].AsString(), renamed ? "new" : "old");
        // The failed save must also clear away its draft.
        EXPECT_THAT(Files::List(folder.path()), ElementsAre("prefs.json"));

        Files::FailWritesAt(std::nullopt);
        // The value is not set again: a failed save has to keep its changes waiting for the next
        // one.
        EXPECT_TRUE(Prefs::Save());
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetString("state"), "new");
    }
}

TEST_F(Storage, EveryDamagedPreferenceFileIsKept) {
    // The first text is cut off, while the second is valid JSON but not an object. The copies are
    // numbered so that the second does not overwrite the first.
    for (const char* damaged : {R"({"level":)", "[1]"}) {
        Files::Write(prefsFile, damaged);
        Prefs::Reload();
        EXPECT_FALSE(Prefs::HasKey("level"));
        Prefs::SetInt("level", 1);
        EXPECT_TRUE(Prefs::Save());
    }
    EXPECT_EQ(Files::Read(prefsFile + ".damaged-1"), R"({"level":)");
    EXPECT_EQ(Files::Read(prefsFile + ".damaged-2"), "[1]");
}

TEST_F(Storage, FilesMakeTheirFoldersAndStayInTheUserFolder) {
    const std::string journal = UserFolder::File("a/b/journal");
    EXPECT_TRUE(Files::Append(journal, "1") && Files::Append(journal, "23"));
    EXPECT_EQ(Files::Size(journal), 3);
    // The journal is a file, so it cannot serve as a folder for another one.
    EXPECT_FALSE(Files::Write(journal + "/below-a-file", ""));
    EXPECT_TRUE(Files::Remove(UserFolder::File("a")));
    EXPECT_FALSE(Files::Exists(journal));
    EXPECT_THROW(UserFolder::File("../outside"), CheckedError);
}

TEST_F(Storage, OnlyTheDraftsOfEndedProcessesAreRemoved) {
    // No process can have so high a number.
    const std::string ended = ".2147483646.tmp";
    // A draft's name carries the number of its process, and the parent of this test is still
    // running. Names without a number, such as notes.tmp, are not taken for drafts.
    const std::string running = "." + std::to_string(getppid()) + ".tmp";
    const std::vector<std::string> stale = {"prefs.json" + ended, "remote_assets/bg5/1/atlas.json" + ended};
    const std::vector<std::string> kept = {"prefs.json" + running, "notes.tmp", "prefs.json.x.tmp", "prefs.json"};
    for (const auto& name : stale) ASSERT_TRUE(Files::Append(UserFolder::File(name), "draft"));
    for (const auto& name : kept) ASSERT_TRUE(Files::Append(UserFolder::File(name), "keep"));

    EXPECT_EQ(Files::RemoveStaleDrafts(UserFolder::Path()), 2);
    for (const auto& name : stale) EXPECT_FALSE(Files::Exists(UserFolder::File(name))) << name;
    for (const auto& name : kept) EXPECT_TRUE(Files::Exists(UserFolder::File(name))) << name;
}

// This test does without the fixture, since a temporary folder would hide the default path.
TEST(UserFolder, DefaultsToTheXdgDataFolder) {
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(UserFolder::Path(), "/data/kio-duro");
}

TEST_F(Storage, SettingsComeFromAssetsAndCanBeOverridden) {
    Files::Write(UserFolder::File("settings/sample.json"), R"({"address":"a","timeout":5})");
    Files::Write(UserFolder::File("settings/broken.json"), "{");
    Assets::AddRoot(folder.path());
    // An override replaces one member and leaves the others as the asset has them.
    Settings::Override("sample", "address", "b");
    EXPECT_EQ(Settings::Get("sample").Dump(), R"({"address":"b","timeout":5})");
    EXPECT_THROW(Settings::Get("broken"), CheckedError);
    EXPECT_THROW(Settings::Get("absent"), CheckedError);
}

}  // namespace
}  // namespace kio
