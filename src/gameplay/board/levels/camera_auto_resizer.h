#pragma once

#include "engine/object/component.h"

namespace kio {

/// Sizes the camera by the screen's shape when it starts, between two pairs of aspect and size.
class CameraAutoResizer : public Component {
public:
    float aspect1 = 0.5625f;
    float size1 = 15.4f;
    float aspect2 = 0.45f;
    float size2 = 13;

    void SetSize() const;

    void Start() override { SetSize(); }
};

}  // namespace kio
