#pragma once

#include "data/rewards/boosters.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"

namespace kio {

class JuicyButton;
class MultipleAdButton;
class Popup;
class Sorter;
class Text;

/// Sells one prebooster in two packs. A player with none, and too few coins, can pay with those coins and some ads.
class PreboosterBuyPopup : public Component {
public:
    Prebooster prebooster = Prebooster::plusOne;
    Ref<Popup> popup;
    Ref<Text> amountFieldAd;
    Ref<Text> amountField;
    Ref<Text> amountFieldBulk;
    Ref<MultipleAdButton> adButton;
    Ref<JuicyButton> button;
    Ref<JuicyButton> buttonBulk;
    Ref<Text> buttonTextAd;
    Ref<Text> buttonText;
    Ref<Text> buttonTextBulk;
    Ref<Text> saleText;
    Ref<Sorter> sorter;
    Ref<Object> adOfferPanel;
    Prefab<> shopPanelPrefab;

    int amount() const;
    int amountBulk() const;
    int price() const;
    int priceBulk() const;

    /// What is bought floats up from the world position `rewardPos`, and is chosen for the level.
    void Open(Vec3 rewardPos);

    void Start() override;

private:
    void OnClick();
    void OnClickBulk();
    void Buy(int coins, int count, const char* event);
    void OnAdsWatched();
    void Give(int count);

    Vec3 rewardPos_;
    /// The coins that the ad button names.
    int adPrice_ = 0;
};

Ref<PreboosterBuyPopup> BuildPreboosterBuyPopup(Object& parent, Prebooster prebooster);

}  // namespace kio
