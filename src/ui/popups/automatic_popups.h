#pragma once

namespace kio::AutomaticPopups {

/// While true, a scene opens no popup and starts no tutorial of its own accord. The catalogue sets it for the scene
/// that it shows a screen in.
inline bool held = false;

}  // namespace kio::AutomaticPopups
