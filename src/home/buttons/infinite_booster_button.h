#pragma once

#include <vector>

#include "core/tween/tween_data.h"
#include "data/rewards/boosters.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class ButtonBase;
class HorizontalSorter2;
class Text;
class VerticalSorter;

/// A side button that is there while a booster is unlimited, and unfolds a bar with the time left of each.
class Home_InfiniteBoosterInfoButton : public Component {
public:
    struct Entry {
        Booster booster;
        Ref<Object> icon;
        Ref<Text> timeField;
    };

    Ref<ButtonBase> button;
    Ref<Object> bar;
    Ref<Object> barMask;
    TweenDataFloat barOpenTD;
    TweenDataFloat barCloseTD;
    /// Of the column that it stands in.
    Ref<VerticalSorter> sorter;
    Ref<HorizontalSorter2> iconSorter;
    std::vector<Entry> entries;
    /// A touch outside it folds the bar.
    Ref<Object> rt;

    bool isOpen() const { return isOpen_; }
    void Toggle();
    void Open();
    /// Completes when the bar has folded.
    Task<> Close();

    void Start() override;
    void Update() override;

private:
    Task<> OnBoostersChanged();
    void ShowIfAnyRuns();
    void DropEndedIcons();
    void ShowTimes();

    bool isOpen_ = false;
};

Ref<Home_InfiniteBoosterInfoButton> BuildInfiniteBoosterInfoButton(VerticalSorter& column);

}  // namespace kio
