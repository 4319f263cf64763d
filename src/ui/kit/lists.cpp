#include "ui/kit/lists.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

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

constexpr Insets kTabLabelInsets{24, 26, 24, 14};

/// Where the tabs of a strip begin and end, as shares of its width, for labels that need `needs` at full size inside
/// their insets. Each tab has the room its label needs and an even part of what is left; when the labels need more
/// than there is, the room for letters is shared in proportion to their needs, so that all shrink alike.
std::vector<float> TabEdges(const std::vector<float>& needs, float width) {
    const auto count = static_cast<float>(needs.size());
    const float insets = kTabLabelInsets.left + kTabLabelInsets.right;
    const float needed = std::accumulate(needs.begin(), needs.end(), 0.f);
    const float letters = std::max(width - insets * count, 0.f);
    const float spare = std::max(letters - needed, 0.f) / count;
    const float scale = needed > letters && needed > 0 ? letters / needed : 1;
    std::vector<float> edges{0};
    for (const float need : needs) edges.push_back(edges.back() + insets + need * scale + spare);
    const float total = edges.back();
    for (float& edge : edges) edge /= total;
    return edges;
}

Tabs::TabData Tab(Object& strip, int index, std::string_view key) {
    const Ref<Image> face =
        Picture(strip, "Tab" + std::to_string(index), "ui/tab_off", Placement{.pivot = Edge::kBottom});
    Object& root = face->object();
    const auto label = Resized(Label(root, "Label", TextStyle::Light, Fill(kTabLabelInsets), key), 44);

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

float LinesHeight(TextStyle style, int lines) {
    // A line is 1.2 font sizes tall, and lines stand their spacing apart.
    const TextFormat format = Theme::Of(style).format;
    return format.fontSize * (1.2f * static_cast<float>(lines) + format.lineSpacing * static_cast<float>(lines - 1));
}

Object& FadeEdges(Ref<ScrollRectSimple> scroll, Color top, Color bottom, float length) {
    Object& view = scroll->object();
    const auto fades = view.Add<ScrollEdgeFades>();
    fades->scroll = scroll;
    fades->length = length;
    // From the colour at the edge to none, over the rows, and upside down at the foot.
    for (const bool atTop : {true, false}) {
        Object& edge = view.AddChild(atTop ? "TopEdge" : "BottomEdge", atTop ? TopBand(length) : BottomBand(length));
        const auto fade = Picture(edge, "Fade", "ui/fade", Fill());
        fade->SetPreserveAspect(false);
        fade->SetColor(atTop ? top : bottom);
        fade->SetAlpha(0);
        if (!atTop) fade->object().SetLocalScale({1, -1});
        (atTop ? fades->topFade : fades->bottomFade) = fade;
    }
    Object& pinned = view.AddChild("Pinned");
    pinned.Add<ScrollContentFollower>()->Follow(scroll);
    return pinned;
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
    std::vector<float> needs;
    for (int i = 0; i < count; ++i) {
        view->tabs.push_back(Tab(strip, i, keys[i]));
        view->tabs.back().content = sheet.AddChild("Page" + std::to_string(i), Fill(16));
        const Ref<Text> label = view->tabs.back().button->object().Find("Label")->Get<Text>();
        needs.push_back(label->PreferredSize().x);
    }
    const std::vector<float> edges = TabEdges(needs, strip.size().x);
    for (int i = 0; i < count; ++i) {
        view->tabs[i].button->object().Place(
            {.anchorMin = {edges[i], 0}, .anchorMax = {edges[i + 1], 1}, .pivot = Edge::kBottom});
    }
    return view;
}

}  // namespace kio::kit
