/*
 * Checks the team festival and the team cup at three depths: the plain rules on parsed records,
 * the claim popups against a scripted server, and the two home buttons that share one column. The
 * rule tests parse JSON into records and ask for chest states, places and payouts directly. The
 * claim tests first provide rules and fetch a record, then open a popup and tap it, comparing gold
 * with the amount noted beforehand, so the fetch must come before the popup opens. The home tests
 * move the server clock and fetch both events, since neither button shows until both have
 * answered.
 */
#include "events/team/team_events.h"

#include "cloud/cloud_test.h"
#include "cloud/teams/team_records.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/utils/texts.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "events/common/event_home.h"
#include "events/common/event_popups.h"
#include "events/team/team_cup_popup.h"
#include "events/team/team_festival_popup.h"
#include "events/team/team_member_list.h"
#include "events/team/team_rules.h"
#include "home/rewards/reward_manager.h"
#include "platform/json/json_fields.h"
#include "social/teams/team_emblem.h"
#include "support/ui_test.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/kit/kit.h"
#include "ui/message_boxes/floating_text.h"
#include "ui/popups/popup_manager.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_animator.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ChestState;

constexpr Reward kCoins(int value) { return {RewardType::coin, value}; }

// Indexed by place from zero: first place pays 300, second 200, and a third place (index 2) is
// past the end and pays nothing.
const std::vector<Reward> kPlaces = {kCoins(300), kCoins(200)};
// One inner list per chest, by chest index. The amounts differ so that a payout shows which chests
// were counted in it.
const std::vector<std::vector<Reward>> kChests = {{kCoins(10)}, {kCoins(20)}, {kCoins(30)}};

// Turns a JSON text into a record. The texts in these tests leave out many fields, such as names,
// dates or the total, and are read leniently.
template <class Record>
Record Parse(const std::string& json) {
    return FromJson<Record>(Json::Parse(json), JsonMode::Lenient);
}

// Works on records alone, with no login and no server, so the rules are tested apart from popups
// and requests.
class TeamEventRules : public testing::Test {
protected:
    // The rules find the player's own row by this device ID, so "me" in the records below is the
    // player.
    TeamEventRules() { CloudSave::SetDeviceID("me"); }

    // Takes the inside of a JSON object, not a whole one: the fragment is put after the team ID
    // and its comma, so it must start with a key and end without a comma.
    static TeamFestivalData Festival(const std::string& members) {
        return Parse<TeamFestivalData>(R"({"endDate":"2026-03-13T00:00:00Z","teamID":"T",)" + members + "}");
    }

    /// The team "T" with these members, in that order.
    static std::shared_ptr<MyTeamChatData> Team(const std::vector<std::string>& ids) {
        auto team = std::make_shared<MyTeamChatData>();
        team->teamID = "T";
        for (const std::string& id : ids) {
            MyTeamChatMember member;
            member.deviceID = id;
            // Member "a" becomes "Na", which lets the member list test tell a row named from the
            // team from one of another member.
            member.nickname = "N" + id;
            team->membersDict.emplace(id, member);
        }
        return team;
    }
};

// In the first case the total of 250 has reached 100 and 250. The player came in at 120, after the
// first target, so chest 0 is NotParticipated; chest 1 was claimed and is Opened; 500 is still
// ahead, so chest 2 is NotOpened.
TEST_F(TeamEventRules, ChestsFollowWhenThePlayerFirstContributedWhatTheyOpenedAndWhetherTheyMayTakePart) {
    // Pairs a festival fragment with the states of the chests it shows. NotOpened stands both for
    // a reached chest waiting to be opened and for one not reached yet. A player listed in
    // not_contributors gets NotClaimable even for the unreached 500, while one with no row at all
    // has missed just the two targets already reached.
    const std::pair<const char*, std::vector<ChestState>> cases[] = {
        // Joined after the first target, opened the second; the third is not reached.
        {R"("totalScore":250,"targets":[100,250,500],
            "contributors":[{"id":"me","team_score_when_first_contributed":120,"claimed_chests":[1]}])",
         {NotParticipated, Opened, NotOpened}},
        // A total exactly on a target has reached it.
        {R"("totalScore":100,"targets":[100,250,500],"contributors":[{"id":"me"}])", {NotOpened, NotOpened, NotOpened}},
        {R"("totalScore":300,"targets":[100,250,500],"not_contributors":["me"])",
         {NotClaimable, NotClaimable, NotClaimable}},
        {R"("totalScore":300,"targets":[100,250,500])", {NotParticipated, NotParticipated, NotOpened}},
        // Fewer targets show fewer chests, and more never show more than three.
        {R"("totalScore":0,"targets":[100,250],"contributors":[{"id":"me"}])", {NotOpened, NotOpened}},
        {R"("totalScore":0,"targets":[1,2,3,4],"contributors":[{"id":"me"}])", {NotOpened, NotOpened, NotOpened}},
        {R"("totalScore":0,"targets":[])", {}},
    };
    for (const auto& [members, states] : cases) {
        // The fragment is printed on failure, as the cases have no names of their own.
        EXPECT_EQ(FestivalChestStates(Festival(members)), states) << members;
    }
}

