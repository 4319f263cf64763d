/*
 * Lists an entry for each game mode, plus an intro popup for each arcade mode, and one for the
 * one-more-chance offer.
 */
#include "app/catalogue/sample_level.h"
#include "app/catalogue/tables.h"
#include "core/localization/strings.h"
#include "data/user/user.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/modes/arcade/intro_popup.h"
#include "platform/text/enum_names.h"
#include "ui/offers/rewarded_offers.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

// The sample level must be chosen before the game manager starts it.
void ShowLevel(GameMode mode) {
    ChooseSampleLevel(mode);
    GameplayServices::gameManager->StartLevel();
}

void ShowOneMoreChance() {
    Instantiate(BuildOneMoreChanceOfferPopup, SceneRoot())->Open(Strings::Get("one_more_chance_text"));
}

}  // namespace

std::vector<CatalogueEntry> ModeEntries() {
    std::vector<CatalogueEntry> entries{{"OneMoreChanceOffer", ShowOneMoreChance}};
    // Walks the enum itself, so a new mode gets its entries without a change here.
    for (const GameMode mode : EnumValues<GameMode>()) {
        entries.push_back({"Mode" + EnumName(mode), [mode] { ShowLevel(mode); }, CatalogueEntry::Needs::Level});
        // Modes that are not arcade stop here, with only their level entry.
        if (!IsArcade(mode)) continue;
        entries.push_back(
            {"Intro" + EnumName(mode), [mode] { Instantiate(BuildArcadeIntroPopup, SceneRoot(), mode)->Open(); }});
    }
    return entries;
}

}  // namespace kio
