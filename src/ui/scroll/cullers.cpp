/*
 * Switches list rows on and off by comparing their vertical extents with a frame's, whenever the
 * list reports a movement. Two cullers share one test and walk their whole content. The third
 * carries a window of indices from pass to pass and searches outward from it. Nothing here polls,
 * so rows changed without a movement wait for the next call of SetVisibility.
 */
#include "ui/scroll/cullers.h"

#include <algorithm>

#include "core/utils/rects.h"
#include "engine/canvas/canvas.h"
#include "engine/object/object.h"
#include "ui/scroll/dragging.h"

namespace kio {

void RowCuller::OnAdded() { frame = object(); }

void RowCuller::Start() {
    IDraggingObject->OnDragging.Add(this, &RowCuller::SetVisibility);
    SetVisibility();
}

bool RowCuller::IsVisible(const Object& row) {
    if (!canvas) canvas = Canvas::Of(object())->rootCanvas()->object();
    // An edge's world height is the pivot's plus the scaled distance from it: at y 2, with pivot
    // 0.5, height 100, row scale 1 and canvas scale 0.01, a row reaches from 1.5 to 2.5.
    const auto edge = [unit = canvas->localScale().y](const Object& target, float fraction) {
        return target.position().y + (fraction - target.pivot().y) * target.size().y * target.localScale().y * unit;
    };
    return edge(*frame, 1) >= edge(row, 0) && edge(row, 1) >= edge(*frame, 0);
}

void DisableWhenInvisible::SetVisibility() {
    for (const Ref<Object>& row : content) {
        if (row) row->SetActive(IsVisible(*row));
    }
}

void DisableWhenInvisibleCustom::SetVisibility() {
    for (const auto& row : content) {
        if (!row || row->IsEnabled() == IsVisible(row->rt())) continue;
        row->IsEnabled() ? row->Disable() : row->Enable();
    }
}

// Makes no first pass, unlike RowCuller: the rows keep their state until a movement or a direct
// call.
void DisableWhenInvisible2::Start() { dragger->OnDragging.Add(this, &DisableWhenInvisible2::SetVisibility); }

void DisableWhenInvisible2::SetVisibility() {
    if (!frame || targets.empty()) return;
    if (!isInitialized) {
        minVisibleItem_ = maxVisibleItem_ = -1;
        for (const auto& target : targets) target->Disable();
        isInitialized = true;
    }
    frameWorld_ = Utils::GetWorldRect(*frame);

    const int last = static_cast<int>(targets.size()) - 1;
    const auto known = [&](int end) { return end >= 0 ? std::min(end, last) : startPos == StartPos::Top ? 0 : last; };
    const int oldLow = known(minVisibleItem_);
    const int oldHigh = known(maxVisibleItem_);

    // If rows 3 to 6 were visible and 5 to 8 now are, the search from 3 finds 5, 6 is confirmed as
    // the high end, and the loop extends it to 8.
    int low = FindVisible(oldLow);
    int high = low;
    if (low >= 0) {
        // Visible rows are contiguous, so all between two visible ones need no test.
        if (oldHigh > low && IsVisible(oldHigh)) high = oldHigh;
        while (IsVisible(low - 1)) --low;
        while (IsVisible(high + 1)) ++high;
    }

    const auto show = [&](int index, bool visible) {
        if (targets[index]->IsEnabled() != visible) targets[index]->SetEnabled(visible);
    };
    // With nothing visible, both ends are -1, so the whole old window is hidden. The stored ends
    // stay as the place to search from next time.
    for (int index = oldLow; index <= oldHigh; ++index) show(index, index >= low && index <= high);
    if (low < 0) return;
    for (int index = low; index <= high; ++index) show(index, true);
    minVisibleItem_ = low;
    maxVisibleItem_ = high;
}

bool DisableWhenInvisible2::IsVisible(int index) const {
    // Also what stops the loops that widen the window past either end of the list.
    if (index < 0 || index >= std::ssize(targets)) return false;
    const Rect row = Utils::GetWorldRect(targets[index]->rt());
    return row.yMax() > frameWorld_.y && row.y < frameWorld_.yMax();
}

int DisableWhenInvisible2::FindVisible(int index) const {
    for (int reach = 0; reach < std::ssize(targets); ++reach) {
        if (IsVisible(index + reach)) return index + reach;
        if (IsVisible(index - reach)) return index - reach;
    }
    return -1;
}

}  // namespace kio
