#pragma once

#include "engine/object/component.h"
#include "engine/object/prefab.h"

namespace kio {

class ButtonBase;
class Canvas;
class RewardMultiplierInfoMessageBox;
class Sorter;
class Text;

/// How many times over the level pays, and for how long rewards are still doubled. A tap explains it.
class PreboostersPopup_RewardMultiplierBadge : public Component {
public:
    Ref<Text> textField;
    Prefab<RewardMultiplierInfoMessageBox> infoMessageBoxPrefab;
    Ref<ButtonBase> button;
    Ref<Object> timerPanel;
    Ref<Text> timeField;
    Ref<Sorter> sorter;
    Ref<Canvas> canvas;

    static bool ShouldShow();
    int multiplier() const { return multiplier_; }
    /// Hides it when the level pays only once.
    Ref<PreboostersPopup_RewardMultiplierBadge> Init();

    void Start() override;
    void OnDisable() override;

private:
    void ShowTimeLeft();
    void ShowInfo() const;

    int multiplier_ = 1;
};

/// Hangs from the lower edge of a dialog's panel.
Ref<PreboostersPopup_RewardMultiplierBadge> BuildRewardMultiplierBadge(Object& parent);

}  // namespace kio
