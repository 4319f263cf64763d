// The stand-in for the backfill ad network.
#include "platform/standins/ad_stand_in.h"
#include "platform/standins/presenter.h"

namespace kio {
namespace {

constexpr const char* kService = "backfill";

class LocalBanner final : public BackfillService::BannerView {
public:
    explicit LocalBanner(std::string unit) : unit_(std::move(unit)) {}

    void Load(ServiceCallback onLoaded) override {
        standIn_.RecordAd("Load", AdFormat::Banner, unit_);
        // The script is read now and the result bound into the callback, so a script that changes
        // before the answer arrives does not alter it.
        standIn_.Answer(std::bind(onLoaded, standIn_.LoadError(AdFormat::Banner, unit_)));
    }
    void Show() override { SetShown("ShowBanner", true); }
    void Hide() override { SetShown("HideBanner", false); }

private:
    void SetShown(std::string_view call, bool shown) const {
        standIn_.RecordAd(call, AdFormat::Banner, unit_);
        // The service name tells the presenter whose banner this is, so hiding it leaves a banner
        // of the other network alone.
        StandInPresenter::Get().SetBannerShown(kService, shown);
    }

    AdStandIn standIn_{kService};
    std::string unit_;
};

// An ad for one showing. Show and Destroy both set `spent_` and nothing clears it, so CanShow
// stays false and the next ad has to come from another Load.
class LocalAd final : public BackfillService::FullScreenAd {
public:
    LocalAd(AdFormat format, std::string unit) : format_(format), unit_(std::move(unit)) {}

    bool CanShow() const override { return !spent_; }

    void Show(Action onRewardEarned) override {
        standIn_.RecordAd("Show", format_, unit_);
        // Set before anything can fail: an ad whose showing throws or reports an error is used up
        // too.
        spent_ = true;
        standIn_.ThrowIfScripted("showThrows");
        // A scripted failure ends here, so neither the reward nor `onClosed` follows. Both
        // `onFailed` and `onClosed` are read during this call and must be set before it.
        if (const auto error = standIn_.Error("displayError")) return standIn_.Answer(std::bind(onFailed, *error));
        standIn_.Play(format_, std::move(onRewardEarned), onClosed);
    }

    void Destroy() override {
        standIn_.RecordAd("Destroy", format_, unit_);
        spent_ = true;
    }

private:
    AdStandIn standIn_{kService};
    AdFormat format_;
    std::string unit_;
    bool spent_ = false;
};

class LocalBackfill final : public BackfillService {
public:
    void RaiseAdEventsOnMainThread() override { standIn_.Record("RaiseAdEventsOnMainThread"); }

    void Start(Action onStarted) override {
        standIn_.Record("Start");
        standIn_.Start(std::move(onStarted));
    }

    std::shared_ptr<BannerView> CreateBanner(const std::string& unit) override {
        standIn_.RecordAd("CreateBanner", AdFormat::Banner, unit);
        return std::make_shared<LocalBanner>(unit);
    }

    void Load(AdFormat format, const std::string& unit, LoadCallback onAnswer) override {
        standIn_.RecordAd("Load", format, unit);
        const auto error = standIn_.LoadError(format, unit);
        const auto ad = error ? nullptr : std::make_shared<LocalAd>(format, unit);
        // The callback gets an ad with an empty text, or a null ad with the reason, such as "No
        // fill".
        standIn_.Answer(std::bind(onAnswer, ad, error.value_or("")));
    }

private:
    AdStandIn standIn_{kService};
};

}  // namespace

std::unique_ptr<BackfillService> BackfillService::MakeStandIn() { return std::make_unique<LocalBackfill>(); }

}  // namespace kio
