/*
 * Turns the script into the behaviour that the ad networks share: whether a network starts, which
 * loads fail and how a full-screen ad ends. Play hands the ad to the presenter, or with a scripted
 * viewer runs the callbacks itself before it returns.
 */
#include "platform/standins/ad_stand_in.h"

#include <algorithm>

#include "platform/standins/presenter.h"
#include "platform/text/enum_names.h"

namespace kio {
namespace {

constexpr float kRewardedSeconds = 5;
constexpr float kInterstitialSeconds = 3;

}  // namespace

void AdStandIn::RecordAd(std::string_view call, AdFormat format, const std::string& unit) const {
    Record(call, {{"format", EnumName(format)}, {"unit", unit}});
}

void AdStandIn::Start(Action onStarted) const {
    if (Scripted("starts").AsBool(true)) AnswerFromThread(std::move(onStarted));
}

ServiceError AdStandIn::LoadError(AdFormat format, const std::string& unit) const {
    const Json noFill = Scripted("noFill");
    // A list picks out formats or units by name, while a plain true fails every load.
    const bool named = std::ranges::any_of(
        noFill.items(), [&](const Json& name) { return name == Json(EnumName(format)) || name == Json(unit); });
    return named || noFill.AsBool() ? ServiceError("No fill") : std::nullopt;
}

void AdStandIn::Play(AdFormat format, Action onReward, Action onClosed) const {
    const bool rewarded = format == AdFormat::Rewarded;
    StandInPresenter::Ad ad{.rewarded = rewarded,
                            .seconds = Scripted("seconds").AsFloat(rewarded ? kRewardedSeconds : kInterstitialSeconds),
                            .onWatched = rewarded ? std::move(onReward) : [] {},
                            .onClosed = std::move(onClosed)};

    const std::string viewer = Scripted("viewer").AsString();
    if (viewer.empty()) return StandInPresenter::Get().ShowAd(std::move(ad));
    // The reward comes before the closing. Any other viewer closes the ad unrewarded. For an ad
    // that is not rewarded, onWatched is an empty function, so calling it needs no check.
    if (viewer == "Watches") ad.onWatched();
    ad.onClosed();
}

}  // namespace kio
