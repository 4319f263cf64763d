// Commands that let time pass or act as the player.
#include <fmt/core.h>

#include <algorithm>

#include "drive/commands.h"
#include "drive/scene_query.h"
#include "engine/base/log.h"
#include "engine/canvas/screen.h"
#include "engine/input/input.h"
#include "engine/runtime/frame.h"

namespace kio {
namespace {

// Game seconds, used when the command names no limit.
constexpr double kDefaultPatience = 30;

// Waits for both the name to be visible and input to be free. The condition is tested before the
// first frame, so if it already holds no time passes. The name is a single word here, because the
// next word is the limit.
void Until(Driver& driver, const Arguments& arguments, Json&) {
    const std::string& name = arguments.Word(0);
    const double seconds = arguments.size() > 1 ? arguments.Amount(1) : kDefaultPatience;
    if (driver.Until([&] { return !IsInputBlocked() && !FindVisible(name).empty(); }, seconds)) return;
    // Looks again to tell which half of the condition failed.
    Fail(FindVisible(name).empty() ? fmt::format("no '{}' after {} s", name, seconds)
                                   : fmt::format("input is still blocked after {} s", seconds));
}

void Tap(Driver& driver, const Arguments& arguments, Json&) {
    // "tap 270 480" is a point, while "tap 7" has one word only and looks for something named 7.
    if (arguments.IsNumber(0) && arguments.size() > 1) return driver.Tap(arguments.Point(0));

    // Of several with that name, the one a player could tap. A covered one is tapped all the same, in vain.
    const auto candidates = FindVisible(arguments.text());
    Check(!candidates.empty(), fmt::format("no visible '{}'", arguments.text()));
    const auto reachable = std::find_if(candidates.begin(), candidates.end(), IsReachable);
    driver.Tap((reachable != candidates.end() ? *reachable : candidates.back()).rect.center());
}

void Drag(Driver& driver, const Arguments& arguments, Json&) {
    // All the words are read before the drag starts, so a malformed line throws without leaving a
    // press held down.
    driver.Drag(arguments.Point(0), arguments.Point(2), arguments.Amount(4));
}

// Positive notches look further up, as a wheel turned away from the player does.
void Wheel(Driver& driver, const Arguments& arguments, Json&) {
    // Input is only handed in here; the step after it gives the game a frame in which to react.
    Input::Scroll(Screen::FromWindow(arguments.Point(0)), arguments.Signed(2));
    driver.Step();
}

void Type(Driver& driver, const Arguments& arguments, Json&) {
    Input::Type(arguments.text());
    driver.Step();
}

void Back(Driver& driver, const Arguments&, Json&) {
    Input::PressKey(Key::Back);
    driver.Step();
}

}  // namespace

// The second column becomes the usage text of a failed command. Pausing and resuming run no frame
// themselves, so they show from the next step on. After quitting, RunCommand refuses every further
// line.
std::vector<Command> InputCommands() {
    return {
        {"wait", "SECONDS",
         [](Driver& driver, const Arguments& arguments, Json&) { driver.Wait(arguments.Amount(0)); }},
        {"until", "NAME [SECONDS]", Until},
        {"tap", "NAME | X Y", Tap},
        {"drag", "X1 Y1 X2 Y2 SECONDS", Drag},
        {"wheel", "X Y NOTCHES", Wheel},
        {"type", "TEXT", Type},
        {"back", "", Back},
        {"pause", "", [](Driver&, const Arguments&, Json&) { SetPaused(true); }},
        {"resume", "", [](Driver&, const Arguments&, Json&) { SetPaused(false); }},
        {"quit", "", [](Driver& driver, const Arguments&, Json&) { driver.Quit(); }},
    };
}

}  // namespace kio
