#pragma once

#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/graphics/sprite.h"
#include "gameplay/board/tiles/tile_data.h"

namespace kio {

class SpriteMask;
class SpriteRenderer;

/// Something a tile wears. It only shows what the tile's `TileData` says, so the state travels with a shuffle.
class BlockExtension : public Component {
public:
    Ref<BlockVisual> block;
    Event<> OnDestroyed;

    /// Moves it below the tile's visual.
    void PutOn(Ref<BlockVisual> tile);

    void OnDestroy() override { OnDestroyed(); }
};

/// A shell or a sheet of ice: a picture in stages, each of which also masks a picture of the tile's face.
class BlockCoating : public BlockExtension {
public:
    static constexpr int kLastStage = 3;

    Ref<SpriteRenderer> bgRenderer;
    Ref<SpriteMask> bgMask;
    Ref<SpriteRenderer> faceRenderer;
    std::vector<Sprite> stages;
    /// Where the pieces fly off on the way out of each stage.
    std::vector<Vec2> breakFxPoints;
    Prefab<> breakPiecesFx;

protected:
    /// A covered deck tile shows no face, and so no coating either.
    void FollowDeckVisibility();
    void ShowStage(int stage);
    /// Shows the step to `stage`. Past the last one it breaks off, and is destroyed.
    void CrackTo(int stage);

private:
    void VisibilityChanged(bool isVisibleNow);
};

/// Which tile wears which extension of one kind.
template <class Extension>
using WornExtensions = std::unordered_map<Ref<BlockVisual>, Ref<Extension>>;

/// Puts a new extension on the tile, and enters it in `worn`, a member of `manager`, until it is destroyed.
template <class Extension>
Ref<Extension> Wear(Component& manager, WornExtensions<Extension>& worn, const Prefab<Extension>& prefab,
                    Ref<BlockVisual> block) {
    // Made below the manager: below a hidden tile it would never come to life, nor tell of its end.
    const Ref<Extension> extension = worn[block] = prefab.Instantiate(manager.object());
    extension->PutOn(block);
    extension->OnDestroyed.Add(&manager, [&worn, block, extension] {
        if (const auto entry = worn.find(block); entry != worn.end() && entry->second == extension) worn.erase(entry);
    });
    return extension;
}

/// No tile covers or hides it, so a move wears its coating down.
bool IsExposed(const BlockVisual& block);

/// One of the different values in `faces`, each as likely however often it occurs; -1 when there is none.
int DrawFace(std::vector<int> faces);

void PlayOneOf(const std::vector<AudioClip>& sounds);

/// One move: calls `age` on the coating of every exposed tile, and plays one of `sounds` if there was any.
template <class Coating>
void AgeExposed(const WornExtensions<Coating>& worn, void (Coating::*age)(), const std::vector<AudioClip>& sounds) {
    bool aged = false;
    for (const auto& [block, coating] : worn) {
        if (!IsExposed(*block)) continue;
        ((*coating).*age)();
        aged = true;
    }
    if (aged) PlayOneOf(sounds);
}

}  // namespace kio
