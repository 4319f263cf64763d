#pragma once

#include <string>

#include "core/tween/tween_data.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class Text;

/// A short notice that appears, rises and fades, and then destroys itself.
class FloatingText : public Component {
public:
    TweenDataFloat fadeInTD;
    TweenDataFloat moveUpTD;
    TweenDataFloat fadeOutTD;
    Ref<Text> textField;

    Task<> Init(std::string text);
};

Ref<FloatingText> BuildFloatingText(Object& parent);

}  // namespace kio
