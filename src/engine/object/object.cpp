/*
 * Keeps the tree of objects and the facts derived from it: sibling indices, the sorted list of
 * shown children, and whether each object is active in the hierarchy. Structural changes update
 * links and indices first, then activity, and only then let `Lifecycle` run callbacks. Destruction
 * is handed to `Lifecycle` as well, which unlinks through `RemoveChild`. The two roots have no
 * parent, and that is how the methods here recognise them and refuse to move or destroy them.
 */
#include "engine/object/object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/object/lifecycle.h"

namespace kio {
namespace {

// Goes depth first, an object's own components before its children's. The switch of the starting
// object itself is not looked at, only those below it.
void CollectComponents(const Object& object, bool includeInactive, std::vector<Ref<Component>>& into) {
    into.insert(into.end(), object.components().begin(), object.components().end());
    for (const Object* child : object.childList()) {
        if (includeInactive || child->activeSelf()) CollectComponents(*child, includeInactive, into);
    }
}

}  // namespace

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

Object& Object::AddChild(std::string childName, const Placement& placement) {
    Check(alive(), "Added a child to a destroyed object");
    auto* added = new Object(std::move(childName));
    added->parent_ = this;
    // A new object is switched on itself, so its state in the hierarchy is simply its parent's. It
    // has no components yet that would need telling.
    added->active_ = active_;
    added->placement_ = placement;
    AppendChild(*added);
    ++Lifecycle::Get().objectCount;
    ++Lifecycle::Get().hierarchyVersion;
    return *added;
}

void Object::SetParent(Object& parent, Keep keep) {
    Check(parent_ && parent.alive(), "Reparented a root or a destroyed object");
    // `IsInside` counts the object itself, so this also refuses making it its own parent.
    Check(!parent.IsInside(*this), "Made an object a descendant of itself");
    if (parent_ == &parent) return;

    // Read before unlinking, since these values depend on the old ancestors.
    const Vec3 oldPosition = position();
    const Vec3 oldAngles = angles();
    const Vec2 oldScale = worldScale();
    const Vec2 oldSize = size();

    parent_->RemoveChild(*this);
    parent_ = &parent;
    parent.AppendChild(*this);
    ++Lifecycle::Get().hierarchyVersion;
    MarkStale();

    if (keep == Keep::World) {
        const Vec2 outer = parent.worldScale();
        // Divides out the new parent's scale: a world scale of 2 under a parent at 4 becomes a
        // local 0.5. An axis on which the parent is scaled to zero keeps its local value.
        SetLocalScale({outer.x != 0 ? oldScale.x / outer.x : scale_.x, outer.y != 0 ? oldScale.y / outer.y : scale_.y});
        SetAngles(oldAngles);
        SetSize(oldSize);
        SetPosition(oldPosition);
    }
    // Comes last, so that enable and disable callbacks already see the object in its new place.
    RefreshActive();
}

void Object::KeepAcrossScenes() { SetParent(PersistentRoot()); }

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) Fail(path() + " has no child " + std::to_string(index));
    return *children_[index];
}

std::vector<Ref<Object>> Object::children() const { return {children_.begin(), children_.end()}; }

// Matches one name per level: "Panel/Title" takes the first child called "Panel" and looks for
// "Title" in it. If that fails, a later sibling also called "Panel" is not tried.
Ref<Object> Object::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (Object* candidate : children_) {
        if (candidate->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? candidate : candidate->Find(path.substr(slash + 1));
    }
    return {};
}

// The root's name is left out, so an object directly below a root gives just its own name.
std::string Object::path() const { return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name; }

int Object::siblingIndex() const { return parent_ ? siblingIndex_ : 0; }

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    // Lets callers overshoot: with four children, `SetAsLastSibling` passes 4 and gets index 3.
    index = std::clamp(index, 0, parent_->childCount() - 1);
    auto& siblings = parent_->children_;
    const int old = siblingIndex_;
    if (old == index) return;
    // Has to precede the renumbering, because `Hide` searches by sibling index and needs the list
    // still sorted by the old ones. `Show` then inserts by the new index.
    if (activeSelf_) parent_->Hide(*this);
    siblings.erase(siblings.begin() + old);
    siblings.insert(siblings.begin() + index, this);
    // Siblings before the lower of both positions keep their index: a move from 4 to 1 leaves 0
    // alone.
    parent_->Renumber(std::min(old, index));
    if (activeSelf_) parent_->Show(*this);
    ++Lifecycle::Get().hierarchyVersion;
}

