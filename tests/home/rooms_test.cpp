/*
 * Plays the decoration mode in a running game: scripted taps and waits drive the interface, and
 * the tests compare the saved progress with the room on screen. Progress and lotus are set before
 * the home scene is loaded, because the room is drawn from them. A purchase writes the object's
 * index and look to placedItems; claiming a full room files it under completedRoomPlacedItems,
 * pays coins, opens a chest and brings in the next room. Asset failures are injected by atlas key
 * and stay in force until they are lifted.
 */
#include <fmt/core.h>

#include <numeric>
#include <optional>
#include <set>

#include "core/localization/strings.h"
#include "core/remote_assets/addressables_manager.h"
#include "core/scenes/scene_transition_manager.h"
#include "data/rules/decoration_rules.h"
#include "data/user/user.h"
#include "engine/canvas/image.h"
#include "engine/engine.h"
#include "home/rooms/current_room.h"
#include "home/rooms/decoration_button.h"
#include "home/rooms/panel/color_selection.h"
#include "home/rooms/view/dependants.h"
#include "home/rooms/view/room_layout.h"
#include "home/rooms/view/room_object.h"
#include "home/rooms/view/rooms_manager.h"
#include "platform/remote/remote_assets.h"
#include "support/backend_process.h"
#include "support/game_test.h"
#include "ui/popups/automatic_popups.h"

namespace kio {
namespace {

using Arrangement = UserDecorationDataV2::Arrangement;
using CurrentRoom::progress;
using Step = RemoteAssets::Step;
using testing::ElementsAre;
using testing::IsEmpty;

// Room ids in the order of play, which is not numeric: completing 8 leads to 6, and with 8, 6 and
// 3 completed the current room is 5, followed by 4.
constexpr int kGarden = 8, kTeaRoom = 6, kSprings = 3, kDojo = 5, kOrchard = 4;
// What the account gains from claiming one completed room.
constexpr int kChestCoins = 100;

// Each test starts on the first screen with a player at level 2 and goes home by itself, once it
// has prepared the progress it needs.
class RoomsTest : public GameTest {
protected:
    void SetUp() override {
        // Set before the game starts, so that no popup opens by itself over the objects the
        // scripts tap. The test of the automatic opening releases it.
        AutomaticPopups::held = true;
        Start();
        Do("until PlayButton");
        // At level 1 the home scene hides the decoration slot, and there would be no button to
        // tap.
        User::cur().SetLevel(2);
    }

    void ComeHome() {
        SceneTransitionManager::LoadScene(SceneTransitionManager::Scene::Home);
        Do("wait 3");
    }

    /// With all but the last `missing` objects of the current room placed.
    void ComeHomeLacking(int missing) {
        // Fills from index 0 upwards with look 1, so one missing object is always the last one.
        // The entries must be in place before the scene loads.
        const int count = CurrentRoom::objectCount() - missing;
        for (int object = 0; object < count; ++object) progress().placedItems[object] = 1;
        ComeHome();
    }

    // Reports absence as false instead of failing the test, so it serves both expectations. The
    // short limit keeps a negative answer cheap.
    bool Shows(const std::string& name) { return driver->Run("until " + name + " 0.1")["ok"].AsBool(); }
    // Looked up afresh on each call, because a completed room is replaced by another object.
    static Ref<Menu_Room> Room() { return SceneRoot().GetInChildren<Menu_RoomsManager>()->curRoom; }

    // Reads the arrangement back from the screen in the form in which it is saved, so that the two
    // can be compared directly. A preview shows up here too, though it is not saved.
    static Arrangement ShownObjects() {
        Arrangement shown;
        for (int index = 0; const auto& item : Room()->items) {
            if (item->object().activeSelf()) shown[index] = item->ColorIndex();
            // Hidden objects are counted as well; otherwise the keys after a gap would no longer
            // match those of placedItems.
            ++index;
        }
        return shown;
    }
};

TEST_F(RoomsTest, EverySupportedRoomIsWholeAndWithinItsMemory) {
    // A budget for the atlas pages of one room. Two pages of 2048 by 2048 make 8,388,608 pixels
    // and fit; a third would bring the sum to 12,582,912 and break it.
    constexpr int kMaxPixels = 11'000'000;
    for (const int id : Rules::decorationRules->supportedRooms) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Strings::Has("decoration_room_name_" + std::to_string(id)));
        const auto room = Instantiate(BuildRoom, SceneRoot(), id);
        room->LoadAssets(AddressablesManager::RoomAtlasKey(id));
        Do("wait 0.5");
        // Stops here on failure, as the page count below reads through the atlas.
        ASSERT_TRUE(room->spriteAtlas);
        EXPECT_GE(room->items.size(), 12u);
        // Prices are looked up by object index, so each object needs exactly one.
        EXPECT_EQ(room->items.size(), Rules::decorationRules->decorationCosts.at(id).size());

