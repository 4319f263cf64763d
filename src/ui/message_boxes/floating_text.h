#pragma once

#include <string>

#include "core/tween/tween_data.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class Image;
class Text;

/// A short notice that appears, rises and fades, and then destroys itself. It sits on a dark plate of its own size,
/// so that it reads over whatever lies behind it.
class FloatingText : public Component {
public:
    TweenDataFloat fadeInTD;
    TweenDataFloat moveUpTD;
    TweenDataFloat fadeOutTD;
    Ref<Text> textField;
    /// Behind the text, and fitted to it; fades with it.
    Ref<Image> plate;

    Task<> Init(std::string text);

private:
    void FitPlate();
};

Ref<FloatingText> BuildFloatingText(Object& parent);

}  // namespace kio
