#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tween/tween_data.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class Text;

/// Reveals a text letter by letter, in reading order. Its object is hidden until the first `Bounce`.
/// `kit::BouncingTitle` builds one.
class TextBounce : public Component {
public:
    /// Blanks take their turn too.
    float scaleUpDelayBetween = 0.1f;
    TweenDataFloat scaleUpTD;
    /// All show the same text, and scale about the letters of the first.
    std::vector<Ref<Text>> textFields;

    int animatingCharacters() const { return animatingCharacters_; }

    /// Completes when the last letter has settled.
    Task<> Bounce(std::string text);
    void ForceEndAnim();

    void OnCreate() override;

private:
    using Quad = std::array<Vec2, 4>;

    void KeepOriginalVertices();
    void ScaleCharacter(std::size_t characterIndex, float scale);

    /// By field, then by character.
    std::vector<std::vector<Quad>> originalVertices_;
    int animatingCharacters_ = 0;
    bool didBounceStart_ = false;
};

}  // namespace kio