TEST_F(TeamEventRules, TheFinalClaimPaysTheEarnedChestsInOrderAndThePlaceButNothingTwice) {
    // The total of 600 is past all three targets and the player joined at 50, before the first
    // one, so all three chests are earned. With 200 against 400 the player is second.
    const TeamFestivalData festival = Festival(R"("totalScore":600,"targets":[100,250,500],"contributors":[
        {"id":"bo","score":400},
        {"id":"me","score":200,"team_score_when_first_contributed":50,"claimed_chests":[1]}])");
    // These are chest indices: chest 1 is left out because it was claimed during the festival.
    EXPECT_THAT(ClaimableChests(festival), ElementsAre(0, 2));
    // Chests come first by index, 10 and 30, then the reward for place index 1, which is 200.
    EXPECT_THAT(FestivalPayout(festival, kChests, kPlaces), ElementsAre(kCoins(10), kCoins(30), kCoins(200)));
    EXPECT_TRUE(FestivalClaimWins(festival, kPlaces));

    // A player who has claimed is paid nothing more, even once the festival's end reads claimable again.
    TeamFestivalData completed = festival;
    // Rows keep the order of the JSON array, so index 1 is "me". The completed mark alone empties
    // the payout, though chests 0 and 2 are still not listed as claimed.
    completed.contributors[1].completed = true;
    EXPECT_THAT(FestivalPayout(completed, kChests, kPlaces), IsEmpty());
    EXPECT_FALSE(FestivalClaimWins(completed, kPlaces));

    // Without a row nothing is paid, and past the rewarded places and chests the claim only continues.
    EXPECT_THAT(FestivalPayout(Festival(R"("totalScore":600,"targets":[100])"), kChests, kPlaces), IsEmpty());
    // The total of 90 falls short of 100, so no chest is earned, and a score of 7 behind 9 and 8
    // gives place index 2, one past the two rewarded places.
    const TeamFestivalData third = Festival(R"("totalScore":90,"targets":[100],"contributors":[
        {"id":"a","score":9},{"id":"b","score":8},{"id":"me","score":7}])");
    EXPECT_THAT(FestivalPayout(third, kChests, kPlaces), IsEmpty());
    EXPECT_FALSE(FestivalClaimWins(third, kPlaces));
}

// Ranks are counted from zero over the contributors, and members without points follow them.
// "gone" has rank 0 but no row, "me" and "b" get 1 and 2, "a" follows with 3 under the NoReward
// header, and "x", who is not taking part, comes last with 4.
TEST_F(TeamEventRules, TheMemberListRanksAsTheClaimPaysWithFormerMembersCountingButNotShown) {
    // Of equal scores the one set earlier ranks first; "gone" has left the team but keeps first place.
    const TeamFestivalData festival = Festival(R"("totalScore":0,"targets":[100],"not_contributors":["x"],
        "contributors":[{"id":"b","name":"Nb","score":5,"set_date":"2026-03-10T12:00:00Z"},
                        {"id":"gone","score":9},
                        {"id":"me","name":"Nme","score":5,"set_date":"2026-03-10T08:00:00Z"}])");
    // The contributors give the ranking, the team gives the members to show, and the place rewards
    // decide which rows carry a reward.
    const auto rows = TeamMemberRows(Rows(festival.contributors), festival.not_contributors,
                                     Team({"a", "b", "me", "x"}).get(), kPlaces);
    // Holds whether a row has a reward, not which one; the amount is checked separately below.
    std::vector<std::tuple<std::string, int, bool, TeamMemberRow::Header>> seen;
    for (const TeamMemberRow& row : rows) seen.emplace_back(row.nickname, row.rank, row.reward.has_value(), row.header);
    using enum TeamMemberRow::Header;
    EXPECT_THAT(seen, ElementsAre(std::tuple("Nme", 1, true, None), std::tuple("Nb", 2, false, None),
                                  std::tuple("Na", 3, false, NoReward), std::tuple("Nx", 4, false, NotTakingPart)));
    // The row shown first still gets the reward of second place, because the former member keeps
    // the first one.
    EXPECT_EQ(rows[0].reward, kCoins(200));
    EXPECT_TRUE(rows[0].isMe);
    // The place the claim pays by comes from the same contributors and must equal the rank in the
    // list, or a player would see one reward and get another.
    EXPECT_EQ(OwnPlace(ContributorOrder(Rows(festival.contributors))), 1);
    // With no team and no contributors the list is empty, and the null team pointer must not be
    // read.
    EXPECT_THAT(TeamMemberRows({}, {}, nullptr, kPlaces), IsEmpty());
}

