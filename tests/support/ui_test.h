#pragma once

#include "engine/input/input.h"
#include "support/services_test.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_manager.h"

namespace kio {

/// The global managers, with a finger and a back key that go through the real input.
class UiTest : public ServicesTest {
protected:
    static PopupManager& Popups() { return *Services::popupManager; }

    static Vec2 PointOf(const Object& object) { return WorldToScreen(object.worldRect().center()); }

    static void Press(Vec2 screenPoint) {
        Input::Press(screenPoint);
        StepFrame();
    }
    static void Release() {
        Input::Release(Input::pointerPosition());
        StepFrame();
    }
    static void Tap(Vec2 screenPoint) {
        Press(screenPoint);
        Release();
    }
    static void Tap(const Ref<Component>& target) { Tap(PointOf(target->object())); }

    static void Back() {
        Input::PressKey(Key::Back);
        StepFrame();
    }

    /// Long enough for a popup to open or close.
    static void Settle() { StepFor(0.6); }

    /// The first active `T` of the scene, once the animations are over. May be empty.
    template <class T>
    static Ref<T> Shown() {
        Settle();
        return SceneRoot().GetInChildren<T>();
    }
};

}  // namespace kio
