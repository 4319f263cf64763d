#pragma once

// The rows that come and go between the prebooster popup's slots and its button.

#include <vector>

#include "engine/object/component.h"

namespace kio {

class ButtonBase;
class Sorter;
class Text;

/// The countdowns of the in-level boosters that are unlimited just now. Hidden while there is none.
class PreboostersPopup_InfiniteBoostersPanel : public Component {
public:
    /// Both by `Booster`.
    std::vector<Ref<Object>> gameObjects;
    std::vector<Ref<Text>> timeFields;
    Ref<Sorter> sorter;
    Ref<Sorter> parentSorter;

    void Init();

    void OnEnable() override;
    void OnDisable() override;
};

/// Announces the bonus for winning at the first attempt.
class PreboostersPopup_FirstAttempBonus : public Component {
public:
    Ref<ButtonBase> infoButton;

    void Start() override;

private:
    void ShowInfo() const;
};

Ref<PreboostersPopup_InfiniteBoostersPanel> BuildInfiniteBoostersPanel(Object& parent, Ref<Sorter> parentSorter);
Ref<PreboostersPopup_FirstAttempBonus> BuildFirstAttemptBonus(Object& parent);

}  // namespace kio
