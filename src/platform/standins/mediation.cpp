// The stand-ins for the primary ad network and its bidder.
#include <map>

#include "platform/standins/ad_stand_in.h"
#include "platform/standins/presenter.h"
#include "platform/text/enum_names.h"
#include "platform/text/strings.h"

namespace kio {
namespace {

// Follows each ad unit through Empty, Loading and Ready, and reports what happens as events to the
// listener of its format. Fill takes a unit from Empty to Ready, or back to Empty when the load
// fails; Show empties it again, so each full-screen showing needs a new Load.
class LocalMediation final : public MediationService {
public:
    void Start(const Config& config, Action onStarted) override {
        standIn_.Record("Start", {{"creativeDebugger", config.creativeDebugger},
                                  {"verboseLogging", config.verboseLogging},
                                  {"hasUserConsent", config.hasUserConsent},
                                  {"doNotSell", config.doNotSell}});
        standIn_.Start(std::move(onStarted));
    }

    void Subscribe(AdFormat format, std::function<void(AdEvent)> listener) override {
        standIn_.Record("Subscribe", {{"format", EnumName(format)}});
        // One listener per format: a second Subscribe replaces the first.
        listeners_[format] = std::move(listener);
    }

    void SetLocalExtraParameter(AdFormat, const std::string& unit, std::string_view key,
                                std::string_view value) override {
        standIn_.Record("SetLocalExtraParameter", {{"unit", unit}, {"key", key}, {"value", value}});
    }

    void ShowMediationDebugger() override {
        Json units = Json::Object();
        for (const auto& [unit, state] : states_) units.Set(unit, EnumName(state));
        standIn_.Record("ShowMediationDebugger", {{"units", units}});
    }

    void CreateBanner(const std::string& unit) override {
        standIn_.RecordAd("CreateBanner", AdFormat::Banner, unit);
        // Creating a banner also starts its load; the Loaded or LoadFailed event tells when it is
        // done.
        Fill(AdFormat::Banner, unit);
    }

    void SetBannerBackgroundColor(const std::string& unit, Color color) override {
        standIn_.Record("SetBannerBackgroundColor",
                        {{"unit", unit}, {"color", Json::Array({color.r, color.g, color.b, color.a})}});
    }

    void SetBannerPlacement(const std::string& unit, std::string_view placement) override {
        standIn_.Record("SetBannerPlacement", {{"unit", unit}, {"placement", placement}});
    }

    void ShowBanner(const std::string& unit) override {
        standIn_.RecordAd("ShowBanner", AdFormat::Banner, unit);
        // A banner that is still loading is not remembered as wanted. Once Loaded arrives,
        // ShowBanner has to be called again.
        if (!IsReady(AdFormat::Banner, unit)) return;
        StandInPresenter::Get().SetBannerShown("mediation", true);
        // The unit stays Ready, so each successful ShowBanner reports revenue, and a hidden banner
        // can return without another load.
        Raise(Type::RevenuePaid, AdFormat::Banner, unit);
    }

    void HideBanner(const std::string& unit) override {
        standIn_.RecordAd("HideBanner", AdFormat::Banner, unit);
        StandInPresenter::Get().SetBannerShown("mediation", false);
    }

    void Load(AdFormat format, const std::string& unit) override {
        standIn_.RecordAd("Load", format, unit);
        Fill(format, unit);
    }

    bool IsReady(AdFormat, const std::string& unit) const override {
        // Units of all formats share one map, which is why the format is ignored. The lookup uses
        // find so that a mere question adds no entry, which ShowMediationDebugger would then list.
        const auto found = states_.find(unit);
        return found != states_.end() && found->second == State::Ready;
    }

