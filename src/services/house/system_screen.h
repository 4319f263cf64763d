#pragma once

namespace kio {

class Popup;

/// Makes a popup behave as a screen of the device would: it lies above everything of the game's, halts the level, and
/// keeps the back key whatever the game opens beneath it meanwhile.
void MakeSystemScreen(Popup& popup);

}  // namespace kio