TEST_F(TeamEventRules, TheCupPaysTeamCoinsOnlyWithARewardedMemberPlace) {
    // Builds a cup around the given members of team "T". The standings are fixed: "V" leads with
    // 80, then "T" and "U" follow with 50 each, so "T" is at index 1 by its earlier set date.
    const auto cup = [](const std::string& contributors) {
        return Parse<DojoCupData>(R"({"endDate":"2026-03-16T00:00:00Z","myTeam":{"teamID":"T","contributors":)" +
                                  contributors + R"(},"teams":[
            {"teamID":"U","totalScore":50,"set_date":"2026-03-14T09:00:00Z"},
            {"teamID":"T","totalScore":50,"set_date":"2026-03-14T08:00:00Z"},
            {"teamID":"V","totalScore":80}]})");
    };
    const DojoCupData rewarded = cup(R"([{"id":"me","score":3},{"id":"bo","score":1}])");
    // Equal totals: the one set earlier is ranked higher.
    EXPECT_EQ(TeamPlace(TeamOrder(rewarded), "T"), 1);
    // The first place among the members pays 300 and the second place among the teams also pays
    // 300, hence two equal rewards.
    EXPECT_THAT(CupPayout(rewarded, "T", kPlaces, {500, 300}), ElementsAre(kCoins(300), kCoins(300)));
    // The team table rewards first place alone here, so the second team adds nothing and just the
    // member's own reward is left.
    EXPECT_THAT(CupPayout(rewarded, "T", kPlaces, {500}), ElementsAre(kCoins(300)));
    // The player is third in the team, past the two rewarded places. The team's 300 coins are then
    // withheld too, although the team's own place has not changed.
    EXPECT_THAT(CupPayout(cup(R"([{"id":"a","score":3},{"id":"b","score":2},{"id":"me","score":1}])"), "T", kPlaces,
                          {500, 300}),
                IsEmpty());
    // A player without a row among the contributors has no place, so the team's coins are not paid
    // either.
    EXPECT_THAT(CupPayout(cup(R"([{"id":"bo","score":1}])"), "T", kPlaces, {500, 300}), IsEmpty());
    // A place past the table or below zero gives no coins instead of reading outside the table.
    EXPECT_EQ(TeamPlaceCoins({500}, 3), 0);
    EXPECT_EQ(TeamPlaceCoins({500}, -1), 0);
}

// Asks from the side of one button whether it must hide for the other. When both claims wait, the
// one that ended later gives way; with equal ends neither does, so both stay visible.
TEST(TeamEventButtons, OneWaitingClaimHidesTheOtherUnlessItWaitsTooAndEndsNoLater) {
    using enum EventPhase;
    const DateTime early(2026, 3, 13), late(2026, 3, 16);
    // The columns are own phase, other phase, own end, other end, connected, and whether the own
    // button gives way. The last two cases show that a button also hides while the other event is
    // Offline or the connection is missing, even with a claim of its own waiting.
    const std::tuple<EventPhase, EventPhase, DateTime, DateTime, bool, bool> cases[] = {
        {Running, Running, late, late, true, false}, {Running, Claim, late, early, true, true},
        {Claim, Running, early, late, true, false},  {Claim, Claim, late, early, true, true},
        {Claim, Claim, early, late, true, false},    {Claim, Claim, early, early, true, false},
        {Running, Offline, late, late, true, true},  {Claim, Running, early, late, false, true},
    };
    for (const auto& [own, other, ownEnd, otherEnd, connected, givesWay] : cases) {
        EXPECT_EQ(TeamEventGivesWay(own, other, ownEnd, otherEnd, connected), givesWay)
            << static_cast<int>(own) << " " << static_cast<int>(other) << " " << connected;
    }
}

