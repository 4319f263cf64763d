#pragma once

#include "engine/math/rect.h"

/// The part of the window that shows the game: all of it, or its middle when it is wider than 3:4.
/// Screen points are pixels from its bottom left corner; window points are pixels from the window's top left corner.
namespace kio::Screen {

int width();
int height();
Vec2 size();

/// Refits every canvas at once. The window starts as 540 x 960.
void SetWindowSize(int width, int height);
Vec2 windowSize();
/// Where the screen lies in the window, in pixels from its bottom left corner.
Rect viewport();

Vec2 FromWindow(Vec2 windowPoint);
Vec2 ToWindow(Vec2 screenPoint);
/// The result's (x, y) is its top left corner.
Rect ToWindow(const Rect& screenRect);

}  // namespace kio::Screen
