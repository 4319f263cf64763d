#pragma once

#include <string>

#include "core/designer/text_assets.h"
#include "engine/object/component.h"

namespace kio {

class Text;

/// Runs a gradient through the whole text of its object while it is enabled.
class LegendaryColor : public Component {
public:
    Gradient gradient;
    float speed = 1;
    /// The widths of the text that one sweep of the gradient spans.
    float scale = 1;
    /// Leaves out the gradient's alpha.
    bool keepOriginalAlpha = false;

    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

private:
    Ref<Text> text_;
    float timer_ = 0;
};

/// Shows a text in a normal or a golden look. Add it after the text, whose colour becomes the normal one.
class GoldenTextField : public Component {
public:
    Color textColorNormal;
    GoldenTextFieldSO data;
    Ref<Text> textField;

    void SetText(std::string text, bool isGolden);

    void OnAdded() override;
};

}  // namespace kio
