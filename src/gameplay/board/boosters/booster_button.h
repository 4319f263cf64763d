#pragma once

#include <map>

#include "data/rewards/boosters.h"
#include "engine/engine.h"

namespace kio {

class Text;
class UISkin;

/// Shows the stock of one booster on its button.
class Gameplay_BoosterButton : public Component {
public:
    enum Look { kInStock, kEmpty, kFree };

    static inline Event<> OnFxInBoostersChanged;
    /// Boosters that are credited but still flying to their button are left out of its number.
    static void AddFxInBooster(Booster booster, int amount);
    static void RemoveFxInBooster(Booster booster, int amount) { AddFxInBooster(booster, -amount); }

    Booster booster = Booster::discard;
    Ref<UISkin> skin;
    Ref<Text> amountText;

    void UpdateVisual();

    void OnCreate() override;

private:
    void FreeBosterChanged(Booster changed);

    static inline std::map<Booster, int> fxInBoosters_;
};

/// Lines a button's outer edge up with that of a tray of seven.
class Gameplay_BoosterButtonPlacer : public Component {
public:
    bool isLeft = true;

    void SetX();
};

}  // namespace kio
