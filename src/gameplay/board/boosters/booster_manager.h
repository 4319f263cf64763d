#pragma once

#include <array>
#include <map>

#include "core/tween/tween_data.h"
#include "data/rewards/boosters.h"
#include "engine/engine.h"

namespace kio {

class BoosterBuyPopup;

inline constexpr std::array kBoosters{Booster::discard, Booster::undo, Booster::shuffle};

/// Decides what a tap on a booster spends, and slides the buttons in and out with the game's UI.
class Gameplay_BoosterManager : public Component {
public:
    TweenDataFloat boosterButtonShowTD;
    TweenDataFloat boosterButtonHideTD;
    std::map<Booster, Ref<Object>> boosterButtons;
    std::map<Booster, Prefab<BoosterBuyPopup>> buyPopupPrefabs;

    Event<Booster> OnFreeBoostersChanged;

    /// Spends a free use or else one from the stock, if `canUse`. With neither it opens the purchase popup.
    void IntendToUseBooster(Booster booster, const Action& OnBoosterUsed, bool canUse);
    /// A free use waits until it is spent or the next level starts.
    bool IsFree(Booster booster) const { return freeBoosters_[static_cast<int>(booster)]; }
    void SetFree(Booster booster, bool free);
    void ResetData();

    void ShowBoosterButtons() { Slide(boosterButtonShowTD, false); }
    void HideBoosterButtons() { Slide(boosterButtonHideTD, true); }
    Task<> ShowBoosterButtonsAsync();
    Task<> HideBoosterButtonsAsync();
    bool AreBoosterButtonsHidden() const { return buttonsHidden_; }

    void OnCreate() override;

private:
    void Slide(const TweenDataFloat& slide, bool hidden);

    std::array<bool, kBoosters.size()> freeBoosters_{};
    bool buttonsHidden_ = false;
};

/// The manager, its three buttons and the box of the infinite boosters, on a canvas.
Ref<Gameplay_BoosterManager> BuildBoosters(Object& canvas);

}  // namespace kio
