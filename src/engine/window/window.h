#pragma once

#include <stdexcept>
#include <string>

#include "engine/graphics/sprite.h"

namespace kio {

/// There is no display, or it has no OpenGL ES 3. The text is one line for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    /// In the desktop's points. Zero picks a portrait size that fits the display.
    int width = 0;
    int height = 0;
    /// Draws without any display, for tools and tests.
    bool offscreen = false;
};

/// The one window of the process and its graphics context. It feeds `Input`, `Screen` and `Clipboard`.
/// Both last until the process ends, since textures do.
class Window {
public:
    /// Throws `WindowError`.
    explicit Window(const WindowOptions& options);

    void SetIcon(const SpriteData& icon);

    /// Steps and draws the game until the window is closed or the process is told to end. Minimising pauses it.
    void Run();

private:
    struct Native;
    Native& native_;
};

}  // namespace kio
