#pragma once

#include "data/rewards/boosters.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"

namespace kio {

class JuicyButton;
class PreboosterBuyPopup;
class Text;
class UISkin;

/// The slot of one prebooster, where it is chosen or bought. The choice is kept in the player's record.
class PreboosterVisual : public Component {
public:
    /// In the order of the skins.
    enum class State { Locked, Normal, Selected, Empty, Infinite };

    Prebooster prebooster = Prebooster::plusOne;
    Ref<JuicyButton> button;
    Ref<UISkin> buttonSkin;
    Ref<Text> infiniteText;
    Ref<Text> amountText;
    Prefab<PreboosterBuyPopup> buyPopupPrefab;

    State state() const { return state_; }
    bool hasAmount() const;
    /// One that is owned is never locked.
    bool isLocked() const;
    bool isInfinite() const;
    bool isSelected() const;

    /// Works out the state afresh.
    void Init();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    int unlocksAfterLevel() const;
    void SetState(State state);
    void ShowTimeLeft();
    void OnClick();

    State state_ = State::Locked;
};

Ref<PreboosterVisual> BuildPreboosterVisual(Object& parent, Prebooster prebooster, Placement placement);

}  // namespace kio
