#include "home/tabs/tab_strip.h"

#include <algorithm>

#include "home/tabs/menu_tab_slider.h"
#include "home/tabs/tab_followers.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

using Tab = TabController::Tab;

struct TabDesign {
    Tab tab;
    const char* name;
    const char* icon;
    const char* labelKey;
    bool isDark;
};

constexpr TabDesign kDesigns[] = {
    {Tab::collection, "Collection", "ui/album", "tab_collection", true},
    {Tab::team, "Team", "ui/team", "tab_team", true},
    {Tab::home, "Home", "ui/dojo", "tab_home", false},
    {Tab::events, "Events", "ui/ticket", "tab_events", true},
    {Tab::leaderboards, "Leaderboards", "ui/trophy", "tab_leaderboards", true},
};

/// How much wider the chosen tab is than the others.
constexpr float kChosenWidthRatio = 0.3f / 0.175f;

TabController::TabRefs AddTab(const TabDesign& design, Object& bar, Object& pages) {
    const std::string name = design.name;
    Object& bg = bar.AddChild(name + "Tab", Fill());
    Object& middle = bg.AddChild("Middle");
    Object& icon = kit::Picture(bar, name + "Icon", design.icon, At(0, 0).Sized(124))->object();
    const auto label = kit::Label(bar, name + "Label", TextStyle::Number, AtBottom(38).Sized(280, 62), design.labelKey);

    const auto button = kit::MakeButton(bg);
    button->SetJuicyTransform(icon);
    button->changeColorOnPress = false;
    button->playButtonAudioOnClick = false;
    return {.tab = design.tab,
            .bg = bg,
            .bg2 = middle,
            .iconPos = middle,
            .icon = icon,
            .badgeSpot = icon.AddChild("BadgeSpot", AtTopRight(26, 26).Sized(64)),
            .button = button,
            .panel = pages.AddChild(name + "Page", Fill()),
            .textField = label->object()};
}

/// The highlight is as wide as the chosen tab at every width of screen.
class HighlightWidths : public Component {
public:
    explicit HighlightWidths(Ref<TabController> controller) : controller_(controller) {}

    void Update() override {
        for (TabController::TabRefs& refs : controller_->tabs) {
            refs.tabLargeWidth = controller_->tabDistance() * controller_->largeTabAnchorValue();
        }
    }

private:
    Ref<TabController> controller_;
};

Ref<TabController> BuildBar(Object& canvas, Object& bar) {
    kit::Picture(bar, "Plank", "ui/plank", Fill({-50, 0, -50, -70}))->raycastTarget = true;
    const auto controller = canvas.Add<TabController>();
    controller->canvas = canvas;
    controller->whitenessImage = kit::Picture(bar, "Highlight", "ui/slot_selected", AtBottom(72).Sized(320, 290));
    controller->whiteness = controller->whitenessImage->object();
    controller->whitenessMoveEase = Ease::OutCubic;
    controller->iconLowY = 14;
    controller->iconHighY = 58;
    controller->iconHighScale = 1.3f;
    controller->textLowScale = 0.6f;
    controller->tabChangeAudio = LoadClip("ui/tab");
    canvas.Add<HighlightWidths>(controller);
    return controller;
}

Ref<TabBgDarkener> BuildDarkener(Object& parent) {
    const auto shade = kit::Dimmer(parent, Theme::kDim.WithAlpha(0));
    shade->raycastTarget = false;
    const auto darkener = shade->object().Add<TabBgDarkener>();
    darkener->bg = shade;
    darkener->bgShowAlphaTD = TweenDataFloat(Theme::kDim.a, 0.2f);
    darkener->bgHideAlphaTD = TweenDataFloat(0, 0.2f);
    for (const TabDesign& design : kDesigns) darkener->isTabDark[design.tab] = design.isDark;
    return darkener;
}

}  // namespace

TabStrip BuildTabStrip(Object& canvas, const std::vector<Tab>& otherTabs) {
    Object& strip = canvas.AddChild("TabStrip", Fill());
    kit::Dimmer(strip, kClear);
    Object& backdrop = strip.AddChild("Backdrop", Fill());
    const auto darkener = BuildDarkener(strip);
    Object& pages = strip.AddChild("Pages", Fill());

    Object& bar = canvas.AddChild("BottomPanel", BottomBand(TabStrip::kBarHeight));
    const auto controller = BuildBar(canvas, bar);
    controller->panelsParent = pages;
    for (const TabDesign& design : kDesigns) {
        if (design.tab == Tab::home || std::ranges::count(otherTabs, design.tab) > 0) {
            controller->tabs.push_back(AddTab(design, bar, pages));
        }
    }
    controller->smallTabAnchorValue = 1 / (static_cast<float>(controller->tabCount() - 1) + kChosenWidthRatio);
    bar.SetActive(controller->tabCount() > 1);

    const auto slider = strip.Add<Menu_TabSlider>();
    slider->m_content = pages;
    slider->tabSlideAudio = LoadClip("ui/whoosh");

    const auto visibility = strip.Add<TabVisibilityManager>();
    visibility->tabSlider = slider;
    visibility->tabController = slider->tabController = darkener->tabController = controller;
    return {controller, slider, backdrop, bar};
}

}  // namespace kio
