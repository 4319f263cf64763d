/*
 * Finds objects by walking the active hierarchy from the scene root and then the persistent root.
 * CollectAll gathers what a predicate accepts and has a visible rectangle, converted to window
 * coordinates. Matches supplies the predicate for searches by name or path, and IsReachable checks
 * a result against a raycast.
 */
#include "drive/scene_query.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/base/type_name.h"
#include "engine/canvas/raycast.h"
#include "engine/canvas/screen.h"

namespace kio {
namespace {

bool IsCalled(const Object& object, std::string_view name) {
    const auto components = object.components();
    return object.name == name ||
           std::any_of(components.begin(), components.end(), [&](const Component* c) { return ClassName(*c) == name; });
}

bool Matches(const Object& object, std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return IsCalled(object, path);
    // Works from the right: for "A/B/C" the object must be a C, then some ancestor must match
    // "A/B". Levels in between may be skipped, and a B without an A around it doesn't stop the
    // search further out.
    if (!IsCalled(object, path.substr(slash + 1))) return false;
    for (Ref<Object> outer = object.parent(); outer; outer = outer->parent()) {
        if (Matches(*outer, path.substr(0, slash))) return true;
    }
    return false;
}

template <class Wanted>
void Collect(const Object& parent, const Wanted& wanted, std::vector<VisibleObject>& into) {
    for (Object* object : parent.childList()) {
        // An inactive object hides its whole subtree, whereas one that is unwanted or has no
        // visible rectangle still has its children searched.
        if (!object->activeSelf()) continue;
        if (wanted(*object)) {
            if (const auto rect = VisibleScreenRect(*object)) into.push_back({object, Screen::ToWindow(*rect)});
        }
        Collect(*object, wanted, into);
    }
}

template <class Wanted>
std::vector<VisibleObject> CollectAll(const Wanted& wanted) {
    std::vector<VisibleObject> found;
    Collect(SceneRoot(), wanted, found);
    Collect(PersistentRoot(), wanted, found);
    return found;
}

}  // namespace

std::vector<VisibleObject> VisibleObjects() {
    return CollectAll([](const Object&) { return true; });
}

std::vector<VisibleObject> VisibleObjects(bool (*wanted)(const Object&)) { return CollectAll(wanted); }

std::vector<VisibleObject> FindVisible(std::string_view name) {
    return CollectAll([&](const Object& object) { return Matches(object, name); });
}

bool IsReachable(const VisibleObject& visible) {
    const auto hits = Raycast(Screen::FromWindow(visible.rect.center()));
    // Only the topmost hit counts, so anything lying over the centre makes the object unreachable.
    return !hits.empty() && (hits.front()->IsInside(*visible.object) || visible.object->IsInside(*hits.front()));
}

std::string ClassName(const Component& component) {
    static std::unordered_map<std::type_index, std::string> names;
    auto [entry, added] = names.try_emplace(typeid(component));
    if (added) {
        const std::string full = TypeName(typeid(component));
        // The search for the last colon starts at the first '<', so "a::Box<b::C>" gives
        // "Box<b::C>". Without any colon, npos + 1 is 0 and the whole name is kept.
        entry->second = full.substr(full.rfind(':', full.find('<')) + 1);
    }
    return entry->second;
}

}  // namespace kio
