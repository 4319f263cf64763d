/*
 * Shows a long list with few row objects by giving rows to the records whose slots cross the
 * viewport. Build turns the records into slots with running offsets and sizes the content. Each
 * movement of the scroll then finds the visible range, returns rows outside it to a pool for their
 * template, and fills the gaps from there. Adding or removing a record updates the offsets and
 * lays out all visible rows afresh. Offsets are measured from the edge where stacking starts, so
 * both directions share the arithmetic.
 */
#include "ui/scroll/scroll_optimizer.h"

#include <algorithm>

#include "engine/object/object.h"
#include "ui/scroll/scroll_rect_simple.h"

namespace kio {

void ScrollOptimizerBase::Build(std::vector<Record> records, Ref<ScrollRectSimple> scroll,
                                std::vector<Prefab<ScrollRow>> prefabs, const ScrollLayout& layout) {
    // Rows go to the pool before the slots are replaced, since the indices they hold refer to the
    // old ones.
    Recycle(0, 0);
    // Without this, building again on the same scroll would subscribe twice.
    if (scroll_) scroll_->OnDragging.RemoveAll(this);
    // Pooled rows are children of the old scroll's content and sorted by template index, so they
    // are kept only if the scroll and the number of templates stay the same.
    if (scroll != scroll_ || prefabs.size() != prefabs_.size()) {
        for (const Rows& rows : pool_) {
            for (const Ref<ScrollRow>& row : rows) {
                if (row) row->DestroyObject();
            }
        }
        pool_.assign(prefabs.size(), {});
        active_.assign(prefabs.size(), {});
    }
    scroll_ = scroll;
    prefabs_ = std::move(prefabs);
    layout_ = layout;

    rects_.clear();
    rects_.reserve(records.size());
    nextStart_ = downward_ ? layout.contentPaddingTop : layout.contentPaddingBottom;
    for (Record& record : records) Add(std::move(record));
    // The size must be right before rows are placed, since the visible range and the anchored
    // positions are worked out from it.
    SetContentSize();
    scroll_->OnDragging.Add(this, &ScrollOptimizerBase::SetVisibility);
    SetVisibility();
}

Object& ScrollOptimizerBase::content() const { return *scroll_->content; }

const ScrollOptimizerBase::RectData& ScrollOptimizerBase::Slot(int index) const {
    Check(index >= 0 && index < count(), "The list has no such slot");
    return rects_[index];
}

void ScrollOptimizerBase::Add(Record record) {
    Check(record != nullptr, "A list record is missing");
    const float height = record->height;
    rects_.push_back({nextStart_, height, std::move(record)});
    // With a start padding of 10, spacing of 20 and heights of 100 and 50, the slots start at 10
    // and 130, and the next would start at 200.
    nextStart_ += height + layout_.spacing;
}

void ScrollOptimizerBase::Append(Record record) {
    Add(std::move(record));
    SetContentSize();
    SetVisibilityForced();
}

// Closes the gap by moving each later slot back by the removed height and one spacing. The cost
// grows with the number of records after it.
void ScrollOptimizerBase::RemoveItem(int index) {
    const double change = Slot(index).height + layout_.spacing;
    nextStart_ -= change;
    for (auto later = rects_.erase(rects_.begin() + index); later != rects_.end(); ++later) later->start -= change;
    SetContentSize();
    SetVisibilityForced();
}

void ScrollOptimizerBase::RemoveItem(const ScrollOptimizedDataBase& record) {
    const auto slot =
        std::find_if(rects_.begin(), rects_.end(), [&](const RectData& s) { return s.data.get() == &record; });
    if (slot != rects_.end()) RemoveItem(static_cast<int>(slot - rects_.begin()));
}

void ScrollOptimizerBase::SetContentSize() {
    const float endPadding = downward_ ? layout_.contentPaddingBottom : layout_.contentPaddingTop;
    // Takes off the spacing after the last slot: 200 - 20 + 5 gives 185 for an end padding of 5.
    // An empty list can come out negative, which the minimum height then catches.
    const auto height = static_cast<float>(nextStart_ - layout_.spacing + endPadding);
    content().SetSizeDelta({content().sizeDelta().x, std::max(layout_.contentMinHeight, height)});
}

float ScrollOptimizerBase::GetAnchoredPosY(int index, const Object& target) const {
    const RectData& slot = Slot(index);
    // Finds the slot's lower edge from the stacking edge, then shifts to the target's anchor and
    // pivot. Downward, a slot at 130 of height 50 gives -155 for a pivot of 0.5 and an anchor at
    // the top.
    const double bottom = downward_ ? -slot.start - slot.height : slot.start;
    const double fromAnchor = ((downward_ ? 1.0 : 0.0) - target.anchorMin().y) * content().size().y;
    return static_cast<float>(bottom + slot.height * target.pivot().y + fromAnchor);
}

float ScrollOptimizerBase::GetContentY() const {
    const Object& list = content();
    return list.anchoredPosition().y + ((downward_ ? 1.f : 0.f) - list.pivot().y) * list.size().y +
           list.anchorMin().y * scroll_->rt->size().y;
}

std::pair<int, int> ScrollOptimizerBase::GetVisibleItems() const {
    const double bottom = layout_.scrollPaddingBottom - double{GetContentY()};
    const double top = scroll_->rt->size().y - layout_.scrollPaddingTop - double{GetContentY()};
    // Turns the viewport into a range of slot offsets. Downward, with a viewport of 400 and the
    // content's top 150 above the viewport's, the range is 150 to 550.
    const double from = downward_ ? -top : bottom;
    const double to = downward_ ? -bottom : top;

    // The binary search needs slot ends that never decrease along the list. A slot that only
    // touches the band gets no row.
    const auto first = std::partition_point(rects_.begin(), rects_.end(),
                                            [&](const RectData& slot) { return slot.start + slot.height <= from; });
    const auto end = std::find_if(first, rects_.end(), [&](const RectData& slot) { return slot.start >= to; });
    return {first - rects_.begin(), end - rects_.begin()};
}

// Emptying the active rows first is what makes ShowRow fill them again, as it skips an index that
// already has a row.
void ScrollOptimizerBase::SetVisibilityForced() {
    Recycle(0, 0);
    SetVisibility();
}

void ScrollOptimizerBase::SetVisibility() {
    const auto [first, end] = GetVisibleItems();
    // Recycling comes first, so that rows leaving the view can serve the records entering it.
    Recycle(first, end);
    for (int index = first; index < end; ++index) {
        // A hidden record gets no row but still takes up its space.
        if (!Slot(index).data->isHidden) ShowRow(index);
    }
}

// Pools every row but those that show a record from `first` up to `end`.
void ScrollOptimizerBase::Recycle(int first, int end) {
    for (std::size_t kind = 0; kind < active_.size(); ++kind) {
        Rows& rows = active_[kind];
        // Runs backward because erasing shifts the rows after it.
        for (auto i = std::ssize(rows) - 1; i >= 0; --i) {
            const Ref<ScrollRow> row = rows[i];
            if (row && row->index >= first && row->index < end) {
                const ScrollOptimizedDataBase& record = *rects_[row->index].data;
                // A row stays only while its record is shown and still uses this template.
                if (!record.isHidden && std::cmp_equal(record.prefabIndex, kind)) continue;
            }
            rows.erase(rows.begin() + i);
            // A row destroyed elsewhere is dropped from the active list and not pooled.
            if (!row) continue;
            row->object().SetActive(false);
            pool_[kind].push_back(row);
        }
    }
}

void ScrollOptimizerBase::ShowRow(int index) {
    // This copy keeps the record alive until Show returns.
    const Record record = rects_[index].data;
    const int kind = record->prefabIndex;
    Check(kind >= 0 && kind < std::ssize(prefabs_), "A list record names a template that the list does not have");
    Rows& rows = active_[kind];
    // A row that stays in view is neither moved nor filled again.
    if (std::any_of(rows.begin(), rows.end(), [&](const Ref<ScrollRow>& row) { return row->index == index; })) return;

    Rows& spare = pool_[kind];
    // An owner may have emptied the content.
    std::erase(spare, nullptr);
    if (spare.empty()) spare.push_back(prefabs_[kind].Instantiate(content()));
    const Ref<ScrollRow> row = spare.back();
    spare.pop_back();
    rows.push_back(row);
    row->index = index;
    row->object().SetAnchoredY(GetAnchoredPosY(index, row->object()));
    row->object().SetActive(true);
    row->Show(*record);
}

}  // namespace kio
