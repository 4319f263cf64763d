// Commands that look at what the engine shows, logs and costs.
#include <algorithm>
#include <cmath>

#include "drive/commands.h"
#include "drive/scene_query.h"
#include "engine/assets/pictures.h"
#include "engine/base/log.h"
#include "engine/canvas/drawing.h"
#include "engine/canvas/screen.h"
#include "engine/render/renderer.h"
#include "engine/runtime/frame.h"
#include "engine/task/task.h"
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
    if (const auto label = visible.object->Get<Text>()) described.Set("text", label->text());
    return described;
}

void Tree(Driver&, const Arguments&, Json& answer) {
    Json objects = Json::Array();
    for (const VisibleObject& visible : VisibleObjects()) objects.Add(Describe(visible));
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
    Check(WritePicture(file, CaptureWindow()), "cannot write " + file);
}

void Errors(Driver&, const Arguments&, Json& answer) {
    Json errors = Json::Array();
    for (const std::string& error : Log::TakeErrors()) errors.Add(error);
    answer.Set("errors", std::move(errors));
}

void Bench(Driver& driver, const Arguments& arguments, Json& answer) {
    const auto frames = static_cast<std::size_t>(arguments.Amount(0));
    Check(frames > 0 && !IsPaused(), "bench needs at least one frame of a running game");
    driver.NeedGraphics();

    std::vector<double> own;
    double total = 0;
    int drawCalls = 0;
    while (own.size() < frames) {
        SettlePendingWork();
        double rasterising = 0;
        const double start = Milliseconds();
        driver.Step([&] {
            const double drawStart = Milliseconds();
            DrawFrame();
            Renderer::Finish();
            rasterising = Milliseconds() - drawStart - LastDrawStats().buildMs;
        });
        const double elapsed = Milliseconds() - start;
        own.push_back(elapsed - rasterising);
        total += elapsed;
        drawCalls = std::max(drawCalls, LastDrawStats().drawCalls);
    }

    std::sort(own.begin(), own.end());
    const auto percentile = [&](std::size_t percent) { return Rounded(own[(frames * percent + 99) / 100 - 1], 1000); };
    answer.Set("cpuMsP50", percentile(50)).Set("cpuMsP99", percentile(99)).Set("cpuMsMax", percentile(100));
    answer.Set("frameMs", Rounded(total / static_cast<double>(frames), 1000)).Set("drawCalls", drawCalls);
    answer.Set("objects", ObjectCount()).Set("tasks", RunningTaskCount());
}

}  // namespace

std::vector<Command> InspectCommands() {
    return {{"tree", "", Tree}, {"shot", "FILE", Shot}, {"errors", "", Errors}, {"bench", "FRAMES", Bench}};
}

}  // namespace kio
