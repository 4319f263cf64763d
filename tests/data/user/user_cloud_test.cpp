/*
 * Runs saving and deleting of the player's record against a local server that keeps the requests
 * it gets. The fixture goes online with a fixed device ID and gold 555. Each test scripts the
 * replies, then checks the requests, the prefs and the current record.
 */
#include "cloud/cloudsave/cloud_save.h"
#include "data/user/user_test.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "support/net/loopback_server.h"

namespace kio {
namespace {

class UserCloud : public UserTest {
protected:
    UserCloud() {
        Device::SetOffline(false);
        Settings::Override("cloud", "serverOverride", server.url());
        server.On("/save/save/", Reply::Ok(""));
        CloudSave::SetDeviceID("restored");
        CloudSave::isLoaded = true;
        user().SetGold(555);
    }

    LoopbackServer server;
};

TEST_F(UserCloud, AnUploadCarriesThePlainRecordAsItWasWhenSaved) {
    Finish(User::SaveUser(true));
    const Task<> saving = User::SaveUser(false);
    // Changes the record after the save was started: the body must still say 555.
    user().SetGold(1);
    Finish(saving);

    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(Json::Parse(server.requests()[0].body)["gold"].AsInt(), 555);

    server.On("/save/save/", Reply::Status(500));
    EXPECT_FALSE(Finish(User::SaveUserCloud()));
}

TEST_F(UserCloud, DeletingWipesTheDeviceOnlyOnceTheServerHasAgreed) {
    User::SaveUser(true);
    Prefs::SetInt("soundOn", 0);
    const User& held = user();

    server.On("/save/delete/restored", Reply::Status(500));
    EXPECT_FALSE(Finish(User::DeleteUser()));
    EXPECT_EQ(&user(), &held);
    EXPECT_TRUE(Prefs::HasKey("encryptedUser"));

    server.On("/save/delete/restored", Reply::Ok(""));
    const Task<bool> deleting = User::DeleteUser();
    User::SaveUser(false);
    EXPECT_TRUE(Finish(deleting));
    // Both requests are deletions, the refused one and the accepted one.
    EXPECT_EQ(server.requests().size(), 2u) << "a save meanwhile must not bring the account back";

    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("soundOn"));
    EXPECT_EQ(user().Gold(), 100);
    // The reference taken before the deletion still reads the old record, while user() is a new
    // one with the starting 100.
    EXPECT_EQ(held.Gold(), 555);
}

}  // namespace
}  // namespace kio
