#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/immortal.h"

namespace kio::inline KioLife::inline Debugging {

/// A page of the debug panel, which shows one at a time.
class DebugOptionsContainerBase {
public:
    struct Option {
        std::string label;
        Action action;
    };

    /// Every page that has been made.
    static inline std::set<DebugOptionsContainerBase*> instances;
    /// The page opened last, which may have been closed since.
    static inline DebugOptionsContainerBase* openObject = nullptr;
    /// What the panel listens to.
    static inline Event<> OnPageChanged;

    std::string title;
    std::vector<Option> options;

    DebugOptionsContainerBase(const DebugOptionsContainerBase&) = delete;
    bool isOpen() const { return isOpen_; }

    static void Close();

protected:
    DebugOptionsContainerBase() { instances.insert(this); }
    void Show();

private:
    bool isOpen_ = false;
};

/// The base of a page `T`, whose constructor fills in the title and the options.
template <class T>
class DebugOptionsContainerBaseGeneric : public DebugOptionsContainerBase {
public:
    static T& instance() { return Immortal<T>(); }
    static void Open() { instance().Show(); }
};

}  // namespace kio::inline KioLife::inline Debugging
