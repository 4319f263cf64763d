/*
 * Builds the home scene: the screen with its side columns and tabs first, then the buttons, pages
 * and events that go into them. Later steps use parts returned by earlier ones, so the order of
 * the calls matters. The managers that may open a popup by themselves sit on one "Openers" object,
 * and at the end they are handed to the menu manager as an ordered list.
 */
#include "app/scenes/scenes.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/engine.h"
#include "events/bunny/bunny_race_entry.h"
#include "events/common/event_home.h"
#include "events/path/path_of_success.h"
#include "events/staged/staged_race.h"
#include "events/star/star_popups.h"
#include "events/team/team_events.h"
#include "events/tiles/tile_event_home.h"
#include "events/tournament/ranked_events.h"
#include "home/album/room_album.h"
#include "home/calendar/daily_collection.h"
#include "home/challenges/events_page.h"
#include "home/collection/collection_page.h"
#include "home/daily_reward/daily_reward_entries.h"
#include "home/menu/home_screen.h"
#include "home/menu/menu_manager.h"
#include "home/menu/menu_service_locator.h"
#include "home/openers/gift_openers.h"
#include "home/openers/progress_openers.h"
#include "home/openers/weekly_contest_manager.h"
#include "home/panels/life_panel.h"
#include "home/rewards/home_buttons/home_reward_openers.h"
#include "home/rooms/decoration.h"
#include "home/rooms/panel/decoration_panel.h"
#include "home/rooms/tab_decorate.h"
#include "home/settings/settings_panel.h"
#include "home/share/room_sharing.h"
#include "home/tabs/menu_tab_slider.h"
#include "shop/bank/bank.h"
#include "shop/endless/endless_gift.h"
#include "shop/endless/endless_sale.h"
#include "shop/offers/offer_buttons.h"
#include "shop/offers/offer_popups.h"
#include "shop/pass/kio_pass_button.h"
#include "social/chat/chat_panel.h"
#include "social/chat/received_lives.h"
#include "social/leaderboards/leaderboards_page.h"
#include "social/teams/teams_tab.h"

