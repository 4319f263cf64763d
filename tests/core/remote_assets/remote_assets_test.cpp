/*
 * Tests how backgrounds are downloaded, cached and chosen. A loopback server or a plain folder
 * plays the remote source, with the shipped catalogue and bundles as its content, while the cache
 * lies in the user's folder. Most tests plant a state in the cache or the source, run a download
 * to its end and then look at the outcome, the logged errors and the size still to fetch. The last
 * tests cover the fallback from one background to another and which one to prefetch.
 */
#include "platform/remote/remote_assets.h"

#include "core/remote_assets/addressables_manager.h"
#include "core/remote_assets/gameplay_bg_addressables_manager.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/net/loopback_server.h"
#include "support/services_test.h"

namespace kio {
namespace {

using namespace GameplayBgAddressablesManager;
using namespace testing;
using AddressablesManager::DownloadAsset;
using RemoteAssets::FailAt;
using RemoteAssets::Step;

class RemoteAssetsTest : public ServicesTest {
protected:
    // The downloads need the network on; tests that want it off switch it themselves.
    RemoteAssetsTest() { Device::SetOffline(false); }

    /// Puts the shipped catalogue and one of its bundles behind an HTTP address.
    void ServeBundle(const std::string& key) {
        Settings::Override("remote_assets", "source", server.url());
        server.On("/catalogue.json", Reply::Ok(Assets::ReadText("remote/catalogue.json")));
        for (const std::string& name : Assets::List("remote/" + key)) {
            const std::string path = "/" + key + "/" + name;
            server.On(path, Reply::Ok(Assets::ReadText("remote" + path)));
        }
    }

    /// As an earlier run would have left it.
    static void CacheOldVersion(const std::string& key) {
        // The real folder is named by the catalogue's hash, so `old` counts as another version
        // with usable files.
        for (const std::string& name : Assets::List("remote/" + key)) {
            Files::Write(Cache(key + "/old/" + name), Assets::ReadText("remote/" + key + "/" + name));
        }
    }

    static std::string Cache(const std::string& path) { return UserFolder::File("remote_assets/" + path); }

    // Gives "none" for a null result, so a failed creation can be compared like a name.
    static std::string NameOf(const Task<Ref<Object>>& creation) {
        const auto background = Finish(creation);
        return background ? background->name : "none";
    }

    LoopbackServer server;
};

TEST_F(RemoteAssetsTest, ABundleIsDownloadedOnceAndReplacesItsOldVersion) {
    ServeBundle("bg5");
    CacheOldVersion("bg5");
    // The old version doesn't count as downloaded while the catalogue can be read.
    EXPECT_GT(Finish(RemoteAssets::DownloadSize("bg5")), 0);
    // Started before the download and awaited after it, so two requests for one bundle overlap and
    // have to share the same transfer.
    const auto sameAgain = RemoteAssets::Load("bg5");
    EXPECT_TRUE(Finish(DownloadAsset({"bg5"})));
    EXPECT_TRUE(Finish(sameAgain).atlas->Find("picture"));
    EXPECT_TRUE(Finish(DownloadAsset({"bg5"})));

    EXPECT_EQ(Finish(RemoteAssets::DownloadSize("bg5")), 0);
    // One request for the catalogue and one for each file, although the bundle was asked for three
    // times.
    EXPECT_THAT(server.requests(), SizeIs(1 + Assets::List("remote/bg5").size()));
    // Exactly one version folder is left, and it is the new one.
    EXPECT_THAT(Files::List(Cache("bg5")), ElementsAre(Ne("old")));

    EXPECT_TRUE(RemoteAssets::ClearCache());
    EXPECT_GT(Finish(RemoteAssets::DownloadSize("bg5")), 0);
}

TEST_F(RemoteAssetsTest, OfflineOnlyCachedAndBuiltInKeysAreThere) {
    ServeBundle("bg6");
    CacheOldVersion("bg5");
    // Looks like a download cut short. It must not pass for a cached version offline, nor get in
    // the way of the later download.
    Files::Write(Cache("bg6/download.part/atlas.json"), "{");
    Device::SetOffline(true);
    // The old version of bg5 is good enough when the catalogue is out of reach, and bg0 needs no
    // download.
    EXPECT_TRUE(Finish(DownloadAsset({"bg5", "bg0"})));
    EXPECT_FALSE(Finish(DownloadAsset({"bg6", "bg7"})));
    // One error for two missing keys: the first failure ends the request before bg7.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("[ADDRESSABLES]Failed to get download size of bg6 : ")));

    Device::SetOffline(false);
    EXPECT_TRUE(Finish(DownloadAsset({"bg6"})));
}

TEST_F(RemoteAssetsTest, ADamagedDownloadFailsAndCanBeRetried) {
    ServeBundle("bg5");
    // Replaces a single answer; the next request gets the real file, which lets the retry succeed.
    server.Once("/bg5/atlas.json", Reply::Ok("{}"));
    EXPECT_FALSE(Finish(DownloadAsset({"bg5"})));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("[ADDRESSABLES]Failed to download bg5 : ")));
    // Nothing of the failed attempt may count as cached.
    EXPECT_GT(Finish(RemoteAssets::DownloadSize("bg5")), 0);
    EXPECT_TRUE(Finish(DownloadAsset({"bg5"})));
}

