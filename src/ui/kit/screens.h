#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/canvas_element.h"
#include "engine/object/object.h"
#include "ui/kit/theme.h"

namespace kio {
class ButtonExtended;
class JuicyButton;
class Popup;
class Text;
}  // namespace kio

namespace kio::kit {

/// An object with a canvas of its own that covers the screen: at least 1080 x 1920, up to 1440 wide or 2520 tall.
Object& ScreenCanvas(Object& parent, std::string name, SortKey sorting = {SortingLayer::UI, 0});

struct DialogOptions {
    /// With none the ribbon is empty, for the behaviour to fill.
    std::string_view titleKey;
    /// Of the frame. The body is 100 narrower and 190 lower.
    float height = 900;
    float width = 940;
    ButtonLook ribbon = ButtonLook::Coral;
    std::string_view frame = "ui/panel";
    /// False leaves out the cross, and the back key is swallowed.
    bool closable = true;
    /// Whether a tap beside a closable dialog closes it too.
    bool closesOnBackground = true;
    bool destroyAfterClose = true;
};

struct DialogParts {
    /// Inactive until the popup opens. The screen's component goes here.
    Ref<Object> root;
    Ref<Popup> popup;
    /// What scales in and out. Resize it, and the frame, ribbon, cross and body follow.
    Ref<Object> panel;
    /// The free room for content.
    Ref<Object> body;
    Ref<ButtonExtended> background;
    Ref<Text> title;
    Ref<JuicyButton> closeButton;
};

/// A popup over a dimmed screen: a framed panel with a title ribbon and a cross.
DialogParts Dialog(Object& parent, std::string name, const DialogOptions& options = {});

/// Keeps the dialog's body as tall as `content` plus `extra`. The content must not stretch with the body. With
/// `most`, the dialog is at most that tall, and that tall while the content is hidden (another page of it shows).
void GrowWith(const DialogParts& dialog, Object& content, float extra = 0, std::optional<float> most = {});

/// A popup with only the dimmer, for celebrations and full screens. Its panel and body are one, as large as the
/// screen. The back key closes it; taps do not, unless `background` joins the popup's `closeButtons`.
DialogParts BarePopup(Object& parent, std::string name);

}  // namespace kio::kit
