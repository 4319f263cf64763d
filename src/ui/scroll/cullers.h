// For lists that keep all their rows as objects: these switch off the rows above and below a frame as the list moves.
#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/math/rect.h"
#include "engine/object/component.h"

namespace kio {

class IDragging;

/// A row that switches itself.
class IDisableWhenInvisibleCustomMember {
public:
    virtual Object& rt() const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;

protected:
    ~IDisableWhenInvisibleCustomMember() = default;
};

/// Tests every row, when it starts and on each movement. A row that only touches the frame is visible.
class RowCuller : public Component {
public:
    /// Its own object, unless another is set.
    Ref<Object> frame;
    /// Its scale is that of the rows' world. The root canvas, unless another is set.
    Ref<Object> canvas;
    Ref<IDragging> IDraggingObject;

    void ProvideCanvas(Ref<Object> rect) { canvas = rect; }
    virtual void SetVisibility() = 0;

    void OnAdded() override;
    void Start() override;

protected:
    bool IsVisible(const Object& row);
};

/// Activates and deactivates the rows' objects.
class DisableWhenInvisible : public RowCuller {
public:
    std::vector<Ref<Object>> content;

    void ProvideContent(std::vector<Ref<Object>> rows) { content = std::move(rows); }
    void SetVisibility() override;
};

class DisableWhenInvisibleCustom : public RowCuller {
public:
    std::vector<Ref<IDisableWhenInvisibleCustomMember>> content;

    void ProvideContent(std::vector<Ref<IDisableWhenInvisibleCustomMember>> rows) { content = std::move(rows); }
    void SetVisibility() override;
};

/// Keeps the window of visible rows and moves only its ends, so a pass costs the same however long the list is.
/// A row that only touches the frame is not visible.
class DisableWhenInvisible2 : public Component {
public:
    enum class StartPos { Top, Bottom };

    Ref<IDragging> dragger;
    Ref<Object> frame;
    /// In layout order. After changing them, clear `isInitialized` and call `SetVisibility`.
    std::vector<Ref<IDisableWhenInvisibleCustomMember>> targets;
    /// The end of `targets` at which the window is first looked for.
    StartPos startPos = StartPos::Top;
    bool isInitialized = false;

    /// -1 until a visible row has been found.
    int minVisibleItem() const { return minVisibleItem_; }
    int maxVisibleItem() const { return maxVisibleItem_; }

    void SetVisibility();

    void Start() override;

private:
    bool IsVisible(int index) const;
    /// The visible row that is nearest to `index`, or -1.
    int FindVisible(int index) const;

    int minVisibleItem_ = -1;
    int maxVisibleItem_ = -1;
    Rect frameWorld_;
};

}  // namespace kio
