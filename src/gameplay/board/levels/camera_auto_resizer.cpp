/*
 * Interpolates the size by aspect: with the defaults, 0.45 gives 13, 0.50625 gives 14.2 and 0.5625
 * gives 15.4.
 */
#include "gameplay/board/levels/camera_auto_resizer.h"

#include "engine/canvas/camera.h"
#include "gameplay/board/levels/gameplay_utils.h"

namespace kio {

void CameraAutoResizer::SetSize() const {
    Camera& camera = *GameplayUtils::cam();
    camera.SetOrthographicSize(Lerp(size2, size1, InverseLerp(aspect2, aspect1, camera.aspect())));
}

}  // namespace kio
