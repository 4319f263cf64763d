#pragma once

#include "core/input/back_button_manager.h"

namespace kio {

/// An invisible sheet that takes every touch and swallows the back key.
class InputBlocker : public Component, public IBackButtonListener {
public:
    bool isOpen() const;
    /// Also when it is open already, it comes to the front: for touches and for the back key.
    void Open();
    void Close();

    void OnBackButtonPressed() override {}
};

Ref<InputBlocker> BuildInputBlocker(Object& parent);

}  // namespace kio
