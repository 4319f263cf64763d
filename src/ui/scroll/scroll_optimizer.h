#pragma once

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/prefab.h"
#include "ui/scroll/scroll_row.h"

namespace kio {

class ScrollRectSimple;

inline namespace Pellucor {
inline namespace ScrollOptimization {

struct ScrollLayout {
    float spacing = 20;
    float contentPaddingBottom = 0;
    float contentPaddingTop = 0;
    /// These narrow the band of the viewport in which a slot gets a row; negative ones widen it.
    float scrollPaddingBottom = 0;
    float scrollPaddingTop = 0;
    float contentMinHeight = 0;
};

/// All of a virtualised list that does not depend on the type of its records. Scrolling costs by the rows in view,
/// not by the records.
class ScrollOptimizerBase : public Tracked {
public:
    using Rows = std::vector<Ref<ScrollRow>>;

    ScrollOptimizerBase(const ScrollOptimizerBase&) = delete;
    ScrollOptimizerBase& operator=(const ScrollOptimizerBase&) = delete;
    virtual ~ScrollOptimizerBase() = default;

    int count() const { return static_cast<int>(rects_.size()); }
    Object& content() const;
    /// The rows in use, for each template.
    const std::vector<Rows>& active() const { return active_; }

    /// Here and below, an index outside the list is a `CheckedError`.
    void RemoveItem(int index);
    /// Removes that very record; nothing when the list does not hold it.
    void RemoveItem(const ScrollOptimizedDataBase& record);

    /// The anchored y that puts `target`, a child of the content, on that slot.
    float GetAnchoredPosY(int index, const Object& target) const;
    /// The height above the viewport's bottom of the content's edge that the slots are stacked from.
    float GetContentY() const;

    /// Places and fills every row again.
    void SetVisibilityForced();

protected:
    using Record = std::shared_ptr<ScrollOptimizedDataBase>;

    explicit ScrollOptimizerBase(bool downward) : downward_(downward) {}

    void Build(std::vector<Record> records, Ref<ScrollRectSimple> scroll, std::vector<Prefab<ScrollRow>> prefabs,
               const ScrollLayout& layout);
    void Append(Record record);

private:
    /// A slot, by its distance from the edge that the slots are stacked from. Long lists outgrow a float.
    struct RectData {
        double start;
        float height;
        Record data;
    };

    const RectData& Slot(int index) const;
    void Add(Record record);
    void SetContentSize();
    std::pair<int, int> GetVisibleItems() const;
    void SetVisibility();
    void Recycle(int first, int end);
    void ShowRow(int index);

    bool downward_;
    ScrollLayout layout_;
    Ref<ScrollRectSimple> scroll_;
    std::vector<Prefab<ScrollRow>> prefabs_;
    std::vector<Rows> pool_;
    std::vector<Rows> active_;
    std::vector<RectData> rects_;
    double nextStart_ = 0;
};

/// A list that has rows only for the records in view. It stacks them upward: record 0 is the lowest.
template <class T>
class ScrollOptimizer : public ScrollOptimizerBase {
public:
    using Records = std::vector<std::shared_ptr<T>>;

    ScrollOptimizer() : ScrollOptimizerBase(false) {}

    /// Calling it again keeps the rows made so far, and so takes the same templates in the same order.
    void Init(const Records& records, Ref<ScrollRectSimple> scroll, std::vector<Prefab<ScrollRow>> prefabs,
              const ScrollLayout& layout = {}) {
        Build({records.begin(), records.end()}, scroll, std::move(prefabs), layout);
    }
    void Init(const Records& records, Ref<ScrollRectSimple> scroll, Prefab<ScrollRow> prefab,
              const ScrollLayout& layout = {}) {
        Init(records, scroll, std::vector{std::move(prefab)}, layout);
    }
    /// The same, taking the records over rather than sharing each once more: for long lists.
    void Init(Records&& records, Ref<ScrollRectSimple> scroll, Prefab<ScrollRow> prefab,
              const ScrollLayout& layout = {}) {
        Build({std::make_move_iterator(records.begin()), std::make_move_iterator(records.end())}, scroll,
              std::vector{std::move(prefab)}, layout);
    }

    void AddItem(std::shared_ptr<T> record) { Append(std::move(record)); }

protected:
    struct Downward {};
    explicit ScrollOptimizer(Downward) : ScrollOptimizerBase(true) {}
};

/// The same, stacked downward: record 0 is the highest.
template <class T>
class ScrollOptimizerInverse : public ScrollOptimizer<T> {
public:
    ScrollOptimizerInverse() : ScrollOptimizer<T>(typename ScrollOptimizer<T>::Downward{}) {}
};

}  // namespace ScrollOptimization
}  // namespace Pellucor
}  // namespace kio
