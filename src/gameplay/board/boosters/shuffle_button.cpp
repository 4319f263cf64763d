/*
 * Deals the tile data of all blocks out anew while the visible tiles swirl round their common
 * centre. Shuffle halts the game, starts one swirl per visible tile, swaps the data half way
 * through the longest, and resumes play once all swirls are over. The swirls end where they began,
 * so tiles trade their data and not their places. Blocks that are not visible take part in the
 * deal without moving.
 */
#include "gameplay/board/boosters/shuffle_button.h"

#include <algorithm>

#include "core/designer/gameplay_settings.h"
#include "core/utils/geometry.h"
#include "engine/tween/tweens.h"
#include "gameplay/board/field/block_visual_manager.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"
#include "platform/random/random.h"

namespace kio {
namespace {

struct Ring {
    Vec2 centre;
    float radius = 0;
};

Ring RingOf(const BlockList& tiles, const GameplaySettingsSO::ShuffleConfig& config) {
    const auto count = static_cast<float>(tiles.size());
    Ring ring;
    // Adding each share of the count gives the mean: tiles at x 0 and 4 have their centre at 2 and
    // a radius of 2. The radius needs the finished centre, hence the second loop.
    for (const auto& tile : tiles) ring.centre += tile->object().position().xy() / count;
    for (const auto& tile : tiles) ring.radius += Distance(tile->object().position().xy(), ring.centre) / count;
    if (config.isCenterDistConstant) ring.radius = config.constantCenterDist;
    return ring;
}

/// Turns the tile round the centre while it drifts to the ring, which it reaches half way, and back.
Tween Swirl(Ref<BlockVisual> tile, Ring ring, float seconds) {
    const Vec3 home = tile->object().position();
    const Vec2 outward = home.xy() - ring.centre;
    // The factor is signed: with a radius of 3, a tile 5 from the centre drifts 2 inwards, and one
    // at distance 1 drifts 2 outwards.
    const Vec2 toRing = outward.Normalized() * (ring.radius - outward.Length());
    const auto place = [=](float t) {
        const auto& config = GameplayServices::gameplaySettings().shuffleConfig;
        // Each half of the swirl runs through a whole ease of its own: t 0.25 is the middle of the
        // way out, t 0.75 the middle of the way back.
        const float drift =
            t < 0.5f ? Eased(config.centerStartEase, 2 * t) : 1 - Eased(config.centerEndEase, 2 * t - 1);
        const float angle = config.rotateAmount * Eased(config.rotateEase, t);
        // The drift is applied before the turn, so the drift alone sets the distance from the
        // centre and the angle alone the direction.
        const Vec2 at = Utils::RotateAroundPivot(home.xy() + toRing * drift, ring.centre, angle);
        // Exactly home at the end: the covering graph goes by positions.
        tile->object().SetPosition(t < 1 ? Vec3(at, home.z) : home);
    };
    // The easing happens inside place, so the tween itself has to run evenly.
    return Tweens::Value(tile, 0, 1, seconds, place).SetEase(Ease::Linear);
}

}  // namespace

BlockList Gameplay_ShuffleButton::GetVisibleBlocks() {
    BlockList tiles = GameplayServices::blockVisualManager->visibleBlocks;
    // The list is a copy, so the covering graph keeps its own entries. Nulls must go because
    // Shuffle and RingOf dereference every tile.
    std::erase(tiles, nullptr);
    return tiles;
}

bool Gameplay_ShuffleButton::IsShufflePlayable() const {
    // One tile alone has nothing to trade with.
    return IsBoardReady() && GameplayServices::blocksManager->allBlocks.size() > 1;
}

Task<> Gameplay_ShuffleButton::Shuffle() {
    if (!IsShufflePlayable()) co_return;
    // Leaving PlayingStage also makes the action buttons ignore taps until play resumes.
    GameplayServices::gameManager->SetGameState(GameState::Halted);

    const auto& config = GameplayServices::gameplaySettings().shuffleConfig;
    // The list is taken once, so the tiles whose animation is ended are the same ones that started
    // it, whatever the new data makes visible.
    const BlockList tiles = GetVisibleBlocks();
    const Ring ring = RingOf(tiles, config);
    std::vector<Task<>> swirls;
    float longest = 0;
    for (const auto& tile : tiles) {
        const float seconds = Random::Range(config.rotateDurMin, config.rotateDurMax);
        longest = std::max(longest, seconds);
        const Tween swirl = Swirl(tile, ring, seconds);
        tile->StartShuffleAnim(swirl);
        swirls.push_back(swirl);
    }

    // Like the swirls, this wait ends with the tiles if the level is restarted meanwhile.
    co_await Tweens::Delay(tiles.at(0), longest / 2);
    // If the longest swirl takes 1.2 seconds, this happens at 0.6, with that tile out at the ring
    // and quicker ones already on their way home.
    RandomizeTiles();
    co_await WhenAll(std::move(swirls));
    for (const auto& tile : tiles) tile->EndShuffleAnim();
    ShuffleCompleted();
}

void Gameplay_ShuffleButton::RandomizeTiles() {
    Gameplay_BlocksManager& blocks = *GameplayServices::blocksManager;
    std::vector<TileData> records;
    // Every record is copied before any is written back, so each is dealt out exactly once and the
    // number of tiles of each kind stays the same.
    for (const auto& block : blocks.allBlocks) records.push_back(block->tileData);
    Random::Shuffle(records);
    for (std::size_t i = 0; i < records.size(); ++i) blocks.ChangeBlockData(blocks.allBlocks[i], records[i]);
}

void Gameplay_ShuffleButton::ShuffleCompleted() {
    // Listeners hear of the end while the game is still halted; the stage end is checked only
    // after play has resumed.
    OnShuffleCompleted();
    GameplayServices::gameManager->ResumeFromHalt();
    GameplayServices::blocksManager->CheckStageEnd();
}

}  // namespace kio
