#pragma once

namespace kio {

/// What a popup's "Play" does: the home screen's own play where there is one, else the way to the next level.
void PlayNextLevel();

}  // namespace kio