TEST_F(RemoteAssetsTest, APictureDamagedInTheCacheIsFetchedAgain) {
    ServeBundle("bg5");
    const std::string folder =
        "bg5/" + Json::Parse(Assets::ReadText("remote/catalogue.json"))["bg5"]["hash"].AsString();
    for (const std::string& name : Assets::List("remote/bg5")) {
        std::string bytes = Assets::ReadText("remote/bg5/" + name);
        // Keeps the length and wipes the content, with the atlas description left whole. A check
        // of names and sizes would accept this folder, so the pictures' bytes have to be looked
        // at.
        if (name != "atlas.json") bytes.assign(bytes.size(), '\0');
        Files::Write(Cache(folder + "/" + name), bytes);
    }
    EXPECT_GT(Finish(RemoteAssets::DownloadSize("bg5")), 0);
    EXPECT_TRUE(Finish(DownloadAsset({"bg5"})));
    for (const std::string& name : Assets::List("remote/bg5")) {
        // The folder's name is the same as before, so the damaged files must really have been
        // overwritten.
        EXPECT_EQ(Files::Read(Cache(folder + "/" + name)), Assets::ReadText("remote/bg5/" + name)) << name;
    }
}

TEST_F(RemoteAssetsTest, AFolderSourceIsCheckedAsTheNetworkIs) {
    const std::string source = UserFolder::File("source");
    Settings::Override("remote_assets", "source", source);
    Files::Write(source + "/catalogue.json", Assets::ReadText("remote/catalogue.json"));
    const auto copy = [&](const std::string& name) {
        Files::Write(source + "/bg5/" + name, Assets::ReadText("remote/bg5/" + name));
    };
    for (const std::string& name : Assets::List("remote/bg5")) copy(name);
    // The source fails in two ways, first with a wrong file and then with none. Neither failure
    // may be remembered, as the third attempt finds the complete bundle.
    Files::Write(source + "/bg5/atlas.json", "{}");
    EXPECT_FALSE(Finish(DownloadAsset({"bg5"})));
    Files::Remove(source + "/bg5/atlas.json");
    EXPECT_FALSE(Finish(DownloadAsset({"bg5"})));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("[ADDRESSABLES]Failed to download bg5 : "),
                                               HasSubstr("[ADDRESSABLES]Failed to download bg5 : ")));

    copy("atlas.json");
    EXPECT_TRUE(Finish(DownloadAsset({"bg5"})));
    EXPECT_TRUE(Finish(RemoteAssets::Load("bg5")).atlas->Find("picture"));
    EXPECT_EQ(Finish(RemoteAssets::DownloadSize("bg5")), 0);
}

