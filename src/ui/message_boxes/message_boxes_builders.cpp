/*
 * Builds the object trees of the three message boxes and wires their fields. AddBox makes the root
 * with its component and opening sound, BuildBubble adds the body and tail behind the content, and
 * each builder then adds its text or sorter. The simple and reward boxes start without a size and
 * take it from their sorters; the multiplier's box has a fixed one.
 */
#include "core/utils/rects.h"
#include "ui/kit/kit.h"
#include "ui/message_boxes/message_boxes.h"
#include "ui/sorters/grid_sorters.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_auto_resize.h"

namespace kio {
namespace {

template <class Box>
Ref<Box> AddBox(Object& parent, std::string name, Vec2 size = {}) {
    // Pivoted at the bottom, so the box stands above its position, where the tail points.
    Object& root = parent.AddChild(std::move(name), Centered().Pivoted(Edge::kBottom).Sized(size));
    const auto box = root.Add<Box>();
    box->openAudio = LoadClip("ui/pop");
    return box;
}

}  // namespace

Object& BuildBubble(Object& root) {
    constexpr float kTailOverlap = 16;
    Object& body = kit::Picture(root, "Body", "ui/speech", Fill())->object();
    // The tail hangs from its upper edge, which is raised into the body by the overlap to hide the
    // seam.
    Object& tail = kit::Picture(root, "Tail", "ui/speech_tail", AtBottom(kTailOverlap).Pivoted(Edge::kTop))->object();
    // Without the tag the sorters would lay out the body and tail along with the content.
    body.tag = tail.tag = kIgnoreLayoutTag;
    return body;
}

Ref<SimpleMessageBox> BuildSimpleMessageBox(Object& parent) {
    const auto box = AddBox<SimpleMessageBox>(parent, "SimpleMessageBox");
    Object& root = box->object();
    box->body = BuildBubble(root);
    // Relies on the name that BuildBubble gives the tail.
    box->tail = root.Find("Tail");
    const auto label = kit::Resized(kit::Label(root, "Text", TextStyle::Body, Centered()), 42);
    box->textArea = label->object();
    // The width is a starting value and the height is zero, as TextAutoResize adjusts both
    // directions.
    box->textArea->SetSizeDelta({640, 0});
    box->textField = box->textArea->Add<TextAutoResize>();
    box->textField->resizeDirection = TextAutoResize::ResizeDirection::Both;
    box->textField->extraSize = 4;

    box->verticalSorter = root.Add<VerticalSorter>();
    // Each sorter sizes the root along its own axis: a text area of 400 by 100 gives a bubble of
    // 496 by 180.
    box->verticalSorter->autoSizeRectTransform = true;
    box->verticalSorter->paddingTop = 36;
    box->verticalSorter->paddingBottom = 44;
    box->horizontalSorter = root.Add<HorizontalSorter2>();
    box->horizontalSorter->autoSizeRectTransform = true;
    box->horizontalSorter->sortingPivot = HorizontalSorter2::SortingPivot::Middle;
    box->horizontalSorter->paddingStart = box->horizontalSorter->paddingEnd = 48;
    return box;
}

Ref<RewardMessageBox> BuildRewardMessageBox(Object& parent) {
    const auto box = AddBox<RewardMessageBox>(parent, "RewardMessageBox");
    box->body = BuildBubble(box->object());
    box->tail = box->object().Find("Tail");
    box->sorter = box->object().Add<GridSorter>();
    box->sorter->constraint = GridSorter::Constraint::MaxWidth;
    // Matches the size of the cells that RewardMessageBox::Open creates. Three in a row take 364
    // with the spacing, before padding.
    box->sorter->cellSize = {100, 100};
    box->sorter->spacing = {32, 30};
    box->sorter->padding = {44, 34, 44, 52};
    return box;
}

Ref<RewardMultiplierInfoMessageBox> BuildRewardMultiplierInfoMessageBox(Object& parent) {
    const auto box = AddBox<RewardMultiplierInfoMessageBox>(parent, "RewardMultiplierInfoMessageBox", {720, 350});
    Object& root = box->object();
    BuildBubble(root);
    box->textField = kit::Resized(kit::Label(root, "Text", TextStyle::Body, AtTop(90).Sized(630, 120)), 42);
    const auto sorter = root.AddChild("Visuals", AtBottom(120).Sized(630, 130)).Add<HorizontalSorter2>();
    sorter->sortingPivot = HorizontalSorter2::SortingPivot::Middle;
    sorter->spacing = 30;
    // Four visuals of 120 take 570 of the 630 with their spacing, but five would need 720.
    sorter->fitContentIn = true;
    box->visualsSorter = sorter;
    return box;
}

}  // namespace kio
