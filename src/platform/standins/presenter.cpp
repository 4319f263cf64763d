/*
 * Answers for a game without a screen: the callbacks run inside ShowAd and Ask, so callers must
 * have their state ready before the call.
 */
#include "platform/standins/presenter.h"

namespace kio {
namespace {

class NoScreen final : public StandInPresenter {
public:
    void ShowAd(Ad ad) override {
        ad.onWatched();
        ad.onClosed();
    }
    void SetBannerShown(std::string_view, bool) override {}
    void Ask(Question, std::function<void(bool)> onAnswer) override { onAnswer(true); }
};

}  // namespace

std::unique_ptr<StandInPresenter> StandInPresenter::MakeStandIn() { return std::make_unique<NoScreen>(); }

}  // namespace kio
