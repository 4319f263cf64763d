#pragma once

#include "engine/base/ref.h"

namespace kio {

class CanvasElement;
class Object;

/// Behaviour on an object. Make one with `Object::Add`, and refer to it by `Ref`.
///
/// An exception in a callback is logged and ends only that call. A callback that has to wait starts a coroutine
/// method and returns.
class Component : public Retained {
public:
    /// A `CheckedError` once destroyed, and inside the constructor: set up in `OnCreate` or `OnAdded`.
    Object& object() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Alive, enabled, and on an object that is active in the hierarchy.
    bool activeAndEnabled() const;
    /// How often it has been disabled: a change tells a timed routine that its host stopped.
    unsigned disableCount() const { return disableCount_; }

    /// Destroys its object at the end of the frame; nothing when that is gone already.
    void DestroyObject(float delay = 0);
    /// Destroys this component alone, at the end of the frame.
    void DestroyComponent();

    /// Inside `Object::Add`, before a builder has set any field.
    virtual void OnAdded() {}
    /// Once, when its object is first active and its builder has finished.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, while enabled, before its first update and before it is first drawn.
    virtual void Start() {}
    /// Each frame while enabled. Only components that override them are visited.
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Everything destroyed along with it can still be used.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// Drawing asks every component in every frame, which is too often for `dynamic_cast`.
    virtual CanvasElement* AsCanvasElement() { return nullptr; }

private:
    friend class Object;
    friend class Lifecycle;

    Object* object_ = nullptr;
    unsigned disableCount_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;  // Between OnEnable and OnDisable.
    bool started_ = false;
    bool ending_ = false;
    bool ended_ = false;
    bool ticks_[2] = {};  // By phase: it overrides that update.
    bool listed_[2] = {};
};

}  // namespace kio
