/*
 * Maps each kind of level to the ribbon and panel frame its dialogs wear.
 */
#include "gameplay/flow/shared/flow_pieces.h"

namespace kio {

LevelLook LookOf(LevelType levelType) {
    switch (levelType) {
        case LevelType::Hard: return {ButtonLook::Coral, "ui/panel_coral"};
        case LevelType::SuperHard: return {ButtonLook::Purple, "ui/panel_purple"};
        case LevelType::Challenge: return {ButtonLook::Blue, "ui/panel_blue"};
        case LevelType::Bonus: return {ButtonLook::Gold, "ui/panel_gold"};
        case LevelType::Normal: break;
    }
    // Normal shares its ribbon look with Hard, so only the frame tells them apart.
    return {ButtonLook::Coral, "ui/panel"};
}

}  // namespace kio
