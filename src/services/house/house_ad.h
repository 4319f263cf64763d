#pragma once

#include "engine/object/component.h"
#include "engine/task/task.h"
#include "platform/standins/presenter.h"

namespace kio {

class Gameplay_GameManager;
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

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Task<> Finish();

    float elapsed_ = 0;
    bool watched_ = false;
    /// The level that stands still meanwhile, as it would behind a real ad.
    Ref<Gameplay_GameManager> haltedGame_;
};

Ref<HouseAd> BuildHouseAd(Object& parent, StandInPresenter::Ad ad);
/// A strip along the bottom of the screen.
Ref<Object> BuildHouseBanner(Object& parent);

}  // namespace kio
