#pragma once

#include <vector>

#include "core/tween/tween_data.h"
#include "engine/engine.h"
#include "gameplay/board/tiles/tile_data.h"

namespace kio {

/// Points at three tiles of the first level, one after another, and lets no other be tapped meanwhile.
class Gameplay_TutorialManager : public Component {
public:
    /// Places in the field list. A level in which they are not all free to take gets no tutorial.
    std::vector<int> blockIndexes{0, 1, 11};
    Prefab<> fingerPrefab;
    Vec2 fingerPosOffset{0.6f, -0.52f};
    TweenDataFloat fingerAppearTD;

    void OnCreate() override;

private:
    void OnBlockAdded() { NextStage(); }
    void NextStage();

    BlockList targetBlocks_;
    std::size_t stage_ = 0;
    Ref<Object> instantiatedFinger_;
};

Ref<Gameplay_TutorialManager> BuildTutorialManager(Object& parent);

}  // namespace kio
