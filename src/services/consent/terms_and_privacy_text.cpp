/*
 * Turns addresses from the settings into rich-text links and, when such a link is tapped, opens
 * its address through the device.
 */
#include "services/consent/terms_and_privacy_text.h"

#include <fmt/core.h>

#include "engine/canvas/camera.h"
#include "engine/object/object.h"
#include "engine/text/text.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"

namespace kio {
namespace {

std::string Link(std::string_view setting, std::string_view words) {
    // The address itself is the link's id, so what `LinkAt` finds can go straight to `OpenUrl`.
    return fmt::format("<link=\"{}\"><color=#E54C5D>{}</color></link>", Settings::Get("consent")[setting].AsString(),
                       words);
}

}  // namespace

void GdprTermsAndPrivacyTextScript::OnCreate() { object().Get<Text>()->raycastTarget = true; }

void GdprTermsAndPrivacyTextScript::OnPointerClick(const PointerEvent& pointer) {
    // A tap beside the links finds no address and opens nothing.
    if (const auto address = object().Get<Text>()->LinkAt(ScreenToWorld(pointer.position))) Device::OpenUrl(*address);
}

std::string TermsLink(std::string_view words) { return Link("termsUrl", words); }

std::string PrivacyLink(std::string_view words) { return Link("privacyUrl", words); }

}  // namespace kio
