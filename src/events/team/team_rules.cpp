/*
 * Works out rankings, chest states and payouts for the team festival and the team cup from the
 * records passed in, leaving those records unchanged. Places are zero-based positions in
 * ContributorOrder or TeamOrder, and they index the reward tables directly. The rows shown and the
 * payouts rely on the same contributor order, so a player's displayed place and reward match what
 * is paid. ClaimableChests likewise serves both FestivalPayout and FestivalClaimWins.
 */
#include "events/team/team_rules.h"

#include <algorithm>

#include "cloud/cloudsave/cloud_save.h"
#include "cloud/teams/team_records.h"
#include "cloud/teams/teams_manager.h"
#include "events/common/event_tables.h"

namespace kio {
namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

const TeamFestivalPlayer* OwnEntry(const TeamFestivalData& festival) { return FindMe(festival.contributors); }

// Bounds the loops below that index targets, so a festival with fewer targets than chests stays in
// range.
int ShownChests(const TeamFestivalData& festival) {
    return std::min(kFestivalChests, static_cast<int>(festival.targets.size()));
}

}  // namespace

// Higher scores come first, and among equal scores the earlier set_date; full ties keep their
// incoming order. Scores 50 (date 10), 80 and 50 (date 5) give 80, then the 50 of date 5, then
// that of date 10. The result points at the caller's records, which must outlive it.
std::vector<const TeamEventPlayer*> ContributorOrder(const std::vector<const TeamEventPlayer*>& contributors) {
    std::vector<const TeamEventPlayer*> order = contributors;
    std::stable_sort(order.begin(), order.end(), [](const TeamEventPlayer* a, const TeamEventPlayer* b) {
        return a->score != b->score ? a->score > b->score : a->set_date < b->set_date;
    });
    return order;
}

std::optional<int> OwnPlace(const std::vector<const TeamEventPlayer*>& order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i]->isMe()) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<Reward> PlaceReward(const std::vector<Reward>& rewards, std::optional<int> place) {
    // The negative check has to come before the cast to an unsigned index. A table of three
    // rewards pays places 0 to 2, and place 3 gets none.
    if (!place || *place < 0 || *place >= std::ssize(rewards)) return std::nullopt;
    return rewards[static_cast<std::size_t>(*place)];
}

std::vector<TeamMemberRow> TeamMemberRows(const std::vector<const TeamEventPlayer*>& contributors,
                                          const std::vector<std::string>& notContributors, const MyTeamChatData* team,
                                          const std::vector<Reward>& placeRewards) {
    std::vector<TeamMemberRow> rows;
    // Without team data there is no telling who is still a member, so the list is empty.
    if (!team) return rows;
    const std::string& myID = CloudSave::GetDeviceID();
    const std::vector<const TeamEventPlayer*> order = ContributorOrder(contributors);
    std::vector<std::string> listed;
    for (std::size_t place = 0; place < order.size(); ++place) {
        const TeamEventPlayer& player = *order[place];
        // Contributors who have left are not shown but still hold their place. If the second of
        // three is gone, the rows have ranks 0 and 2, and the last keeps the reward of place 2.
        if (!team->membersDict.contains(player.id)) continue;
        listed.push_back(player.id);
        rows.push_back({.rank = static_cast<int>(place),
                        .nickname = player.Name(),
                        .icon = player.Icon(),
                        .premiumType = player.PremiumType(),
                        .score = player.score,
                        .reward = PlaceReward(placeRewards, static_cast<int>(place)),
                        .isMe = player.isMe()});
    }
    // Counts on from all contributors, departed ones included, so no rank is used twice. Both
    // sections share this counter.
    int rank = static_cast<int>(order.size());
    const auto section = [&](TeamMemberRow::Kind kind, TeamMemberRow::Header header, auto belongs) {
        bool first = true;
        for (const auto& [id, member] : team->membersDict) {
            if (!belongs(id)) continue;
            rows.push_back({.kind = kind,
                            .header = std::exchange(first, false) ? header : TeamMemberRow::Header::None,
                            .rank = rank++,
                            .nickname = member.nickname,
                            .icon = member.icon,
                            .premiumType = member.GetPremiumType(),
                            .isMe = id == myID});
        }
    };
    const auto contributed = [&](const std::string& id) {
        return std::any_of(contributors.begin(), contributors.end(),
                           [&](const TeamEventPlayer* player) { return player->id == id; });
    };
    // The two conditions and the contributors' rows above split the team without overlap: someone
    // who has contributed stays among the contributors even when also named in notContributors.
    section(TeamMemberRow::Kind::NoReward, TeamMemberRow::Header::NoReward,
            [&](const std::string& id) { return !contributed(id) && !Contains(notContributors, id); });
    section(TeamMemberRow::Kind::NotTakingPart, TeamMemberRow::Header::NotTakingPart,
            [&](const std::string& id) { return Contains(notContributors, id) && !Contains(listed, id); });
    return rows;
}

