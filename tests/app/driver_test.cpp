/*
 * Tests the line commands that drive the game, and how its programs answer on a command line. Most
 * tests start the game in this process, send it commands through Do or driver->Run, and then
 * compare the JSON answers with the game's own state, such as clicks, pixels and clocks. The last
 * two run the built programs instead and check their exit status and output lines. Options are set
 * before Start.
 */
#include "engine/assets/pictures.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/drawable.h"
#include "engine/canvas/drawing.h"
#include "engine/input/pointer.h"
#include "engine/object/scene.h"
#include "platform/storage/prefs.h"
#include "platform/time/clock.h"
#include "support/game_test.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Counts the clicks that reach it, so that a test can tell which of two overlapping squares was
// hit.
struct Knob : Component, IPointerHandler {
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    int clicks = 0;
};

// A red square in the top left corner, above whatever the game shows.
Ref<Knob> BuildKnob(Object& parent, const std::string& panelName) {
    auto canvas = parent.AddChild(panelName).Add<Canvas>();
    canvas->sortingLayer = SortingLayer::System;
    canvas->sortingOrder = 30000;
    Object& square = canvas->object().AddChild("Square", AtTopLeft(100, 100).Sized(200));
    const auto graphic = square.Add<Graphic>();
    graphic->raycastTarget = true;
    graphic->SetColor(Color::Hex(0xFF0000));
    return square.Add<Knob>();
}

class Driving : public GameTest {};

TEST_F(Driving, FindsTapsAndDrawsInWindowPixels) {
    options.width = 1000;  // Wider than the game, which is then 720 wide from x = 140.
    Start();
    const auto covered = BuildKnob(PersistentRoot(), "Back");
    Ref<Knob> front;
    // Built late on purpose: the first wait, with a limit of 1, must give up before the square
    // exists, and the next one must last until it does.
    After(kNoHost, 2, [&] { front = BuildKnob(PersistentRoot(), "Front"); });

    EXPECT_THAT(driver->Run("until Front/Knob 1")["error"].AsString(), HasSubstr("no 'Front/Knob'"));
    // In the window the square covers x 140 to 240 and y 0 to 100. So 230 90 hits it and 250 110
    // misses. A tap by name goes to the place of that object, where the front square lies over the
    // back one: three clicks for the front, none for the back.
    Do("until Front/Knob\ntap Square\ntap 230 90\ntap Back/Square\ntap 250 110");
    EXPECT_EQ(front->clicks, 3);
    EXPECT_EQ(covered->clicks, 0);

    // The square is 200 units wide and starts at the game's left edge. It is drawn at half size
    // here, so it becomes 100 pixels, from x = 140.
    const Json square = Json::Parse(R"({"name":"Square","components":["Graphic","Knob"],"rect":[140,0,100,100]})");
    EXPECT_THAT(Do("tree")["objects"].items(), testing::Contains(square));
    // A name narrows the list to what it names, covered or not.
    EXPECT_THAT(Do("tree Back/Square")["objects"].items(), ElementsAre(square));
    EXPECT_THAT(Do("tree Square")["objects"].items(), ElementsAre(square, square));

    Do("shot " + UserFolder::File("shot.png"));
    const auto shot = ReadPicture(UserFolder::File("shot.png"));
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 1000);
    // Four bytes for each pixel: row 50, column 230 is inside the square. Only the first three,
    // the colour, are compared.
    const auto* pixel = &shot->pixels[4 * (50 * shot->width + 230)];
    EXPECT_THAT(std::vector(pixel, pixel + 3), ElementsAre(255, 0, 0));
    EXPECT_GE(Do("bench 3")["drawCalls"].AsInt(), 1);
}

TEST_F(Driving, TheGameCanTakeAPictureOfItselfBeforeAnythingIsDrawn) {
    options.width = 360;
    options.height = 640;
    Start();
    const Bitmap picture = Capture();
    EXPECT_EQ(picture.width, 360);
    EXPECT_EQ(picture.height, 640);
}

TEST_F(Driving, TheClockWaitsForThePagesOfAPictureBeingBakedSoThatAShotShowsTheAlbumsRooms) {
    options.width = 720;
    options.height = 960;
    Start();
    Do("open CollectionAlbum\nwait 3");
    // Each room is loaded once the one before has been baked, which waits for its pages on other threads.
    EXPECT_THAT(Do("tree Baked")["objects"].items(), testing::SizeIs(3));
}

TEST_F(Driving, PauseWritesThePreferencesAndStopsOnlyGameTime) {
    Start();
    const DateTime before = Clock::Now();
    const double gameBefore = Time::game();
    Prefs::SetInt("kept", 7);
    Do("pause\nwait 90");
    // Read before the resume, so the value must have reached the file without it.
    EXPECT_EQ(Json::Parse(Files::Read(UserFolder::File("prefs.json")).value())["kept"].AsInt(), 7);
    Do("resume\nwait 1");
    // 90 seconds paused and 1 resumed: the clock counts all 91, game time only the last one.
    EXPECT_EQ(Clock::Now() - before, TimeSpan::FromSeconds(91));
    EXPECT_NEAR(Time::game() - gameBefore, 1, 1e-6);
}

TEST_F(Driving, AnswersEveryLineWithOneLineOfJson) {
    // Eight lines go in and six answers come out: the empty line gets none, and neither does the
    // one after quit.
    const auto run =
        RunProgram("kio-drive --offline", "wait 0.1\n\nwait soon\njump\nopen Nothing\nerrors\nquit\nwait 1\n");
    // Refused commands do not make the program fail.
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.lines, ElementsAre(R"({"ok":true})", R"({"ok":false,"error":"usage: wait SECONDS"})",
                                       HasSubstr("unknown command"), HasSubstr("no screen"),
                                       R"({"ok":true,"errors":[]})", R"({"ok":true})"));
}

TEST_F(Driving, GameRefusesWhatItCannotDoInOneLine) {
    const std::string folder = UserFolder::Path();
    Files::MakeFolder(folder + "/bin");
    // The program is copied without its assets, for the last case.
    ASSERT_EQ(std::system(("cp " + Assets::ShippedRoot() + "/../../bin/kio-duro " + folder + "/bin").c_str()), 0);
    // The programs started below inherit this. SDL then needs no display, so the fourth case can
    // get as far as its complaint about OpenGL.
    setenv("SDL_VIDEODRIVER", "dummy", 1);

    // In the last case the installed program must first succeed with --version, or the copy is
    // never run and its complaint is missing. The version text is thrown away, which leaves the
    // copy's line alone.
    const std::pair<std::string, const char*> cases[] = {
        {"kio-duro --colour", "unknown option '--colour'"},
        {"kio-duro --size 540", "--size needs WxH"},
        {"kio-duro --user-dir", "--user-dir needs DIR"},
        {"kio-duro --user-dir " + folder, "OpenGL ES 3"},
        {"kio-duro --version >/dev/null && " + folder + "/bin/kio-duro", "assets are missing"},
    };
    for (const auto& [commandLine, complaint] : cases) {
        // Joins error output to the lines read. In the last case this applies to the copy only.
        const auto run = RunProgram(commandLine + " 2>&1");
        EXPECT_NE(run.status, 0) << commandLine;
        EXPECT_THAT(run.lines, ElementsAre(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace kio
