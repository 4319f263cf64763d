/*
 * Walks the object tree and produces a flat list of drawables and colliders from back to front.
 * `Visit` passes inherited state down by value and files each item as an entry in a scope, which
 * is the scene, a sorting group or a canvas. Once the walk is done, `Flatten` sorts the scopes
 * that need it and expands nested ones in place. Scopes, items and masks refer to each other by
 * index, because their vectors grow during the walk.
 */
#include "engine/canvas/draw_order.h"

#include <algorithm>

#include "engine/canvas/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/groups.h"
#include "engine/canvas/masks.h"
#include "engine/canvas/renderers.h"
#include "engine/object/object.h"

namespace kio {

using Role = CanvasElement::Role;

/// The enabled elements of one object, and its canvas even when disabled.
struct DrawOrder::Elements {
    explicit Elements(Object& object) {
        for (Component* component : object.components()) {
            CanvasElement* element = component->AsCanvasElement();
            // A disabled canvas is still recorded, so that `Visit` can see it and skip everything
            // below.
            if (!element || (!element->enabled() && element->role() != Role::Canvas)) continue;
            switch (element->role()) {
                // Falls through so that a drawable counts as an item too. With several drawables
                // on one object, the last is kept.
                case Role::Drawable: drawable = static_cast<Drawable*>(element); [[fallthrough]];
                case Role::SpriteMask:
                case Role::Collider: hasItems = true; break;
                case Role::Canvas: canvas = static_cast<Canvas*>(element); break;
                case Role::SortingGroup: sortingGroup = static_cast<SortingGroup*>(element); break;
                case Role::CanvasGroup: canvasGroup = static_cast<CanvasGroup*>(element); break;
                case Role::RectClip: clip = static_cast<RectClip*>(element); break;
                case Role::Mask: mask = static_cast<Mask*>(element); break;
            }
        }
    }

