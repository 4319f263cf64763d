/*
 * Plays the tornado show for tiles that the caller has already picked. Use brings in the darkness
 * and the tornado, starts one delayed pull for each tile, and hides both again once the last pull
 * is over. SuckBlock does a single pull, from lifting the tile above the darkness to destroying
 * it. PreboosterTornadoFx moves its own object independently of this.
 */
#include "gameplay/preboosters/tornado.h"

#include <memory>
#include <utility>

#include "core/audio/audio_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/collections.h"
#include "core/utils/geometry.h"
#include "engine/canvas/groups.h"
#include "engine/canvas/renderers.h"
#include "gameplay/board/field/block_visual_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"
#include "gameplay/preboosters/show_order.h"

namespace kio {

Task<> Gameplay_PreboosterTornadoManager::Use(BlockList targetBlocks, bool isStage2) {
    object().SetActive(true);
    // No list holds them any more, so they must end with this if the level is restarted meanwhile.
    for (const auto& block : targetBlocks) block->object().SetParent(object());
    AudioManagerExtension::Play(isStage2 ? appearAudioStage2 : appearAudioStage1);
    co_await WhenAll({TweenUtils::DOColorAlpha(darkness, darknessShowTD), TweenUtils::DOScale(tornado, tornadoShowTD)});

    std::vector<Task<>> pulls;
    for (const auto& block : targetBlocks) {
        // The delay grows with the pulls already listed: at 0.3 seconds the first tile starts at
        // once, the second after 0.3 and the sixth after 1.5.
        pulls.push_back(SuckBlockAfter(delayBetweenBlocks * static_cast<float>(pulls.size()), block));
    }
    co_await WhenAll(std::move(pulls));

    co_await WhenAll({TweenUtils::DOColorAlpha(darkness, darknessHideTD), TweenUtils::DOScale(tornado, tornadoHideTD)});
    object().SetActive(false);
}

Task<> Gameplay_PreboosterTornadoManager::SuckBlockAfter(float seconds, Ref<BlockVisual> block) {
    co_await Wait(this, seconds);
    co_await SuckBlock(block);
}

Task<> Gameplay_PreboosterTornadoManager::SuckBlock(Ref<BlockVisual> block) {
    GameplayServices::blockVisualManager->RemoveBlock(block);
    const Ref<Object> tile = block->object();
    block->sortingGroup->sortingOrder = ShowOrder::kTiles;
    TweenUtils::DOColorAlpha(blockDarknessPrefab.Instantiate(*tile), blockDarknessRemoveTD);
    tile->SetActive(true);
    block->SetVisibility(true);

    const Vec3 start = tile->position();
    const float startLength = Distance(start.xy(), tornadoTip->position().xy());
    // Two tweens share this value, and the turning one is not awaited, so shared ownership keeps
    // it alive for as long as either needs it.
    const auto turns = std::make_shared<float>(0.f);
    const auto turn = [turns](float value) { *turns = value; };
    const auto pull = [=, tip = tornadoTip](float progress) {
        // The tip is read anew at each step, so the spiral follows it if it moves. At progress 0.5
        // and 0.25 turns, the tile is at half its starting distance, a quarter turn round from
        // where it began; at progress 1 it is on the tip.
        const Vec2 centre = tip->position().xy();
        const Vec2 outward = Utils::Rotate(start.xy() - centre, 360 * *turns).Normalized();
        tile->SetPosition({centre + outward * ((1 - progress) * startLength), start.z});
    };
    TweenUtils::To(this, turn, blockRotateTD);
    co_await WhenAll({TweenUtils::To(this, pull, blockDistChangeTD), TweenUtils::DOScale(tile, blockScaleTD)});
    block->Destroy();
}

void Gameplay_PreboosterTornadoManager::SuckRandom() {
    if (!allBlocks.empty()) SuckBlock(Utils::RemoveRandom(allBlocks));
}

void PreboosterTornadoFx::Update() {
    timer_ += Time::delta();
    // Worked out from the total time, so no error adds up. At 90 degrees a second, one second
    // gives a quarter circle.
    object().SetPosition(center_ + Vec3(Utils::Rotate({circleSize, 0}, timer_ * rotateSpeed)));
}

}  // namespace kio
