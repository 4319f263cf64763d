/*
 * Runs the monthly pass: badges gather as pending, are spent on stages, and stages open free and
 * premium rewards. The stage shown is the sum of stages earned by badges and stages granted with
 * the premium pass. Each season's state is cleared lazily, when a method that checks the month is
 * called, so such a call must come before the stored fields are trusted.
 */
#include "data/user/kio_pass/kio_pass_progress.h"

#include <algorithm>

#include "core/utils/collections.h"
#include "data/rules/kio_pass_rules.h"
#include "data/user/saved_index.h"
#include "data/user/timers/server_time.h"
#include "data/user/user.h"
#include "engine/math/saturate.h"

namespace kio {
namespace {

constexpr int kPremiumPass = 2;

const std::vector<int>& BadgesRequired() { return Rules::kioPassRules->badgeRequired; }

/// A pass that is switched off may have no stages.
int FullBar() { return BadgesRequired().empty() ? 0 : BadgesRequired().back(); }

}  // namespace

int UserKioPassProgressV2::curSeason() {
    const auto now = ServerNow();
    if (!now) return 0;
    // December 2024 gives 24300 and January 2025 gives 24301, so each month has its own number.
    // The 0 returned without server time is not kept, and a later call can still find the season.
    if (curSeason_ < 0) curSeason_ = now->year() * 12 + now->month();
    return curSeason_;
}

bool UserKioPassProgressV2::IsEnabled() const {
    const auto& rules = *Rules::kioPassRules;
    return ServerNow() && rules.enabled && User::cur().level() >= rules.showFirstAtLevel;
}

void UserKioPassProgressV2::ResetDataOnNextMonth() {
    // Without the time check, a season of 0 could differ from the stored month and wipe the
    // player's progress.
    if (!ServerNow() || curSeason() == lastPlayedMonth) return;
    lastPlayedMonth = curSeason();
    progress = 0;
    index = 1;
    bonusIndex = 0;
    progressToAdd = 0;
    premiumType = 0;
    isGrandPrizeCollected = false;
    rewardsCollectedFree.clear();
    rewardsCollectedPremium.clear();
    OnEventReset();
}

int UserKioPassProgressV2::GetPremiumType() {
    if (!IsEnabled()) return 0;
    ResetDataOnNextMonth();
    return premiumType;
}

void UserKioPassProgressV2::SetPremiumType(int type) {
    // The month may have turned during this run, and a pass filed under the old one would be gone at the next start.
    curSeason_ = -1;
    // This has to come before the type is stored, because a reset sets it to 0.
    ResetDataOnNextMonth();
    premiumType = type;
    // Assigned, not added, so taking the premium pass again in a season grants no further stages.
    if (type == kPremiumPass) bonusIndex = kPremiumPassStages;
}

TimeSpan UserKioPassProgressV2::TimeLeft() {
    ResetDataOnNextMonth();
    const auto now = ServerNow();
    return now ? DateTime(now->year(), now->month(), 1).AddMonths(1) - *now : TimeSpan::Zero();
}

void UserKioPassProgressV2::AddProgress(int amount) { progressToAdd = SaturatingAdd(progressToAdd, amount); }

int UserKioPassProgressV2::GetProgressToAdd() const { return AreAllStagesCompleted(GetCurIndex()) ? 0 : progressToAdd; }

int UserKioPassProgressV2::GetCurIndex() const {
    // With 30 stages, 25 earned and 10 granted give 30, not 35.
    return std::clamp(SaturatingAdd(index, bonusIndex), 0, Utils::Count(BadgesRequired()));
}

int UserKioPassProgressV2::GetCurProgress() const {
    return AreAllStagesCompleted(GetCurIndex()) ? FullBar() : progress;
}

bool UserKioPassProgressV2::AreAllStagesCompleted(int index) { return index >= Utils::Count(BadgesRequired()); }

// The last stage is not charged for: its badges stay on the bar.
UserKioPassProgressV2::IndexAndProgress UserKioPassProgressV2::SpendPendingBadges() const {
    // With requirements 10, 20 and 30, stage 1, 5 badges on the bar and 50 pending, 55 pays 20 and
    // leaves 35 at stage 2. That meets 30, so stage 3 is reached and all 35 stay.
    int stage = GetCurIndex();
    int badges = SaturatingAdd(progress, progressToAdd);
    while (!AreAllStagesCompleted(stage) && badges >= BadgesRequired()[stage]) {
        const int required = BadgesRequired()[stage++];
        if (!AreAllStagesCompleted(stage)) badges = SaturatingSubtract(badges, required);
    }
    return {stage, badges};
}

void UserKioPassProgressV2::ApplyProgressToAdd() {
    if (AreAllStagesCompleted(GetCurIndex())) return;
    const IndexAndProgress reached = SpendPendingBadges();
    // Only the stages crossed are added, since the granted ones are counted separately. With 3
    // earned and 10 granted, reaching 15 makes `index` 5; storing 15 would count the grant twice.
    index += reached.index - GetCurIndex();
    progress = reached.progress;
    progressToAdd = 0;
}

UserKioPassProgressV2::IndexAndProgress UserKioPassProgressV2::GetFinalIndexAndProgress() const {
    IndexAndProgress reached = SpendPendingBadges();
    // The leftover badges may differ from a full bar, so the preview shows the same full bar as
    // `GetCurProgress`.
    if (AreAllStagesCompleted(reached.index)) reached.progress = FullBar();
    return reached;
}

UserKioPassProgressV2::IndexAndProgress UserKioPassProgressV2::GetIndexAndProgress(bool isFinal) const {
    return isFinal ? GetFinalIndexAndProgress() : IndexAndProgress{GetCurIndex(), GetCurProgress()};
}

bool UserKioPassProgressV2::IsClaimable(int stage, int curIndex, bool isFree) {
    // A new season begins at index 1, so the reward of stage 0 can be taken at once.
    if (stage >= curIndex) return false;
    if (isFree) return std::ranges::count(rewardsCollectedFree, stage) == 0;
    return GetPremiumType() > 0 && std::ranges::count(rewardsCollectedPremium, stage) == 0;
}

bool UserKioPassProgressV2::HasAnyClaimableRewards(int curIndex) {
    // Called for its reset, so that the free track is not tested against the rewards taken last
    // month.
    GetPremiumType();
    for (int stage = 0; stage < Utils::Count(BadgesRequired()); ++stage) {
        if (IsClaimable(stage, curIndex, true) || IsClaimable(stage, curIndex, false)) return true;
    }
    return false;
}

bool UserKioPassProgressV2::HasAnyClaimableRewards() {
    // The reset must also precede `GetCurIndex`, or last season's index would be passed on.
    GetPremiumType();
    return HasAnyClaimableRewards(GetCurIndex());
}

void UserKioPassProgressV2::Fields(JsonFields& f) {
    SavedIndex(f, "premiumType", premiumType, 0, kPremiumPass);
    f("isGrandPrizeCollected", isGrandPrizeCollected);
    f("rewardsCollectedFree", rewardsCollectedFree);
    f("rewardsCollectedPremium", rewardsCollectedPremium);
    f("lastPlayedMonth", lastPlayedMonth);
    // Stages count from 1, and the counts divide and index: a save can hold none of them out of range.
    SavedIndex(f, "progress", progress);
    SavedIndex(f, "index", index, 1);
    SavedIndex(f, "bonusIndex", bonusIndex);
    SavedIndex(f, "progressToAdd", progressToAdd);
    f("guided", guided);
}

}  // namespace kio