        std::set<const Texture*> pages;
        for (const auto& [image, name] : room->allImages) {
            ASSERT_TRUE(image->sprite()) << name;
        }
        // Many sprites share a page. The set holds each texture once, so its pixels are not added
        // again for every sprite.
        for (const auto& name : room->spriteAtlas->Names()) pages.insert(room->spriteAtlas->Find(name)->texture.get());
        int pixels = 0;
        for (const Texture* page : pages) pixels += page->width * page->height;
        EXPECT_LE(pixels, kMaxPixels);
    }
}

TEST_F(RoomsTest, AnObjectIsPreviewedThenBoughtInTheChosenColour) {
    const int price = CurrentRoom::PriceOf(0);
    // One lotus short of the first object, so the button must not advertise a purchase.
    User::cur().SetLotus(price - 1);
    ComeHome();
    EXPECT_FALSE(Shows("ExclamationMark"));
    // The second look is tapped 0.1 seconds after the first, while the first is still fading in.
    // The later choice must win and the copies used for fading must go.
    Do("tap DecorationButton\nwait 1\ntap Color1\nwait 0.1\ntap Color2\nwait 1");
    EXPECT_EQ(ShownObjects(), (Arrangement{{0, 2}}));
    EXPECT_EQ(Room()->items[0]->object().childCount(), 1) << "the fading copies are gone";

    // Applying without enough lotus opens the info popup. The first back closes it and the second
    // leaves the preview, which must take the unsaved look with it.
    Do("tap ApplyButton\nuntil LotusInfoPopup\nwait 1\nback\nwait 1\nback\nwait 1");
    EXPECT_THAT(progress().placedItems, IsEmpty());
    EXPECT_THAT(ShownObjects(), IsEmpty());

    // Having exactly the price is enough.
    User::cur().SetLotus(price);
    EXPECT_TRUE(Shows("ExclamationMark"));
    Do("tap DecorationButton\nwait 1\ntap Color1\nwait 0.5\ntap ApplyButton");
    // The price is taken as soon as the button is tapped, before the placement animation has run.
    EXPECT_EQ(User::cur().Lotus(), 0);
    // Eleven presses 0.2 seconds apart keep hitting the back key for over two seconds of the
    // placement.
    for (int press = 0; press < 11; ++press) Do("back\nwait 0.2");
    Do("wait 2");
    EXPECT_EQ(progress().placedItems, (Arrangement{{0, 1}}));
    EXPECT_EQ(ShownObjects(), progress().placedItems);
    EXPECT_TRUE(Shows("ObjectSelection/Card")) << "the back key does not interrupt a purchase";
}

