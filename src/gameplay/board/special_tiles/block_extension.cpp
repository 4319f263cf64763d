/*
 * Attaches extensions to tiles and gives coatings their shared look. A coating moves below the
 * tile's visual, listens for the tile being covered or uncovered, and changes picture and mask
 * together as it cracks. The free functions serve the managers that age coatings and pick faces.
 */
#include "gameplay/board/special_tiles/block_extension.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/utils/collections.h"
#include "engine/canvas/renderers.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {

void BlockExtension::PutOn(Ref<BlockVisual> tile) {
    block = tile;
    object().SetParent(*tile->visual, Keep::Local);
}

void BlockCoating::FollowDeckVisibility() {
    block->OnVisibilityChanged.Add(this, &BlockCoating::VisibilityChanged);
    // A shuffle may hand it to a tile that is covered already.
    VisibilityChanged(block->isInFrontVisually());
}

void BlockCoating::VisibilityChanged(bool isVisibleNow) {
    // Only deck tiles hide their coating; a single tile keeps it in view even when covered.
    if (block->isInDeck) object().SetActive(isVisibleNow);
}

void BlockCoating::ShowStage(int stage) {
    bgRenderer->SetSprite(stages.at(stage));
    bgMask->SetSprite(stages.at(stage));
}

void BlockCoating::CrackTo(int stage) {
    // `stage - 1` is the stage being left, so the step to stage 1 uses the first point.
    breakPiecesFx.Instantiate()->SetPosition(object().position() + Vec3(Utils::GetClampled(breakFxPoints, stage - 1)));
    if (stage > kLastStage) {
        DestroyObject();
    } else {
        ShowStage(stage);
    }
}

bool IsExposed(const BlockVisual& block) { return block.isInFront() && block.object().activeSelf(); }

int DrawFace(std::vector<int> faces) {
    // `unique` drops only neighbouring repeats, so the values are sorted first: 5, 2, 5 becomes 2,
    // 5.
    std::ranges::sort(faces);
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    return faces.empty() ? -1 : Utils::GetRandom(faces);
}

void PlayOneOf(const std::vector<AudioClip>& sounds) { AudioManagerExtension::Play(Utils::GetRandom(sounds)); }

}  // namespace kio
