#pragma once

#include "data/levels/level_selection.h"
#include "gameplay/modes/shared/timed_executor.h"

namespace kio {

/// The one-stage puzzle of a calendar date. Its win pays coins and marks the date, and moves nothing else.
class GameModeExecutor_Daily : public TimedExecutor {
public:
    /// The calendar sets them before it loads the scene.
    static inline int& dailyYear = LevelSelection::dailyYear;
    static inline int& dailyMonth = LevelSelection::dailyMonth;
    static inline int& dailyDay = LevelSelection::dailyDay;

    Task<> StartLevel() override;
    void WinLevel() override;
    void LoseLevel() override;

private:
    void BeforeLevelStart();
    void GenerateTileIndexes() override { GenerateTileIndexesForStage(0); }
    void SetStageBar(int stage) override;

    void OnSecondPlayed() override { CountSecond(); }
    /// Breaks for an interstitial when one is due.
    Task<> CountSecond();
    void OnTimeOut() override { OnDailyTimeOut(); }
    Task<> OnDailyTimeOut();

    int dailyTimePassedSinceLastInterstitial_ = 0;
};

}  // namespace kio
