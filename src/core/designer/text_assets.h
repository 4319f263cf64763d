#pragma once

#include "core/designer/designer_asset.h"
#include "engine/animation/curve.h"
#include "engine/object/prefab.h"
#include "engine/text/text_format.h"

namespace kio {

/// The edge of gold letters on a text that has no outline, which keeps them clear on light and dark alike.
inline constexpr Color kGoldenEdgeColor = Color::Hex(0x7A3A12);

/// The gold that runs through a premium name.

struct GoldenTextDynamicSO : DesignerAsset<GoldenTextDynamicSO> {
    Gradient gradient;
    Color edgeColor = kGoldenEdgeColor;
    float speed = -1;
    Prefab<> particleFxPrefab;
    Vec2 particleFxScaleOffset{1, 1};

    void Fields(JsonFields& f);
};

struct GoldenTextStaticSO : DesignerAsset<GoldenTextStaticSO> {
    enum class Direction { Horizontal, Vertical };

    Gradient gradient;
    Direction direction = Direction::Vertical;
    Color edgeColor = kGoldenEdgeColor;

    void Fields(JsonFields& f);
};

struct GoldenTextFieldSO : DesignerAsset<GoldenTextFieldSO> {
    TextLook materialNormal;
    TextLook materialGolden;
    /// From the top of a letter (0) to its foot (1).
    Gradient colorGradient;

    void Fields(JsonFields& f);
};

/// The bend of curved text.
struct TextWarpConfigSO : DesignerAsset<TextWarpConfigSO> {
    Curve vertexCurve;
    float curveMultiplier = 0;

    void Fields(JsonFields& f);
};

}  // namespace kio
