/*
 * Builds a popup of illustrated steps on a sheet over a dimmed screen. The sheet's height follows
 * from the number of steps, and sheet and hint are centred as one block. The parts are registered
 * through `AddInfoItem` from back to front and top to bottom, and that order is the order in which
 * they pop in.
 */
#include "ui/kit/info_panel.h"

#include <memory>
#include <utility>

#include "core/localization/strings.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "ui/kit/kit.h"
#include "ui/widgets/event_info_panel.h"

namespace kio::kit {
namespace {

// A step is 270 high, which leaves 30 between neighbours.
constexpr float kStepPitch = 300;
constexpr float kSheetWidth = 960;
/// Above the first step for the title, and below the last.
constexpr float kSheetTop = 150;
constexpr float kSheetFoot = 70;

// `side` is -1 for the picture on the left and 1 for the right; the text takes the opposite side.
// At -1 the picture covers -380 to -160 and the text -150 to 410.
Object& Step(Object& parent, const InfoStep& step, float side, float y, const std::shared_ptr<TextSizeGroup>& texts) {
    Object& root = parent.AddChild("Step", At(0, y).Sized(860, 270));
    Glow(root, At(side * 270, 0).Sized(380), Theme::kLightGold.WithAlpha(0.55f));
    Picture(root, "Picture", step.sprite, At(side * 270, 0).Sized(220));
    Label(root, "Text", TextStyle::Body, At(-side * 130, 0).Sized(560, 230), step.key)->ShrinkWith(texts);
    return root;
}

}  // namespace

// The steps read on an ivory sheet and the hint on a plate, never straight on the dimmed screen.
Ref<EventInfoPanel> InfoPanel(Object& parent, std::string name, std::string_view titleKey,
                              const std::vector<InfoStep>& steps) {
    Object& root = ScreenCanvas(parent, std::move(name), {SortingLayer::Popup, 0});
    const auto panel = root.Add<EventInfoPanel>();
    panel->canvas = root.Get<Canvas>();
    panel->bg = Dimmer(root);
    panel->button = MakeTapArea(panel->bg->object());
    panel->bgShowTD = TweenDataFloat(0.92f, 0.2f).StartingAt(0);
    panel->showTD = TweenDataFloat(1, 0.22f, Ease::OutBack);

    const float count = static_cast<float>(steps.size());
    // Three steps give 150 + 900 + 70 = 1120. With `centre` at 63 the sheet's top is at 623 and
    // the hint's lower edge at -623.
    const float height = kSheetTop + kStepPitch * count + kSheetFoot;
    const float hintHeight = 96;
    // Centred with the hint below it.
    const float centre = (hintHeight + 30) / 2;
    Object& sheet = Panel(root, "Sheet", At(0, centre).Sized(kSheetWidth, height));
    // A tap anywhere continues, also on the sheet.
    sheet.Get<Image>()->raycastTarget = false;
    AddInfoItem(*panel, sheet);
    AddInfoItem(*panel, *Ribbon(sheet, "Title", AtTop(0).Sized(760, 170), titleKey).root);
    // The middle of the first step, measured from the sheet's centre: with three steps 260, then
    // -40 and -340.
    const float firstStep = height / 2 - kSheetTop - kStepPitch / 2;
    // The steps read at one size.
    const auto texts = std::make_shared<TextSizeGroup>();
    for (int i = 0; i < std::ssize(steps); ++i) {
        const float y = firstStep - kStepPitch * static_cast<float>(i);
        AddInfoItem(*panel, Step(sheet, steps[i], i % 2 == 0 ? -1 : 1, y, texts));
    }
    const Labelled hint =
        Pill(root, "Hint", At(0, centre - height / 2 - 30 - hintHeight / 2).Sized(600, hintHeight), "");
    Strings::SetTextViaKey(hint.label, "tap_to_continue");
    hint.label->SetColor(Theme::kLightGold);
    AddInfoItem(*panel, *hint.root);
    return panel;
}

void AddInfoItem(EventInfoPanel& panel, Object& item) {
    // The two lists grow together, so that an item and its sound share an index.
    panel.items.emplace_back(item);
    panel.itemAppearAudios.push_back(LoadClip("ui/pop"));
}

}  // namespace kio::kit
