/*
 * Colours whole texts in two ways. LegendaryColor repaints the letters each frame from a phase
 * that it keeps, while GoldenTextField sets look, text and colour once for each SetText.
 */
#include "ui/text_effects/text_colors.h"

#include <utility>

#include "core/localization/strings.h"
#include "engine/object/object.h"
#include "engine/text/text.h"
#include "ui/text_effects/color_wave.h"

namespace kio {

void LegendaryColor::OnCreate() { text_ = object().Get<Text>(); }

void LegendaryColor::Update() {
    timer_ = AdvanceWave(timer_, speed, scale);
    // These are the bounds of the whole text, so all its lines share one wave.
    const Rect span = text_->layout().inkBounds;
    for (TextCharacter& character : text_->EditCharacters()) {
        PaintWave(character, gradient, span, timer_, scale);
        if (!keepOriginalAlpha) continue;
        // The text's own alpha is applied when it is drawn.
        for (Color32& color : character.colors) color.a = 255;
    }
}

void LegendaryColor::OnDisable() {
    // A fresh layout clears the wave's colours, which would otherwise stay on the letters where
    // they stopped.
    if (text_) text_->ForceLayout();
}

void GoldenTextField::OnAdded() {
    textField = object().Get<Text>();
    if (textField) textColorNormal = textField->color();
}

void GoldenTextField::SetText(std::string text, bool isGolden) {
    TextLook look = isGolden ? data.materialGolden : data.materialNormal;
    // A gradient that came with the material is dropped, so a normal text never shows one.
    look.gradient.reset();
    if (isGolden) look.gradient = TextGradient{data.colorGradient.Evaluate(0), data.colorGradient.Evaluate(1)};
    Strings::SetMaterial(textField, look);
    textField->SetText(std::move(text));
    // White keeps the normal colour from tinting the gradient.
    textField->SetColor(isGolden ? kWhite : textColorNormal);
}

}  // namespace kio
