#pragma once

#include "engine/base/log.h"
#include "engine/object/component.h"

namespace kio::inline Pellucor::inline ScrollOptimization {

/// One entry of a virtualised list. Derive from it to add what the row shows.
struct ScrollOptimizedDataBase {
    virtual ~ScrollOptimizedDataBase() = default;

    /// It keeps its slot, but gets no row.
    bool isHidden = false;
    /// Which of the list's templates shows it.
    int prefabIndex = 0;
    float height = 0;
};

/// What a list knows of its rows. Derive rows from `ScrollOptimizedContent`.
class ScrollRow : public Component {
public:
    /// Of the record it shows.
    int index = -1;

    virtual void Show(const ScrollOptimizedDataBase& record) = 0;
};

/// A pooled row for records of type `T`. It does not stretch vertically; the list moves its object up and down.
template <class T>
class ScrollOptimizedContent : public ScrollRow {
public:
    /// Fills the row, which may have shown any other record before.
    virtual void Init(const T& data) = 0;

    void Show(const ScrollOptimizedDataBase& record) final {
        const T* data = dynamic_cast<const T*>(&record);
        Check(data != nullptr, "A list record names the template of another kind of row");
        Init(*data);
    }
};

/// A row that only takes up a slot, such as a heading between two groups.
class ScrollOptimizedContentDummy : public ScrollOptimizedContent<ScrollOptimizedDataBase> {
public:
    void Init(const ScrollOptimizedDataBase&) override {}
};

}  // namespace kio::inline Pellucor::inline ScrollOptimization
