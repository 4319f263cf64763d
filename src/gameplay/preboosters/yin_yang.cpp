/*
 * Shows the tiles of two faces turning into the yin-yang, and gives them that face. Use finds each
 * tile a spot, flies it out, has it turned by an effect of its own, and flies it back. FlyOut
 * records how a tile lay in a Home, from which FlyBack restores it. Each effect reports through a
 * promise: Play hands out the task, and AnimEnded resolves it when the animation is done.
 */
#include "gameplay/preboosters/yin_yang.h"

#include <algorithm>
#include <utility>

#include "core/audio/audio_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/collections.h"
#include "engine/animation/animator.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/groups.h"
#include "engine/canvas/renderers.h"
#include "gameplay/board/levels/gameplay_utils.h"
#include "gameplay/board/tiles/block_visual.h"
#include "gameplay/preboosters/show_order.h"

namespace kio {
namespace {

constexpr int kTriesPerSpread = 5;
/// Lets an effect's sparkles play out.
constexpr float kFxLingerSeconds = 3;

}  // namespace

Task<bool> PreboosterYinYangFx::Play(Ref<BlockVisual> block) {
    block_ = block;
    // Made before the object is activated, because AnimEnded resolves it.
    promise_ = Promise<bool>(this);
    icon->SetSprite(spriteNormal);
    AudioManagerExtension::PlayDelayed(Utils::GetRandom(appearAudios), audioDelay);
    object().SetActive(true);
    return promise_.task();
}

void PreboosterYinYangFx::SetTileColor(float alpha) {
    if (block_) block_->tileRenderer->SetAlpha(alpha);
}

void PreboosterYinYangFx::AnimEnded() {
    // The animator drives the tile's alpha, so it stops first; otherwise it could overwrite the
    // full alpha set below.
    animator->SetEnabled(false);
    block_->SetTile(TileFace::kYinYang);
    SetTileColor(1);
    icon->SetEnabled(false);
    DestroyObject(kFxLingerSeconds);
    // Resolved at once, so the show goes on while the sparkles linger.
    promise_.Resolve(true);
}

Task<> Gameplay_PreboosterYinYangManager::Use(BlockList targetBlocks) {
    object().SetActive(true);
    TweenUtils::DOColorAlpha(darkness, darknessShowTD);
    // Chosen before any tile moves, since the search starts from where the tiles lie.
    const std::vector<Rect> spots = GenerateRandomPositions(targetBlocks);
    std::vector<Home> homes;
    for (const auto& block : targetBlocks) homes.push_back(FlyOut(block, spots[homes.size()].center()));
    AudioManagerExtension::Play(appearAudio);
    // FlyOut does not wait for its tweens, so this covers the flight as well as the pause after
    // it.
    co_await Wait(this, blockMoveTD.dur + waitAfterBlockMove);

    co_await TurnAll(targetBlocks);
    co_await Wait(this, waitAfterFx);

    std::vector<Task<>> endings{TweenUtils::DOColorAlpha(darkness, darknessHideTD)};
    for (const Home& home : homes) endings.push_back(FlyBack(home));
    AudioManagerExtension::Play(disappearAudio);
    co_await WhenAll(std::move(endings));
    object().SetActive(false);
}

auto Gameplay_PreboosterYinYangManager::FlyOut(Ref<BlockVisual> block, Vec2 spot) -> Home {
    Object& tile = block->object();
    // Recorded before the lines below switch the tile on and show it; a covered or hidden tile
    // would otherwise not return to that state.
    const Home home{block, tile.localPosition(), block->isInFront(), tile.activeSelf()};
    tile.SetActive(true);
    block->sortingGroup->sortingOrder = ShowOrder::kTiles;
    block->SetVisibility(true);
    TweenUtils::DOData(Tweens::Move(tile, {spot, tile.position().z}, blockMoveTD.dur), blockMoveTD);
    TweenUtils::DOScale(tile, blockScaleUpTD);
    return home;
}

Task<> Gameplay_PreboosterYinYangManager::TurnAll(BlockList blocks) {
    // In reading order.
    std::ranges::sort(blocks, {}, [](const Ref<BlockVisual>& block) {
        const Vec3 at = block->object().position();
        return std::pair(-at.y, at.x);
    });
    // Many tiles shorten the step to keep the whole run within the limit. With 0.1 and 2 seconds,
    // 12 tiles keep 0.1, while 40 tiles get 0.05 and the last starts at 1.95.
    const float step = std::min(delayBetweenFxs, delayBetweenTotalMax / static_cast<float>(blocks.size()));
    std::vector<Task<>> turns;
    for (const auto& block : blocks) turns.push_back(TurnAfter(step * static_cast<float>(turns.size()), block));
    return WhenAll(std::move(turns));
}

Task<> Gameplay_PreboosterYinYangManager::TurnAfter(float seconds, Ref<BlockVisual> block) {
    co_await Wait(this, seconds);
    const auto fx = fxPrefab.Instantiate(object());
    fx->object().SetPosition(block->object().position());
    // The tile has been scaled to this value, so the effect matches its size.
    fx->object().SetLocalScale(blockScaleUpTD.value);
    co_await fx->Play(block);
}

Task<> Gameplay_PreboosterYinYangManager::FlyBack(Home home) {
    const Ref<Object> tile = home.block->object();
    TweenUtils::DOScale(tile, blockScaleDownTD);
    co_await TweenUtils::DOData(Tweens::LocalMove(tile, home.localPosition, blockMoveBackTD.dur), blockMoveBackTD);

    // Exactly home: the covering graph goes by positions.
    tile->SetLocalPosition(home.localPosition);
    // Lowered only after landing, so that the tile stays above the darkness during the flight.
    home.block->sortingGroup->sortingOrder = 0;
    const auto shine = shinePrefab.Instantiate(*tile);
    TweenUtils::DOColorAlpha(shine, blockShineTD).OnComplete(shine, [shine] { shine->DestroyObject(); });
    home.block->SetVisibility(home.wasInFront);
    tile->SetActive(home.wasActive);
}

std::vector<Rect> Gameplay_PreboosterYinYangManager::GenerateRandomPositions(const BlockList& blocks) const {
    // A spot need only touch this inset area to lie wholly on the screen: the margin is 1.5 wide,
    // and a spot of size 1.5 that reaches inside cannot also cross the outer edge.
    const Rect screen = GameplayUtils::cam()->view().Inset({blockSize.x, blockSize.y, blockSize.x, blockSize.y});
    std::vector<Rect> spots;
    for (const auto& block : blocks) {
        spots.push_back(GenerateRandomPos(block->object().position().xy(), spots, randomPosChange, screen));
    }
    return spots;
}

// Tries five random spots, then widens the search by 1 and calls itself. From 0.6 it goes through
// 1.6 and on to 6.6 looking for a clear spot; at 7.6, beyond the limit of 7, overlapping others is
// accepted, but the spot must still be on the screen.
Rect Gameplay_PreboosterYinYangManager::GenerateRandomPos(Vec2 startPos, const std::vector<Rect>& rects, float spread,
                                                          Rect screenBounds) const {
    for (int i = 0; i < kTriesPerSpread; ++i) {
        const Rect spot = Rect::Around(startPos + Random::InsideUnitCircle() * spread, blockSize);
        const auto overlaps = [&](const Rect& other) { return spot.Overlaps(other); };
        const bool hasRoom = spread > randomPosChangeMax || std::ranges::none_of(rects, overlaps);
        if (hasRoom && overlaps(screenBounds)) return spot;
    }
    return GenerateRandomPos(startPos, rects, spread + 1, screenBounds);
}

}  // namespace kio
