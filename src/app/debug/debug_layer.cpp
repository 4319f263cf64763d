/*
 * Builds a canvas with a panel that shows the open page of debug options above two tool buttons.
 * Each page change makes DebugPanel throw away the old rows, build the new ones, fit the panel to
 * them and show or hide it. The corner button only shows or hides the panel as it stands.
 */
#include "app/debug/debug_layer.h"

#include "app/debug/layout_checkers.h"
#include "app/debug/test_tools.h"
#include "core/debug/debug_options.h"
#include "core/debug/gizmos.h"
#include "core/localization/strings.h"
#include "core/utils/listeners.h"
#include "core/utils/rects.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

constexpr float kWidth = 900;
constexpr float kRowHeight = 130;
/// Of the frame and the row of tools.
constexpr float kEmptyHeight = 250;
constexpr Vec2 kButtonSize{390, 120};

void BuildOptionPage(Object& parent, const DebugOptionsContainerBase& page) {
    const int count = static_cast<int>(page.options.size());
    // One row for the title and one for every two options, rounded up: five options need 1 + 3
    // rows, 520 in all.
    parent.SetSizeDelta({0, kRowHeight * (1 + (count + 1) / 2)});
    kit::TextLabel(parent, "Title", TextStyle::Heading, AtTop(kRowHeight / 2), page.title);
    for (int i = 0; i < count; ++i) {
        const auto& [label, action] = page.options[i];
        // The 1.5 skips the title and aims at the middle of a row: options 2 and 3 lie at 130 *
        // 2.5 = 325.
        const Placement cell = AtTop(kRowHeight * (i / 2 + 1.5f), i % 2 == 0 ? -205 : 205).Sized(kButtonSize);
        const auto button = kit::Button(parent, label, ButtonLook::Blue, cell);
        Strings::SetText(button->textField, label);
        button->onClick.Add(button, action);
    }
}

}  // namespace

void DebugPanel::Start() {
    // Also runs once straight away, so the panel fits a page opened earlier and is hidden if there
    // is none.
    Utils::AddListenerAndExecute(DebugOptionsContainerBase::OnPageChanged, this, &DebugPanel::ShowOpenPage);
}

void DebugPanel::Toggle() { panel->SetActive(!panel->activeSelf()); }

void DebugPanel::ShowOpenPage() {
    for (const Ref<Object>& row : page->children()) Utils::DestroyMe(*row);
    // A closed page must add no height to the panel below. BuildOptionPage sets the size again for
    // an open one.
    page->SetSizeDelta({});
    const DebugOptionsContainerBase* open = DebugOptionsContainerBase::openObject;
    const bool isOpen = open && open->isOpen();
    if (isOpen) Instantiate(BuildOptionPage, *page, *open);
    panel->SetSize({kWidth, kEmptyHeight + page->size().y});
    panel->SetActive(isOpen);
}

Ref<DebugPanel> BuildDebugLayer(Object& parent) {
    Object& root = parent.AddChild("DebugLayer");
    root.Add<Gizmos>();
    root.Add<GameplayRectsGizmoDrawer>();

    Object& canvas = kit::ScreenCanvas(root, "DebugCanvas", {SortingLayer::System, 1});
    const auto view = root.Add<DebugPanel>();
    view->panel = kit::Panel(canvas, "Panel", Centered().Sized(kWidth, kEmptyHeight));
    view->page = view->panel->AddChild("Page", TopBand(0, 40));
    BuildTestButton(*view->panel, TestButton::Cmd::ClearCache, AtBottom(135, -205).Sized(kButtonSize));
    BuildTestButton(*view->panel, TestButton::Cmd::DownloadAsset, AtBottom(135, 205).Sized(kButtonSize));
    kit::RoundButton(canvas, "DebugButton", ButtonLook::Purple, "ui/icon_gear", AtBottomLeft(75, 75))
        ->onClick.Add(view, &DebugPanel::Toggle);
    return view;
}

}  // namespace kio
