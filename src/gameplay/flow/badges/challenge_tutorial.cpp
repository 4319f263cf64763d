/*
 * Raises three canvases of the challenge popup above a dimmed background, one after another, each
 * with its hint, and resolves a promise at the end. Show prepares the canvases and starts the
 * fade. Advance makes every step, whether called by a tap, the back button or the end of the fade.
 * tutCount_ starts at -1, so the first Advance only shows a hint, and later ones also take the
 * previous one away.
 */
#include "gameplay/flow/badges/challenge_tutorial.h"

#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "gameplay/flow/badges/multiplier_badge.h"
#include "ui/kit/kit.h"
#include "ui/message_boxes/message_boxes.h"

namespace kio {

void PreboostersPopup_ChallengeTutorial::Start() {
    button->onClick.Add(this, &PreboostersPopup_ChallengeTutorial::Advance);
}

Task<bool> PreboostersPopup_ChallengeTutorial::Show(Ref<Canvas> challengeWarning, Ref<Canvas> preboosters,
                                                    Ref<PreboostersPopup_RewardMultiplierBadge> tag) {
    Popup::BringToFront(*canvas);
    subjects_ = {challengeWarning, tag->canvas, preboosters};
    // The number is used up here, so whatever takes the next one from the counter sorts higher
    // still.
    const int above = Popup::order++;
    for (const Ref<Canvas>& subject : subjects_) subject->SetSorting(canvas->sortingLayer, above);

    promise_ = Promise<bool>(this);
    object().SetActive(true);
    Services::backButtonManager->Listen(this);
    // The first part is raised before the dimming starts, so it stays bright throughout the fade.
    // Advance lifts it again with the same values.
    Lift(0, true);
    // A tap during the fade has shown the first hint already, and the fade's end must not take it away.
    TweenUtils::DOColorAlpha(bg, bgShowTD).OnComplete(this, [this] {
        if (tutCount_ < 0) Advance();
    });
    return promise_.task();
}

void PreboostersPopup_ChallengeTutorial::Advance() {
    // The hint's growth is tagged with this component, so a tap in the middle of it finishes that
    // tween before the hint is hidden.
    Tweens::Complete(this);
    if (tutCount_ >= 0) {
        Lift(tutCount_, false);
        tuts[tutCount_]->SetActive(false);
    }
    // The tap after the third hint takes tutCount_ from 2 to 3. The listener and the screen are
    // gone before the promise resolves, and the object goes last because it holds the promise.
    if (++tutCount_ == kSteps) {
        Services::backButtonManager->Unlisten(this);
        object().SetActive(false);
        promise_.Resolve(true);
        return DestroyObject();
    }
    Lift(tutCount_, true);
    Object& hint = *tuts[tutCount_];
    // The part lies on another canvas, so its position is converted to this one first. A part at
    // 200 with an offset of 140 puts the hint's lower edge at 340.
    hint.SetAnchoredY(object().ToLocal(subjects_[tutCount_]->object().position().xy()).y + tutYOffsets[tutCount_]);
    hint.SetActive(true);
    TweenUtils::DOScale(hint, tutShowTD).SetTag(this);
}

// A raised part takes no input, so a tap on it moves the tutorial on instead of pressing its
// buttons. Lowering it restores both settings.
void PreboostersPopup_ChallengeTutorial::Lift(int step, bool lifted) const {
    subjects_[step]->overrideSorting = lifted;
    subjects_[step]->receivesInput = !lifted;
}

Ref<PreboostersPopup_ChallengeTutorial> BuildChallengeTutorial(Object& parent) {
    Object& root = kit::ScreenCanvas(parent, "ChallengeTutorial", {SortingLayer::Popup, 0});
    root.SetActive(false);
    const auto view = root.Add<PreboostersPopup_ChallengeTutorial>();
    view->canvas = root.Get<Canvas>();
    view->bg = kit::Dimmer(root);
    view->button = kit::MakeTapArea(view->bg->object());

    // The hints, the offsets below and subjects_ in Show share one index, so their orders must
    // agree.
    constexpr const char* kHints[] = {"challenge_tutorial_offer", "challenge_tutorial_rewards",
                                      "challenge_tutorial_preboosters"};
    for (int step = 0; step < view->kSteps; ++step) {
        Object& hint = root.AddChild("Hint", Centered().Pivoted(Edge::kBottom).Sized(900, 270));
        BuildBubble(hint);
        kit::Picture(hint, "Kio", "kio/head", AtLeft(130, 8).Sized(190));
        kit::Resized(kit::Label(hint, "Text", TextStyle::Body, At(95, 6).Sized(610, 190), kHints[step]), 44);
        hint.SetActive(false);
        view->tuts[step] = hint;
    }
    kit::Label(root, "Prompt", TextStyle::Light, AtBottom(215).Sized(860, 70), "tap_to_continue");
    view->tutYOffsets = {140, 105, 215};
    view->bgShowTD = TweenDataFloat(0.7f, 0.45f).StartingAt(0);
    view->tutShowTD = TweenDataFloat(1, 0.3f, Ease::OutBack).StartingAt(0);
    return view;
}

}  // namespace kio