TEST_F(RoomsTest, ABoughtLookStaysInViewUntilItsPlacementAndOnlyNewcomersGetHints) {
    User::cur().SetLotus(1000);
    ComeHome();
    Do("tap DecorationButton\nwait 1");
    EXPECT_TRUE(Shows("ColorSelection/Heading"));
    EXPECT_TRUE(Shows("ColorSelection/Hint"));
    // The strongest opacity among the visible images of the first object. In a crossfade it is
    // enough that one layer is clearly seen, so the maximum counts and not each layer.
    const auto shown = [] {
        float alpha = 0;
        for (const auto& image : Room()->items[0]->object().GetAllInChildren<Image>()) {
            if (image->object().activeInHierarchy()) alpha = std::max(alpha, image->alpha());
        }
        return alpha;
    };
    ASSERT_GT(shown(), 0.9f);
    Do("tap ApplyButton");
    // Samples every 0.05 seconds for 3 seconds, which catches a gap that a single check after the
    // animation would miss.
    for (int step = 0; step < 60; ++step) {
        ASSERT_GT(shown(), 0.4f) << "the room is bare " << step << " steps after the purchase";
        Do("wait 0.05");
    }
    Do("wait 2");
    EXPECT_TRUE(Shows("ObjectSelection/Hint")) << "the strip is new";
    Do("tap ObjectSelection/Card\nwait 1");
    // The colour hint was for the first visit only; one purchase has been made since.
    EXPECT_FALSE(Shows("ColorSelection/Hint"));
    Do("tap ApplyButton\nwait 5");
    EXPECT_TRUE(Shows("ObjectSelection/Heading"));
    EXPECT_FALSE(Shows("ObjectSelection/Hint"));
}

TEST_F(RoomsTest, ThePreviewStandsAboveTheLooksAndTheRoomComesBackDownAfter) {
    User::cur().SetLotus(10);
    ComeHome();
    Do("tap DecorationButton\nwait 2");
    // Measured after the 2 seconds of waiting, when the panel and the raised room have stopped
    // moving.
    const Rect panel = SceneRoot().GetInChildren<DecorationPanelColorSelection>()->rt->worldRect();
    // Empty until the first image is met. Starting from a zero rectangle would stretch the union
    // to the origin.
    std::optional<Rect> pond;
    for (const auto& image : Room()->items[0]->object().GetAllInChildren<Image>()) {
        const Rect bounds = image->object().worldRect();
        pond = pond ? pond->Union(bounds) : bounds;
    }
    ASSERT_TRUE(pond);
    // The lower edge of the object lies at or above the upper edge of the panel, so nothing of it
    // is covered.
    EXPECT_GE(pond->y, panel.yMax());

    Do("back\nwait 1");
    // Opening the mode may lift the room; leaving it must restore the resting height exactly.
    EXPECT_EQ(Room()->object().anchoredPosition().y, 0);
}

TEST_F(RoomsTest, ARoomIsFurnishedAndCompletedByTaps) {
    User::cur().SetLotus(1000);
    const int coins = User::cur().Gold(), count = CurrentRoom::objectCount();
    ComeHome();
    Do("tap DecorationButton\nwait 1\ntap ApplyButton\nwait 5");
    // Starts at 1, as the first object was bought on entering the mode. The others are reached
    // through the first card of the strip, which moves on after each purchase.
    for (int bought = 1; bought < count; ++bought) Do("tap ObjectSelection/Card\nwait 1\ntap ApplyButton\nwait 5");
    EXPECT_TRUE(Shows("RoomComplete"));
    EXPECT_TRUE(Shows("ShareButton"));

    // Without this a cached copy could satisfy the request, and the failure set for the download
    // step would not be reached.
    RemoteAssets::ClearCache();
    RemoteAssets::FailAt(AddressablesManager::RoomAtlasKey(kTeaRoom), Step::Download);
    Do("tap DoneButton\nuntil NoInternetPopup\nwait 1");
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("Failed to download")));
    // The claim waits for the next room's atlas, so a failed download leaves the current room
    // unclaimed and the player can try again.
    EXPECT_THAT(progress().completedRoomPlacedItems, IsEmpty());

    // An empty step lifts the failure for this key.
    RemoteAssets::FailAt(AddressablesManager::RoomAtlasKey(kTeaRoom), {});
    Do("tap NoInternetPopup/TryAgain\nuntil RoomPicture");
    EXPECT_EQ(std::ssize(progress().completedRoomPlacedItems.at(kGarden)), count);
    EXPECT_EQ(User::cur().Gold(), coins + kChestCoins) << "paid with the claim, before the chest shows";

    Do("until GeneralChestOpener\nwait 5\ntap 270 480\nwait 5\ntap DecorationButton\nwait 1");
    // Opening the chest only shows the coins; they are not paid a second time.
    EXPECT_EQ(User::cur().Gold(), coins + kChestCoins);
    EXPECT_EQ(Room()->roomId, kTeaRoom);
    // Inactive rooms are searched too, so a finished room that was merely hidden would be found.
    EXPECT_EQ(SceneRoot().GetAllInChildren<Menu_Room>(true).size(), 1u);
    EXPECT_TRUE(Shows("ApplyButton"));
}

