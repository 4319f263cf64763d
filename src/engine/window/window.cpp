/*
 * Opens the process's one window through SDL with an OpenGL ES 3 context, and runs the game loop
 * in it. Setup depends on order: hints come before SDL_Init, and context attributes before the
 * window. Run takes the desktop's events, which Native turns into input, pausing and closing, then
 * runs the steps that FramePacer finds due and draws with the last of them. The measured
 * pixelsPerPoint links mouse positions to the drawable's pixels.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/canvas/drawing.h"
#include "engine/canvas/screen.h"
#include "engine/input/input.h"
#include "engine/runtime/frame.h"
#include "engine/task/main_thread.h"
#include "engine/window/frame_pacer.h"

namespace kio {
namespace {

// The longest a paused loop waits for an event before it runs posted work again.
constexpr int kPausedPollMs = 100;
constexpr int kLargestPooledBlock = 1 << 20;

// A steady clock does not jump when the system time is changed, which would upset the pacing.
double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Call it straight after the failure, as a later SDL error replaces the text it appends.
[[noreturn]] void Refuse(const std::string& what) { throw WindowError(what + " (" + SDL_GetError() + ")"); }

SDL_Point DefaultSize() {
    // These bounds stand if SDL cannot tell the desktop's size.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Nine tenths of the height, rounded down to a multiple of 16 so that the 9:16 width is a
    // whole number: 1080 gives 972, then 960, and a width of 540.
    const int height = std::max(desktop.h * 9 / 10 / 16 * 16, 480);
    return {height * 9 / 16, height};
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    const bool control = (key.mod & KMOD_CTRL) != 0;
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // Without Ctrl these letters are ordinary text, which arrives through SDL_TEXTINPUT
        // instead.
        case SDLK_c: return control ? std::optional(Key::Copy) : std::nullopt;
        case SDLK_v: return control ? std::optional(Key::Paste) : std::nullopt;
        default: return std::nullopt;
    }
}

std::string ReadClipboard() {
    // SDL allocates this text, so SDL_free must release it; the returned string is copied out
    // first.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace

struct Window::Native {
    void Measure() {
        SDL_Point points{};
        SDL_Point pixels{};
        SDL_GetWindowSize(window, &points.x, &points.y);
        SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
        // A window 960 points high with 1920 pixels gives 2. The lower bound of 1 avoids dividing
        // by a zero height.
        pixelsPerPoint = static_cast<float>(pixels.y) / static_cast<float>(std::max(points.y, 1));
        Screen::SetWindowSize(pixels.x, pixels.y);
    }

    // Mouse events count in points but Screen was given pixels: at 2 pixels a point, (100, 50) is
    // passed on as (200, 100).
    Vec2 OnScreen(int x, int y) const {
        return Screen::FromWindow(Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint);
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return Measure();
            // Once focus is lost, the matching release may go to another window, so input under
            // way is cancelled.
            case SDL_WINDOWEVENT_FOCUS_LOST: return Input::Cancel();
            case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
            case SDL_WINDOWEVENT_RESTORED:
            // A minimised window can come back maximised, so either event ends the pause.
            case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
            default: return;
        }
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: closed = true; return;  // Also what SIGINT and SIGTERM arrive as.
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_MOUSEMOTION: return Input::Move(OnScreen(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                return (event.button.state == SDL_PRESSED ? Input::Press
                                                          : Input::Release)(OnScreen(event.button.x, event.button.y));
            case SDL_MOUSEWHEEL: {
                // SDL reports flipped wheels with the sign reversed, and this turns it back. The
                // precise value keeps fractions of a notch.
                const float notches =
                    event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
                return Input::Scroll(OnScreen(event.wheel.mouseX, event.wheel.mouseY), notches);
            }
            case SDL_KEYDOWN:
                // Holding a key repeats it, which suits Backspace or the arrows, but a held Escape
                // must count as one Back.
                if (const auto key = KeyOf(event.key.keysym); key && !(event.key.repeat && key == Key::Back)) {
                    Input::PressKey(*key);
                }
                return;
            case SDL_TEXTINPUT: return Input::Type(event.text.text);
            default: return;
        }
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    float pixelsPerPoint = 1;
    bool closed = false;
};

Window::Window(const WindowOptions& options) : native_(Immortal<Native>()) {
    Check(!native_.window, "A process has one window");
    // Left to itself, the allocator raises this limit to a decoded page's size, and keeps such blocks once freed.
    mallopt(M_MMAP_THRESHOLD, kLargestPooledBlock);
    if (options.offscreen) {
        // The override priority matters: the driver hint set further down has normal priority and
        // cannot replace this one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL then leaves SIGINT and SIGTERM alone, so offscreen they do not arrive as SDL_QUIT.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to choose, SDL would end up drawing nowhere when there is no display, which looks like a hang.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Refuse("cannot open the display");

    // SDL reads these attributes when it creates the window and context, so later changes would
    // not affect them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // With no depth buffer requested, what covers what in the window has to come from drawing
    // order or the stencil.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // A width of zero or less selects the default size, and the given height is then ignored.
    const SDL_Point size = options.width > 0 ? SDL_Point{options.width, options.height} : DefaultSize();
    native_.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                      size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!native_.window) Refuse("cannot open a window with OpenGL ES 3");
    native_.context = SDL_GL_CreateContext(native_.window);
    if (!native_.context) Refuse("cannot get an OpenGL ES 3 context");
    native_.Measure();

    // An offscreen run goes without the hangup handler, the swap interval and the desktop
    // clipboard.
    if (options.offscreen) return;
    // Closing the terminal that started the game saves and quits too, unless it was told to outlast that.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
    SDL_GL_SetSwapInterval(1);
    Clipboard::Connect(ReadClipboard, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

void Window::SetIcon(const SpriteData& icon) {
    const auto page = icon.texture->Pixels();
    if (!page) return;
    // A copy, so that undoing the premultiplied alpha leaves the texture's own pixels as they
    // were.
    auto pixels = page->pixels;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // i | 3 is the alpha byte of the same pixel: bytes 4 to 6 all look at 7. A colour of 64 at
        // alpha 128 becomes 127. Alpha itself is left alone, and fully transparent pixels are
        // skipped to avoid dividing by zero.
        const int alpha = pixels[i | 3];  // The desktop wants straight alpha.
        if (i % 4 != 3 && alpha > 0) pixels[i] = static_cast<std::uint8_t>(std::min(pixels[i] * 255 / alpha, 255));
    }
    const auto pixelAt = [&](Vec2 corner) {
        const Vec2 at = icon.Uv(corner) * Vec2(static_cast<float>(page->width), static_cast<float>(page->height));
        return SDL_Point{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
    };
    // Rows run down the page while the sprite's y runs up, so its corner (0, 1) comes first in
    // memory.
    const SDL_Point first = pixelAt({0, 1});
    const SDL_Point last = pixelAt({1, 0});
    // The surface borrows the pixels and cuts the sprite out by using the full page row as its
    // pitch. On a page 1024 wide, a sprite at (32, 2) starts at byte 8320. The vector must outlive
    // the surface.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(&pixels[4 * (first.y * page->width + first.x)], last.x - first.x,
                                           last.y - first.y, 32, page->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) SDL_SetWindowIcon(native_.window, surface);
    SDL_FreeSurface(surface);
}

void Window::Run() {
    const Action present = [this] {
        DrawFrame();
        SDL_GL_SwapWindow(native_.window);
    };

    // The desktop's events are taken before every step, also between those that catch up, so that no step runs
    // once the window has been closed or minimised.
    const auto open = [this] {
        for (SDL_Event event; SDL_PollEvent(&event);) native_.Handle(event);
        return !native_.closed && !IsQuitRequested();
    };

    FramePacer pacer;
    for (double lastStep = Seconds(); open();) {
        if (IsPaused()) {
            MainThread::RunPosted();
            // A null event leaves what arrived in the queue, so the next open() still handles it.
            SDL_WaitEventTimeout(nullptr, kPausedPollMs);
            continue;
        }

        const double now = Seconds();
        for (int steps = pacer.StepsDue(now); steps > 0; --steps) {
            // The first step gets all the time since the last one, and those catching up get zero:
            // three steps after 50 ms receive 0.05, 0 and 0. Only the last one draws.
            StepFrame(now - std::exchange(lastStep, now), steps == 1 ? present : Action());
            if (steps > 1 && (!open() || IsPaused())) break;
        }
        // The clock is read again because the steps and the drawing have used up part of the wait.
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer.SecondsToNextStep(Seconds())));
    }
}

}  // namespace kio

#if __has_feature(address_sanitizer)
// The desktop's message bus never frees what it allocates while connecting.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
