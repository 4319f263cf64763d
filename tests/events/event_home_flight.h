#pragma once

#include <string>

#include "data/user/levels/level_kind_data.h"
#include "engine/engine.h"
#include "engine/runtime/frame.h"
#include "engine/text/text.h"
#include "events/common/event_home.h"
#include "home/menu/menu_service_locator.h"
#include "home/rewards/home_buttons/home_button_reward_fx.h"
#include "ui/kit/kit.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {

/// Builds the event's home button and its manager on a home canvas of their own and flies what the event counted
/// since home last saw it, as after a level of double rewards. Answers the amount on the flight, empty without one.
inline std::string AmountFlownAfterDoubleRewards(const EventEntry& entry) {
    UserRewardMultiplierData::wasDoubleRewardsEnabled = true;
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "Home");
    canvas.Add<MenuServiceLocator>()->references.homeCanvas = canvas;
    const auto column = canvas.AddChild("Column").Add<VerticalSorter>();
    Object& openers = SceneRoot().AddChild("Openers");
    const EventHomeEntry home = BuildEventHomeEntry(entry, *column, openers);
    StepFor(0.6);
    home.button->object().SetActive(true);
    home.calculator->Prepare();
    if (!home.calculator->ShouldPlay()) return {};
    const Task<> flight = home.calculator->Play();
    UserRewardMultiplierData::wasDoubleRewardsEnabled = false;
    StepFrame();
    const auto fx = canvas.GetInChildren<HomeButtonRewardFx>();
    const std::string amount = fx ? fx->amountTextField->text() : std::string();
    for (double left = 30; flight.pending() && left > 0; left -= kFrameSeconds) StepSettled();
    return amount;
}

}  // namespace kio
