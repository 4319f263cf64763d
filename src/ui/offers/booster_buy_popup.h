#pragma once

#include "data/rewards/boosters.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"

namespace kio {

class ButtonBase;
class Popup;
class Sorter;
class Text;

/// Sells a pack of one booster during a level, or gives a single one for an ad, once a level.
class BoosterBuyPopup : public Component {
public:
    static constexpr int kPackSize = 3;

    Booster booster = Booster::discard;
    Ref<Popup> popup;
    Ref<ButtonBase> buyButton;
    Ref<Text> buyButtonTextField;
    Ref<ButtonBase> rewardedButton;
    Ref<Object> rewardedButtonPanel;
    Ref<Sorter> contentSorter;
    Prefab<> shopPanelPrefab;

    int price() const;
    RewardType rewardType() const { return RewardTypeOf(booster); }

    /// What is bought floats up from the world position `rewardPos`. Completes when it has closed.
    Task<> OpenAsync(Vec3 rewardPos);

    void Start() override;

private:
    void Buy();
    Task<> WatchAd();
    void Give(int amount);

    Vec3 rewardPos_;
};

Ref<BoosterBuyPopup> BuildBoosterBuyPopup(Object& parent, Booster booster);

}  // namespace kio
