#include "gameplay/board/field/block_board.h"

#include "core/designer/gameplay_settings.h"
#include "core/tween/tween_utils.h"
#include "engine/canvas/renderers.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {

void Gameplay_BlockBoard::OnCreate() {
    GameplayServices::gameManager->OnShowGameUI.Add(this, &Gameplay_BlockBoard::Show);
    GameplayServices::gameManager->OnHideGameUI.Add(this, &Gameplay_BlockBoard::Hide);
}

void Gameplay_BlockBoard::SetWidth(float width) {
    const float pitch = GameplayServices::gameplaySettings().blockWidth;
    spriteRenderer->SetSize({width + kRimWidth, spriteRenderer->size().y});
    // While the tray widens, the last mark grows into the room that opens for it.
    float used = 0;
    for (const auto& mark : slotMarks) {
        const float share = Clamp01((width - used) / pitch);
        mark->object().SetAnchoredX(used + (pitch * share - width) / 2);
        mark->object().SetLocalScale(share);
        used += pitch;
    }
}

void Gameplay_BlockBoard::SetSlotCount(int slots) {
    const float pitch = GameplayServices::gameplaySettings().blockWidth;
    const float width = pitch * static_cast<float>(slots);
    SetWidth(width);
    blockPos0->SetAnchoredX((pitch - width) / 2);
}

void Gameplay_BlockBoard::Fade(const TweenDataFloat& fade) {
    Tweens::Kill(this);
    TweenUtils::DOColorAlpha(spriteRenderer, fade).SetTag(this);
    for (const auto& mark : slotMarks) TweenUtils::DOColorAlpha(mark, fade).SetTag(this);
    // The tiles in the tray leave and come back with it, so that none is left floating over the scenery.
    for (const auto& tile : GameplayServices::blocksManager->blocksOnBoard) {
        TweenUtils::DOScale(tile->object(), fade).SetTag(this);
    }
}

}  // namespace kio
