#pragma once

#include "ui/kit/screens.h"

namespace kio {

class TextAutoResize;

struct MessageDialogParts : kit::DialogParts {
    /// Room for a picture above the message, if any was asked for.
    Ref<Object> stage;
    Ref<TextAutoResize> message;
};

/// Where the buttons of such a dialog go.
inline constexpr Placement kMessageButton = AtBottom(100);
constexpr Placement MessageButtonOfTwo(int index) {
    return kMessageButton.Moved(index == 0 ? -205 : 205, 0).Sized(390, 160);
}

/// A dialog that grows with its message, with a row for buttons below.
MessageDialogParts BuildMessageDialog(Object& parent, std::string name, const kit::DialogOptions& options,
                                      float stageHeight = 0);

/// A hollow at the top of a dialog's body, lit by turning rays, to present a picture in.
Object& BuildStage(Object& body, float height);

}  // namespace kio
