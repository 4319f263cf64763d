/*
 * Lays out the full-screen ad and the banner strip. The ad is a bare popup made into a system
 * screen, with one piece of advice beside the mascot; `HouseAd` is added at the end and given the
 * popup, label, bar and callbacks that it drives. The popup is returned unopened, so the caller
 * has to open it. The banner has no behaviour of its own and is returned as a plain object.
 */
#include <array>

#include "core/localization/localize_me.h"
#include "services/ads/ad_manager.h"
#include "services/house/house_ad.h"
#include "services/house/system_screen.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

struct Advice {
    std::string_view pose;
    std::string_view key;
};

constexpr std::array<Advice, 4> kAdvice{{
    {"meditate", "house_ad_breathe"},
    {"think", "house_ad_look_ahead"},
    {"gift", "house_ad_daily"},
    {"cheer", "house_ad_boosters"},
}};

/// In turn rather than by chance, so that an ad never shifts the game's random draws.
const Advice& NextAdvice() {
    // Counts through the whole run: the fourth ad takes index 3, and the fifth 4 % 4 = 0, the
    // first advice again.
    static std::size_t shown = 0;
    return kAdvice[shown++ % kAdvice.size()];
}

void AddAdMark(Object& parent, Placement placement) {
    const auto mark = kit::Pill(parent, "AdMark", placement, {});
    mark.label->object().Add<LocalizeMe>("house_ad_mark");
}

}  // namespace

Ref<HouseAd> BuildHouseAd(Object& parent, StandInPresenter::Ad ad) {
    const auto screen = kit::BarePopup(parent, "HouseAd");
    MakeSystemScreen(*screen.popup);
    Object& root = *screen.root;
    Object& body = *screen.body;
    // At its own size it covers every shape of screen, and keeps the lily pad under Kio.
    kit::Picture(root, "Backdrop", "splash/backdrop")->object().SetSiblingIndex(body.siblingIndex());

    const Advice& advice = NextAdvice();
    kit::Picture(body, "Logo", "splash/logo", At(0, 590).Sized(640, 360));
    Object& speech = kit::Panel(body, "Speech", At(0, 160).Sized(860, 300), "ui/speech");
    kit::Picture(speech, "Tail", "ui/speech_tail", AtBottom(-4));
    kit::Resized(kit::Label(speech, "Advice", TextStyle::Body, Fill({50, 30, 50, 44}), advice.key), 52);
    kit::Mascot(body, advice.pose, At(0, -300).Sized(485, 500));

    AddAdMark(root, AtTopLeft(160, 110).Sized(220, 76));
    // Placed on the root rather than the body, and made the popup's one close button.
    screen.popup->closeButtons = {kit::CloseButton(root, AtTopRight(100, 110))};

    const auto view = root.Add<HouseAd>();
    view->popup = screen.popup;
    view->status = kit::Label(body, "Status", TextStyle::Title, AtBottom(280));
    // Gold marks an ad with a reward. `ad.rewarded` is read here, ahead of the move of `ad` below.
    view->bar = kit::PlainBar(body, "Countdown", AtBottom(170).Sized(760, 68),
                              ad.rewarded ? ButtonLook::Gold : ButtonLook::Green);
    view->ad = std::move(ad);
    return view;
}

Ref<Object> BuildHouseBanner(Object& parent) {
    // Above the scene's own UI, and dimmed with it by popups.
    Object& root = kit::ScreenCanvas(parent, "HouseBanner", {SortingLayer::UI, 1000});
    // Six units short of the height in `AdManager`; the strip is raised by half of what remains.
    constexpr float kHeight = AdManager::kBannerHeight - 6;
    Object& strip = kit::Panel(root, "Strip", AtBottom(kHeight / 2).Sized(960, kHeight), "ui/row");
    kit::Picture(strip, "Kio", "kio/head", AtLeft(95, 8).Sized(112));
    const auto slogan = kit::Label(strip, "Slogan", TextStyle::Body, Fill({165, 14, 195, 28}));
    kit::Resized(slogan, 40)->object().Add<LocalizeMe>("house_banner");
    AddAdMark(strip, AtRight(108, 8).Sized(150, 54));
    // The canvas itself, so switching it off hides the strip and what lies on it.
    return root;
}

}  // namespace kio
