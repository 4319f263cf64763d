#include "ui/kit/lists.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/canvas/masks.h"
#include "engine/text/text.h"
#include "ui/kit/kit.h"
#include "ui/scroll/scroll_companions.h"
#include "ui/text_effects/text_auto_resize.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/ui_skin.h"

namespace kio::kit {
namespace {

constexpr float kTabHeight = 116;
/// The tabs stand a little into the sheet, and keep clear of its round corners.
constexpr float kTabOverlap = 8;
constexpr float kTabMargin = 36;

Ref<ButtonExtended> JumpButton(Object& view, std::string name, Placement placement, std::string_view icon) {
    Object& face = Picture(view, std::move(name), "ui/round_blue", placement.Sized(Theme::kTouchSize))->object();
    Picture(face, "Icon", icon, At(0, 6).Sized(64));
    const auto button = MakeTapArea(face);
    button->playClickAudioOnClick = true;
    return button;
}

Tabs::TabData Tab(Object& strip, int index, int count, std::string_view key) {
    const auto edge = [&](int i) { return static_cast<float>(i) / static_cast<float>(count); };
    const Placement share{.anchorMin = {edge(index), 0}, .anchorMax = {edge(index + 1), 1}, .pivot = Edge::kBottom};
    const Ref<Image> face = Picture(strip, "Tab" + std::to_string(index), "ui/tab_off", share);
    Object& root = face->object();
    const auto label = Resized(Label(root, "Label", TextStyle::Light, Fill(Insets{24, 26, 24, 14}), key), 44);

    const auto button = MakeButton(root);
    button->SetJuicyTransform(label->object());
    button->playButtonCustomAudio = LoadClip("ui/tab");
    const auto skin = root.Add<UISkin>();
    skin->images = {{face, {LoadSprite("ui/tab_on"), face->sprite()}}};
    skin->textFields = {{label, {Theme::kBrown, kWhite}, {TextLook{}, Theme::Outlined(Theme::kBrown)}}};
    return {button, skin, {}};
}

}  // namespace

Ref<ScrollRectSimple> ScrollView(Object& parent, std::string name, Placement placement,
                                 ScrollRectSimple::Anchor anchor) {
    Object& view = parent.AddChild(std::move(name), placement);
    view.Add<RectClip>();
    const auto touchArea = view.Add<Graphic>();
    touchArea->SetColor(kClear);
    touchArea->raycastTarget = true;
    view.AddChild("Content", anchor == ScrollRectSimple::Anchor::Top ? TopBand(0) : BottomBand(0));

    const auto scroll = view.Add<ScrollRectSimple>();
    scroll->anchor = anchor;
    scroll->friction = 0.95f;
    scroll->elasticity = 0.16f;
    scroll->stopThreshold = 0.1f;
    return scroll;
}

Ref<TextResizer> ScrollingText(Object& parent, std::string name, TextStyle style, Placement placement) {
    const auto scroll = ScrollView(parent, std::move(name), placement);
    const auto label = TextLabel(*scroll->content, "Text", style, Fill(), "");
    TextFormat format = label->format();
    format.minFontSize = 0;
    format.alignment = TextAlignment::TopLeft;
    label->SetFormat(std::move(format));
    const auto resizer = scroll->content->Add<TextAutoResizePreferred>();
    resizer->textField = label;
    // Room under the last line, so that it does not end on the view's edge.
    resizer->extraSize = label->fontSize() * 0.4f;
    return resizer;
}

Ref<ScrollTopBotButtonsManager> JumpButtons(Ref<ScrollRectSimple> scroll) {
    const BuildScope scope;
    Object& view = scroll->object();
    const auto manager = view.Add<ScrollTopBotButtonsManager>();
    manager->scroll = scroll;
    manager->moveScrollTD = TweenDataFloat(0, 0.6f, Ease::InOutCubic);
    manager->topButton = JumpButton(view, "JumpToTop", AtTopRight(75, 75), "ui/icon_up");
    manager->bottomButton = JumpButton(view, "JumpToBottom", AtBottomRight(75, 75), "ui/icon_down");
    return manager;
}

Ref<Tabs> TabbedPages(Object& parent, std::string name, Placement placement,
                      const std::vector<std::string_view>& keys) {
    Object& root = parent.AddChild(std::move(name), placement);
    Object& sheet = Picture(root, "Sheet", "ui/tab_sheet", Fill(Insets{.top = kTabHeight - kTabOverlap}))->object();
    Object& strip = root.AddChild("Strip", TopBand(kTabHeight, 0, kTabMargin));
    const auto view = root.Add<Tabs>();
    const int count = static_cast<int>(keys.size());
    for (int i = 0; i < count; ++i) {
        view->tabs.push_back(Tab(strip, i, count, keys[i]));
        view->tabs.back().content = sheet.AddChild("Page" + std::to_string(i), Fill(16));
    }
    return view;
}

}  // namespace kio::kit
