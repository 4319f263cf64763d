// The collection tab: the album of finished rooms, the backgrounds and the tiles, and sharing a finished room.
#include <algorithm>
#include <chrono>
#include <utility>

#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "data/user/user.h"
#include "engine/canvas/baked_picture.h"
#include "engine/canvas/image.h"
#include "engine/engine.h"
#include "engine/text/text.h"
#include "home/album/room_album.h"
#include "home/collection/collection_items.h"
#include "home/rooms/current_room.h"
#include "home/rooms/panel/decoration_panel.h"
#include "home/rooms/view/room_picture.h"
#include "home/share/room_sharing.h"
#include "platform/device/device.h"
#include "platform/remote/remote_assets.h"
#include "support/game_test.h"
#include "support/stand_ins.h"
#include "ui/popups/automatic_popups.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/sorters/grid_sorters.h"

namespace kio {
namespace {

using CurrentRoom::progress;
using testing::ElementsAre;
using testing::IsEmpty;

// Room ids, which do not follow the order of play: with empty progress the garden, 8, is the
// current room, and the tea room, 6, comes after it.
constexpr int kGarden = 8, kTeaRoom = 6, kSprings = 3;

// Runs the whole game and drives it by script. Tests change the user's data directly and then come
// home again, so that the new screen is built from it.
class CollectionTest : public GameTest {
protected:
    void SetUp() override {
        // Set before the game starts, so that it already holds when the first home screen appears.
        AutomaticPopups::held = true;
        Start();
        Do("until PlayButton");
        User::cur().SetLevel(30);
    }

    void ComeHome() {
        SceneTransitionManager::LoadScene(SceneTransitionManager::Scene::Home);
        Do("wait 3");
    }

    // Reads the result of Run, because absence is a valid answer here. A no costs the tenth of a
    // second that it waits.
    bool Shows(const std::string& name) { return driver->Run("until " + name + " 0.1")["ok"].AsBool(); }

    // Passes true because the album is also asked for while another tab is showing.
    static Ref<Menu_RoomCollection> Album() { return SceneRoot().GetInChildren<Menu_RoomCollection>(true); }

    /// The album's pictures from first to last, each as its name and its lean.
    static std::vector<std::pair<std::string, float>> Pictures() {
        std::vector<std::pair<std::string, float>> pictures;
        for (const Ref<RoomCollectionItem>& item : Album()->sorter->object().GetAllInChildren<RoomCollectionItem>()) {
            pictures.emplace_back(item->text->text(), item->object().localAngles().z);
        }
        return pictures;
    }