namespace kio {

void BuildHomeScene(Object& root) {
    root.AddChild("Camera").Add<Camera>()->backgroundColor = Color::Hex(0x9BD4EE);
    using Tab = TabController::Tab;
    // The parts returned here (columns, tab controller, slider, canvas) are where nearly
    // everything below is attached.
    const HomeScreen home = BuildHomeScreen(root, {Tab::collection, Tab::team, Tab::events, Tab::leaderboards});
    BuildDailyRewardButton(*home.leftColumn);
    BuildPathOfSuccessButton(*home.leftColumn);
    BuildStarEventButton(*home.leftColumn);
    BuildHomeSettingsButton(*home.rightColumn);
    // Kept because the pass button's reward calculator is needed for the list of reward players
    // further down.
    const auto passButton = BuildKioPassButton(*home.rightColumn);
    BuildOfferButtons(*home.rightColumn);
    BuildBankButton(*home.rightColumn);
    BuildEndlessGiftButton(*home.rightColumn);
    BuildEndlessSaleButton(*home.rightColumn);
    // The builder is passed without being called, so no popup is made here.
    home.menuManager->removeAdsPopupPrefab = BuildRemoveAdsPopup;
    const auto challenges = BuildEventsPage(home);
    // Its panel feeds the album and the sharing below, and its opener takes a place in the popup
    // list.
    const DecorationParts decoration = BuildDecoration(root, home);

    // One extra title is passed in, which is why the daily collection can be built into the first
    // entry of `more`.
    const CollectionPage collection = BuildCollectionPage(*home.tabController->DataOf(Tab::collection).panel,
                                                          home.tabSlider, {"daily_collection_title"});
    BuildDailyCollection(*collection.more[0], home.tabSlider);
    // A reference, as both the panel and the badge spot of this tab are needed.
    const TabController::TabRefs& leaderboards = home.tabController->DataOf(Tab::leaderboards);
    BuildLeaderboardsPage(*leaderboards.panel, *leaderboards.badgeSpot, home.tabSlider);
    // Ties two tabs together: a room completed in the decoration panel makes the album add its new
    // rooms. Both must exist by now, so this cannot move above the collection page.
    decoration.panel->OnRoomCompleted.Add(collection.album, &Menu_RoomCollection::AddNewRooms);
    BuildRoomShare(root, decoration.panel, home.canvas->Get<Canvas>(), {home.page, home.bottomPanel});
    const TeamsTab teams = BuildTeamsTab(*home.tabController->DataOf(Tab::team).panel, home.tabSlider);
    // The chat goes into a slot that the teams tab provides, so the tab has to be built first.
    BuildTeamChat(*teams.chatSlot, home.tabSlider);
    BuildDonateableLifeRequestCount(*home.tabController->DataOf(Tab::team).badgeSpot, Fill());
    // More lives can be asked for from the menu and from the life panel. Both get the same
    // builder, so that the popup with free lives shows either way; change them together.
    home.menuManager->moreLivesPopupPrefab = BuildMoreLivesPopupWithFreeLives;
    const auto lifePanel = home.canvas->Get<MenuServiceLocator>()->references.lifePanel;
    lifePanel->moreLivesPopupPrefab = BuildMoreLivesPopupWithFreeLives;
    lifePanel->freeLivesPopupPrefab = BuildFreeLivesPopup;

    // What the last level earned comes first, then gifts, and last whatever leads away from the home page.
    Object& openers = root.AddChild("Openers");
    // Created before the events but filled after them, since its list needs the calculators they
    // return.
    const auto buttonRewards = openers.Add<HomeButtonsContentGiverManager>();
    // Each entry puts its button in the column and its manager on `openers`. The returned
    // calculator and manager are used in the two lists below.
    const EventHomeEntry tournament = BuildEventHomeEntry(TournamentEntry(), *home.leftColumn, openers);
    const EventHomeEntry badgeRun = BuildEventHomeEntry(BadgeRunEntry(), *home.leftColumn, openers);
    const EventHomeEntry bunnyRace = BuildEventHomeEntry(BunnyRaceEntry(), *home.leftColumn, openers);
    const EventHomeEntry stagedRace = BuildEventHomeEntry(StagedRaceEntry(), *home.leftColumn, openers);
    // The two tile weeks never overlap, so their bars share a place above the play button.
    const Placement tileBar = AtTop(-150).Sized(640, 136);
    const TileEventHomeEntry goldenTiles =
        BuildTileEventHomeEntry(GoldenTileEntry(), *home.buttonRow, tileBar, openers);
    const TileEventHomeEntry pearlTiles = BuildTileEventHomeEntry(PearlTileEntry(), *home.buttonRow, tileBar, openers);
    const EventHomeEntry teamFestival = BuildEventHomeEntry(TeamFestivalEntry(), *home.leftColumn, openers);
    const EventHomeEntry teamCup = BuildEventHomeEntry(TeamCupEntry(), *home.leftColumn, openers);
    // Placed after the last call that adds to a side column, so that the labels of all the event
    // buttons are there.
    ShrinkSideLabelsByRow(home);
    // The pass button's calculator is looked up on its object, while the events return theirs. The
    // tile events have bars above the play button and are not in this list.
    buttonRewards->homeButtonFxPlayers = {passButton->object().Get<HomeButtonRewardCalculator_KioPass>(),
                                          tournament.calculator,
                                          badgeRun.calculator,
                                          bunnyRace.calculator,
                                          stagedRace.calculator,
                                          teamFestival.calculator,
                                          teamCup.calculator};
    // The position in this list is the order described above, so a new opener must be placed by
    // its kind and not just added at the end. Elements of a braced list are evaluated from left to
    // right, so the managers made inside it are also created in this order. Those built earlier
    // are only referred to here.
    home.menuManager->popupOpeners = {
        openers.Add<Home_RewardManager>(),
        buttonRewards,
        goldenTiles.manager,
        pearlTiles.manager,
        BuildUnlockedPreboostersManager(openers),
        openers.Add<UpdateRewardManager>(),
        openers.Add<WelcomeBackGiftManager>(),
        BuildDailyRewardManager(openers),
        BuildAllLevelsCompletedManager(openers),
        BuildBankManager(openers),
        BuildEndlessGiftManager(openers),
        BuildEndlessSaleManager(openers),
        decoration.opener,
        BuildKioPassManager(openers),
        BuildPathOfSuccessManager(openers),
        tournament.manager,
        badgeRun.manager,
        bunnyRace.manager,
        stagedRace.manager,
        challenges,
        BuildWeeklyContestManager(openers),
        teams.manager,
    };
}

}  // namespace kio
