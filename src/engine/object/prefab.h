#pragma once

#include <functional>
#include <utility>

#include "engine/base/log.h"
#include "engine/object/object.h"

namespace kio {

/// While one exists, new components wait for their `OnCreate` and `OnEnable`. When the outermost ends they get them,
/// in the order they were added, with every field set.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();
};

/// Runs a builder, `Ref<T> BuildSomething(Object& parent, …)`, and then brings what it made to life. Builders call
/// each other directly; everything else goes through here or a `Prefab`.
template <class Builder, class... Args>
auto Instantiate(Builder&& build, Object& parent, Args&&... args) {
    const BuildScope scope;
    return build(parent, std::forward<Args>(args)...);
}

/// An object template held as a value: a builder that a component is given, to instantiate later.
template <class T = Object>
class Prefab {
public:
    Prefab() = default;
    template <class Builder>
        requires std::is_invocable_r_v<Ref<T>, Builder&, Object&>
    Prefab(Builder build) : build_(std::move(build)) {}

    explicit operator bool() const { return static_cast<bool>(build_); }

    Ref<T> Instantiate(Object& parent = SceneRoot()) const {
        Check(static_cast<bool>(build_), "Instantiated a prefab that has no builder");
        return kio::Instantiate(build_, parent);
    }

private:
    std::function<Ref<T>(Object&)> build_;
};

}  // namespace kio
