#pragma once

#include <vector>

#include "data/levels/level_data.h"
#include "engine/base/ref.h"
#include "engine/math/rect.h"

namespace kio {

class Camera;

/// Fits a level onto the screen.
namespace GameplayUtils {

Ref<Camera> cam();

/// Around the tiles' pictures, in the space of their parent.
Rect GetBlocksRect(const std::vector<Vec2>& blockPoses, const std::vector<DeckData>& decks);

/// Sizes the camera for the largest stage, places the tray and the buttons under it, and answers the height of the
/// tiles' parent for each stage. The first height is applied.
std::vector<float> SetCamBoardAndBlocksParent(int blockBoardSize, float extraBottom,
                                              const std::vector<StageDataBase>& stages);
std::vector<float> SetCamBoardAndBlocksParent(int blockBoardSize, float extraBottom,
                                              const std::vector<StageData>& stages);
std::vector<float> SetCamBoardAndBlocksParent(int blockBoardSize, float extraBottom, const StageDataBase& stage);

}  // namespace GameplayUtils

}  // namespace kio
