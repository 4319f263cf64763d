/*
 * Moves the home screen into and out of decoration mode, and opens the mode once by itself for a
 * new player. SlideAway records a shown and a hidden place for a target, and Slide later sends all
 * targets to one or the other. Open and Hide pair that movement with the decoration panel, the
 * back key and the tab slider.
 */
#include "home/rooms/tab_decorate.h"

#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "data/user/user.h"
#include "engine/engine.h"
#include "home/rooms/panel/decoration_panel.h"
#include "home/rooms/view/rooms_manager.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup_manager.h"

namespace kio {

// Must be called while the target is at its shown place. At x 100 with an offset of -300, it is
// shown at 100 and hidden at -200. An axis with offset 0 is not animated.
void Menu_TabDecorate::SlideAway(Object& target, Vec2 offset) {
    const auto slide = [&](float shown, float distance) {
        return HideShowData{target, {shown, 0.4f, Ease::OutCubic}, {shown + distance, 0.3f, Ease::InCubic}};
    };
    if (offset.x != 0) hideShowDataX.push_back(slide(target.anchoredPosition().x, offset.x));
    if (offset.y != 0) hideShowDataY.push_back(slide(target.anchoredPosition().y, offset.y));
}

void Menu_TabDecorate::Open() {
    if (isOpen_) return;
    if (decorationPanel->WillShowComingSoonText()) {
        return Services::popupManager->ShowFloatingText(Strings::Get("decoration_coming_soon"));
    }
    // Like the checks above, this comes before isOpen_ is set, so a refused Open can be tried
    // again.
    if (!decorationPanel->rooms->IsShowingCurrentRoom()) return decorationPanel->rooms->OfferRetry();

    isOpen_ = true;
    Services::backButtonManager->Listen(this);
    HideBottomPanel();
    decorationPanel->ShowPanel();
    if (tabSlider) tabSlider->SetEnabled(false);
}

void Menu_TabDecorate::Hide() {
    isOpen_ = false;
    Services::backButtonManager->Unlisten(this);
    ShowBottomPanel();
    decorationPanel->HidePanel();
    if (tabSlider) tabSlider->SetEnabled(true);
}

void Menu_TabDecorate::Slide(TweenDataFloat HideShowData::* way) {
    // Stops slides still under way, so that a quick change of mode doesn't leave two tweens
    // pulling one target in opposite directions.
    Tweens::Kill(this);
    for (const HideShowData& data : hideShowDataX) TweenUtils::DOAnchorPosX(data.target, data.*way).SetTag(this);
    for (const HideShowData& data : hideShowDataY) TweenUtils::DOAnchorPosY(data.target, data.*way).SetTag(this);
}

Task<> FirstDecorationOpener::Open() {
    User& user = User::cur();
    const bool isAfterLevel = SceneTransitionManager::lastScene == SceneTransitionManager::Scene::Gameplay;
    if (!isAfterLevel || user.level() < 2 || user.Lotus() < 1 || user.decorationTutShowed) co_return;

    const BlockInput block;
    // Set before the waits, so that a second call meanwhile returns at the check above.
    user.decorationTutShowed = true;
    co_await WaitForFrameEnd(this);
    co_await WaitForFrameEnd(this);
    decorateTab->Open();
}

}  // namespace kio
