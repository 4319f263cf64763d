/*
 * Plays the scene in which a box slides in and throws a booster to each button that has an
 * infinite one. Show starts one CreateFx per booster, staggered in time, and sends the box away
 * only after all have landed. The free use is granted on landing, not at launch.
 */
#include "gameplay/board/boosters/infinite_booster_box.h"

#include "core/audio/audio_manager.h"
#include "core/tween/tween_utils.h"
#include "data/user/user.h"
#include "gameplay/board/boosters/booster_manager.h"
#include "gameplay/board/root/gameplay_services.h"

namespace kio {

Task<> Gameplay_InfiniteBoosterBox::Show() {
    UserInfiniteBoosterData& owned = User::cur().infiniteBoosterData;
    if (!owned.HasAnyInfiniteBoosters()) co_return;
    object().SetActive(true);
    AudioManagerExtension::Play(boxAppearAudio);
    co_await TweenUtils::DOAnchorPosX(icon, iconAppearXTD);

    std::vector<Task<>> flying;
    for (const Booster booster : kBoosters) {
        if (!owned.HasInfiniteBooster(booster)) continue;
        // The delay counts boosters launched, not boosters looked at: with two owned they start at
        // 0 and 0.2 seconds.
        flying.push_back(CreateFx(booster, delayBetweenBoosters * static_cast<float>(flying.size())));
    }
    co_await WhenAll(std::move(flying));

    co_await TweenUtils::DOAnchorPosX(icon, iconDisappearXTD);
    object().SetActive(false);
}

Task<> Gameplay_InfiniteBoosterBox::CreateFx(Booster booster, float delay) {
    co_await Tweens::Delay(this, delay);
    // Launches can come 0.2 seconds apart while a squeeze lasts 0.3, so the previous one is
    // finished off before the next begins.
    boxSqueezeTweener_.Complete();
    boxSqueezeTweener_ = TweenUtils::DOScale(icon, boxSqueezeScaleTD);
    AudioManagerExtension::Play(boosterAppearAudio);

    const Ref<Object> button = GameplayServices::boosterManager->boosterButtons.at(booster);
    BezierCurvePure curve = flights.at(booster).curve;
    // The curve is a copy, so the stored flight keeps its shape. The target is read once at
    // launch, and a button that moves later is not followed.
    curve.points[2] = object().ToLocal(button->position().xy());
    const Ref<Object> fx = flights.at(booster).boosterFxPrefab.Instantiate(object());
    fx->SetLocalPosition(curve.points[0]);
    TweenUtils::DOScale(fx, boosterScaleTD);
    const auto fly = [fx, curve](float t) { fx->SetLocalPosition(curve.GetPointAt(t)); };
    co_await TweenUtils::To(this, fly, boosterMoveTD.StartingAt(0).EndingAt(1));

    AudioManagerExtension::Play(boosterSnapAudio);
    boosterButtonGlowFxPrefab.Instantiate(*button);
    // This also makes the button switch to its free look, just as the picture reaches it.
    GameplayServices::boosterManager->SetFree(booster, true);
    TweenUtils::DOScale(button, realBoosterScaleTD);
    fx->Destroy();
}

}  // namespace kio
