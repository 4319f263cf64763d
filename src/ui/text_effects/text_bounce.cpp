/*
 * Reveals letters by scaling their corners out from a point. Bounce sets the text, keeps the
 * corners of the finished layout, shrinks each visible letter to nothing and starts one delayed
 * tween for each. The tweens write through ScaleCharacter, which works from the kept corners, so
 * these must be taken after the text is set and before the first letter is scaled.
 */
#include "ui/text_effects/text_bounce.h"

#include <utility>

#include "core/localization/strings.h"
#include "core/services/prefab_manager.h"
#include "core/services/services.h"
#include "core/tasks/wait_and_do_util.h"
#include "core/tween/tween_utils.h"
#include "engine/engine.h"
#include "engine/text/text.h"

namespace kio {

void TextBounce::OnCreate() {
    // Bounce sets the flag before it activates the object; otherwise an OnCreate that runs on that
    // activation would hide it again.
    if (!didBounceStart_) object().SetActive(false);
}

Task<> TextBounce::Bounce(std::string text) {
    // Its own object may still be hidden, and so can't host the wait.
    co_await WaitAndDoUtil::WaitOneFrame(Services::prefabManager);
    // The component may have been destroyed during the wait.
    if (!alive() || textFields.empty()) co_return;

    // An earlier bounce has to end before its corners are replaced, as its tweens would go on
    // writing to the same letters.
    ForceEndAnim();
    didBounceStart_ = true;
    for (const Ref<Text>& field : textFields) Strings::SetTextViaText(field, text);
    object().SetActive(true);
    KeepOriginalVertices();

    std::vector<Task<>> letters;
    for (std::size_t index = 0; index < originalVertices_.front().size(); ++index) {
        if (!textFields.front()->layout().characters[index].visible) continue;
        ++animatingCharacters_;
        // The tween waits for its delay, and until then the letter would stand there at full size.
        ScaleCharacter(index, 0);
        letters.push_back(TweenUtils::To(
                              this, [this, index](float scale) { ScaleCharacter(index, scale); }, scaleUpTD)
                              .SetDelay(scaleUpDelayBetween * static_cast<float>(index))
                              .OnComplete(this, [this] { --animatingCharacters_; }));
    }
    co_await WhenAll(std::move(letters));
}

void TextBounce::ForceEndAnim() { Tweens::Complete(this); }

void TextBounce::KeepOriginalVertices() {
    originalVertices_.clear();
    for (const Ref<Text>& field : textFields) {
        field->ForceLayout();
        std::vector<Quad>& quads = originalVertices_.emplace_back();
        for (const TextCharacter& character : field->layout().characters) quads.push_back(character.positions);
    }
}

void TextBounce::ScaleCharacter(std::size_t characterIndex, float scale) {
    const Quad& lead = originalVertices_.front()[characterIndex];
    // Every field uses this centre, so that copies laid over each other grow from one point even
    // where their letters are offset.
    const Vec2 center = (lead[0] + lead[1] + lead[2] + lead[3]) / 4;
    for (std::size_t field = 0; field < originalVertices_.size(); ++field) {
        const auto characters = textFields[field]->EditCharacters();
        const std::vector<Quad>& quads = originalVertices_[field];
        // Someone may have given the field another text meanwhile.
        if (characters.size() != quads.size() || characterIndex >= quads.size()) continue;
        for (std::size_t corner = 0; corner < lead.size(); ++corner) {
            // Working from the kept corner keeps steps from adding up. With the centre at 10 and a
            // corner at 6, a scale of 0.5 gives 8, 1 gives 6 again, and 1.2 overshoots to 5.2.
            characters[characterIndex].positions[corner] = Lerp(center, quads[characterIndex][corner], scale);
        }
    }
}

}  // namespace kio