    void Show(AdFormat format, const std::string& unit) override {
        standIn_.RecordAd("Show", format, unit);
        // Must be worked out before the state is emptied below, since IsReady reads that state. A
        // missing ad takes precedence over a scripted display error.
        const auto error = IsReady(format, unit) ? standIn_.Error("displayError") : "No ad is ready";
        // Emptied even when the showing fails or throws, so the caller has to load again in every
        // case.
        states_[unit] = State::Empty;
        standIn_.ThrowIfScripted("showThrows");
        // DisplayFailed stands alone: no Displayed, RevenuePaid or Hidden event goes with it.
        if (error) return Raise(Type::DisplayFailed, format, unit, *error);

        Raise(Type::Displayed, format, unit);
        Raise(Type::RevenuePaid, format, unit);
        // The callbacks hold their own copies of the format and the unit, because an ad on screen
        // can close long after this call has returned. A rewarded ad watched to its end gives
        // Displayed, RevenuePaid, ReceivedReward and Hidden, in the order raised.
        standIn_.Play(
            format, [=, this] { Raise(Type::ReceivedReward, format, unit); },
            [=, this] { Raise(Type::Hidden, format, unit); });
    }

private:
    using Type = AdEvent::Type;
    // Empty has to stay first: `states_[unit]` gives a new entry the value 0, and Fill loads a
    // unit only when it finds it Empty.
    enum class State { Empty, Loading, Ready };

    void Fill(AdFormat format, const std::string& unit) {
        // A unit that is loading or ready ignores the call, and no event is raised for it.
        if (states_[unit] != State::Empty) return;
        states_[unit] = State::Loading;
        standIn_.Answer([=, this] {
            // The script is read when the answer is due, not when the load was asked for. The
            // state changes before the event is raised, so a listener that calls IsReady on Loaded
            // gets true.
            const auto error = standIn_.LoadError(format, unit);
            states_[unit] = error ? State::Empty : State::Ready;
            Raise(error ? Type::LoadFailed : Type::Loaded, format, unit, error.value_or(""));
        });
    }

    void Raise(Type type, AdFormat format, const std::string& unit, std::string error = {}) {
        // A copy, so an event already on its way keeps its listener when Subscribe replaces it.
        // Events of a format without a listener are dropped.
        const auto listener = listeners_[format];
        if (!listener) return;
        const AdEvent event{.type = type,
                            .error = std::move(error),
                            .networkName = standIn_.Scripted("network").AsString("House"),
                            .adUnitId = unit,
                            .adFormat = ToUpper(EnumName(format)),
                            .revenue = standIn_.Scripted("revenue").AsDouble()};
        StandIn::RunOnThread(std::bind(listener, event));
    }

    AdStandIn standIn_{"mediation"};
    std::map<AdFormat, std::function<void(AdEvent)>> listeners_;
    std::map<std::string, State> states_;
};

class LocalBidding final : public BiddingService {
public:
    void Start(const Config& config) override {
        standIn_.Record("Start", {{"customMraidPolicy", config.customMraidPolicy},
                                  {"mediationNetwork", config.mediationNetwork},
                                  {"mraidVersions", Join(config.mraidVersions, ",")}});
        // IsInitialized turns true when the answer arrives, not on return from Start, and stays
        // false when the script says that the bidder does not start.
        if (standIn_.Scripted("starts").AsBool(true)) standIn_.Answer([this] { initialized_ = true; });
    }

    bool IsInitialized() const override { return initialized_; }

    void RequestBid(const Request& request, std::function<void(Answer)> onAnswer) override {
        standIn_.Record(
            "RequestBid",
            {{"video", request.video}, {"width", request.width}, {"height", request.height}, {"slot", request.slotId}});
        const auto error = standIn_.Error("bidError");
        // The second member carries the bid or, on failure, the error's text: slot "a1" gives "Bid
        // for a1" with no error.
        standIn_.AnswerFromThread(std::bind(onAnswer, Answer{error, error.value_or("Bid for " + request.slotId)}));
    }

private:
    StandIn standIn_{"bidding"};
    bool initialized_ = false;
};

}  // namespace

std::unique_ptr<MediationService> MediationService::MakeStandIn() { return std::make_unique<LocalMediation>(); }
std::unique_ptr<BiddingService> BiddingService::MakeStandIn() { return std::make_unique<LocalBidding>(); }

}  // namespace kio