    // Matches by index, not by place among the children. The result is empty if there is no such
    // background, and callers dereference it unchecked, so they must ask for one that exists.
    static Ref<Collection_Bg> Background(int index) {
        for (const auto& item : SceneRoot().GetAllInChildren<Collection_Bg>(true)) {
            if (item->bgIndex == index) return item;
        }
        return {};
    }
};

TEST_F(CollectionTest, TheAlbumShowsTheFinishedRoomsInTheOrderTheyWereFinished) {
    progress() = {};
    ComeHome();
    Do("tap CollectionTab\nwait 1");
    EXPECT_TRUE(Shows("RoomAlbum/Empty"));
    EXPECT_THAT(Pictures(), IsEmpty());

    // Not in the room order, with a room that this version lacks and a colour that no object has.
    progress().completedRoomPlacedItems = {{kSprings, {{0, 2}}}, {77, {{0, 1}}}, {kGarden, {{1, 9}}}};
    ComeHome();
    Do("tap CollectionTab\nwait 1");
    EXPECT_FALSE(Shows("RoomAlbum/Empty"));
    // Room 77 drops out before the leans are dealt. Had it been counted, it would have taken -6
    // and left Koi Garden with 6.
    EXPECT_THAT(Pictures(), ElementsAre(std::pair("Lantern Springs", 6.f), std::pair("Koi Garden", -6.f)));

    // A room finished once the album has been seen joins it at the end, as the first picture of that run.
    Do("tap HomeTab\nwait 1");
    progress().completedRoomPlacedItems.emplace(kTeaRoom, UserDecorationDataV2::Arrangement{});
    // Called by hand, without a new visit, so the pictures already in the album must survive and
    // the new room must join them exactly once.
    Album()->AddNewRooms();
    Album()->Init();
    Do("tap CollectionTab\nwait 1");
    EXPECT_THAT(Pictures(), ElementsAre(std::pair("Lantern Springs", 6.f), std::pair("Koi Garden", -6.f),
                                        std::pair("Tea Room", 6.f)));
    const auto cells = Album()->sorter->object().children();
    ASSERT_EQ(cells.size(), 3u);
    // Positions grow upwards, so the smaller y is the lower row.
    EXPECT_LT(cells[2]->position().y, cells[0]->position().y) << "on a row of its own";
}

TEST_F(CollectionTest, APictureDrawsItsRoomOnlyOnceItComesIntoView) {
    progress() = {};
    // Eight rooms are enough for the last to lie below the visible part of the album.
    for (int room = 1; room <= 8; ++room) progress().completedRoomPlacedItems[room] = {{0, 0}};
    ComeHome();
    const auto started = [] {
        std::vector<bool> started;
        for (const auto& item : Album()->sorter->object().GetAllInChildren<RoomCollectionItem>())
            started.push_back(item->isRoomStarted());
        return started;
    };
    EXPECT_THAT(started(), testing::Each(false)) << "the album lies off the screen";

    // One room at a time, each once the one before is baked into its picture.
    const auto busy = [] {
        // Each busy item adds one, so the sum is the number of rooms being drawn at this moment.
        int busy = 0;
        for (const auto& item : Album()->sorter->object().GetAllInChildren<RoomCollectionItem>())
            busy += item->isRoomBusy();
        return busy;
    };
    // Until the rooms in view are baked, and no other starts: their atlases are decoded while frames go on, so this
    // waits in real time.
    const auto settle = [&] {
        // A real-time limit. When it runs out the lambda simply returns, and the checks that
        // follow judge whatever state was reached.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (auto before = std::ranges::count(started(), true); std::chrono::steady_clock::now() < end;) {
            Do("wait 0.5");
            // A failure here returns from the lambda alone, which is why it may not return a
            // value.
            ASSERT_LE(busy(), 1);
            const auto now = std::ranges::count(started(), true);
            // Done when nothing is busy, something has started and the count equals that of the
            // last idle look. With idle counts of 1, 2 and 2 it returns at the third. The exchange
            // comes last, so a look that finds a room busy leaves the remembered count alone.
            if (busy() == 0 && now > 0 && now == std::exchange(before, now)) return;
        }
    };
    Do("tap CollectionTab\nwait 1");
    settle();
    // An assertion that ends the test, since front and back need a list that is not empty.
    ASSERT_EQ(started().size(), 8u);
    EXPECT_TRUE(started().front());
    EXPECT_FALSE(started().back()) << "below the fold";

