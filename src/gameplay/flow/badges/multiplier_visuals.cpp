/*
 * Fills the multiplier's info box with one icon for each kind of reward and decides which of them
 * apply. BuildMultiplierInfo creates the box and adds the icons through AddVisual. Each ShouldShow
 * reads the user's data or an event's state when it is asked, so no answer is stored here.
 */
#include "gameplay/flow/badges/multiplier_visuals.h"

#include "cloud/events/score_events.h"
#include "cloud/events/team_events.h"
#include "data/user/user.h"
#include "ui/kit/kit.h"
#include "ui/sorters/sorter.h"

namespace kio {
namespace {

// Works for a service with a static state() and a State that has CanSetScore. Any other state
// counts as no.
template <class Service>
bool TakesScores() {
    return Service::state() == Service::State::CanSetScore;
}

// The icon becomes a child of the box's sorter, and its component joins the box's list in the
// order of the calls.
template <class Visual>
void AddVisual(RewardMultiplierInfoMessageBox& box, std::string_view sprite) {
    const auto icon = kit::RewardIcon(box.visualsSorter->object(), "Visual", sprite, Centered().Sized(120));
    const auto visual = icon.root->Add<Visual>();
    visual->textField = icon.label;
    box.rewardMultiplierVisuals.push_back(visual);
}

}  // namespace

bool RewardMultiplier_RewardVisualBadge::ShouldShow() const {
    // Either source is enough: the pass or a badge run that takes scores.
    return User::cur().kioPassProgressV2.IsEnabled() || TakesScores<BadgeRun>();
}

bool RewardMultiplier_RewardVisualGOldenTile::ShouldShow() const {
    return User::cur().goldenTileV2Progress.eventData.isActive() || TakesScores<Tournaments>();
}

bool RewardMultiplier_RewardVisualPearlTile::ShouldShow() const {
    return User::cur().pearlTileProgress.eventData.isActive();
}

bool RewardMultiplier_RewardVisualDojoCupBelt::ShouldShow() const { return TakesScores<DojoCups>(); }

bool RewardMultiplier_RewardVisualTeamFestivalBlossom::ShouldShow() const { return TakesScores<TeamFestivals>(); }

Ref<RewardMultiplierInfoMessageBox> BuildMultiplierInfo(Object& parent) {
    const auto box = BuildRewardMultiplierInfoMessageBox(parent);
    AddVisual<RewardMultiplier_RewardVisualCoin>(*box, "rewards/coin");
    // Lotus is in the list too, but its ShouldShow answers false.
    AddVisual<RewardMultiplier_RewardVisualLotus>(*box, "rewards/lotus");
    AddVisual<RewardMultiplier_RewardVisualBadge>(*box, "flow/badge");
    AddVisual<RewardMultiplier_RewardVisualGOldenTile>(*box, "board/golden_tile");
    AddVisual<RewardMultiplier_RewardVisualPearlTile>(*box, "board/pearl");
    AddVisual<RewardMultiplier_RewardVisualDojoCupBelt>(*box, "flow/belt");
    AddVisual<RewardMultiplier_RewardVisualTeamFestivalBlossom>(*box, "flow/blossom");
    return box;
}

}  // namespace kio
