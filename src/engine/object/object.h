#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/affine.h"
#include "engine/object/component.h"
#include "engine/object/layout.h"

namespace kio {

/// What reparenting leaves as it is: the place in the world, or the values relative to the parent.
enum class Keep { World, Local };

/// A node of the scene: a named rectangle with a transform, children and components. Sprites and other things without
/// a layout are objects of size zero. Parents own their children; everything else refers to an object by `Ref`.
class Object final : public Retained {
public:
    std::string name;
    std::string tag;

    // Hierarchy

    /// A new last child, which draws above the earlier ones.
    Object& AddChild(std::string childName, const Placement& placement = {});

    /// Empty for the two roots only.
    Ref<Object> parent() const { return parent_; }
    void SetParent(Object& parent, Keep keep = Keep::World);
    /// Moves it out of the scene, so that it survives scene loads.
    void KeepAcrossScenes();
    /// Also true of the object itself.
    bool IsInside(const Object& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const;
    /// A copy, so a loop over it may change the hierarchy.
    std::vector<Ref<Object>> children() const;
    /// The list itself, for a loop that changes nothing.
    std::span<Object* const> childList() const { return children_; }
    /// The children that are switched on, in the same order: what a walk over the drawn scene needs.
    std::span<Object* const> shownChildList() const { return shownChildren_; }
    /// A descendant by its path of names, such as "Panel/Title".
    Ref<Object> Find(std::string_view path) const;
    std::string path() const;

    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return active_; }
    void SetActive(bool active);

    /// Destroys it with its children at the end of the frame, or of the frame `delay` seconds on.
    void Destroy(float delay = 0);
    /// Destroys it inside the call. Its memory lasts to the end of the frame, so a caller may be one of its own.
    void DestroyNow();

    // Components

    template <std::derived_from<Component> T, class... Args>
    Ref<T> Add(Args&&... args) {
        using Inherited = void (Component::*)();
        T* added = new T(std::forward<Args>(args)...);
        const Ref<T> ref(added);
        // An override has another type than the inherited method, or is private and can't be named here.
        Attach(
            *added, !requires { requires std::same_as<decltype(&T::Update), Inherited>; },
            !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; });
        return ref;
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    Ref<T> Get() const {
        for (Component* component : components_) {
            if (T* found = dynamic_cast<T*>(component)) return {component, found};
        }
        return {};
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }

    /// On this object and below it, in drawing order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> all;
        for (const Ref<Component>& component : ComponentsBelow(includeInactive)) {
            if (const Ref<T> found = component.As<T>()) all.push_back(found);
        }
        return all;
    }

    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        const auto all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? Ref<T>() : all.front();
    }

    std::span<Component* const> components() const { return components_; }

    // Layout. Every value can be read at once after any change.

    const Placement& placement() const { return placement_; }
    void Place(const Placement& placement);

    Vec2 anchorMin() const { return placement_.anchorMin; }
    Vec2 anchorMax() const { return placement_.anchorMax; }
    Vec2 pivot() const { return placement_.pivot; }
    Vec2 anchoredPosition() const { return placement_.position; }
    Vec2 sizeDelta() const { return placement_.sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, placement_.position.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({placement_.position.x, y}); }
    void SetSizeDelta(Vec2 sizeDelta);

    /// From the anchors to the bottom left and the top right corner. Setting one leaves the other corner in place.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, offsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(offsetMin(), offset); }

    /// In its own space, whose origin is the pivot.
    const Rect& rect() const { return Resolved().rect; }
    Vec2 size() const { return rect().size(); }
    /// Sets the size delta that gives this size under the present anchors.
    void SetSize(Vec2 size);

    // Transform. Depth adds up along the hierarchy and is never scaled.

    /// The pivot, seen from the parent's pivot.
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 position);
    /// In the world. Under a parent scaled to nothing, the collapsed axes keep their local values.
    Vec3 position() const;
    void SetPosition(Vec3 position);

    Vec2 localScale() const { return scale_; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    /// The product of its own scale and every ancestor's.
    Vec2 worldScale() const { return Resolved().scale; }

    /// Degrees. z turns counter-clockwise in the plane; x and y flip it like a card, without perspective.
    Vec3 localAngles() const { return angles_; }
    void SetLocalAngles(Vec3 degrees);
    void SetLocalRotation(float degrees) { SetLocalAngles({angles_.x, angles_.y, degrees}); }
    Vec3 angles() const;
    void SetAngles(Vec3 degrees);

    const Affine& worldMatrix() const { return Resolved().matrix; }
    /// Changes whenever the matrix, depth or rectangle may have: a key for caches.
    unsigned worldVersion() const { return Resolved().version; }
    /// The upright bounds of its rectangle in the world.
    Rect worldRect() const { return worldMatrix().Bounds(rect()); }
    Vec2 ToWorld(Vec2 local) const { return worldMatrix().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return worldMatrix().Inverse().Point(world); }

private:
    friend class Lifecycle;

    struct Derived {
        Rect rect;
        Affine matrix;
        Vec2 scale{1, 1};
        float depth = 0;
        unsigned version = 0;
    };

    explicit Object(std::string objectName);
    ~Object() override;

    void Attach(Component& component, bool updates, bool lateUpdates);
    std::vector<Ref<Component>> ComponentsBelow(bool includeInactive) const;
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);

    // Marks stop at switched-off children, so that moving a long list of hidden rows costs only its shown ones.
    // Below a switched-off object the parent's version is checked on each read instead, and switching on marks.
    const Derived& Resolved() const {
        if (stale_ || (!active_ && parent_ && parent_->Resolved().version != outerVersion_)) Resolve();
        return derived_;
    }
    void Resolve() const;
    void MarkStale();
    /// Keeps the sibling indices and the shown children right as a child goes or comes.
    void RemoveChild(Object& child);
    void AppendChild(Object& child);
    void Renumber(int from);
    void Show(Object& child);
    void Hide(Object& child);
    Rect AnchorSpan() const;
    void SetOffsets(Vec2 min, Vec2 max);

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<Object*> shownChildren_;
    int siblingIndex_ = 0;
    std::vector<Component*> components_;
    bool activeSelf_ = true;
    bool active_ = true;

    Placement placement_;
    float depth_ = 0;
    Vec2 scale_{1, 1};
    Vec3 angles_;
    mutable Derived derived_;
    mutable bool stale_ = true;  // A stale object's descendants that are switched on in the hierarchy are stale too.
    mutable unsigned outerVersion_ = 0;  // The parent's version when this one was last resolved.
};

/// The parent of the current scene's top objects. They are destroyed by the next scene load.
Object& SceneRoot();
/// The parent of the objects that survive scene loads.
Object& PersistentRoot();

/// Like `Object::Destroy`, and nothing for an empty handle.
void Destroy(const Ref<Object>& object, float delay = 0);

/// Changes whenever an object or component comes, goes, moves in the hierarchy or is switched on or off.
std::uint64_t HierarchyVersion();

/// The objects that exist, without the two roots.
int ObjectCount();

/// How many objects have been told of a change to their transform: what moves cost, for tests and profiles.
std::uint64_t StaleMarkCount();

}  // namespace kio