    // Scrolls to the far end, so the rooms left out so far come into view and start as well.
    Album()->scrollRect->SetPosNormalized(1);
    settle();
    EXPECT_THAT(started(), testing::Each(true));
    for (const auto& item : Album()->sorter->object().GetAllInChildren<RoomCollectionItem>()) {
        // A single child means that the room was built once, though it has been in and out of
        // view.
        EXPECT_EQ(item->miniRoomParent->children().size(), 1u);
        EXPECT_TRUE(item->baked->isBaked());
    }
}

TEST_F(CollectionTest, ABackgroundIsChosenOnceItIsThereAndOnlyIfItIsUnlocked) {
    // An index in the unlock order, with the last one included: 0 to 3 are open and 4 is the first
    // locked one.
    User::cur().lastUnlockedBg = 3;
    User::cur().SetSelectedBg(2);
    ComeHome();
    Do("tap CollectionTab\nwait 1\ntap Sections/Strip/Tab1\nwait 1");
    EXPECT_FALSE(Background(4)->bg->object().activeSelf());
    EXPECT_TRUE(Background(4)->bgLocked->activeSelf());
    EXPECT_TRUE(Background(2)->selectedOutline->activeSelf());

    // Neither the locked one nor the chosen one is fetched: this would fail and say so.
    RemoteAssets::ClearCache();
    // Keys go by picture, not by place in the unlock order. With the cache cleared, choosing
    // either background would need a download, and that would bring up the popup.
    for (const char* key : {"bg0", "bg6"}) RemoteAssets::FailAt(key, RemoteAssets::Step::Download);
    Do("tap Background4\nwait 1\ntap Background2\nwait 1");
    EXPECT_FALSE(Shows("NoInternetPopup"));
    EXPECT_EQ(User::cur().SelectedBg(), 2);

    // The first in the unlock order is picture 4.
    RemoteAssets::FailAt("bg4", RemoteAssets::Step::Download);
    Do("tap Background0\nuntil NoInternetPopup");
    // Exactly one error is logged, and it names the picture that failed.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("bg4")));
    EXPECT_THAT(driver->Run("tree")["objects"].Dump(), testing::HasSubstr(Strings::Get("background_no_internet_text")));
    EXPECT_EQ(User::cur().SelectedBg(), 2);
    // Lifts the failure before the retry. The retry then completes the choice that was waiting,
    // with no second tap on the background.
    RemoteAssets::FailAt("bg4", {});
    Do("tap NoInternetPopup/TryAgain\nwait 2");
    EXPECT_EQ(User::cur().SelectedBg(), 0);
    EXPECT_TRUE(Background(0)->selectedOutline->activeSelf());
    EXPECT_FALSE(Background(2)->selectedOutline->activeSelf());
}

TEST_F(CollectionTest, TilesShowTheirFaceUpToTheLastUnlocked) {
    User::cur().lastUnlockedTile = 14;
    ComeHome();
    Do("tap CollectionTab\nwait 1\ntap Sections/Strip/Tab2\nwait 1");
    // Tiles are numbered from 0 and the last unlocked one counts as open, so 14 shows its face and
    // 15 shows its lock.
    for (const auto& tile : SceneRoot().GetAllInChildren<Collection_Tile>(true)) {
        SCOPED_TRACE(tile->tileIndex);
        const bool unlocked = tile->tileIndex <= 14;
        EXPECT_EQ(tile->tileRenderer->object().activeSelf(), unlocked);
        EXPECT_EQ(tile->block->activeSelf(), unlocked);
        EXPECT_EQ(tile->lockIcon->activeSelf(), !unlocked);
    }
}

// Adds a furnished room and a scripted share service, whose result and delay each test sets before
// it taps.
class ShareTest : public CollectionTest {
protected:
    /// At the done and share buttons of a furnished room, with a connection.
    void OpenFinishedRoom() {
        progress() = {};
        // The object count is that of the current room, so progress has to be reset first. The
        // room is furnished but not entered as finished, so it stays the current one.
        for (int object = 0; object < CurrentRoom::objectCount(); ++object) progress().placedItems[object] = 1;
        ComeHome();
        Device::SetOffline(false);
        Do("tap DecorationButton\nwait 1");
    }