/// The player, of the team "T" with "bo", in a festival that ended on Monday with all three chests reached.
class TeamFestivalClaim : public ScriptedCloudTest {
protected:
    TeamFestivalClaim() {
        LogIn();
        // The amounts are chosen so that different sets of chests give different sums: 10 and 40
        // make 50, which no other choice among 10, 20 and 40 does.
        TeamFestivals::ProvideRules(R"({"topPlayerRewards":[{"reward":"coin","value":300}],
            "chestRewards":[[{"reward":"coin","value":10}],[{"reward":"coin","value":20}],[{"reward":"coin","value":40}]]})");
        Answer("2026-03-09T00:00:00Z");
        // Noted after login, so the tests compare differences and do not depend on the gold a user
        // starts with.
        gold = User::cur().Gold();
    }

    // Scripts a festival with the given end and fetches it, replacing the record from before. The
    // player leads "bo" by 9 to 4 and has opened chest 1, which leaves chests 0 and 2 and the
    // first place: 10 + 40 + 300.
    void Answer(const std::string& end) {
        server.On("/team-festivals/get/", Reply::Ok(R"({"endDate":")" + end + R"(","teamID":"T","totalScore":600,
            "targets":[100,250,500],"contributors":[{"id":"me/1","score":9,"claimed_chests":[1]},{"id":"bo","score":4}]})"));
        EXPECT_TRUE(Finish(TeamFestivals::Get()));
    }

    int Shown() { return User::cur().Gold() + Services::rewardManager->GetFloatingRewardAmount(RewardType::coin); }
    // Loads the stored user anew instead of reading the one in memory, so it shows what would
    // survive a restart.
    static int SavedGold() { return User::LoadUserLocal()->Gold(); }

    // The task is kept in the fixture and not awaited here, because it stays pending until the
    // claim has gone through or the popup is closed.
    Ref<TeamFestivalPopup> Open() {
        const auto popup = Instantiate(BuildTeamFestivalPopup, SceneRoot());
        done = popup->OpenAsync(TeamFestivals::curTeamFestival(), TeamEventView::Festival());
        Settle();
        return popup;
    }

    int gold = 0;
    // The open popup's task. Tests wait on it for the end of a claim, and read it as still pending
    // when the popup has to stay.
    Task<bool> done;
};

TEST_F(TeamFestivalClaim, TheClaimPaysTheUnopenedChestsAndThePlaceOnceHoweverOftenItIsTapped) {
    EXPECT_EQ(TeamFestivals::state(), ScoreEventState::CanClaim);
    // Taken before the claim, so that the marks the claim writes into this record can be read
    // afterwards.
    const auto record = TeamFestivals::curTeamFestival();
    const auto popup = Open();
    EXPECT_TRUE(popup->bottomPanel->activeSelf());
    EXPECT_EQ(popup->claimButton->textField->text(), "Claim");
    server.Once("/team-festivals/complete", Reply::Ok(""));
    Tap(popup->claimButton->button);
    // The second tap comes while the first claim may still be under way, and it must not lead to a
    // second payment.
    Tap(popup->claimButton->button);
    StepUntil([&] { return !done.pending(); });
    // Leaves time for anything paid late to arrive, so a double payment would show in the sums
    // below.
    StepFor(3);
    // Chests 0 and 2 and the first place. The 20 of chest 1 is missing because that chest was
    // opened earlier.
    EXPECT_EQ(Shown(), gold + 10 + 40 + 300);
    EXPECT_EQ(SavedGold(), gold + 10 + 40 + 300);
    // The record the popup held says what was paid.
    const TeamFestivalPlayer* me = FindMe(record->contributors);
    ASSERT_NE(me, nullptr);
    EXPECT_TRUE(me->completed);
    // Chest 1 was in the record from the start; the claim adds the two chests it paid.
    EXPECT_THAT(me->claimed_chests, testing::UnorderedElementsAre(0, 1, 2));
}