void Object::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

// On a root only the object's own switch changes; `SpreadActive` stops there, so a root stays
// active in the hierarchy.
void Object::SetActive(bool active) {
    if (parent_ && active != activeSelf_) {
        if (active) {
            parent_->Show(*this);
        } else {
            parent_->Hide(*this);
        }
    }
    activeSelf_ = active;
    RefreshActive();
}

void Object::RemoveChild(Object& child) {
    if (child.activeSelf_) Hide(child);
    children_.erase(children_.begin() + child.siblingIndex_);
    // The child still holds its old index, which is now the slot of the sibling that followed it.
    Renumber(child.siblingIndex_);
}

void Object::AppendChild(Object& child) {
    child.siblingIndex_ = childCount();
    children_.push_back(&child);
    // The newcomer has the highest index, so appending keeps the shown list sorted without a
    // search.
    if (child.activeSelf_) shownChildren_.push_back(&child);
}

void Object::Renumber(int from) {
    for (int i = from; i < childCount(); ++i) children_[i]->siblingIndex_ = i;
}

namespace {

bool Before(const Object* a, const Object* b) { return a->siblingIndex() < b->siblingIndex(); }

}  // namespace

// The child's sibling index must be right before this call, since it decides the place.
void Object::Show(Object& child) {
    shownChildren_.insert(std::ranges::lower_bound(shownChildren_, &child, Before), &child);
}

void Object::Hide(Object& child) {
    const auto found = std::ranges::lower_bound(shownChildren_, &child, Before);
    if (found != shownChildren_.end() && *found == &child) shownChildren_.erase(found);
}

// Every flag changes before any callback runs, so that the callbacks see a consistent hierarchy.
void Object::RefreshActive() {
    // Held by `Ref`, because a callback may destroy a component that is still waiting for its
    // turn.
    std::vector<Ref<Component>> affected;
    SpreadActive(affected);
    for (const auto& component : affected) {
        if (component) Lifecycle::Get().Sync(*component);
    }
}

void Object::SpreadActive(std::vector<Ref<Component>>& affected) {
    // A child that is switched off itself doesn't change with its parent, so its whole branch is
    // skipped here.
    if (!parent_ || active_ == (activeSelf_ && parent_->active_)) return;
    active_ = !active_;
    // Moves above a switched-off object left it unmarked, so what it holds is brought up to date on coming back.
    if (active_) stale_ = true;
    ++Lifecycle::Get().hierarchyVersion;
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (Object* below : children_) below->SpreadActive(affected);
}

void Object::Destroy(float delay) {
    // Buried objects have lost their parent, so a second request does nothing, as with a root.
    if (parent_) Lifecycle::Get().DestroyLater(this, delay);
}

void Object::DestroyNow() {
    if (parent_) Lifecycle::Get().DestroyNow({this});
}

void Object::Attach(Component& component, bool updates, bool lateUpdates) {
    if (!alive()) {
        // `Add` has just made the component and no object has taken it over, so it is given up
        // here before failing.
        component.Release();
        Fail("Added a component to a destroyed object");
    }
    component.object_ = this;
    component.ticks_[Lifecycle::kUpdate] = updates;
    component.ticks_[Lifecycle::kLateUpdate] = lateUpdates;
    components_.push_back(&component);
    // Runs before the sync, which may go straight on to `OnCreate` and `OnEnable` when no build is
    // open.
    component.OnAdded();
    Lifecycle::Get().Sync(component);
}

std::vector<Ref<Component>> Object::ComponentsBelow(bool includeInactive) const {
    std::vector<Ref<Component>> found;
    CollectComponents(*this, includeInactive, found);
    return found;
}

Object& SceneRoot() { return *Lifecycle::Get().sceneRoot; }

Object& PersistentRoot() { return *Lifecycle::Get().persistentRoot; }

void Destroy(const Ref<Object>& object, float delay) {
    if (object) object->Destroy(delay);
}

std::uint64_t HierarchyVersion() { return Lifecycle::Get().hierarchyVersion; }

int ObjectCount() { return Lifecycle::Get().objectCount; }

}  // namespace kio
