#pragma once

#include <vector>

#include "engine/base/event.h"
#include "platform/time/time_span.h"

namespace kio {

class JsonFields;

/// The season pass. A season is a month of the server's clock, and a new one clears everything but `guided`.
class UserKioPassProgressV2 {
public:
    /// The stages that the premium pass grants at once.
    static constexpr int kPremiumPassStages = 10;

    struct IndexAndProgress {
        int index = 0;
        int progress = 0;

        friend bool operator==(const IndexAndProgress&, const IndexAndProgress&) = default;
    };

    /// As stored, for the season `lastPlayedMonth`: 0 none, 1 pass, 2 premium pass. Ask `GetPremiumType`.
    int premiumType = 0;
    bool isGrandPrizeCollected = false;
    /// The stages whose rewards were taken.
    std::vector<int> rewardsCollectedFree;
    std::vector<int> rewardsCollectedPremium;
    int lastPlayedMonth = 0;
    /// Badges toward the next stage.
    int progress = 0;
    /// The stage reached by badges, and the stages granted on top.
    int index = 1;
    int bonusIndex = 0;
    /// Badges earned, but not yet moved into the stages.
    int progressToAdd = 0;
    bool guided = false;
    Event<> OnEventReset;

    /// Year × 12 + month; 0 without server time. Once known it stays for the run, unless a pass is taken.
    int curSeason();
    bool IsEnabled() const;
    void ResetDataOnNextMonth();
    /// 0 while the pass is not enabled.
    int GetPremiumType();
    void SetPremiumType(int type);
    /// Until the month ends; zero without server time.
    TimeSpan TimeLeft();

    void AddProgress(int amount);
    void SetProgressToAdd(int amount) { progressToAdd = amount; }
    /// 0 once every stage is completed.
    int GetProgressToAdd() const;
    /// With the granted stages, and at most the number of stages.
    int GetCurIndex() const;
    int GetCurProgress() const;
    static bool AreAllStagesCompleted(int index);

    /// Moves the pending badges into the stages.
    void ApplyProgressToAdd();
    /// Where `ApplyProgressToAdd` would lead.
    IndexAndProgress GetFinalIndexAndProgress() const;
    IndexAndProgress GetIndexAndProgress(bool isFinal) const;

    /// Whether the reward of `stage` on that track waits to be taken, with the stages below `curIndex` reached.
    bool IsClaimable(int stage, int curIndex, bool isFree);
    /// Whether any stage has one. The premium type is asked first, which clears a season that has ended.
    bool HasAnyClaimableRewards(int curIndex);
    /// The same for the stages reached now.
    bool HasAnyClaimableRewards();

    void Fields(JsonFields& f);

private:
    IndexAndProgress SpendPendingBadges() const;

    int curSeason_ = -1;
};

}  // namespace kio