TEST_F(TeamFestivalClaim, AFailedClaimPaysNothingAndLeavesThePopupToTryAgain) {
    // Each attempt gets the same error, so nothing in this test can complete the festival.
    server.On("/team-festivals/complete", Reply::Status(500));
    const auto popup = Open();
    Tap(popup->claimButton->button);
    // Long enough for the error to come back and short enough for the notice to be still on
    // screen.
    StepFor(0.5);
    // Told by the game's notice, on its own plate rather than in letters over the rows.
    const auto notices = Services::popupManager->object().GetAllInChildren<FloatingText>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->textField->text(), Strings::Get("connection_problem"));
    ASSERT_TRUE(notices[0]->plate);
    EXPECT_TRUE(notices[0]->plate->object().worldRect().Contains(notices[0]->textField->object().worldRect().center()));
    StepFor(1.5);
    // A pending task means the popup has not closed by itself, and the claim state below shows
    // that another try is possible.
    EXPECT_TRUE(done.pending());
    EXPECT_EQ(User::cur().Gold(), gold);
    EXPECT_EQ(TeamFestivals::state(), ScoreEventState::CanClaim);
    // Leaving the popup after a failed claim must not pay either.
    popup->popup->Close(true);
    Settle();
    EXPECT_EQ(User::cur().Gold(), gold);
}

TEST_F(TeamFestivalClaim, AChestOpenedDuringTheFestivalIsPaidThenAndNotAgainAtTheEnd) {
    // Moves the end ahead, so the chests can be opened one by one as well as claimed together.
    Answer("2026-03-12T00:00:00Z");
    ASSERT_EQ(TeamFestivals::state(), ScoreEventState::CanClaim) << "the last target is reached";
    const auto popup = Open();
    const auto& chest = popup->bar->chests[0];
    ASSERT_TRUE(chest->openButton->object().activeInHierarchy());
    server.Once("/team-festivals/claim_chest", Reply::Ok(""));
    Tap(chest->openButton->button);
    StepFor(3);
    // Read from the stored user: the 10 coins are saved when the chest opens, without waiting for
    // the final claim.
    EXPECT_EQ(SavedGold(), gold + 10);
    EXPECT_EQ(chest->state, Opened);
    // Chest 1 was open from the start and chest 0 is now too, so just chest 2 is left for the
    // final claim.
    EXPECT_THAT(ClaimableChests(*TeamFestivals::curTeamFestival()), ElementsAre(2));

    server.Once("/team-festivals/complete", Reply::Ok(""));
    Tap(popup->claimButton->button);
    StepUntil([&] { return !done.pending(); });
    StepFor(3);
    // The same sum as when everything is claimed at the end: the 10 came with the chest, and the
    // claim adds 40 and 300.
    EXPECT_EQ(SavedGold(), gold + 10 + 40 + 300);
    EXPECT_EQ(TeamFestivals::state(), ScoreEventState::Disabled);
}

TEST_F(TeamFestivalClaim, AChestAndTheFinalClaimAskedForTogetherPayTheChestOnce) {
    Answer("2026-03-12T00:00:00Z");
    const auto popup = Open();
    const auto& chest = popup->bar->chests[0];
    server.On("/team-festivals/claim_chest", Reply::Ok(""));
    server.On("/team-festivals/complete", Reply::Ok(""));
    // Both in one frame, each before the other's answer: the claim waits for the chest. (A tap takes two frames, in
    // which a quick answer may already have come.)
    chest->openButton->button->onClick();
    popup->claimButton->button->onClick();
    StepFor(3);
    // Just the chest was paid. The claim pressed in the same frame was dropped, not queued, as the
    // popup is still open after three seconds, so it is pressed again below.
    EXPECT_EQ(SavedGold(), gold + 10);
    ASSERT_TRUE(done.pending());

    // And a chest waits for the claim, which pays what is left.
    const auto& last = popup->bar->chests[2];
    ASSERT_TRUE(last->openButton->object().activeInHierarchy());
    // Now the claim goes first. The chest pressed after it must add nothing: a second payment of
    // chest 2 would end at 390 and not 350.
    popup->claimButton->button->onClick();
    last->openButton->button->onClick();
    StepUntil([&] { return !done.pending(); });
    StepFor(3);
    EXPECT_EQ(SavedGold(), gold + 10 + 40 + 300);
}

