#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/canvas_element.h"
#include "engine/math/rect.h"

namespace kio {

class Camera;
class Drawable;
class Mask;
class SpriteMask;

/// Everything that can be drawn or hit right now, back to front. Drawing and raycasts both read it, so they agree.
/// It points into the scene: use it before that changes.
class DrawOrder {
public:
    static constexpr int kNone = -1;

    /// What an object takes over from those above it.
    struct Inherited {
        float alpha = 1;
        bool groupsBlockRaycasts = true;
        bool canvasReceivesInput = true;
        /// The sorted scope, and the canvas's scope if there is a canvas within it.
        int scope = 0;
        int canvasScope = kNone;
        /// The innermost stencil mask.
        int mask = kNone;
        std::optional<Rect> clip;
    };

    /// A drawable or a collider.
    struct Item {
        CanvasElement* element;
        float alpha;
        /// False for the graphic of a mask that does not show it.
        bool shown;
        bool touchable;
        int mask;
        std::optional<Rect> clip;
        int scope;
        SortKey key;
    };

    struct StencilMask {
        const Mask* mask;
        Drawable* shape;
        int parent;
        /// 1 for an outermost mask.
        int depth;
    };

    /// What the screen shows; for an offscreen camera, the canvases given to it.
    void Collect(const Camera* camera = nullptr);
    /// `root` and what lies below it, whatever cameras their canvases have, as if nothing else were there: what a
    /// picture of it alone shows. Drawn in hierarchy order when it lies in a canvas.
    void CollectAlone(Object& root);

    const std::vector<const Item*>& items() const { return ordered_; }
    const StencilMask& mask(int index) const { return masks_[index]; }
    /// The objects the last collection walked: switched-off ones and those below them cost nothing.
    int visitedCount() const { return visited_; }
    /// Replaces `result` with the sprite masks that reach `item`.
    void FindSpriteMasks(const Item& item, std::vector<SpriteMask*>& result) const;

private:
    struct Elements;

    /// An item, or a whole scope, within a scope.
    struct Entry {
        SortKey key;
        float z;
        int index;
        bool isScope;
    };

    /// The scene, a sorting group or a canvas.
    struct Scope {
        int parent;
        SortKey key;
        bool inHierarchyOrder;
        std::vector<Entry> entries;
        std::vector<SpriteMask*> spriteMasks;
    };

    void Begin();
    void Visit(Object& object, Inherited state, bool seen);
    void OpenScopes(Object& object, const Elements& elements, Inherited& state);
    int OpenScope(int parent, SortKey key, float z, bool inHierarchyOrder);
    void AddItems(Object& object, const Elements& elements, const Inherited& state);
    void NarrowForChildren(const Elements& elements, Inherited& state);
    void Flatten(int scope);

    const Camera* offscreenCamera_ = nullptr;
    /// Of `CollectAlone`: every canvas is seen.
    bool alone_ = false;
    std::vector<Item> items_;
    std::vector<const Item*> ordered_;
    std::vector<StencilMask> masks_;
    /// Kept from one collection to the next for their memory; the first `scopeCount_` are in use.
    std::vector<Scope> scopes_;
    int scopeCount_ = 0;
    int visited_ = 0;
};

}  // namespace kio
