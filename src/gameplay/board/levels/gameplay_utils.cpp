#include "gameplay/board/levels/gameplay_utils.h"

#include <algorithm>

#include "core/services/camera_manager.h"
#include "core/services/services.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/renderers.h"
#include "engine/tween/tween.h"
#include "gameplay/board/boosters/discard_button.h"
#include "gameplay/board/boosters/pile_manager.h"
#include "gameplay/board/boosters/shuffle_button.h"
#include "gameplay/board/field/block_board.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_deck.h"

namespace kio {

namespace GameplayUtils {
namespace {

constexpr float kMinCamSize = 15;
constexpr float kSideMargin = 0.75f;
/// Between the field and the tray, where the piles lie.
constexpr float kGap = 3;
constexpr float kSlotWidth = 2;
/// From a tile's centre to the edges of its picture.
constexpr Insets kTileExtent{-1, -1, -1, -1.24f};

float FrameTop() { return GameplayServices::gameplayFrameTop->position().y; }
float FrameBottom() { return GameplayServices::gameplayFrameBottom->position().y; }
float TrayHeight() { return GameplayServices::blockBoard->spriteRenderer->size().y; }

void SetWorldX(Object& object, float x) { object.SetPosition({x, object.position().y, object.position().z}); }

/// The camera size at which `content` fits between the screen's sides, and between the frame's markers.
float CamSizeFor(Vec2 content) {
    return std::max({content.x / 2 / cam()->aspect() + kSideMargin,
                     content.y * cam()->orthographicSize() / (FrameTop() - FrameBottom()), kMinCamSize});
}

float CalculateCamSize(const Rect& tiles, float trayWidth, float extraBottom) {
    const Rect tray{-trayWidth / 2, tiles.y - kGap - TrayHeight(), trayWidth, TrayHeight() + extraBottom};
    return CamSizeFor(tiles.Union(tray).size());
}

float CalculateBlocksParentY(const Rect& tiles, float extraBottom) {
    return (FrameTop() + FrameBottom()) / 2 + (kGap + TrayHeight() + extraBottom) / 2 - tiles.center().y;
}

void PlaceBoosterButtons(float trayWidth) {
    Object& discard = GameplayServices::discardButton->object();
    const float offset = (trayWidth - discard.worldRect().width) / 2;
    SetWorldX(discard, -offset);
    SetWorldX(GameplayServices::shuffleButton->object(), offset);
}

void CalculateBlockBoardAndBoosterButtons(float trayWidth) {
    GameplayServices::blockBoard->object().SetAnchoredY(FrameBottom() + TrayHeight() / 2);
    // They stay here when a mode raises the tray: its `discardPileHeight` allows for that.
    GameplayServices::pileManager->object().SetAnchoredY(GameplayServices::blockBoard->blockPos0->position().y);
    PlaceBoosterButtons(trayWidth);
}

/// Keeps a running level in view when the window changes shape. Only the camera moves, since tiles may be in flight.
class LevelFraming : public Component {
public:
    /// Around the tray and every stage, in the world.
    Rect content;
    float trayWidth = 0;
    float aspect = 0;

    void Update() override {
        if (aspect == cam()->aspect()) return;
        aspect = cam()->aspect();
        cam()->SetOrthographicSize(CamSizeFor(content.size()));
        object().SetAnchoredY(object().anchoredPosition().y + content.y - FrameBottom());
        Canvas::FitAll();
        PlaceBoosterButtons(trayWidth);
    }
};

}  // namespace

Ref<Camera> cam() { return Services::cameraManager->cam(); }

Rect GetBlocksRect(const std::vector<Vec2>& blockPoses, const std::vector<DeckData>& decks) {
    Rect centres = Rect::Around(blockPoses.empty() ? Vec2{} : blockPoses.front(), {});
    const auto include = [&](Vec2 centre) { centres = centres.Union(Rect::Around(centre, {})); };
    std::ranges::for_each(blockPoses, include);
    for (const DeckData& deck : decks) {
        include(deck.pos);
        include(deck.pos + DeckSpan(deck.dir, deck.deckCount));
    }
    return centres.Inset(kTileExtent);
}

std::vector<float> SetCamBoardAndBlocksParent(int blockBoardSize, float extraBottom,
                                              const std::vector<StageDataBase>& stages) {
    const float trayWidth = kSlotWidth * static_cast<float>(blockBoardSize);
    std::vector<Rect> rects;
    float camSize = kMinCamSize;
    for (const StageDataBase& stage : stages) {
        rects.push_back(GetBlocksRect(stage.blockPoses, stage.decks));
        camSize = std::max(camSize, CalculateCamSize(rects.back(), trayWidth, extraBottom));
    }
    // This moves the frame's markers, which all that follows is measured from.
    Object& camera = cam()->object();
    camera.SetAnchoredY(0);
    cam()->SetOrthographicSize(camSize);
    Canvas::FitAll();
    CalculateBlockBoardAndBoosterButtons(trayWidth);

    const auto framing = camera.Get<LevelFraming>() ? camera.Get<LevelFraming>() : camera.Add<LevelFraming>();
    framing->aspect = cam()->aspect();
    framing->trayWidth = trayWidth;
    framing->content = {-trayWidth / 2, FrameBottom(), trayWidth, TrayHeight()};
    std::vector<float> parentYs;
    for (Rect tiles : rects) {
        parentYs.push_back(CalculateBlocksParentY(tiles, extraBottom));
        tiles.y += parentYs.back();
        framing->content = framing->content.Union(tiles);
    }
    // A restart may find the field in the middle of a slide.
    const Ref<Object> field = GameplayServices::blocksManager->blocksParent;
    Tweens::Kill(field);
    field->SetPosition({0, parentYs.at(0)});
    return parentYs;
}

std::vector<float> SetCamBoardAndBlocksParent(int blockBoardSize, float extraBottom,
                                              const std::vector<StageData>& stages) {
    return SetCamBoardAndBlocksParent(blockBoardSize, extraBottom,
                                      std::vector<StageDataBase>(stages.begin(), stages.end()));
}

std::vector<float> SetCamBoardAndBlocksParent(int blockBoardSize, float extraBottom, const StageDataBase& stage) {
    return SetCamBoardAndBlocksParent(blockBoardSize, extraBottom, std::vector<StageDataBase>{stage});
}

}  // namespace GameplayUtils

}  // namespace kio