// The targets are not in rising order and lie at both ends of a 32-bit int. The distance from
// -2147483648 to 2147483647 is 4294967295, which does not fit in an int, so a fill worked out by
// plain int subtraction would overflow.
TEST_F(TeamFestivalClaim, TheChestsBarsTakeWhateverTargetsAndScoreTheServerSends) {
    server.On("/team-festivals/get/", Reply::Ok(R"({"endDate":"2026-03-12T00:00:00Z","teamID":"T",
        "totalScore":-2147483648,"targets":[2147483647,-2147483648,30],"contributors":[{"id":"me/1","score":9}]})"));
    ASSERT_TRUE(Finish(TeamFestivals::Get()));
    const auto popup = Open();
    // Asserted first, since the loop below would pass without checking anything if there were no
    // chests.
    ASSERT_EQ(popup->bar->chests.size(), 3u);
    for (const auto& chest : popup->bar->chests) EXPECT_EQ(chest->bar->fillAmount(), 0);
}

/// The player's team "T" is second of three in a cup that ended on Monday, and the player first in it.
class TeamCupClaim : public ScriptedCloudTest {
protected:
    // The team's place pays gold and the member's place pays lotus, so each can be checked by
    // itself. "T" is second with 13 behind 90, which makes 250 gold. The marked-up name of "U" and
    // the emblem 999 of "V" serve the drawing test.
    TeamCupClaim() {
        LogIn();
        DojoCups::ProvideRules(R"({"teamGoldRewards":[500,250],"topPlayerRewards":[{"reward":"lotus","value":3}]})");
        server.On("/dojo-cup/get/", Reply::Ok(R"({"endDate":"2026-03-09T00:00:00Z",
            "myTeam":{"teamID":"T","contributors":[{"id":"me/1","score":9},{"id":"bo","score":4}]},
            "teams":[{"teamID":"U","teamName":"<b>U</b>","totalScore":90},{"teamID":"T","totalScore":13},
                     {"teamID":"V","totalScore":2,"emblem":999}]})"));
        EXPECT_TRUE(Finish(DojoCups::Get()));
        gold = User::cur().Gold();
        lotus = User::cur().Lotus();
    }

    int gold = 0;
    int lotus = 0;
};

TEST_F(TeamCupClaim, TheClaimPaysTheMemberPlaceAndTheTeamsCoinsOnce) {
    ASSERT_EQ(DojoCups::state(), ScoreEventState::CanClaim);
    const auto popup = Instantiate(BuildDojoCupPopup, SceneRoot());
    const auto done = popup->OpenAsync(DojoCups::curDojoCup(), TeamEventView::Cup());
    Settle();
    // Ranks count from zero, so 1 is second place, the same index that picks 250 from the team
    // rewards.
    EXPECT_EQ(popup->teamsScroll->myRank(), 1);
    EXPECT_EQ(popup->teamsScroll->myTeamGoldReward(), 250);
    EXPECT_EQ(popup->claimButton->textField->text(), "Claim");
    server.Once("/dojo-cup/complete", Reply::Ok(""));
    Tap(popup->claimButton->button);
    Tap(popup->claimButton->button);
    StepUntil([&] { return !done.pending(); });
    StepFor(4);
    const auto saved = User::LoadUserLocal();
    EXPECT_EQ(saved->Gold(), gold + 250);
    EXPECT_EQ(saved->Lotus(), lotus + 3);
    // A completed cup is dropped altogether, so there is nothing left to claim a second time.
    EXPECT_EQ(DojoCups::curDojoCup(), nullptr);
}

TEST_F(TeamCupClaim, ATeamNameIsDrawnAsWrittenAndAnEmblemOutsideTheTableShowsNone) {
    const auto popup = Instantiate(BuildDojoCupPopup, SceneRoot());
    popup->OpenAsync(DojoCups::curDojoCup(), TeamEventView::Cup());
    Settle();
    std::vector<std::string> names;
    // Starts as false, so the test also fails when team "V" has no row at all.
    bool emblemHidden = false;
    for (const auto& row : popup->object().GetAllInChildren<DojoCupTeamVisual>()) {
        names.push_back(row->teamNameField->text());
        if (row->teamID == "V") emblemHidden = !row->teamEmblemRenderer->emblemRenderer->enabled();
    }
    // The field holds markup source. The name must be in it in the escaped form that the text
    // engine uses, and not as HTML entities, which the player would see as letters.
    EXPECT_THAT(names, testing::Contains("&lt;b&gt;U&lt;/b&gt;").Times(0));
    EXPECT_THAT(names, testing::Contains(EscapeMarkup("<b>U</b>")));
    EXPECT_TRUE(emblemHidden);
}