    bool hasItems = false;
    Drawable* drawable = nullptr;
    Canvas* canvas = nullptr;
    SortingGroup* sortingGroup = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    RectClip* clip = nullptr;
    Mask* mask = nullptr;
};

void DrawOrder::Begin() {
    Canvas::FitAll();
    items_.clear();
    ordered_.clear();
    masks_.clear();
    scopeCount_ = 0;
    visited_ = 0;
    // Scope 0 is the scene itself. It has no parent and is sorted by key and z.
    OpenScope(kNone, {}, 0, false);
}

void DrawOrder::Collect(const Camera* camera) {
    Begin();
    offscreenCamera_ = camera && camera->offscreen() ? camera : nullptr;
    alone_ = false;
    // For the screen, objects outside any canvas are seen from the start. For an offscreen camera
    // nothing is seen until a canvas given to it is reached.
    for (Object* root : {&SceneRoot(), &PersistentRoot()}) Visit(*root, {}, !offscreenCamera_);
    Flatten(0);
}

void DrawOrder::CollectAlone(Object& root) {
    Begin();
    offscreenCamera_ = nullptr;
    alone_ = true;
    Inherited state;
    for (Ref<Object> above = root.parent(); above; above = above->parent()) {
        if (!above->Get<Canvas>()) continue;
        // Stands in for the nearest canvas above, which is not visited itself, so that graphics
        // below `root` keep their hierarchy order. Without it they would be sorted by layer, order
        // and z.
        state.canvasScope = OpenScope(0, {}, 0, true);
        break;
    }
    Visit(root, state, true);
    Flatten(0);
}

// `state` is a copy for each object, so what one child changes never reaches its siblings.
void DrawOrder::Visit(Object& object, Inherited state, bool seen) {
    ++visited_;
    if (!object.activeSelf()) return;
    const Elements elements(object);
    if (elements.canvas) {
        if (!elements.canvas->enabled()) return;
        const Ref<Camera> camera = elements.canvas->camera();
        // Any camera that is not offscreen counts as null here, which matches the null
        // `offscreenCamera_` of a screen collection.
        seen = alone_ || (camera && camera->offscreen() ? camera.get() : nullptr) == offscreenCamera_;
        state.canvasReceivesInput = elements.canvas->receivesInput;
    }
    if (elements.canvasGroup) {
        state.alpha *= Clamp01(elements.canvasGroup->alpha);
        state.groupsBlockRaycasts &= elements.canvasGroup->blocksRaycasts;
    }
    // The order of these steps matters: scopes open first so that the object's own items land in
    // them, and its clip and mask are applied last so that they affect only its children.
    OpenScopes(object, elements, state);
    if (seen && elements.hasItems) AddItems(object, elements, state);
    NarrowForChildren(elements, state);
    for (Object* child : object.shownChildList()) Visit(*child, state, seen);
}

void DrawOrder::OpenScopes(Object& object, const Elements& elements, Inherited& state) {
    const auto leaveMasks = [&] {
        state.mask = kNone;
        state.clip.reset();
    };
    if (const SortingGroup* group = elements.sortingGroup) {
        // Such a group takes its place among the canvas's graphics and keeps the masks and clip
        // around it. Any other group is placed by its key in the enclosing sorted scope and drops
        // them.
        const bool inCanvas = group->inCanvasOrder && state.canvasScope != kNone;
        if (!inCanvas) leaveMasks();
        state.scope =
            OpenScope(inCanvas ? state.canvasScope : state.scope, group->sortKey(), object.position().z, false);
        // Within the group no canvas is open any more, so the next canvas below, or one on this
        // same object, opens a scope of its own.
        state.canvasScope = kNone;
    }
    // A nested canvas without `overrideSorting` opens no scope: its graphics continue in the order
    // of the canvas above.
    if (elements.canvas && (elements.canvas->overrideSorting || state.canvasScope == kNone)) {
        leaveMasks();
        state.canvasScope = OpenScope(state.scope, elements.canvas->sortKey(), object.position().z, true);
    }
}

int DrawOrder::OpenScope(int parent, SortKey key, float z, bool inHierarchyOrder) {
    const int index = scopeCount_++;
    if (scopeCount_ > std::ssize(scopes_)) scopes_.emplace_back();
    // Taken only after the vector may have grown, since growth would leave an earlier reference
    // dangling.
    Scope& scope = scopes_[index];
    scope.parent = parent;
    scope.key = key;
    scope.inHierarchyOrder = inHierarchyOrder;
    scope.entries.clear();
    scope.spriteMasks.clear();
    if (parent != kNone) scopes_[parent].entries.push_back({key, z, index, true});
    return index;
}

void DrawOrder::AddItems(Object& object, const Elements& elements, const Inherited& state) {
    for (Component* component : object.components()) {
        CanvasElement* element = component->AsCanvasElement();
        if (!element || !element->enabled()) continue;
        const Role role = element->role();
        // Sprite masks belong to the sorted scope, even below a canvas.
        if (role == Role::SpriteMask) scopes_[state.scope].spriteMasks.push_back(static_cast<SpriteMask*>(element));
        if (role != Role::Drawable && role != Role::Collider) continue;

        // A collider goes where its object's drawable goes.
        const Drawable* drawable = role == Role::Drawable ? static_cast<Drawable*>(element) : elements.drawable;
        const bool belowCanvas = state.canvasScope != kNone;
        const bool inCanvas = belowCanvas && drawable && drawable->inCanvasOrder;
        // Below a canvas, only what takes part in its order is masked or clipped; a collider
        // without a drawable there is not.
        const bool masked = (inCanvas || !belowCanvas) && (!drawable || drawable->maskable);
        const Item item{.element = element,
                        .alpha = state.alpha,
                        .shown = role == Role::Drawable && (!elements.mask || elements.mask->showMaskGraphic),
                        .touchable = state.groupsBlockRaycasts && state.canvasReceivesInput,
                        .mask = masked ? state.mask : kNone,
                        .clip = masked ? state.clip : std::nullopt,
                        .scope = inCanvas ? state.canvasScope : state.scope,
                        .key = drawable ? drawable->sortKey() : SortKey{}};
        const float z = inCanvas ? 0 : object.position().z;
        scopes_[item.scope].entries.push_back({item.key, z, static_cast<int>(items_.size()), false});
        // Entries hold the index, not the address, because this vector may still move. `Flatten`
        // takes addresses once it is complete.
        items_.push_back(item);
    }
}

void DrawOrder::NarrowForChildren(const Elements& elements, Inherited& state) {
    if (elements.clip) {
        const Rect rect = elements.clip->WorldRect();
        // Nested clips only shrink: x from 0 to 10 within x from 5 to 20 leaves 5 to 10.
        state.clip = state.clip ? state.clip->Intersection(rect) : rect;
    }
    if (elements.mask && elements.drawable) {
        const int depth = state.mask == kNone ? 1 : masks_[state.mask].depth + 1;
        // Beyond the depth limit the mask is ignored, and the children keep the one above it.
        if (depth > Mask::kMaxDepth) return;
        masks_.push_back({elements.mask, elements.drawable, state.mask, depth});
        state.mask = static_cast<int>(masks_.size()) - 1;
    }
}

void DrawOrder::Flatten(int scope) {
    std::vector<Entry>& entries = scopes_[scope].entries;
    const auto behind = [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.z > b.z; };
    if (!scopes_[scope].inHierarchyOrder && !std::is_sorted(entries.begin(), entries.end(), behind)) {
        // Stable, so equal entries stay in hierarchy order. With equal keys, z 5 comes before z 0.
        std::ranges::stable_sort(entries, behind);
    }
    for (const Entry& entry : entries) {
        if (entry.isScope) {
            Flatten(entry.index);
        } else {
            ordered_.push_back(&items_[entry.index]);
        }
    }
}

void DrawOrder::FindSpriteMasks(const Item& item, std::vector<SpriteMask*>& result) const {
    result.clear();
    SortKey key = item.key;
    for (int index = item.scope; index != kNone; index = scopes_[index].parent) {
        for (SpriteMask* mask : scopes_[index].spriteMasks) {
            // The back end is exclusive and the front inclusive: within one layer, a range from 0
            // to 5 reaches order 5 but not order 0.
            if (!mask->range || (mask->range->back < key && key <= mask->range->front)) result.push_back(mask);
        }
        // Further out, the item counts as part of its scope. An item of order 3 in a group of
        // order 10 is compared as 3 inside the group and as 10 outside it.
        key = scopes_[index].key;
    }
}

}  // namespace kio
