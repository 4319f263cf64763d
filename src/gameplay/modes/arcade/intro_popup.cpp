/*
 * Builds the popup that introduces an arcade mode. The name of the enum value is the key to its
 * title, message and emblem, so renaming a value also means renaming two string keys and a sprite.
 * The text of the start button is the same for all modes.
 */
#include "gameplay/modes/arcade/intro_popup.h"

#include <fmt/core.h>

#include <string_view>

#include "core/localization/strings.h"
#include "engine/tween/tweens.h"
#include "platform/text/enum_names.h"
#include "platform/text/strings.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/kit/kit.h"
#include "ui/text_effects/text_auto_resize.h"

namespace kio {

std::string ArcadeEmblem(GameMode mode) {
    const std::string name = EnumName(mode);
    // Cuts the first three letters and lowers the rest: KioTreasures becomes
    // "board/mode_treasures". substr throws for a name shorter than that.
    return "board/mode_" + ToLower(name.substr(std::string_view("Kio").size()));
}

Ref<Popup> BuildArcadeIntroPopup(Object& parent, GameMode mode) {
    const std::string name = EnumName(mode);
    const std::string titleKey = fmt::format("challenge_title_{}", name);
    const auto dialog =
        BuildMessageDialog(parent, "ArcadeIntroPopup", {.titleKey = titleKey, .ribbon = ButtonLook::Purple}, 400);
    dialog.message->SetTextViaText(Strings::Get(fmt::format("challenge_intro_{}", name)));

    Object& picture = kit::Picture(*dialog.stage, "Emblem", ArcadeEmblem(mode), At(0, -8).Sized(320))->object();
    Tweens::AnchorPosY(picture, 8, 1.2f).SetEase(Ease::InOutSine).SetLoops(kEndless, LoopType::Yoyo);

    // Start gets no handler of its own here: it is simply one more of the popup's close buttons.
    dialog.popup->closeButtons.push_back(
        kit::Pulsing(kit::Button(*dialog.body, "Start", ButtonLook::Green, kMessageButton, "challenge_intro_start")));
    return dialog.popup;
}

}  // namespace kio
