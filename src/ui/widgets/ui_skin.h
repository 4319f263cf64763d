#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/object/component.h"
#include "engine/text/text_format.h"

namespace kio {

class Drawable;
class Image;
class Text;

/// Gives a group of things one of several looks, by number. Each record names a target and one value for each look:
///
///     skin->images = {{face, {LoadSprite("ui/tab_on"), LoadSprite("ui/tab_off")}}};
class UISkin : public Component {
public:
    /// A null sprite hides the image.
    struct ImageSkin {
        Ref<Image> image;
        std::vector<Sprite> skins;
    };
    struct TextFieldSkin {
        Ref<Text> textField;
        std::vector<Color> colors;
        std::vector<TextLook> fontMaterials;
    };
    struct MaterialSkin {
        Ref<Drawable> graphic;
        std::vector<Material> materials;
    };
    struct TextFieldSkinLocalization {
        Ref<Text> textField;
        std::vector<std::string> keys;
    };
    struct RectTransformPosition {
        Ref<Object> rectTransform;
        std::vector<Vec2> anchoredPositions;
    };
    struct ObjectEnable {
        Ref<Object> target;
        std::vector<bool> enabled;
    };
    struct ImageColor {
        Ref<Image> image;
        std::vector<Color> colors;
    };
    /// No skin applies this one.
    struct RectTransformTopBottom {
        Ref<Object> rectTransform;
        std::vector<Vec2> topBottom;
    };

    std::vector<ImageSkin> images;
    std::vector<TextFieldSkin> textFields;
    std::vector<MaterialSkin> graphicMaterials;
    std::vector<TextFieldSkinLocalization> textLocalizations;
    std::vector<RectTransformPosition> rectTransformPositions;
    std::vector<ObjectEnable> objectEnables;
    std::vector<ImageColor> imageColors;

    /// A number for which a record has no value is a `CheckedError`.
    UISkin& Init(int skinIndex);
};

}  // namespace kio
