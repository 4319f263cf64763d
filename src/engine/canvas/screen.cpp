/*
 * Keeps the window's size and derives the game's part of it anew on each call, so the two cannot
 * disagree.
 */
#include "engine/canvas/screen.h"

#include <algorithm>

#include "engine/canvas/canvas.h"

namespace kio::Screen {
namespace {

int windowWidth = 540;
int windowHeight = 960;

}  // namespace

// A 1600 x 960 window gives 720, a 540 x 960 one its full 540. The clamp needs a window at least 1
// wide, which the setter ensures.
int width() { return std::clamp(windowHeight * 3 / 4, 1, windowWidth); }
int height() { return windowHeight; }
Vec2 size() { return Vec2(width(), height()); }

void SetWindowSize(int width, int height) {
    windowWidth = std::max(width, 1);
    windowHeight = std::max(height, 1);
    Canvas::FitAll();
}

Vec2 windowSize() { return Vec2(windowWidth, windowHeight); }

Rect viewport() {
    // Centres the screen: 1600 - 720 leaves 440 on each side.
    const int margin = (windowWidth - width()) / 2;
    return {static_cast<float>(margin), 0, size().x, size().y};
}

Vec2 FromWindow(Vec2 windowPoint) { return {windowPoint.x - viewport().x, size().y - windowPoint.y}; }
Vec2 ToWindow(Vec2 screenPoint) { return {screenPoint.x + viewport().x, size().y - screenPoint.y}; }

Rect ToWindow(const Rect& screenRect) {
    const Vec2 topLeft = ToWindow(screenRect.PointAt({0, 1}));
    return {topLeft.x, topLeft.y, screenRect.width, screenRect.height};
}

}  // namespace kio::Screen
