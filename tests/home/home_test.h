#pragma once

#include "core/scenes/scene_transition_manager.h"
#include "data/user/user.h"
#include "engine/text/text.h"
#include "home/menu/home_screen.h"
#include "home/menu/menu_manager.h"
#include "home/menu/menu_service_locator.h"
#include "home/rewards/reward_manager.h"
#include "support/ui_test.h"

namespace kio {

/// The home screen without a room or openers, for a player on level 2.
class HomeTest : public UiTest {
protected:
    using Tab = TabController::Tab;
    using Scene = SceneTransitionManager::Scene;

    static inline const std::vector kOtherTabs{Tab::collection, Tab::team, Tab::events, Tab::leaderboards};

    HomeTest() { user().SetLevel(2); }

    static User& user() { return User::cur(); }

    /// In place of an earlier one. It starts with the next frame.
    void Build(const std::vector<Tab>& otherTabs = {}) {
        if (home.canvas) home.canvas->DestroyNow();
        home = Instantiate(BuildHomeScreen, SceneRoot(), otherTabs);
    }
    void Show(const std::vector<Tab>& otherTabs = {}) {
        Build(otherTabs);
        StepFrame();
    }

    /// On the device's clock and in the game alike.
    static void PassSeconds(int seconds) {
        for (; seconds > 0; --seconds) {
            Clock::Advance(TimeSpan::FromSeconds(1));
            StepFor(1);
        }
    }

    HomeScreen home;
};

}  // namespace kio