TEST_F(RoomsTest, TheLastRoomStaysAndCannotBeCompletedTwice) {
    const int last = Rules::decorationRules->roomOrder.back();
    for (const int id : Rules::decorationRules->roomOrder) {
        // An empty arrangement is enough to count a room as completed, which leaves only the last
        // one to play.
        if (id != last) progress().completedRoomPlacedItems[id] = {};
    }
    ComeHomeLacking(0);
    Do("tap DecorationButton\nwait 1\ntap DoneButton\nuntil GeneralChestOpener\nwait 5\ntap 270 480\nwait 5");
    // With no room left to furnish, the button answers with a floating text.
    Do("tap DecorationButton\nuntil FloatingText\nwait 1");
    EXPECT_FALSE(Shows("DoneButton"));
    EXPECT_EQ(Room()->roomId, last);
    EXPECT_EQ(ShownObjects().size(), Room()->items.size());
}

TEST_F(RoomsTest, ARoomThatFailsToLoadHoldsNothingUpAndCanBeRetried) {
    const int coins = User::cur().Gold();
    ComeHomeLacking(0);
    // Fails the small picture of the finished room and the atlas of the next one. Neither may hold
    // up the chest or its coins.
    RemoteAssets::FailAt(AddressablesManager::RoomMiniAtlasKey(kGarden), Step::Load);
    RemoteAssets::FailAt(AddressablesManager::RoomAtlasKey(kTeaRoom), Step::Load);
    Do("tap DecorationButton\nwait 1\ntap DoneButton\nuntil GeneralChestOpener\nwait 5\ntap 270 480");
    Do("until NoInternetPopup");
    EXPECT_EQ(User::cur().Gold(), coins + kChestCoins);

    ComeHome();
    // The home scene counts as fully loaded although its room could not be drawn.
    EXPECT_EQ(SceneTransitionManager::curFullyLoadedScene, SceneTransitionManager::Scene::Home);
    // After the popup has been dismissed, tapping the decoration button asks again.
    Do("until NoInternetPopup\nback\nwait 1\ntap DecorationButton\nuntil NoInternetPopup\nwait 1");
    RemoteAssets::FailAt(AddressablesManager::RoomAtlasKey(kTeaRoom), {});
    Do("tap NoInternetPopup/TryAgain\nwait 2\ntap DecorationButton\nuntil ApplyButton");
    EXPECT_EQ(Room()->roomId, kTeaRoom);
}

TEST_F(RoomsTest, SavedIndicesOutOfRangeAreMended) {
    progress().curRoomId();
    // Objects -1 and 40 do not exist and are dropped. Object 0 does, but its look 7 does not, so
    // it falls back to look 0. The valid entry for object 1 stays as it is.
    progress().placedItems = {{-1, 0}, {0, 7}, {1, 2}, {40, 1}};
    ComeHome();
    EXPECT_EQ(progress().placedItems, (Arrangement{{0, 0}, {1, 2}}));
    // The mended data is also what gets drawn, not only what is saved.
    EXPECT_EQ(ShownObjects(), progress().placedItems);
}

TEST_F(RoomsTest, DependantsFollowTheirObjectAndSlowClipsStillEndInPlace) {
    // With the garden completed, the tea room becomes the current one, and its last object is left
    // to be placed by hand.
    progress().completedRoomPlacedItems = {{kGarden, {}}};
    ComeHomeLacking(1);
    const auto pet = Room()->items.back();
    // Slows the clips to a fifth of normal speed, if 1 is normal; the wait below must still find
    // them ended.
    Rules::decorationRules->decoration_animation_speed = 0.2f;
    pet->Place(2);
    Do("wait 3");
    const auto bed = pet->object().GetInChildren<RoomObject_DependentSprite>();
    // Look 2 takes the sprite at index 1, whereas the colour list further down is indexed with the
    // look itself.
    EXPECT_EQ(bed->image->sprite(), Room()->spriteAtlas->Find(bed->sprites[1]));
    for (const auto& image : pet->object().GetAllInChildren<Image>()) {
        // Full opacity and unit scale show that no image was left partway through its clip.
        EXPECT_EQ(image->alpha(), 1);
        EXPECT_EQ(image->object().localScale(), Vec2(1, 1));
    }

    const auto glow = Room()->object().GetInChildren<RoomObject_DependentColor>();
    glow->dependedObject->QuickShow(2, true);
    Do("wait 1");
    EXPECT_EQ(glow->image->color(), glow->colors[2]);
}

