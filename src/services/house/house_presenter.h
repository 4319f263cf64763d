#pragma once

#include <set>
#include <string>

#include "engine/base/ref.h"
#include "platform/standins/presenter.h"

namespace kio {

class Object;

/// The stand-ins' screens in the game's own look. Like a real service's, they stay through scene loads.
class HousePresenter final : public StandInPresenter {
public:
    void ShowAd(Ad ad) override;
    void SetBannerShown(std::string_view network, bool shown) override;
    void Ask(Question question, std::function<void(bool yes)> onAnswer) override;

private:
    std::set<std::string> bannerNetworks_;
    Ref<Object> banner_;
};

}  // namespace kio
