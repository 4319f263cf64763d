/*
 * Shows the popup for a newly unlocked prebooster and hands over its gift. `Open` returns a task
 * that stays pending while the player looks at the popup; the claim button closes it, records the
 * gift, sends the reward flying and then completes that task, so a caller can hold back the next
 * step of its flow until the gift has landed.
 */
#include "gameplay/flow/preboosters/prebooster_unlock_popup.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "gameplay/flow/preboosters/prebooster_kinds.h"
#include "gameplay/flow/win/celebration.h"
#include "home/rewards/reward_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/kit/kit.h"
#include "ui/loading/block_input.h"

namespace kio {

int PreboosterUnlockPopup::amount() const {
    return Rules::preboosterRulesV2->preboosters.at(prebooster).unlockGiveAmount;
}

void PreboosterUnlockPopup::Start() { button->onClick.Add(this, &PreboosterUnlockPopup::Claim); }

Task<bool> PreboosterUnlockPopup::Open() {
    // Renewed before the popup opens, so that a claim resolves the promise whose task this call
    // returns.
    promise_ = Promise<bool>(this);
    popup->Open();
    AudioManagerExtension::Play(openAudio);
    return promise_.task();
}

Task<> PreboosterUnlockPopup::Claim() {
    co_await popup->Close();
    // Recorded together with the gift, so that no save holds one without the other.
    User::cur().preboosterData.unlockRewardReceived[prebooster] = true;
    // Before the block, which takes the focus that the icon needs to find the play button.
    const Task<> landed = Services::rewardManager->CreateRewardQuick(RewardTypeOf(prebooster), amount());
    // Held until the coroutine ends, so input stays blocked through the flight and while the
    // promise is resolved.
    const BlockInput block;
    co_await landed;
    promise_.Resolve(true);
}

Ref<PreboosterUnlockPopup> BuildPreboosterUnlockPopup(Object& parent, Prebooster prebooster) {
    const PreboosterKind kind = KindOf(prebooster);
    // Not closable, because `Claim` is what resolves the promise: a popup dismissed in another way
    // would leave the awaiting caller stuck.
    const auto dialog = kit::Dialog(parent, "PreboosterUnlockPopup",
                                    {.titleKey = "prebooster_unlocked",
                                     .height = 1080,
                                     .ribbon = ButtonLook::Gold,
                                     .frame = "ui/panel_gold",
                                     .closable = false});
    const auto view = dialog.root->Add<PreboosterUnlockPopup>();
    // Must precede the gift icon below, whose `amount()` looks up the rule by this field; the
    // default would give the count for `tornado`.
    view->prebooster = prebooster;
    view->popup = dialog.popup;
    Object& body = *dialog.body;
    Object& stage = BuildStage(body, 420);
    kit::RewardIcon(stage, "Gift", kind.sprite, At(0, 22).Sized(300), fmt::format("x{}", view->amount()));
    BuildTwinkles(stage, 170, 6);
    kit::Label(body, "Name", TextStyle::Heading, AtTop(485), kind.titleKey);
    kit::Label(body, "Info", TextStyle::Body, AtTop(600).Sized(760, 140), kind.infoKey);
    view->button =
        kit::Pulsing(kit::Button(body, "ClaimButton", ButtonLook::Green, kMessageButton, "prebooster_unlock_claim"));
    view->openAudio = LoadClip("ui/unlock");
    return view;
}

}  // namespace kio
