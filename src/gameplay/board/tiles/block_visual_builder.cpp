#include "engine/assets/assets.h"
#include "engine/canvas/box_collider.h"
#include "engine/canvas/groups.h"
#include "engine/canvas/renderers.h"
#include "gameplay/board/tiles/block_visual.h"
#include "gameplay/board/tiles/world_picture.h"
#include "ui/buttons/button_helpers.h"

namespace kio {

Ref<BlockVisual> BuildBlockVisual(Object& parent) {
    Object& root = parent.AddChild("Tile");
    const auto view = root.Add<BlockVisual>();
    view->sortingGroup = root.Add<SortingGroup>();
    view->collider = root.Add<BoxCollider>();
    // The top and its lip, with no gap to the neighbours.
    view->collider->size = {2, 2.14f};
    view->collider->offset = {0, -0.07f};

    Object& visual = root.AddChild("Visual");
    view->visual = visual;
    view->shaker = visual.Add<ObjectShaker>();
    view->shaker->shakeAmount = 0.14f;
    view->shaker->singleShakeDur = 0.05f;
    view->frozenShakeAudio = LoadClip("board/frozen_shake");

    // The face is the first child, where `Test_BlockGenerator` looks for it.
    view->tileRenderer = WorldPicture(visual, "Face", {}, BlockVisual::kFaceOrder);
    WorldPicture(visual, "Body", "tiles/body", BlockVisual::kBodyOrder);
    view->frontDarkness = WorldPicture(visual, "Shade", "tiles/shade", BlockVisual::kShadeOrder);
    view->frontDarkness->SetAlpha(0);
    return view;
}

}  // namespace kio
