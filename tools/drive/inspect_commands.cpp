// Commands that look at what the engine shows, logs and costs.
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "drive/commands.h"
#include "drive/scene_query.h"
#include "engine/assets/pictures.h"
#include "engine/base/log.h"
#include "engine/canvas/drawing.h"
#include "engine/canvas/screen.h"
#include "engine/runtime/frame.h"
#include "engine/task/task.h"
#include "engine/text/fonts/glyph_budget.h"
#include "engine/text/text.h"

namespace kio {
namespace {

double Rounded(double value, double steps) { return std::round(value * steps) / steps; }

Json Describe(const VisibleObject& visible) {
    Json components = Json::Array();
    for (const Component* component : visible.object->components()) components.Add(ClassName(*component));
    Json rect = Json::Array();
    for (const float value : {visible.rect.x, visible.rect.y, visible.rect.width, visible.rect.height}) {
        rect.Add(Rounded(value, 10));
    }
    Json described = Json::Object({{"name", visible.object->name}, {"components", components}, {"rect", rect}});
    if (const auto label = visible.object->Get<Text>()) {
        described.Set("text", label->text()).Set("fontSize", Rounded(label->layout().fontSize, 10));
    }
    return described;
}

// Everything in view counts, also what a popup covers; a name narrows it to the objects it names, as a tap does.
void Tree(Driver&, const Arguments& arguments, Json& answer) {
    Json objects = Json::Array();
    const auto visible = arguments.size() == 0 ? VisibleObjects() : FindVisible(arguments.Word(0));
    for (const VisibleObject& one : visible) objects.Add(Describe(one));
    answer.Set("objects", std::move(objects));
}

// The screen between the black bars of a wide window, so that the picture's pixels are the ones commands name.
Bitmap CaptureWindow() {
    const Bitmap screen = Capture();
    Bitmap window{static_cast<int>(Screen::windowSize().x), screen.height};
    window.pixels.resize(4u * window.width * window.height);
    for (std::size_t alpha = 3; alpha < window.pixels.size(); alpha += 4) window.pixels[alpha] = 255;
    const int left = static_cast<int>(Screen::viewport().x);
    for (int row = 0; row < screen.height; ++row) {
        std::copy_n(&screen.pixels[4 * row * screen.width], 4 * screen.width,
                    &window.pixels[4 * (row * window.width + left)]);
    }
    return window;
}

void Shot(Driver& driver, const Arguments& arguments, Json&) {
    const std::string& file = arguments.text();
    driver.NeedGraphics();
    // The game draws every frame, so a text in view has all its letters a few frames after it came. Here the
    // frames before may not have been drawn.
    const GlyphBudget::Unlimited whole;
    Check(WritePicture(file, CaptureWindow()), "cannot write " + file);
}

void Errors(Driver&, const Arguments&, Json& answer) {
    Json errors = Json::Array();
    for (const std::string& error : Log::TakeErrors()) errors.Add(error);
    answer.Set("errors", std::move(errors));
}

void Meter(Driver& driver, const Arguments&, Json&) { driver.meter.emplace(); }

void Figures(Driver& driver, const Arguments&, Json& answer) {
    Check(driver.meter.has_value(), "the meter is not running");
    std::exchange(driver.meter, std::nullopt)->Report(answer);
    answer.Set("objects", ObjectCount()).Set("tasks", RunningTaskCount());
    const auto heap = mallinfo2();
    answer.Set("heapMb", Rounded(static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20), 100));
}

void Bench(Driver& driver, const Arguments& arguments, Json& answer) {
    const auto frames = static_cast<std::size_t>(arguments.Amount(0));
    Check(frames > 0 && !IsPaused(), "bench needs at least one frame of a running game");
    Meter(driver, arguments, answer);
    for (std::size_t frame = 0; frame < frames; ++frame) driver.Step();
    Figures(driver, arguments, answer);
}

}  // namespace

std::vector<Command> InspectCommands() {
    return {{"tree", "[NAME]", Tree},   {"shot", "FILE", Shot}, {"errors", "", Errors},
            {"bench", "FRAMES", Bench}, {"meter", "", Meter},   {"figures", "", Figures}};
}

}  // namespace kio
