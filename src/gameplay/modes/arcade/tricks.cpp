/*
 * Rotates the contents of a few field tiles whenever a tile has joined the tray. MiniShuffle gets
 * its tiles from ChooseCycle, records each as a Flight, swirls the pictures round their common
 * centre and then hands every tile the data of the one before it. The game is halted from the
 * choice until the landing. Tile objects keep their x and y throughout, and only their depth
 * changes during the flight.
 */
#include "gameplay/modes/arcade/tricks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/audio/audio_manager.h"
#include "core/utils/collections.h"
#include "engine/tween/tweens.h"
#include "gameplay/board/field/block_visual_manager.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {
namespace {

/// One tile of a rotation, as it was before.
struct Flight {
    Ref<BlockVisual> tile;
    TileData data;
    Vec3 home;
    bool wasShown = true;
};

/// Along a spiral round `centre`. Only the picture flies, since a tile that lands meanwhile is linked by positions.
void Place(const Flight& flight, Vec3 goal, Vec2 centre, float t) {
    const Vec2 from = flight.home.xy() - centre;
    const Vec2 to = goal.xy() - centre;
    // Angles are blended without wrapping, so going from 170 to -170 degrees sweeps 340 degrees,
    // not 20.
    const float angle = Lerp(std::atan2(from.y, from.x), std::atan2(to.y, to.x), t);
    const float radius = Lerp(from.Length(), to.Length(), t);
    flight.tile->object().SetPosition({flight.home.xy(), Lerp(flight.home.z, goal.z, t)});
    // The picture's position is relative to its tile, hence the subtraction of `from`: the offset
    // is zero at t = 0 and goal minus home at t = 1.
    flight.tile->visual->SetAnchoredPosition(Vec2{std::cos(angle), std::sin(angle)} * radius - from);
}

void Land(const Flight& flight, const TileData& newData) {
    BlockVisual& tile = *flight.tile;
    tile.object().SetPosition(flight.home);
    tile.visual->SetAnchoredPosition({});
    tile.EndShuffleAnim();
    // MiniShuffle made each tile visible for the flight, so its real visibility and active state
    // are restored here.
    tile.SetVisibility(tile.isInFront());
    GameplayServices::blocksManager->ChangeBlockData(flight.tile, newData);
    tile.object().SetActive(flight.wasShown);
}

}  // namespace

BlockList GameModeExecutor_KioTricks::ChooseCycle() const {
    BlockList resting = allBlocks();
    BlockList uncovered = GameplayServices::blockVisualManager->blocksInFront;
    // With every tile uncovered there is no covered one to trade with, so the shuffle is skipped.
    if (uncovered.size() == resting.size()) return {};
    for (BlockList* list : {&resting, &uncovered}) {
        std::erase_if(*list, [](const auto& tile) { return tile->isMoving(); });
    }
    if (uncovered.empty() || Utils::Count(resting) < shuffleBlockCount) return {};

    BlockList cycle{Utils::GetRandom(uncovered)};
    // The uncovered tile is already in the cycle and must not be drawn a second time.
    std::erase(resting, cycle[0]);
    while (Utils::Count(cycle) < shuffleBlockCount) cycle.push_back(Utils::RemoveRandom(resting));
    // The order decides who trades with whom: each tile's face goes to the next in the list, and
    // the last one's to the first. Negating y puts the higher tile first when x is equal.
    std::ranges::stable_sort(cycle, {}, [](const auto& tile) {
        const Vec3 at = tile->object().position();
        return std::pair(at.x, -at.y);
    });
    return cycle;
}

Task<> GameModeExecutor_KioTricks::MiniShuffle() {
    const BlockList cycle = ChooseCycle();
    if (cycle.empty()) co_return;
    SetGameState(GameState::Halted);

    std::vector<Flight> flights;
    Vec2 centre;
    for (const auto& tile : cycle) {
        // Recorded before the tile is activated below, or wasShown would be true for all.
        flights.push_back({tile, tile->tileData, tile->object().position(), tile->object().activeSelf()});
        centre += flights.back().home.xy() / static_cast<float>(cycle.size());
        tile->object().SetActive(true);
        tile->SetVisibility(true);
    }
    const std::size_t count = flights.size();
    const Tween swirl = Tweens::Value(this, 0, 1, shuffleSpeed, [=](float t) {
        for (std::size_t i = 0; i < count; ++i) Place(flights[i], flights[(i + 1) % count].home, centre, t);
    });
    for (const auto& tile : cycle) tile->StartShuffleAnim(swirl);
    AudioManagerExtension::Play(Utils::GetRandom(shuffleAudios));
    co_await swirl.SetEase(shuffleEase);

    // The data comes from the recorded flights, since the tiles themselves are overwritten one by
    // one. Tiles A, B, C with faces a, b, c end up with c, a, b.
    for (std::size_t i = 0; i < count; ++i) Land(flights[(i + 1) % count], flights[i].data);
    GameplayServices::gameManager->ResumeFromHalt();
    GameplayServices::blocksManager->CheckStageEnd();
}

}  // namespace kio