    static Ref<ScreenshotShareManager> Sharer() { return SceneRoot().GetInChildren<ScreenshotShareManager>(); }
    static Ref<Object> RewardBadge() {
        return SceneRoot().GetInChildren<Menu_DecorationPanel>()->shareButtonRewardText;
    }
    // Counts every call to the share service since the start of the test, including those answered
    // with NotShared.
    static std::size_t Shares() { return ServiceCalls("share", "Share").size(); }
};

TEST_F(ShareTest, OnlyTheFirstShareOfARoomThatIsReportedDonePays) {
    OpenFinishedRoom();
    const int coins = User::cur().Gold();
    ScriptStandIns(R"({"share": {"result": "NotShared"}})");
    Do("tap ShareButton\nwait 2");
    EXPECT_EQ(User::cur().Gold(), coins);
    EXPECT_TRUE(RewardBadge()->activeSelf());
    EXPECT_THAT(progress().shareData.sharedRooms, IsEmpty());

    // A script that names no result brings back the successful answer. The delay of one second
    // keeps this share under way when the second tap comes 0.2 seconds later.
    ScriptStandIns(R"({"share": {"delay": 1}})");
    Do("tap ShareButton\nwait 0.2\ntap ShareButton\nwait 3");
    EXPECT_EQ(Shares(), 2u) << "a tap while one is under way is ignored";
    EXPECT_EQ(User::cur().Gold(), coins + RoomShare::kReward);
    EXPECT_FALSE(RewardBadge()->activeSelf());
    EXPECT_THAT(progress().shareData.sharedRooms, ElementsAre(kGarden));
    // Read back from the saved copy, not from memory: mark and coins must be saved together, or a
    // restart could lose the one or pay the other twice.
    EXPECT_EQ(User::LoadUserLocal()->Gold(), coins + RoomShare::kReward) << "saved with the mark";
    EXPECT_FALSE(Sharer()->HoldsPicture());

    // A room that is already marked can still be shared, but it neither pays nor is entered again.
    Do("tap ShareButton\nwait 3");
    EXPECT_EQ(Shares(), 3u);
    EXPECT_EQ(User::cur().Gold(), coins + RoomShare::kReward);
    EXPECT_THAT(progress().shareData.sharedRooms, ElementsAre(kGarden));
    EXPECT_THAT(ServiceCalls("share", "Share", "file"), ElementsAre("ss.jpg", "ss.jpg", "ss.jpg"));
    EXPECT_THAT(ServiceCalls("share", "Share", "link").back(), testing::StartsWith("https://"));
}

TEST_F(ShareTest, AShareEndedAfterItsPanelHasGoneIsMarkedAndPaidAllTheSame) {
    OpenFinishedRoom();
    const int coins = User::cur().Gold();
    ScriptStandIns(R"({"share": {"delay": 2}})");
    Do("tap ShareButton\nwait 0.5");
    // Half a second into a delay of two, so the answer arrives when the panel that asked for it no
    // longer exists.
    SceneRoot().GetInChildren<Menu_DecorationPanel>()->object().DestroyNow();
    Do("wait 3");
    EXPECT_EQ(Shares(), 1u);
    EXPECT_THAT(progress().shareData.sharedRooms, ElementsAre(kGarden));
    EXPECT_EQ(User::LoadUserLocal()->Gold(), coins + RoomShare::kReward) << "saved with the mark";
    EXPECT_FALSE(Sharer()->HoldsPicture());
    EXPECT_THAT(Log::TakeErrors(), IsEmpty());
}

TEST_F(ShareTest, TheRoomMarkedIsTheOneWhoseShareWasTapped) {
    OpenFinishedRoom();
    ScriptStandIns(R"({"share": {"delay": 2}})");
    Do("tap ShareButton\nwait 0.5");
    // Finished meanwhile: from now on the current room is the next one.
    progress().completedRoomPlacedItems.emplace(kGarden, progress().placedItems);
    EXPECT_EQ(progress().curRoomId(), kTeaRoom);
    Do("wait 3");
    EXPECT_THAT(progress().shareData.sharedRooms, ElementsAre(kGarden));
}

TEST_F(ShareTest, WithoutAConnectionClosingThePopupEndsTheShareAndTryingAgainSendsTheSamePicture) {
    OpenFinishedRoom();
    const int coins = User::cur().Gold();
    // Cut only now, because OpenFinishedRoom ends with a connection.
    Device::SetOffline(true);
    Do("tap ShareButton\nuntil NoInternetPopup");
    // The picture is kept while the popup is open, since trying again sends it; closing the popup
    // gives it up.
    EXPECT_TRUE(Sharer()->HoldsPicture());
    Do("tap NoInternetPopup/CloseButton\nwait 1");
    EXPECT_FALSE(Sharer()->HoldsPicture());
    EXPECT_EQ(Shares(), 0u);
    EXPECT_EQ(User::cur().Gold(), coins);

    // The first retry is still offline and must bring the popup back instead of ending the share.
    Do("tap ShareButton\nuntil NoInternetPopup\ntap NoInternetPopup/TryAgain\nuntil NoInternetPopup");
    Device::SetOffline(false);
    Do("tap NoInternetPopup/TryAgain\nwait 3");
    // Only the attempt with a connection reached the service; the offline ones never called it.
    EXPECT_EQ(Shares(), 1u);
    EXPECT_EQ(User::cur().Gold(), coins + RoomShare::kReward);
    EXPECT_FALSE(Sharer()->HoldsPicture());
}

TEST_F(ShareTest, TheCallbackFormTellsEachAnswerAndRefusesAShareWhileAnotherIsUnderWay) {
    OpenFinishedRoom();
    // The callback refers to this list, so each share is waited out before the test ends.
    std::vector<bool> answers;
    const auto tell = [&answers](bool shared) { answers.push_back(shared); };
    ScriptStandIns(R"({"share": {"delay": 1}})");
    Sharer()->TakeScreenshotAndShare(tell);
    // Same callback, second call: its false arrives ahead of the first call's true, so the answers
    // are in order of arrival, not of asking.
    Sharer()->TakeScreenshotAndShare(tell);
    Do("wait 3");
    EXPECT_THAT(answers, ElementsAre(false, true)) << "the second is refused at once, and the first keeps its picture";
    EXPECT_EQ(Shares(), 1u);

    ScriptStandIns(R"({"share": {"result": "NotShared"}})");
    Sharer()->TakeScreenshotAndShare(tell);
    Do("wait 3");
    EXPECT_THAT(answers, ElementsAre(false, true, false));
    EXPECT_EQ(Shares(), 2u);
    EXPECT_FALSE(Sharer()->HoldsPicture());
}

}  // namespace
}  // namespace kio
