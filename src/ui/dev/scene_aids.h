#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tween/tween_data.h"
#include "engine/graphics/sprite.h"
#include "engine/object/object.h"
#include "engine/object/prefab.h"

namespace kio {

class DisableWhenInvisible2;
class Text;
class VerticalSorter;

/// Deals every tile face, then every golden one, onto its children, for screenshots.
///
/// A child's face is the sprite at child path 0/0/0. Its golden overlay is 0/1, with a face of its own at 0/1/0.
class ss_tile : public Component {
public:
    std::vector<Sprite> tileSprites;
    std::vector<Sprite> goldenTileSprites;

    /// More children than faces is a `CheckedError`.
    void Set();
};

/// Holds its object at the place in the world where it was enabled, however its parent moves.
class TransformKeepWorldPos : public Component {
public:
    void OnEnable() override { startPos_ = object().position(); }
    void Update() override { object().SetPosition(startPos_); }

private:
    Vec3 startPos_;
};

/// A display of the server clock that is switched off: it removes itself before it can show.
class TimeTest : public Component {
public:
    Ref<Text> textField;

    void OnCreate() override;
    void Update() override;
};

/// Shows a sample in the text of its object from right to left, to check how Arabic is drawn.
class EditorArabFixTest : public Component {
public:
    /// Whether digits become Persian ones, and not Arabic.
    bool farsi = false;
    /// False shows tags as they stand.
    bool fixTags = true;
    bool preserveNumbers = false;
    std::string text = "لب القادم <sprite name=star>";

    void Fix();
    /// Applies the options. The letters stay in reading order: a `Text` joins and reverses them itself.
    std::string GetFixedText(std::string_view input) const;
};

/// The parts of a scene for trying out a culler. It does nothing with them.
class DisableWhenInvisible2Test : public Component {
public:
    TweenDataFloat appearTD;
    TweenDataFloat disappearTD;
    Prefab<> prefab;
    Ref<Object> target;
    Ref<VerticalSorter> sorter;
    Ref<DisableWhenInvisible2> culler;
};

}  // namespace kio
