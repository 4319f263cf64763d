#pragma once

#include <utility>

#include "engine/object/component.h"
#include "gameplay/board/root/game_manager.h"

namespace kio {

/// Put on a popup, it stops the taps and countdown of the level for as long as it exists, also of a level that opens
/// beneath it meanwhile. Outside a level it does nothing.
class HaltsPlay : public Component {
public:
    void Start() override {
        counted_ = true;
        ++Gameplay_GameManager::openPopupCount;
    }
    void OnDestroy() override {
        if (std::exchange(counted_, false)) --Gameplay_GameManager::openPopupCount;
    }

private:
    bool counted_ = false;
};

}  // namespace kio
