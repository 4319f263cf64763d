/*
 * Builds popups from a shared shell: a canvas of its own, a dimmer, and a panel above it. Dialog
 * adds the frame, body, ribbon and cross to that shell and wires what closes it, while BarePopup
 * leaves it as it is. GrowWith is called on a finished dialog and ties the panel's height to its
 * content.
 */
#include "ui/kit/screens.h"

#include <algorithm>
#include <optional>

#include "ui/kit/kit.h"

namespace kio::kit {
namespace {

constexpr Insets kBodyMargins{50, 115, 50, 75};

// Sets only the height and keeps the width. With an extra of 190 and a limit of 1200, content 600
// tall gives 790, content 1500 tall gives 1200, and hidden content gives 1200. Content that
// stretched with the panel would feed its own height back, adding any surplus again every frame.
class Growing : public Component {
public:
    Growing(Ref<Object> content, float extra, std::optional<float> most)
        : content_(content), extra_(extra), most_(most) {}

    void LateUpdate() override {
        float height = content_->size().y + extra_;
        if (most_) height = content_->activeInHierarchy() ? std::min(height, *most_) : *most_;
        const Vec2 size{object().sizeDelta().x, height};
        if (size != object().sizeDelta()) object().SetSizeDelta(size);
    }

private:
    Ref<Object> content_;
    float extra_;
    std::optional<float> most_;
};

DialogParts PopupShell(Object& parent, std::string name, const Placement& panelPlacement) {
    Object& root = ScreenCanvas(parent, std::move(name), {SortingLayer::Popup, 0});
    root.SetActive(false);
    Object& dimmer = Dimmer(root)->object();
    Object& panel = root.AddChild("Panel", panelPlacement);

    const auto popup = root.Add<Popup>();
    popup->canvas = root.Get<Canvas>();
    popup->panel = panel;
    popup->fading = {root.Add<CanvasGroup>()};
    popup->openAudio = LoadClip("ui/popup_open");
    popup->destroyAfterClose = true;
    // The body is the panel itself until Dialog replaces it. The tap area on the dimmer is made
    // but closes nothing yet.
    return {.root = root, .popup = popup, .panel = panel, .body = panel, .background = MakeTapArea(dimmer)};
}

}  // namespace

Object& ScreenCanvas(Object& parent, std::string name, SortKey sorting) {
    Object& root = parent.AddChild(std::move(name), Fill());
    const auto canvas = root.Add<Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSorting(sorting.layer, sorting.order);
    return root;
}

DialogParts Dialog(Object& parent, std::string name, const DialogOptions& options) {
    DialogParts dialog = PopupShell(parent, std::move(name), At(0, -10).Sized(options.width, options.height));
    Object& panel = *dialog.panel;
    Panel(panel, "Frame", Fill(), options.frame);
    dialog.body = panel.AddChild("Body", Fill(kBodyMargins));

    // Leaves 100 free on each side up to a width of 960: the default 940 gives 740, and wider
    // dialogs stop at 760.
    const float ribbonWidth = std::min(760.f, options.width - 200);
    const Labelled ribbon =
        Ribbon(panel, "Ribbon", AtTop(22).Sized(ribbonWidth, 170), options.titleKey, options.ribbon);
    // Stops a tap on the ribbon from reaching the dimmer behind, which may close the dialog.
    ribbon.image->raycastTarget = true;
    dialog.title = ribbon.label;

    dialog.popup->destroyAfterClose = options.destroyAfterClose;
    if (!options.closable) {
        dialog.popup->backButtonAction = Popup::BackButtonAction::Block;
        // Leaves `closeButton` empty and the background unwired.
        return dialog;
    }
    dialog.closeButton = CloseButton(panel, AtTopRight(34, 34));
    dialog.popup->closeButtons = {dialog.closeButton};
    if (options.closesOnBackground) dialog.popup->closeButtons.push_back(dialog.background);
    return dialog;
}

void GrowWith(const DialogParts& dialog, Object& content, float extra, std::optional<float> most) {
    // The component sizes the panel, so the body's margins of 190 are added; `most` therefore
    // limits the whole panel, margins included.
    dialog.panel->Add<Growing>(content, extra + kBodyMargins.top + kBodyMargins.bottom, most);
}

DialogParts BarePopup(Object& parent, std::string name) { return PopupShell(parent, std::move(name), Fill()); }

}  // namespace kio::kit
