#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/object.h"
#include "ui/kit/theme.h"
#include "ui/scroll/scroll_rect_simple.h"

namespace kio {
class ScrollTopBotButtonsManager;
class Tabs;
class TextResizer;
}  // namespace kio

namespace kio::kit {

/// A clipped viewport with an empty `content` as wide as itself. Give the content its height with a sorter or a
/// `ScrollOptimizer`.
Ref<ScrollRectSimple> ScrollView(Object& parent, std::string name, Placement placement,
                                 ScrollRectSimple::Anchor anchor = ScrollRectSimple::Anchor::Top);

/// A text of any length at its style's size, wrapped to the view's width, that scrolls when it is taller than the
/// view: a description that comes from outside. Set the text through the resizer, which gives the view its length.
Ref<TextResizer> ScrollingText(Object& parent, std::string name, TextStyle style, Placement placement);

/// The height of so many lines of a style: a `ScrollingText` that tall shows whole lines until it is scrolled.
float LinesHeight(TextStyle style, int lines);

/// Fades the view's rows into the surface behind it, of colour `top` above and `bottom` below, at an end past which
/// it holds more, rather than cutting them there. Answers a layer over the fades that scrolls with the content: a row
/// pinned in view (`ScrollMemberAlwaysOnTop`) goes there, so that it stays whole at the edge.
Object& FadeEdges(Ref<ScrollRectSimple> scroll, Color top, Color bottom, float length = 64);

/// Arrows in the view's right corners, which jump to its ends.
Ref<ScrollTopBotButtonsManager> JumpButtons(Ref<ScrollRectSimple> scroll);

/// A row of tabs, one for each key, on a sheet that holds their empty pages: fill `tabs[i].content`.
Ref<Tabs> TabbedPages(Object& parent, std::string name, Placement placement, const std::vector<std::string_view>& keys);

}  // namespace kio::kit
