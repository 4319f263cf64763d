#pragma once

#include "home/challenges/tab_challenges.h"
#include "home/menu/home_screen.h"

namespace kio {

/// Fills the events tab's page of `home`: the challenges on its first sub-tab and the daily-levels calendar on its
/// second. Answers the challenges, which also have a turn among the home openers. They live on the home canvas, so
/// that they keep their day's offer and refill while the page is out of sight.
Ref<Menu_TabChallenges> BuildEventsPage(const HomeScreen& home);

}  // namespace kio
