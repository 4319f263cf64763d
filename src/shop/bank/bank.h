#pragma once

#include "core/tween/tween_data.h"
#include "engine/graphics/sprite.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "home/openers/home_popup_opener.h"

namespace kio {

class ButtonBase;
class Image;
class JuicyButton;
class Popup;
class SlicedFilledImage;
class Text;
class VerticalSorter;

/// The bank: coins that pile up with the levels, taken once as a pack when it holds enough.
class BankPopup : public Component {
public:
    TweenDataFloat infoTextJumpTD;
    /// The share of the bar that marks the middle amount.
    float barMidPoint = 0.582f;
    Ref<JuicyButton> buyButton;
    Ref<Object> buyButtonGO;
    Ref<JuicyButton> buyButtonDisabled;
    Ref<Object> buyButtonDisabledGO;
    Ref<SlicedFilledImage> barFill;
    Ref<Text> infoText;
    Ref<Object> infoTextRT;
    Ref<Text> coinAmountText;
    Ref<Text> midAmountText;
    Ref<Text> maxAmountText;
    Ref<Popup> popup;
    Ref<Image> bankIconRenderer;
    Sprite iconEmpty;
    Sprite iconFull;

    void Purchase();
    void Close();
    void SetBar(int coinAmount);

    void Start() override;

private:
    void JumpInfoText();
    Task<> OnBeforeProductPurchased(std::string identifier);
};

class Home_BankButton : public Component {
public:
    Ref<ButtonBase> button;
    Ref<Text> goldAmountField;
    /// Coins drawn on the button once the bank can be taken.
    Ref<Object> coins;
    Ref<VerticalSorter> sorter;
    Prefab<BankPopup> bankPopupPrefab;

    void Start() override;

private:
    void OnPurchasedChanged();
};

/// Opens the bank once a run, on the first visit home, when it can be taken.
class BankManager : public Component, public IHomePopupOpener {
public:
    Prefab<BankPopup> bankPopupPrefab;

    Task<> Open() override;

private:
    static inline bool visitedHome_ = false;
};

Ref<BankPopup> BuildBankPopup(Object& parent);
Ref<Home_BankButton> BuildBankButton(VerticalSorter& column);
Ref<BankManager> BuildBankManager(Object& parent);

}  // namespace kio
