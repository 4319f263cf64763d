#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/object/component.h"
#include "ui/kit/theme.h"

namespace kio {

class ButtonBase;
class Text;
class TimedEventData;
class VerticalSorter;

/// A side button of home for an offer on a timer: the sale, the starter pack, the Kio offer and the two endless
/// chains. Whether it shows is decided when home starts; it then counts down, and leaves once the offer ends or is
/// taken for good.
class Home_OfferButton : public Component {
public:
    using Timer = TimedEventData& (*)();

    Ref<ButtonBase> button;
    /// Optional: the column to sort when it leaves.
    Ref<VerticalSorter> sorter;
    Ref<Text> timeField;
    Timer timer = nullptr;
    /// What a tap opens.
    Action open;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();
    void Hide();
    void OnProductPurchased(const std::string& identifier);

    bool shown_ = false;
};

/// The countdown of the remove-ads sale on a remove-ads button. Gone for good when the sale is not on at the start.
class NoAdsButtonTimer : public Component {
public:
    Ref<Object> timePanel;
    Ref<Text> timeField;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();

    bool shown_ = false;
};

/// A round side button with the offer's countdown across its foot.
Ref<Home_OfferButton> BuildOfferButton(VerticalSorter& column, std::string name, std::string_view icon, ButtonLook look,
                                       Home_OfferButton::Timer timer, Action open);

/// The side buttons of the offers, for the right-hand column of home.
void BuildOfferButtons(VerticalSorter& column);

}  // namespace kio
