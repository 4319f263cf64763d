#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/tween/ease.h"
#include "gameplay/modes/arcade/arcade.h"

namespace kio {

/// After every tap a few field tiles swirl round and trade faces. The tiles themselves keep their places.
class GameModeExecutor_KioTricks : public GameModeExecutor_Arcade {
public:
    /// Seconds.
    float shuffleSpeed = 0.33f;
    Ease shuffleEase = Ease::InOutSine;
    int shuffleBlockCount = 3;
    std::vector<AudioClip> shuffleAudios;

private:
    void OnAfterAddToBoard(Ref<BlockVisual>) override { MiniShuffle(); }
    /// Resting tiles, one of them uncovered, from left to right and then downward. None when there are too few.
    BlockList ChooseCycle() const;
    Task<> MiniShuffle();
};

}  // namespace kio
