/*
 * Defines the JSON form of the golden and curved text styles and instantiates their loaders.
 * TextLook is handled by a JsonTraits specialization, which must precede its use by
 * GoldenTextFieldSO.
 */
#include "core/designer/text_assets.h"

#include "core/designer/asset_reader.h"
#include "core/tween/curve_json.h"

namespace kio {

/// {"outlineWidth", "outlineColor", "shadowColor"}.
template <>
struct JsonTraits<TextLook> {
    // Adds the key list to TextLook by inheritance, so TextLook itself needs to know nothing of
    // JSON.
    struct Record : TextLook {
        void Fields(JsonFields& f) {
            f("outlineWidth", outlineWidth);
            f("outlineColor", outlineColor);
            f("shadowColor", shadowColor);
        }
    };

    static Json Write(const TextLook& look) { return ToJson(Record{look}); }
    // Assigning the Record keeps only its TextLook part. The whole look is replaced, so a member
    // without a key does not keep its previous value.
    static void Read(const Json& json, TextLook& look, JsonMode mode) { look = FromJson<Record>(json, mode); }
};

// particleFxPrefab has no key, as it is set in code.
void GoldenTextDynamicSO::Fields(JsonFields& f) {
    f("gradient", gradient);
    f("speed", speed);
    f("edgeColor", edgeColor);
    f("particleFxScaleOffset", particleFxScaleOffset);
}

void GoldenTextStaticSO::Fields(JsonFields& f) {
    f("gradient", gradient);
    f("direction", direction);
    f("edgeColor", edgeColor);
}

void GoldenTextFieldSO::Fields(JsonFields& f) {
    f("materialNormal", materialNormal);
    f("materialGolden", materialGolden);
    f("colorGradient", colorGradient);
}

void TextWarpConfigSO::Fields(JsonFields& f) {
    f("vertexCurve", vertexCurve);
    f("curveMultiplier", curveMultiplier);
}

template struct DesignerAsset<GoldenTextDynamicSO>;
template struct DesignerAsset<GoldenTextStaticSO>;
template struct DesignerAsset<GoldenTextFieldSO>;
template struct DesignerAsset<TextWarpConfigSO>;

}  // namespace kio
