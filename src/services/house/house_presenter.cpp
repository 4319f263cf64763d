#include "services/house/house_presenter.h"

#include "engine/object/prefab.h"
#include "services/house/house_ad.h"
#include "services/house/question_form.h"
#include "ui/popups/popup.h"

namespace kio {

void HousePresenter::ShowAd(Ad ad) { Instantiate(BuildHouseAd, PersistentRoot(), std::move(ad))->popup->Open(); }

void HousePresenter::SetBannerShown(std::string_view network, bool shown) {
    if (shown) {
        // A set, so a network that asks twice is still removed by one hide.
        bannerNetworks_.emplace(network);
        if (!banner_) banner_ = Instantiate(BuildHouseBanner, PersistentRoot());
    } else {
        bannerNetworks_.erase(std::string(network));
    }
    // Stays up while another network wants it.
    if (banner_) banner_->SetActive(!bannerNetworks_.empty());
}

void HousePresenter::Ask(Question question, std::function<void(bool)> onAnswer) {
    const auto form = Instantiate(BuildQuestionForm, PersistentRoot(), question);
    form->onAnswer = std::move(onAnswer);
    form->popup->Open();
}

}  // namespace kio
