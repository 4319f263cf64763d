#pragma once

#include <vector>

#include "engine/object/component.h"

namespace kio {

class IBackButtonListener {
public:
    virtual void OnBackButtonPressed() = 0;

protected:
    ~IBackButtonListener() = default;
};

/// Gives the back key to the listener that came last, and to no other. A destroyed listener drops out by itself.
class BackButtonManager : public Component {
public:
    /// `Listen(this)`, from a component or any other `Tracked`. Listening twice takes two calls of `Unlisten`.
    template <std::derived_from<IBackButtonListener> T>
    void Listen(T* listener) {
        backButtonListeners_.emplace_back(Handle(listener), listener);
    }
    /// Removes the listener's oldest entry, if it has one.
    void Unlisten(const IBackButtonListener* listener);
    /// Null when there is none. Compare it, never keep it.
    IBackButtonListener* GetActiveListener();

    void OnCreate() override;
    void Update() override;

private:
    std::vector<Ref<IBackButtonListener>> backButtonListeners_;
};

}  // namespace kio
