#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/task/task.h"
#include "engine/tween/ease.h"

namespace kio {

class Image;
class JuicyButton;

/// The home screen's strip of pages, and the bar that switches between them.
class TabController : public Component {
public:
    /// From left to right.
    enum class Tab { collection, team, home, events, leaderboards };

    struct TabRefs {
        Tab tab = Tab::home;
        /// Its share of the bar, set by anchors.
        Ref<Object> bg;
        /// Inside `bg`: where the highlight stops, and what the icon and the label follow.
        Ref<Object> bg2;
        Ref<Object> iconPos;
        Ref<Object> icon;
        /// On the icon's upper right, clear of the label: where a count or a mark for the tab stands, filling it.
        Ref<Object> badgeSpot;
        Ref<JuicyButton> button;
        Ref<Object> panel;
        Ref<Object> textField;
        /// The highlight's width while this tab is chosen.
        float tabLargeWidth = 0;
    };

    float tabsMoveDur = 0.15f;
    Ease tabsMoveEase = Ease::OutBack;
    float whitenessMoveDur = 0.25f;
    Ease whitenessMoveEase = Ease::InBack;
    /// The share of the bar that an unchosen tab takes. The chosen one has the rest.
    float smallTabAnchorValue = 0.175f;
    float iconLowY = 4;
    float iconHighY = 43;
    float iconLowScale = 1;
    float iconHighScale = 1.2f;
    float textLowScale = 0.5f;
    float textHighScale = 1;

    /// As wide as one page.
    Ref<Object> canvas;
    /// In the order of `Tab`. Any but `home` may be missing.
    std::vector<TabRefs> tabs;
    /// The highlight.
    Ref<Object> whiteness;
    Ref<Image> whitenessImage;
    Ref<Object> panelsParent;
    AudioClip tabChangeAudio;

    /// With the previous and the new tab, which are the same when a swipe snaps back.
    Event<Tab, Tab> onTabChangedBegin;
    Event<Tab, Tab> onTabChangedEnd;

    /// It changes as a switch begins.
    Tab curTab() const { return curTab_; }
    const TabRefs& curTabData() const { return DataOf(curTab_); }
    const std::vector<TabRefs>& Tabs() const { return tabs; }
    int tabCount() const { return static_cast<int>(tabs.size()); }
    float tabDistance() const;
    float largeTabAnchorValue() const { return 1 - smallTabAnchorValue * static_cast<float>(tabCount() - 1); }

    bool Has(Tab tab) const;
    /// A `CheckedError` for a tab that is missing, as is changing to one.
    const TabRefs& DataOf(Tab tab) const;
    /// The tab `steps` to the right of the chosen one, if there is one.
    std::optional<Tab> Beside(int steps) const;

    /// `onChanged` runs when the pages have come to rest: at once if they are there already.
    void ChangeTab(Tab tab, Action onChanged = {});
    Task<> ChangeTabAsync(Tab tab);
    /// Stops the bar where it is, for a swipe. The pages slide on.
    void CancelTabChange();

    void Start() override;
    void LateUpdate() override;

private:
    int IndexOf(Tab tab) const;
    float RestX() const;
    /// The left and right anchors of the tab at `index`.
    Vec2 SpanOf(int index) const;
    void LayOut();
    void Emphasize(const TabRefs& refs, bool chosen);
    void MoveHighlight();
    void ResizeTabs();

    Tab curTab_ = Tab::home;
    float laidOutWidth_ = 0;
};

}  // namespace kio