using TeamMemberListView = UiTest;

TEST_F(TeamMemberListView, ShowsANameAsItWasWritten) {
    const auto list = BuildTeamMemberList(kit::ScreenCanvas(SceneRoot(), "Canvas"), "Members", Fill(),
                                          "team_festival_no_reward_members", {Theme::kSheet, Theme::kSheet});
    // The first name mixes a tag, an ampersand and a lone "<", which would get lost or change the
    // style if the name were read as markup.
    list->Init({{.nickname = "<b>Ana</b> & <3"}, {.rank = 1, .nickname = "Bo"}});
    StepFrame();
    std::vector<std::string> names;
    for (const auto& row : list->object().GetAllInChildren<TeamFestivalPlayerVisual>()) {
        // Compares the text left after markup is taken out, which is what the player reads, and
        // not the escaped source.
        names.push_back(row->nameField->textComponent->plainText());
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("<b>Ana</b> & <3", "Bo"));
}

// Each event heads the members who have brought it nothing yet in its own words: blossoms are the festival's.
TEST_F(TeamMemberListView, EachEventHeadsItsMembersWithoutPointsInItsOwnWords) {
    const auto cup = Instantiate(BuildDojoCupPopup, SceneRoot());
    const auto festival = Instantiate(BuildTeamFestivalPopup, SceneRoot());
    for (const auto& [list, wanted] :
         {std::pair{cup->myTeamScroll, "No belts yet"}, std::pair{festival->playersScroll, "No blossoms yet"}}) {
        // The header is made directly from the list's prefab, so the wording can be checked
        // without any members or a record.
        const auto header = list->noRewardHeaderPrefab.Instantiate(list->object());
        EXPECT_EQ(header->object().GetInChildren<Text>()->text(), wanted);
    }
}

class TeamEventJoin : public ScriptedCloudTest {};

TEST_F(TeamEventJoin, WithoutATeamTheJoinPopupClosesAndAsksTheServerNothing) {
    // This fixture does not log in, and the test relies on there being no team.
    ASSERT_NE(TeamsManager::state(), TeamsManager::State::HasTeam);
    const auto popup = Instantiate(BuildEventJoinPopup, SceneRoot(), TeamFestivalEntry());
    const auto done = popup->OpenAsync();
    Settle();
    // The result is dropped on purpose: it takes away the requests noted so far, so the later call
    // returns just what the tap has caused.
    Sent();
    Tap(popup->button->button);
    Settle();
    EXPECT_FALSE(done.pending());
    EXPECT_THAT(Sent(), IsEmpty());
}

/// A home column with both team buttons, for the team "T".
class TeamEventHome : public ScriptedCloudTest {
protected:
    // Both entries go into one column, as the buttons decide together which of them shows. The
    // objects that open popups are kept apart from the canvas, under their own parent.
    TeamEventHome() {
        LogIn();
        Object& canvas = kit::ScreenCanvas(SceneRoot(), "Home");
        const auto column = canvas.AddChild("Column").Add<VerticalSorter>();
        Object& openers = SceneRoot().AddChild("Openers");
        festival = BuildEventHomeEntry(TeamFestivalEntry(), *column, openers);
        cup = BuildEventHomeEntry(TeamCupEntry(), *column, openers);
    }

    bool FestivalShown() const { return festival.button->object().activeSelf(); }
    bool CupShown() const { return cup.button->object().activeSelf(); }

    EventHomeEntry festival, cup;
};

