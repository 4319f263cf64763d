#pragma once

#include "engine/object/component.h"
#include "engine/task/task.h"
#include "platform/standins/presenter.h"

namespace kio {

class Popup;
class Text;
class SlicedFilledImage;

/// The full-screen ad of the stand-ins: a word from Kio over a countdown. It closes by itself, and can be closed
/// early, which forfeits the reward.
class HouseAd : public Component {
public:
    StandInPresenter::Ad ad;
    Ref<Popup> popup;
    Ref<Text> status;
    Ref<SlicedFilledImage> bar;

    void Update() override;
    void OnDestroy() override;

private:
    Task<> Finish();

    float elapsed_ = 0;
    bool watched_ = false;
};

Ref<HouseAd> BuildHouseAd(Object& parent, StandInPresenter::Ad ad);
/// A strip along the bottom of the screen.
Ref<Object> BuildHouseBanner(Object& parent);

}  // namespace kio
