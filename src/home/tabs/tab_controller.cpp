#include "home/tabs/tab_controller.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/tween/tween_utils.h"
#include "engine/canvas/image.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "ui/buttons/juicy_button.h"

namespace kio {
namespace {

void SetWorldX(Object& object, float x) {
    Vec3 position = object.position();
    position.x = x;
    object.SetPosition(position);
}

void FollowMarker(const TabController::TabRefs& refs) {
    SetWorldX(*refs.icon, refs.iconPos->position().x);
    SetWorldX(*refs.textField, refs.iconPos->position().x);
}

}  // namespace

float TabController::tabDistance() const { return canvas->size().x; }

bool TabController::Has(Tab tab) const { return std::ranges::find(tabs, tab, &TabRefs::tab) != tabs.end(); }

int TabController::IndexOf(Tab tab) const {
    Check(Has(tab), "The home screen has no such tab");
    return static_cast<int>(std::ranges::find(tabs, tab, &TabRefs::tab) - tabs.begin());
}

const TabController::TabRefs& TabController::DataOf(Tab tab) const { return tabs[IndexOf(tab)]; }

std::optional<TabController::Tab> TabController::Beside(int steps) const {
    const int index = IndexOf(curTab_) + steps;
    if (index < 0 || index >= tabCount()) return {};
    return tabs[index].tab;
}

float TabController::RestX() const { return -tabDistance() * static_cast<float>(IndexOf(curTab_)); }

Vec2 TabController::SpanOf(int index) const {
    const int chosen = IndexOf(curTab_);
    const auto edge = [&](int i) {
        return smallTabAnchorValue * static_cast<float>(i) +
               (i > chosen ? largeTabAnchorValue() - smallTabAnchorValue : 0);
    };
    return {edge(index), edge(index + 1)};
}

void TabController::Start() {
    for (const TabRefs& refs : tabs) {
        refs.button->onClick.Add(this, [this, tab = refs.tab] {
            ChangeTab(tab);
            AudioManagerExtension::Play(tabChangeAudio);
        });
    }
    LayOut();
}

// A window can be resized, unlike a phone.
void TabController::LateUpdate() {
    if (tabDistance() != laidOutWidth_ && !Tweens::IsTweening(panelsParent)) LayOut();
}

void TabController::LayOut() {
    laidOutWidth_ = tabDistance();
    for (int i = 0; i < tabCount(); ++i) {
        const TabRefs& refs = tabs[i];
        const bool chosen = refs.tab == curTab_;
        const Vec2 span = SpanOf(i);
        refs.bg->SetAnchors({span.x, refs.bg->anchorMin().y}, {span.y, refs.bg->anchorMax().y});
        FollowMarker(refs);
        refs.icon->SetAnchoredY(chosen ? iconHighY : iconLowY);
        refs.icon->SetLocalScale(chosen ? iconHighScale : iconLowScale);
        refs.button->SetStartScale(refs.icon->localScale().x);
        refs.textField->SetLocalScale(chosen ? textHighScale : textLowScale);
        refs.panel->SetAnchoredPosition({tabDistance() * static_cast<float>(i), 0});
    }
    whiteness->SetSizeDelta({curTabData().bg->size().x, whiteness->sizeDelta().y});
    SetWorldX(*whiteness, curTabData().bg2->position().x);
    panelsParent->SetAnchoredX(RestX());
}

void TabController::ChangeTab(Tab tab, Action onChanged) {
    if (tab == curTab_ && panelsParent->anchoredPosition().x == RestX()) {
        if (onChanged) onChanged();
        return;
    }
    const TabRefs& next = DataOf(tab);
    Emphasize(curTabData(), false);
    const Tab previous = std::exchange(curTab_, tab);
    Emphasize(next, true);
    ResizeTabs();
    MoveHighlight();

    // An earlier slide runs out beneath this one, so that whoever waits for it is answered too.
    Tweens::AnchorPosX(panelsParent, RestX(), tabsMoveDur)
        .SetEase(tabsMoveEase)
        .OnComplete(this, [this, previous, tab, onChanged = std::move(onChanged)] {
            if (onChanged) onChanged();
            onTabChangedEnd(previous, tab);
        });
    onTabChangedBegin(previous, tab);
}

Task<> TabController::ChangeTabAsync(Tab tab) {
    const Promise<> changed(this);
    ChangeTab(tab, [changed] { changed.Resolve(); });
    return changed.task();
}

void TabController::CancelTabChange() {
    Tweens::Kill(curTabData().icon);
    Tweens::Kill(curTabData().textField);
    Tweens::Kill(whiteness);
    for (const TabRefs& refs : tabs) Tweens::Kill(refs.bg);
    Tweens::Complete(whitenessImage);
}

void TabController::Emphasize(const TabRefs& refs, bool chosen) {
    const float iconScale = chosen ? iconHighScale : iconLowScale;
    Tweens::Kill(refs.icon);
    refs.button->CancelAnim();
    refs.button->SetStartScale(iconScale);
    Tweens::AnchorPosY(refs.icon, chosen ? iconHighY : iconLowY, tabsMoveDur);
    Tweens::Scale(refs.icon, iconScale, tabsMoveDur);

    Tweens::Kill(refs.textField);
    Tweens::Scale(refs.textField, chosen ? textHighScale : textLowScale, tabsMoveDur)
        .SetEase(chosen ? Ease::OutBack : Ease::OutQuad);
}

void TabController::ResizeTabs() {
    for (int i = 0; i < tabCount(); ++i) {
        Tweens::Kill(tabs[i].bg);
        TweenUtils::DOAnchorX(tabs[i].bg, TweenDataVector3(SpanOf(i), tabsMoveDur, tabsMoveEase))
            .OnUpdate(this, [this, i] { FollowMarker(tabs[i]); });
    }
}

// It aims at where the widening tab is in each frame.
void TabController::MoveHighlight() {
    Tweens::Kill(whiteness);
    const auto chase = [this, from = whiteness->position().x](float progress) {
        SetWorldX(*whiteness, from + (curTabData().bg2->position().x - from) * progress);
    };
    Tweens::Value(this, 0, 1, whitenessMoveDur, chase).SetEase(whitenessMoveEase).SetTag(whiteness);
    TweenUtils::DOSizeDeltaX(whiteness,
                             TweenDataFloat(curTabData().tabLargeWidth, whitenessMoveDur, whitenessMoveEase));
}

}  // namespace kio