TEST_F(TeamEventHome, AFestivalWaitingToBeClaimedHidesTheCupUntilItIsClaimed) {
    Settle();
    EXPECT_FALSE(FestivalShown() || CupShown()) << "neither shows before both have been heard from";

    // Saturday morning: the festival ended as Friday began and waits to be claimed, while the cup
    // runs until Monday.
    SetServerTime(DateTime(2026, 3, 14, 10, 0, 0));
    server.On("/team-festivals/get/", Reply::Ok(R"({"endDate":"2026-03-13T00:00:00Z","teamID":"T",
        "targets":[100],"contributors":[{"id":"me/1","score":3}]})"));
    server.On("/dojo-cup/get/", Reply::Ok(R"({"endDate":"2026-03-16T00:00:00Z",
        "myTeam":{"teamID":"T","contributors":[]},"teams":[{"teamID":"T"}]})"));
    // Both answers are needed before either button may show.
    ASSERT_TRUE(Finish(TeamFestivals::Get()) && Finish(DojoCups::Get()));
    EXPECT_TRUE(FestivalShown());
    EXPECT_FALSE(CupShown());
    EXPECT_TRUE(festival.button->object().Find("ExclamationMark")->activeSelf());

    // Never by itself: the claim waits for the button.
    const auto opened = festival.manager->Open();
    Settle();
    EXPECT_FALSE(opened.pending());
    EXPECT_FALSE(Shown<TeamFestivalPopup>());

    server.Once("/team-festivals/complete", Reply::Ok(""));
    // Completes the festival without its popup, so the change of buttons below follows from the
    // event's state alone.
    ASSERT_TRUE(Finish(TeamFestivals::Complete()));
    EXPECT_FALSE(FestivalShown());
    EXPECT_TRUE(CupShown());
}

TEST_F(TeamEventHome, TheFestivalsMarkShowsWhileAChestWaitsToBeOpened) {
    // The total of 120 has passed 100 but not 250, so exactly one chest waits while the festival
    // still runs.
    server.On("/team-festivals/get/", Reply::Ok(R"({"endDate":"2026-03-12T00:00:00Z","teamID":"T","totalScore":120,
        "targets":[100,250,500],"contributors":[{"id":"me/1","score":3}]})"));
    // A "null" answer means there is no cup record, yet the cup has been heard from, which the
    // buttons wait for.
    server.On("/dojo-cup/get/", Reply::Ok("null"));
    ASSERT_TRUE(Finish(TeamFestivals::Get()) && Finish(DojoCups::Get()));
    ASSERT_EQ(TeamFestivals::state(), ScoreEventState::CanSetScore);
    const Ref<Object> mark = festival.button->object().Find("ExclamationMark");
    EXPECT_TRUE(FestivalShown());
    EXPECT_TRUE(mark->activeSelf());

    // The popup notes the opened chest in the record, and the next look at the team takes the mark away.
    const auto popup = Instantiate(BuildTeamFestivalPopup, SceneRoot());
    popup->OpenAsync(TeamFestivals::curTeamFestival(), TeamEventView::Festival());
    Settle();
    server.Once("/team-festivals/claim_chest", Reply::Ok(""));
    Tap(popup->bar->chests[0]->openButton->button);
    StepFor(3);
    TeamsManager::OnTeamChatDataChanged();
    EXPECT_FALSE(mark->activeSelf());
}

TEST_F(TeamEventHome, TheCupsTimePanelCountsDownTheWindowWhileItMayBeJoinedAndTheFestivalsDoesNot) {
    // Saturday 10:00: the cup's window shuts on Monday at midnight.
    SetServerTime(DateTime(2026, 3, 14, 10, 0, 0));
    server.On("/team-festivals/get/", Reply::Ok("null"));
    server.On("/dojo-cup/get/", Reply::Ok("null"));
    ASSERT_TRUE(Finish(TeamFestivals::Get()) && Finish(DojoCups::Get()));
    ASSERT_EQ(DojoCups::state(), ScoreEventState::CanJoin);
    ASSERT_TRUE(CupShown());
    const Ref<Object> panel = cup.button->object().Find("TimePanel");
    EXPECT_TRUE(panel->activeSelf());
    // Both sides are read with no step between them, so the countdown cannot move on by a second
    // and make them differ.
    EXPECT_EQ(panel->GetInChildren<Text>()->text(), Utils::ToStringGame(DojoCups::EventTimeLeft()));
    // Rules out the case in which both texts above agree just because the time is already up.
    EXPECT_NE(panel->GetInChildren<Text>()->text(), Strings::Get("time_finished"));

    // Thursday: the festival may be joined, and its panel stays away until the player is in.
    SetServerTime(DateTime(2026, 3, 12, 10, 0, 0));
    // Asks again after the clock has moved. The scripted "null" answers still hold, so the change
    // in state comes from the day alone.
    ASSERT_TRUE(Finish(TeamFestivals::Get()) && Finish(DojoCups::Get()));
    ASSERT_EQ(TeamFestivals::state(), ScoreEventState::CanJoin);
    ASSERT_TRUE(FestivalShown());
    EXPECT_FALSE(festival.button->object().Find("TimePanel")->activeSelf());
}

}  // namespace
}  // namespace kio
