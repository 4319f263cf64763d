#pragma once

#include "engine/object/component.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"

namespace kio {

/// Put on a popup, it stops the level's taps and countdown for as long as that exists. Outside a level it does nothing.
class HaltsPlay : public Component {
public:
    void Start() override {
        game_ = GameplayServices::gameManager;
        if (game_) ++game_->openPopupCount;
    }
    void OnDestroy() override {
        if (game_) --game_->openPopupCount;
    }

private:
    Ref<Gameplay_GameManager> game_;
};

}  // namespace kio
