#pragma once

#include <string>
#include <string_view>

#include "engine/input/pointer.h"
#include "engine/object/component.h"

namespace kio {

/// Opens the link that is tapped in the text on its own object.
class GdprTermsAndPrivacyTextScript : public Component, public IPointerHandler {
public:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& pointer) override;
};

using CustomGdprTermsAndPrivacyText = GdprTermsAndPrivacyTextScript;

/// `words` as rich text that links to the terms of use, or to the privacy policy.
std::string TermsLink(std::string_view words);
std::string PrivacyLink(std::string_view words);

}  // namespace kio
