/*
 * Follows remote values from a simulated server through fetch and activation to the typed getters.
 * Serve sets what the server returns, FetchAtStart runs the start-up path and FetchAgain a later
 * one. Getters fall back to their defaults until a fetch has been activated.
 */
#include "support/remote_config_test.h"

#include "platform/storage/settings.h"

namespace kio {
namespace {

using namespace RemoteConfigManager;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(RemoteConfigTest, ServedValuesReplaceDefaultsAndOutlastTheServer) {
    Serve({{"force_internet_connection", "true"},
           {"return_home_after_every_level", true},
           {"decoration_animation_speed", 2.5},
           {"decoration_room_order", Json::Array({3, 8})}});
    EXPECT_FALSE(force_internet_connection());
    FetchAtStart();
    EXPECT_TRUE(force_internet_connection());

    // With the server's file gone the fetch brings nothing, and the values activated before stay
    // in force without an error.
    Files::Remove(UserFolder::File("remote_config.json"));
    FetchAtStart();
    EXPECT_TRUE(return_home_after_every_level());
    EXPECT_EQ(decoration_animation_speed(), 2.5);
    EXPECT_EQ(decoration_room_order(), "[3,8]");
    EXPECT_FALSE(continue_button_always_show());

    Serve({{"continue_button_always_show_android", "perhaps"}});
    FetchAgain();
    // A new set replaces the old one whole: this key is no longer served, so its default returns.
    EXPECT_FALSE(force_internet_connection());
    EXPECT_FALSE(continue_button_always_show());
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("continue_button_always_show_android")));
}

TEST_F(RemoteConfigTest, OnlyALaterFetchPassesAFreshCacheBy) {
    Settings::Override("remote_config", "cacheSeconds", 3600);
    Serve({});
    FetchAtStart();
    Serve({{"force_internet_connection", 1}});
    // The cache is still fresh, so the start-up fetch doesn't see the new value; FetchAgain does.
    FetchAtStart();
    EXPECT_FALSE(force_internet_connection());
    FetchAgain();
    EXPECT_TRUE(force_internet_connection());
}

TEST_F(RemoteConfigTest, ASlowFetchIsNeitherAwaitedNorActivated) {
    Settings::Override("remote_config", "fetchSeconds", 7);
    Serve({{"force_internet_connection", true}});
    int calls = 0;
    DoOnInitialized([&] { ++calls; });
    OnReFetched.Add(kForever, [] { ADD_FAILURE(); });

    const auto start = InitAsync(FirebaseDefaultSO::Get());
    // Start-up gives up waiting after about 5 s, although the fetch needs 7: nothing is called at
    // 4.9 s, and it completes within the next 0.2 s.
    Finish(Wait(kNoHost, 4.9f));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Finish(start, 0.2));
    // After initialisation the callback runs at once, which makes the second call.
    DoOnInitialized([&] { ++calls; });
    EXPECT_EQ(calls, 2);

    FetchAgain();
    EXPECT_FALSE(force_internet_connection());
}

TEST_F(RemoteConfigTest, StartCompletesWhenActivationFails) {
    Settings::Override("remote_config", "failActivation", true);
    Serve({{"force_internet_connection", true}});
    FetchAtStart();
    // Callers waiting for the start must be released even so, with the defaults in place.
    EXPECT_TRUE(isInitialized);
    EXPECT_FALSE(force_internet_connection());
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("activation failed")));
}

}  // namespace
}  // namespace kio
