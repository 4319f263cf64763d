#pragma once

namespace kio::kit {

/// Readies the pictures and letters that popups and levels show, and keeps them for the whole run, so that no
/// opening stutters. Slow: call it behind the loading screen.
void WarmUp();

}  // namespace kio::kit
