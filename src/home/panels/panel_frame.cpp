/*
 * Builds the capsule, value, icon and plus sign that the counters share, and hands back the parts
 * for each panel to fill or hide.
 */
#include "home/panels/panel_frame.h"

#include "ui/kit/kit.h"

namespace kio {

PanelFrame BuildPanelFrame(Object& parent, std::string name, std::string_view icon, Placement placement) {
    const auto capsule = kit::Picture(parent, std::move(name), "ui/pill", placement.OrSized({292, 92}));
    Object& root = capsule->object();
    // Fits the sprite's borders to the panel's height: at 92 high, a sprite 184 high gets a scale
    // of 0.5.
    capsule->SetBorderScale(root.size().y / capsule->sprite()->size.y);

    const auto value = kit::Resized(kit::Label(root, "Value", TextStyle::Heading, Fill({88, 6, 20, 16})), 46);
    Object& picture = kit::Picture(root, "Icon", icon, AtLeft(22, 6).Sized(122))->object();
    Object& plus = kit::Picture(root, "Plus", "ui/round_green", AtLeft(66, -40).Sized(52, 56))->object();
    kit::Picture(plus, "Sign", "ui/icon_plus", At(0, 4).Sized(36));
    return {root, picture, value, plus};
}

}  // namespace kio
