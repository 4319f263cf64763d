#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/task/wait.h"
#include "platform/outside/ad_services.h"

namespace kio::AdApis {

/// What the rewarded and interstitial units of both networks share: the back-off, the playing flag and the reports.
class FullScreenUnit : public Tracked {
public:
    const AdFormat format;
    const std::string adUnitId;

    /// From the show until three seconds after the close.
    bool isAdPlaying() const { return isAdPlaying_; }

protected:
    /// `source` names the network in analytics; `owner` hosts the timed routines.
    FullScreenUnit(Ref<Component> owner, AdFormat adFormat, std::string unitId, std::string source);

    /// Runs `load` after 2, 4, 8, … seconds, and 64 at most.
    void RetryLater(Action load);
    void ResetRetries() { retryAttempt_ = 0; }

    void NoteShown();
    void NoteDisplayFailed() { isAdPlaying_ = false; }
    /// Counts the ad as watched.
    void NoteClosed();

    Ref<Component> owner_;

private:
    std::string source_;
    int retryAttempt_ = 0;
    bool isAdPlaying_ = false;
    Routine afterglow_;
};

/// The two ends of a rewarded show, of which only the first to be run counts.
class RewardCallbacks {
public:
    Action RewardReceivedAction;
    Action RewardNotReceivedAction;

    /// Clears both beforehand, so that the one that runs may start the next show.
    void Run(bool rewarded);
};

/// The setting that holds a unit's identifier.
std::string AdSetting(std::string_view service, std::string_view name);

}  // namespace kio::AdApis
