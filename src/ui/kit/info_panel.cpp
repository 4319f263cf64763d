#include "ui/kit/info_panel.h"

#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "ui/kit/kit.h"
#include "ui/widgets/event_info_panel.h"

namespace kio::kit {
namespace {

constexpr float kStepPitch = 350;

Object& Step(Object& parent, const InfoStep& step, float side, float y) {
    Object& root = parent.AddChild("Step", At(0, y).Sized(940, 280));
    Glow(root, At(side * 310, 0).Sized(460), Theme::kLightGold.WithAlpha(0.55f));
    Picture(root, "Picture", step.sprite, At(side * 310, 0).Sized(250));
    Label(root, "Text", TextStyle::Light, At(-side * 150, 0).Sized(600, 220), step.key);
    return root;
}

}  // namespace

Ref<EventInfoPanel> InfoPanel(Object& parent, std::string name, std::string_view titleKey,
                              const std::vector<InfoStep>& steps) {
    Object& root = ScreenCanvas(parent, std::move(name), {SortingLayer::Popup, 0});
    const auto panel = root.Add<EventInfoPanel>();
    panel->canvas = root.Get<Canvas>();
    panel->bg = Dimmer(root);
    panel->button = MakeTapArea(panel->bg->object());
    panel->bgShowTD = TweenDataFloat(0.92f, 0.2f).StartingAt(0);
    panel->showTD = TweenDataFloat(1, 0.22f, Ease::OutBack);

    const float top = kStepPitch * static_cast<float>(std::ssize(steps) - 1) / 2;
    AddInfoItem(*panel, *Ribbon(root, "Title", At(0, top + 300), titleKey).root);
    for (int i = 0; i < std::ssize(steps); ++i) {
        AddInfoItem(*panel, Step(root, steps[i], i % 2 == 0 ? -1 : 1, top - kStepPitch * static_cast<float>(i)));
    }
    const auto hint = Label(root, "Hint", TextStyle::Light, At(0, -top - 290), "tap_to_continue");
    hint->SetColor(Theme::kLightGold);
    AddInfoItem(*panel, hint->object());
    return panel;
}

void AddInfoItem(EventInfoPanel& panel, Object& item) {
    panel.items.emplace_back(item);
    panel.itemAppearAudios.push_back(LoadClip("ui/pop"));
}

}  // namespace kio::kit
