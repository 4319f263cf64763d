/*
 * Bends a text by moving and turning its letters without distorting them. Warp runs on enabling
 * and again after a layout. It reads ink and baseline but writes only positions, so a second run
 * gives the same result instead of bending further.
 */
#include "ui/text_effects/text_warp.h"

#include "core/utils/listeners.h"
#include "engine/object/object.h"
#include "engine/text/text.h"

namespace kio {
namespace {

/// How far along the curve its slope is measured.
constexpr float kSlopeStep = 0.0001f;

}  // namespace

void TextWarp::OnEnable() { Utils::AddListenerAndExecute(textField->onLaidOut, this, &TextWarp::Warp); }

void TextWarp::OnDisable() {
    if (textField) textField->onLaidOut.Remove(this, &TextWarp::Warp);
}

void TextWarp::Warp() {
    WarpText(textField, textField->object(), useCustomConfig ? vertexCurve : config.vertexCurve,
             useCustomConfig ? curveMultiplier : config.curveMultiplier);
}

void TextWarp::WarpText(const Ref<Text>& textField, const Ref<Object>& frameRT, const Curve& curve,
                        float curveMultiplier) {
    // The width is a divisor below.
    if (!textField || !frameRT || frameRT->size().x <= 0) return;
    const float width = frameRT->size().x;
    for (TextCharacter& character : textField->EditCharacters()) {
        if (!character.visible) continue;
        const Rect& ink = character.ink;
        const Vec2 foot{ink.center().x, character.baseline};
        // Positions count from the middle of the box: at a width of 200, a foot at -50 lies at
        // 0.25 of the curve.
        const float along = foot.x / width + 0.5f;
        const float lift = curve.Evaluate(along) * curveMultiplier;
        // Rise over run, both in the text's units. For a straight curve from 0 to 1 with a
        // multiplier of 10 and a width of 200, that is 0.001 / 0.02 = 0.05.
        const float slope = (curve.Evaluate(along + kSlopeStep) * curveMultiplier - lift) / (kSlopeStep * width);
        const Vec2 heading = Vec2{1, slope}.Normalized();
        // The two axes are perpendicular and of length 1, so the letter turns about its foot and
        // keeps its size.
        const Affine onCurve{heading, {-heading.y, heading.x}, foot + Vec2{0, lift}};

        const auto corner = [&](Vec2 fraction) { return onCurve.Point(ink.PointAt(fraction) - foot); };
        character.positions = {corner(Edge::kBottomLeft), corner(Edge::kTopLeft), corner(Edge::kTopRight),
                               corner(Edge::kBottomRight)};
    }
}

}  // namespace kio
