#pragma once

#include "engine/object/component.h"

namespace kio {

/// Saves the player whenever the game goes to the background, where it may be ended without notice, and keeps the
/// reminders scheduled only while it is there. The first one lives for the run; later ones remove themselves.
class UserDataSaver : public Component {
public:
    void Start() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    bool savedForPause_ = false;
};

}  // namespace kio
