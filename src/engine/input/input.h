#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/math/vector.h"

namespace kio {

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Copy, Paste };

namespace Input {

/// Screen pixels, y up; where the finger last was.
Vec2 pointerPosition();
bool pointerHeld();
/// In this frame, whatever was hit.
bool pointerWentDown();
bool pointerWentUp();
bool WentDown(Key key);

Event<Key>& OnKey();
/// Typed UTF-8 text.
Event<std::string>& OnText();

// What a window or a test feeds in. It is handled in order, in the next frame.
void Press(Vec2 position);
void Move(Vec2 position);
void Release(Vec2 position);
/// A turn of the mouse wheel over that point, in notches: positive away from the player, as it looks further up.
void Scroll(Vec2 position, float notches);
/// Ends a press without a click, as when the window loses the finger.
void Cancel();
void PressKey(Key key);
void Type(std::string text);

/// Handles what was fed in. The frame step calls it.
void Dispatch();

}  // namespace Input

/// The desktop's clipboard while a window is open, else one of the process's own.
namespace Clipboard {

std::string text();
void SetText(const std::string& text);
void Connect(std::function<std::string()> read, std::function<void(const std::string&)> write);

}  // namespace Clipboard
}  // namespace kio