std::vector<ChestState> FestivalChestStates(const TeamFestivalData& festival) {
    const TeamFestivalPlayer* me = OwnEntry(festival);
    // An entry among the contributors outweighs being barred.
    const bool barred = !me && festival.amINotContributor();
    std::vector<ChestState> states;
    for (int i = 0; i < ShownChests(festival); ++i) {
        const int target = festival.targets[static_cast<std::size_t>(i)];
        if (me) {
            // A target the team had already reached when the player first contributed is lost to
            // them. Starting at 120 with targets 100 and 300, chest 0 is NotParticipated and chest
            // 1 can still be opened.
            if (me->team_score_when_first_contributed >= target) {
                states.push_back(ChestState::NotParticipated);
            } else {
                // NotOpened also covers a target not reached yet; ClaimableChests is what compares
                // it with the total.
                states.push_back(Contains(me->claimed_chests, i) ? ChestState::Opened : ChestState::NotOpened);
            }
        } else if (barred) {
            states.push_back(ChestState::NotClaimable);
        } else {
            // Someone who has yet to contribute can still earn the targets ahead, but has missed
            // those already reached.
            states.push_back(festival.totalScore < target ? ChestState::NotOpened : ChestState::NotParticipated);
        }
    }
    return states;
}

std::vector<int> ClaimableChests(const TeamFestivalData& festival) {
    const TeamFestivalPlayer* me = OwnEntry(festival);
    std::vector<int> chests;
    if (!me || me->completed) return chests;
    for (int i = 0; i < ShownChests(festival); ++i) {
        const int target = festival.targets[static_cast<std::size_t>(i)];
        // The starting score must be below the target, while a total equal to it is enough.
        // Starting at 120 with a total of 500, targets 100, 300 and 600 leave only chest 1.
        if (me->team_score_when_first_contributed < target && target <= festival.totalScore &&
            !Contains(me->claimed_chests, i)) {
            chests.push_back(i);
        }
    }
    return chests;
}

std::vector<Reward> FestivalPayout(const TeamFestivalData& festival, const std::vector<std::vector<Reward>>& chests,
                                   const std::vector<Reward>& placeRewards) {
    std::vector<Reward> payout;
    const TeamFestivalPlayer* me = OwnEntry(festival);
    if (!me || me->completed) return payout;
    for (const int chest : ClaimableChests(festival)) {
        // A chest with no entry in the reward table adds nothing to the payout.
        if (chest < std::ssize(chests)) {
            const auto& rewards = chests[static_cast<std::size_t>(chest)];
            payout.insert(payout.end(), rewards.begin(), rewards.end());
        }
    }
    // The place reward comes on top of the chests and does not depend on any being claimable.
    if (const auto place = PlaceReward(placeRewards, OwnPlace(ContributorOrder(Rows(festival.contributors))))) {
        payout.push_back(*place);
    }
    return payout;
}

// Asks the same questions as FestivalPayout but needs no chest contents, so one claimable chest or
// a rewarded place is enough.
bool FestivalClaimWins(const TeamFestivalData& festival, const std::vector<Reward>& placeRewards) {
    const TeamFestivalPlayer* me = OwnEntry(festival);
    if (!me || me->completed) return false;
    return !ClaimableChests(festival).empty() ||
           PlaceReward(placeRewards, OwnPlace(ContributorOrder(Rows(festival.contributors)))).has_value();
}

std::vector<const DojoCupTeam*> TeamOrder(const DojoCupData& cup) {
    std::vector<const DojoCupTeam*> order;
    // The pointers lead into cup.teams, so the cup must outlive the order and its teams must not
    // be moved meanwhile.
    for (const DojoCupTeam& team : cup.teams) order.push_back(&team);
    std::stable_sort(order.begin(), order.end(), [](const DojoCupTeam* a, const DojoCupTeam* b) {
        return a->totalScore != b->totalScore ? a->totalScore > b->totalScore : a->set_date < b->set_date;
    });
    return order;
}

int TeamPlaceCoins(const std::vector<int>& coins, int place) {
    if (place < 0 || place >= std::ssize(coins)) return 0;
    // A negative amount in the table counts as no coins.
    return std::max(0, coins[static_cast<std::size_t>(place)]);
}

std::optional<int> TeamPlace(const std::vector<const DojoCupTeam*>& order, const std::string& teamID) {
    // An empty ID stands for no team and must not match a record whose ID is empty too.
    if (teamID.empty()) return std::nullopt;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i]->teamID == teamID) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::vector<Reward> CupPayout(const DojoCupData& cup, const std::string& myTeamID,
                              const std::vector<Reward>& placeRewards, const std::vector<int>& teamCoins) {
    std::vector<Reward> payout;
    if (!cup.myTeam) return payout;
    const auto own = PlaceReward(placeRewards, OwnPlace(ContributorOrder(Rows(cup.myTeam->contributors))));
    // The team's coins go only to players whose own place is rewarded. With place rewards of 100
    // and 50 and 30 coins for the first team, its second contributor gets 50 and 30, its third
    // nothing.
    if (!own) return payout;
    payout.push_back(*own);
    if (const auto place = TeamPlace(TeamOrder(cup), myTeamID)) {
        if (const int coins = TeamPlaceCoins(teamCoins, *place); coins > 0) payout.push_back({RewardType::coin, coins});
    }
    return payout;
}

TeamEventView TeamEventView::Festival() {
    // The team data is fetched once, when the view is made, while the phase is read anew at each
    // call and so follows the festival as it ends.
    return {TeamsManager::CurrentTeamChatData(), [] { return PhaseOf(TeamFestivals::state()); }};
}

TeamEventView TeamEventView::Cup() {
    return {TeamsManager::CurrentTeamChatData(), [] { return PhaseOf(DojoCups::state()); }};
}

}  // namespace kio