TEST_F(RemoteAssetsTest, TheDevicesStorageIsToldFromTheNetwork) {
    ServeBundle("bg5");
    // No folder can be made below a plain file, so writing fails though the server answers.
    Files::Write(UserFolder::File("remote_assets"), "a file where the cache belongs");
    EXPECT_EQ(Finish(AddressablesManager::FetchAsset({"bg5"})), AddressablesManager::DownloadOutcome::NoStorage);
    EXPECT_THAT(Log::TakeErrors(), Contains(HasSubstr(UserFolder::File("remote_assets/bg5"))));

    Files::Remove(UserFolder::File("remote_assets"));
    Device::SetOffline(true);
    // With the obstacle gone and the network off, the outcome is the general failure, not the
    // storage one.
    EXPECT_EQ(Finish(AddressablesManager::FetchAsset({"bg6"})), AddressablesManager::DownloadOutcome::Failed);
    Log::TakeErrors();
}

TEST_F(RemoteAssetsTest, ACatalogueCannotWriteOutsideTheCache) {
    ServeBundle("bg5");
    // Key `a` climbs out through its hash and `b` through a file name, since both become parts of
    // a cache path.
    server.On("/catalogue.json", Reply::Ok(R"({"a": {"hash": "../..", "size": 1, "files": [{"name": "x", "size": 1}]},
        "b": {"hash": "1", "size": 1, "files": [{"name": "../../../prefs", "size": 1}]}})"));
    for (const char* key : {"a", "b"}) EXPECT_THROW(Finish(RemoteAssets::Download(key)), RemoteAssetError);
    // The one request is for the catalogue: both entries are refused before any of their files is
    // asked for.
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(RemoteAssetsTest, ABackgroundFallsBackToEarlierOnesThenTheBuiltInOneThenNone) {
    User::cur().lastUnlockedBg = 2;
    User::cur().SetSelectedBg(2);
    // Index 2 is bg6, 1 is bg5 and 0 is bg4. With bg6 failing, index 1 is shown and also becomes
    // the player's selection.
    FailAt("bg6", Step::Download);
    EXPECT_EQ(NameOf(InstantiateGameplayBg(2, SceneRoot())), "bg5");
    EXPECT_EQ(User::cur().SelectedBg(), 1);

    // Failures add up, so bg6, bg5 and bg4 are now out and the built-in bg0 is left. It is shown
    // without being selected, so the selection stays at 1.
    for (const char* key : {"bg5", "bg4"}) FailAt(key, Step::Load);
    EXPECT_EQ(NameOf(InstantiateGameplayBg(2, SceneRoot())), "bg0");
    EXPECT_EQ(User::cur().SelectedBg(), 1) << "the built-in one is still locked";

    for (const char* key : {"bg0", "bonus_bg0", "bonus_bg3"}) FailAt(key, Step::Load);
    EXPECT_EQ(NameOf(InstantiateGameplayBg(2, SceneRoot())), "none");
    // Bonus index 3 steps back to 2, while index 0 has no earlier one to turn to.
    EXPECT_EQ(NameOf(InstantiateGameplayBonusBg(3, SceneRoot())), "bonus_bg2");
    EXPECT_EQ(NameOf(InstantiateGameplayBonusBg(0, SceneRoot())), "none");
}

TEST_F(RemoteAssetsTest, PrefetchingStaysWithinTheBackgrounds) {
    // The next index is one past the last unlocked, kept between 3 and 27: 0 gives 3, 5 gives 6
    // and 99 gives 27.
    for (const auto [unlocked, next] : {std::pair{0, 3}, {5, 6}, {99, 27}}) {
        User::cur().lastUnlockedBg = unlocked;
        EXPECT_EQ(NextBgIndex(), next);
    }
    // Goes by the number of bonus levels played: 0 and 9 both give 3, and 14 gives 5.
    for (const auto [played, next] : {std::pair{0, 3}, {14, 5}, {9, 3}}) {
        User::cur().bonusLevelData.playedBonusLevelCount = played;
        EXPECT_EQ(NextBonusBgIndex(), next);
    }
}

}  // namespace
}  // namespace kio
