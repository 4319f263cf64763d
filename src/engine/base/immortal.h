#pragma once

namespace kio {

/// The one `T` of the process, made on first use and never destroyed, so that the destructors of static objects
/// can still reach it at exit.
template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace kio
