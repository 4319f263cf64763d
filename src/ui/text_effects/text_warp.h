#pragma once

#include "core/designer/text_assets.h"
#include "engine/object/component.h"

namespace kio {

class Text;

/// Stands the letters of a text on a curve, which runs from 0 at the left of its box to 1 at the right.
/// `kit::Arched` adds one.
class TextWarp : public Component {
public:
    TextWarpConfigSO config;
    /// Takes the two values below in place of `config`.
    bool useCustomConfig = false;
    Curve vertexCurve;
    float curveMultiplier = 1;
    Ref<Text> textField;

    void Warp();
    /// Always starts from the straight letters. `frameRT` gives the width, and is taken to be centred on its pivot.
    static void WarpText(const Ref<Text>& textField, const Ref<Object>& frameRT, const Curve& curve,
                         float curveMultiplier);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kio
