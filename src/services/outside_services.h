#pragma once

namespace kio {

/// Once, before the first scene: sends the game's log and uncaught errors to the crash reporter, and gives the
/// stand-ins their screens.
void ConnectOutsideServices();

}  // namespace kio
