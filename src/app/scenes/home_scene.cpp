#include "app/scenes/scenes.h"
#include "engine/canvas/camera.h"
#include "engine/engine.h"
#include "home/daily_reward/daily_reward_entries.h"
#include "home/menu/home_screen.h"
#include "home/menu/menu_manager.h"
#include "home/openers/gift_openers.h"
#include "home/openers/progress_openers.h"
#include "home/openers/weekly_contest_manager.h"
#include "home/rewards/home_buttons/home_reward_openers.h"
#include "home/rooms/decoration.h"
#include "home/rooms/tab_decorate.h"
#include "shop/bank/bank.h"
#include "shop/endless/endless_gift.h"
#include "shop/endless/endless_sale.h"
#include "shop/offers/offer_buttons.h"
#include "shop/offers/offer_popups.h"

namespace kio {

void BuildHomeScene(Object& root) {
    root.AddChild("Camera").Add<Camera>()->backgroundColor = Color::Hex(0x9BD4EE);
    const HomeScreen home = BuildHomeScreen(root);
    BuildDailyRewardButton(*home.leftColumn);
    BuildOfferButtons(*home.rightColumn);
    BuildBankButton(*home.rightColumn);
    BuildEndlessGiftButton(*home.rightColumn);
    BuildEndlessSaleButton(*home.rightColumn);
    home.menuManager->removeAdsPopupPrefab = BuildRemoveAdsPopup;
    const DecorationParts decoration = BuildDecoration(root, home);

    // What the last level earned comes first, then gifts, and last whatever leads away from the home page.
    Object& openers = root.AddChild("Openers");
    home.menuManager->popupOpeners = {
        openers.Add<Home_RewardManager>(),
        openers.Add<HomeButtonsContentGiverManager>(),
        BuildUnlockedPreboostersManager(openers),
        openers.Add<UpdateRewardManager>(),
        openers.Add<WelcomeBackGiftManager>(),
        BuildDailyRewardManager(openers),
        BuildAllLevelsCompletedManager(openers),
        BuildBankManager(openers),
        BuildEndlessGiftManager(openers),
        BuildEndlessSaleManager(openers),
        decoration.opener,
        BuildWeeklyContestManager(openers),
    };
}

}  // namespace kio
