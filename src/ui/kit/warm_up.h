#pragma once

namespace kio::kit {

/// Readies the pictures that nearly every screen shows, and the letters of the language, and keeps them for the whole
/// run, so that no opening waits for them. Slow: call it behind the loading screen.
void WarmUp();

}  // namespace kio::kit