TEST_F(RoomsTest, TheModeOpensByItselfOnceAfterALevel) {
    AutomaticPopups::held = false;
    User::cur().SetLotus(10);
    for (const bool isFirstTime : {true, false}) {
        // The way through gameplay stands for a played level. The second return finds the same
        // lotus and must not open the mode again.
        SceneTransitionManager::LoadScene(SceneTransitionManager::Scene::Gameplay);
        Do("wait 3");
        ComeHome();
        EXPECT_EQ(Shows("ApplyButton"), isFirstTime);
    }
}

/// A base, so that the server is up before the game starts.
struct WithBackend {
    BackendProcess backend{{.now = "2026-03-11T10:00:00Z"}};
};

// The order of the bases matters: they are constructed from left to right and destroyed in
// reverse, so the server also outlives the game fixture.
class OnlineRoomsTest : protected WithBackend, public RoomsTest {
protected:
    OnlineRoomsTest() {
        // The options are set in the constructor because SetUp, which runs after it, already
        // starts the game.
        options.game.offline = false;
        options.game.server = backend.address();
    }
};

TEST_F(OnlineRoomsTest, TheFourthRoomIsFurnishedFromBareAndLeadsToTheFifth) {
    progress().completedRoomPlacedItems = {{kGarden, {}}, {kTeaRoom, {}}, {kSprings, {}}};
    const auto& costs = Rules::decorationRules->decorationCosts.at(kDojo);
    // Exactly the sum of all prices, so ending at 0 proves that each object was charged once and
    // in full.
    const int price = std::accumulate(costs.begin(), costs.end(), 0);
    User::cur().SetLotus(price);
    const int coins = User::cur().Gold();
    ComeHome();
    ASSERT_EQ(Room()->roomId, kDojo);
    EXPECT_THAT(ShownObjects(), IsEmpty());

    // Each purchase takes the first card and its last look, so that every look of the room is drawn in turn.
    Do("tap DecorationButton\nwait 1\ntap Color2\nwait 0.5\ntap ApplyButton\nwait 5");
    for (std::size_t bought = 1; bought < costs.size(); ++bought) {
        // The look cycles through 1, 2, 0, 1 and so on; the first purchase above took look 2.
        Do(fmt::format("tap ObjectSelection/Card\nwait 1\ntap Color{}\nwait 0.5\ntap ApplyButton\nwait 5", bought % 3));
    }
    EXPECT_EQ(User::cur().Lotus(), 0);
    EXPECT_EQ(ShownObjects().size(), costs.size());
    EXPECT_EQ(ShownObjects(), progress().placedItems);

    Do("tap DoneButton\nuntil RoomPicture\nuntil GeneralChestOpener\nwait 5\ntap 270 480\nwait 5");
    EXPECT_EQ(progress().completedRoomPlacedItems.at(kDojo).size(), costs.size());
    EXPECT_EQ(User::cur().Gold(), coins + kChestCoins);
    EXPECT_EQ(Room()->roomId, kOrchard);
    // The new room must not inherit the arrangement of the one just finished.
    EXPECT_THAT(ShownObjects(), IsEmpty());
    EXPECT_EQ(SceneRoot().GetAllInChildren<Menu_Room>(true).size(), 1u);

    User::cur().SetLotus(CurrentRoom::PriceOf(0));
    Do("tap DecorationButton\nwait 1\ntap ApplyButton\nwait 5");
    // No look was tapped, so the purchase takes the one offered first, index 0.
    EXPECT_EQ(ShownObjects(), (Arrangement{{0, 0}}));
}

}  // namespace
}  // namespace kio
