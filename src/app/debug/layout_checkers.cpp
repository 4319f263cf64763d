/*
 * Works out rectangles around the tiles, the board, the band between them and the frame, and draws
 * them to show how a level is laid out. GameplayRectsGizmoDrawer measures the scene as it is and
 * moves nothing. CamSetterTest also sets the camera and moves the board, the tiles and two buttons
 * each time it draws, working from the positions that SetBlockPositions recorded.
 */
#include "app/debug/layout_checkers.h"

#include <algorithm>

#include "core/log/jvx_debug.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/renderers.h"
#include "engine/object/object.h"
#include "gameplay/board/boosters/discard_button.h"
#include "gameplay/board/boosters/shuffle_button.h"
#include "gameplay/board/field/block_board.h"
#include "gameplay/board/levels/gameplay_utils.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"
#include "platform/text/format.h"

namespace kio {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kCyan{0, 1, 1};
constexpr Color kMagenta{1, 0, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f};

constexpr float kBandHeight = 3;
constexpr float kHalfBoardWidth = 7;
constexpr float kSideMargin = 0.75f;
constexpr float kSmallestCameraSize = 15;

std::vector<Vec2> TilePositions(const Object& root) {
    std::vector<Vec2> positions;
    for (const auto& tile : root.GetAllInChildren<BlockVisual>()) positions.push_back(tile->object().position().xy());
    return positions;
}

/// As wide as `tiles`.
Rect Across(const Rect& tiles, float bottom, float height) { return {tiles.x, bottom, tiles.width, height}; }

Rect FrameRect(const Rect& tiles, const Object& bottom, const Object& top) {
    return Across(tiles, bottom.position().y, top.position().y - bottom.position().y);
}

void MoveToY(Object& object, float y) { object.SetPosition({object.position().x, y, object.position().z}); }

/// `side` is -1 for the tray's left end and 1 for its right.
void AlignWithBoard(Object& button, float side) {
    const Vec3 position = button.position();
    // Puts the button's outer edge on the board's edge: a button 2 wide on side -1 is centred at
    // -6 and ends at -7.
    button.SetPosition({side * (kHalfBoardWidth - button.worldRect().width / 2), position.y, position.z});
}

}  // namespace

void GameplayRectsGizmoDrawer::OnDrawGizmos(Gizmos& gizmos) {
    if (!GameplayServices::blockBoard) return;
    const std::vector<Vec2> positions = TilePositions(SceneRoot());
    if (positions.empty()) return;

    const Rect tiles = GameplayUtils::GetBlocksRect(positions, {});
    const Rect board = Rect::Around({0, GameplayServices::blockBoard->object().position().y},
                                    GameplayServices::blockBoard->spriteRenderer->size());
    const Rect band = Across(tiles, board.yMax(), kBandHeight);
    const Rect frame = FrameRect(tiles, *GameplayServices::gameplayFrameBottom, *GameplayServices::gameplayFrameTop);
    const Rect all = tiles.Union(board).Union(band).Union(frame);

    gizmos.DrawRect(all, kGreen);
    gizmos.DrawRect(tiles, kRed);
    gizmos.DrawRect(board, kBlue);
    gizmos.DrawRect(band, kYellow);
    gizmos.DrawLine(tiles.PointAt(Edge::kTop), all.PointAt(Edge::kTop), kCyan);
    gizmos.DrawLine(tiles.PointAt(Edge::kBottom), band.PointAt(Edge::kTop), kMagenta);
    // The second distance is negative when the tiles reach down into the band: a tile bottom of 4
    // and a band top of 5 give -1.
    JVXDebug::Log(Format("Top distance: {0}, Bottom distance: {1}", all.yMax() - tiles.yMax(), tiles.y - band.yMax()));
}

void CamSetterTest::SetBlockPositions() {
    blockPositions = TilePositions(*blocksParent);
    // Recorded together with the positions, because drawing moves the parent. Working from this
    // pair keeps repeated draws from adding up their shifts.
    storedParentY_ = blocksParent->position().y;
}

void CamSetterTest::Set() { blocksRect_ = GameplayUtils::GetBlocksRect(TilePositions(SceneRoot()), {}); }

void CamSetterTest::Update() {
    if (autoSet) Set();
}

void CamSetterTest::OnDrawGizmos(Gizmos& gizmos) {
    if (!GameplayServices::blockBoard || blockPositions.empty()) return;

    const float boardHeight = GameplayServices::blockBoard->spriteRenderer->size().y;
    const Rect tiles = GameplayUtils::GetBlocksRect(blockPositions, {});
    // Stacked downwards from the tiles: with their bottom at 2 and a board 4 high, the band spans
    // -1 to 2 and the board -5 to -1.
    const Rect band = Across(tiles, tiles.y - kBandHeight, kBandHeight);
    const Rect board{-kHalfBoardWidth, band.y - boardHeight, 2 * kHalfBoardWidth, boardHeight};
    const Rect all = tiles.Union(band).Union(board);
    const Rect frame = FrameRect(tiles, *gameplayFrameBottom, *gameplayFrameTop);

    const Ref<Camera> camera = Camera::main();
    // The size is half the visible height, and the largest need wins. A width of 14 at aspect 0.5
    // needs 14 + 0.75 = 14.75, so the minimum of 15 holds. A height of 24 in a frame of 20 scales
    // a size of 15 up to 18.
    camera->SetOrthographicSize(
        std::max({all.width / 2 / camera->aspect() + kSideMargin,
                  all.height * camera->orthographicSize() / frame.height, kSmallestCameraSize}));
    MoveToY(GameplayServices::blockBoard->object(), frame.y + boardHeight / 2);
    // Centres the tiles in what the board and band leave free. In a frame from 0 to 30 with 8
    // taken, the centre is 15 + 4 = 19, midway between 8 and 30.
    MoveToY(*blocksParent, storedParentY_ + frame.center().y + (band.height + board.height) / 2 - tiles.center().y);
    AlignWithBoard(GameplayServices::discardButton->object(), -1);
    AlignWithBoard(GameplayServices::shuffleButton->object(), 1);

    gizmos.DrawRect(tiles, kRed);
    gizmos.DrawRect(band, kBlue);
    gizmos.DrawRect(board, kGreen);
    gizmos.DrawRect(all, kYellow);
}

}  // namespace kio
