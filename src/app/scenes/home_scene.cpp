#include "app/scenes/scenes.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/engine.h"
#include "events/common/event_home.h"
#include "events/tournament/ranked_events.h"
#include "home/album/room_album.h"
#include "home/collection/collection_page.h"
#include "home/daily_reward/daily_reward_entries.h"
#include "home/menu/home_screen.h"
#include "home/menu/menu_manager.h"
#include "home/openers/gift_openers.h"
#include "home/openers/progress_openers.h"
#include "home/openers/weekly_contest_manager.h"
#include "home/rewards/home_buttons/home_reward_openers.h"
#include "home/rooms/decoration.h"
#include "home/rooms/panel/decoration_panel.h"
#include "home/rooms/tab_decorate.h"
#include "home/settings/settings_panel.h"
#include "home/share/room_sharing.h"
#include "home/tabs/menu_tab_slider.h"

namespace kio {

void BuildHomeScene(Object& root) {
    root.AddChild("Camera").Add<Camera>()->backgroundColor = Color::Hex(0x9BD4EE);
    using Tab = TabController::Tab;
    const HomeScreen home = BuildHomeScreen(root, {Tab::collection, Tab::events});
    BuildDailyRewardButton(*home.leftColumn);
    BuildHomeSettingsButton(*home.rightColumn);
    const DecorationParts decoration = BuildDecoration(root, home);

    const CollectionPage collection =
        BuildCollectionPage(*home.tabController->DataOf(Tab::collection).panel, home.tabSlider);
    decoration.panel->OnRoomCompleted.Add(collection.album, &Menu_RoomCollection::AddNewRooms);
    BuildRoomShare(root, decoration.panel, home.canvas->Get<Canvas>(), {home.page, home.bottomPanel});

    // What the last level earned comes first, then gifts, and last whatever leads away from the home page.
    Object& openers = root.AddChild("Openers");
    const auto contentGiver = openers.Add<HomeButtonsContentGiverManager>();
    const EventHomeEntry tournament = BuildEventHomeEntry(TournamentEntry(), *home.leftColumn, openers);
    const EventHomeEntry badgeRun = BuildEventHomeEntry(BadgeRunEntry(), *home.leftColumn, openers);
    contentGiver->homeButtonFxPlayers = {tournament.calculator, badgeRun.calculator};
    home.menuManager->popupOpeners = {
        openers.Add<Home_RewardManager>(),
        contentGiver,
        BuildUnlockedPreboostersManager(openers),
        openers.Add<UpdateRewardManager>(),
        openers.Add<WelcomeBackGiftManager>(),
        BuildDailyRewardManager(openers),
        BuildAllLevelsCompletedManager(openers),
        decoration.opener,
        BuildWeeklyContestManager(openers),
        tournament.manager,
        badgeRun.manager,
    };
}

}  // namespace kio
