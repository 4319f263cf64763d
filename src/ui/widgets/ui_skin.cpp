/*
 * Applies one numbered look to the targets in the lists. Init walks them kind by kind, and for
 * each record takes the value at the same index, so a look is one column across the lists. It
 * returns the skin itself, for chaining.
 */
#include "ui/widgets/ui_skin.h"

#include "core/localization/strings.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/object/object.h"
#include "engine/text/text.h"

namespace kio {

UISkin& UISkin::Init(int skinIndex) {
    const auto pick = [&]<class T>(const std::vector<T>& values) -> T {
        // Checked record by record: when one list is too short, the records before it have already
        // changed.
        if (skinIndex < 0 || skinIndex >= std::ssize(values)) {
            Fail(object().path() + " has no skin " + std::to_string(skinIndex));
        }
        return values[skinIndex];
    };
    for (const auto& [image, skins] : images) {
        image->SetSprite(pick(skins));
        // Set both ways, so a later look with a sprite shows the image again.
        image->SetEnabled(image->sprite() != nullptr);
    }
    for (const auto& [field, colors, looks] : textFields) {
        field->SetColor(pick(colors));
        Strings::SetMaterial(field, pick(looks));
    }
    for (const auto& [graphic, materials] : graphicMaterials) graphic->material = pick(materials);
    for (const auto& [field, keys] : textLocalizations) Strings::SetTextViaKey(field, pick(keys));
    for (const auto& [target, positions] : rectTransformPositions) target->SetAnchoredPosition(pick(positions));
    for (const auto& [target, flags] : objectEnables) target->SetActive(pick(flags));
    for (const auto& [image, colors] : imageColors) image->SetColor(pick(colors));
    return *this;
}

}  // namespace kio
