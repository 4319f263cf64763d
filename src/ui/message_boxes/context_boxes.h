#pragma once

#include "core/designer/motion_assets.h"
#include "core/input/back_button_manager.h"

namespace kio {

/// A box that scales in, and out again at any press or the back key.
class MessageBox : public Component, public IBackButtonListener {
public:
    float scale = 1.2f;

    bool isOpen() const { return isOpen_; }
    void Open();
    void Close();

    void Update() override;
    void OnBackButtonPressed() override { Close(); }

private:
    bool isOpen_ = false;
};

/// A small box of buttons, destroyed by a press outside it or the back key.
class ActionBox : public Component, public IBackButtonListener {
public:
    const TweenDataFloatSO* popTD = &TweenDataFloatSO::Get("scale_in");
    /// The area that counts as inside.
    Ref<Object> raycastRT;
    Ref<Object> popTransform;

    void Open();
    void Close() { DestroyObject(); }
    virtual bool ShouldHideOnClickOutside() const { return true; }

    void Start() override;
    void Update() override;
    void OnBackButtonPressed() override { Close(); }
};

}  // namespace kio
