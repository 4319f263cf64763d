/*
 * Maps the rules and records of the team events to their JSON fields. Each derived type first
 * lists the fields of its base, so one call covers the whole chain, and the quoted names must
 * match the JSON. The checks for players who have not contributed compare the device id with the
 * lists that the records carry.
 */
#include <algorithm>

#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/team_events.h"
#include "platform/json/json_fields.h"

namespace kio::inline Pellucor::inline Cloud {
namespace {

// Players without points are listed as bare device ids and not as rows, so FindMe cannot look them
// up.
bool NamesMe(const std::vector<std::string>& deviceIDs) {
    return std::find(deviceIDs.begin(), deviceIDs.end(), CloudSave::GetDeviceID()) != deviceIDs.end();
}

}  // namespace

void TeamEventRules::Fields(JsonFields& f) {
    // Without the base call, the shared settings that isUnlocked reads, such as enabled, would be
    // left out.
    EventRules::Fields(f);
    f("topPlayerRewards", topPlayerRewards);
}

void TeamEventPlayer::Fields(JsonFields& f) {
    EventPlayer::Fields(f);
    f("score", score);
    f("set_date", set_date);
}

void TeamFestivalRules::Fields(JsonFields& f) {
    TeamEventRules::Fields(f);
    f("targets", targets);
    f("chestRewards", chestRewards);
}

// ProvideRules calls this before it replaces the rules, so a throw keeps the earlier ones. Two
// reward lists are refused while the event is enabled, but pass when it is disabled.
void TeamFestivalRules::Validate() const {
    constexpr std::size_t kChests = 3;
    if (enabled && chestRewards.size() < kChests) throw JsonError("a chest has no rewards");
}

void TeamFestivalPlayer::Fields(JsonFields& f) {
    TeamEventPlayer::Fields(f);
    f("claimed_chests", claimed_chests);
    f("team_score_when_first_contributed", team_score_when_first_contributed);
    f("completed", completed);
}

bool TeamFestivalData::amINotContributor() const { return NamesMe(not_contributors); }

void TeamFestivalData::Fields(JsonFields& f) {
    EventRecord::Fields(f);
    f("_id", _id);
    f("teamID", teamID);
    f("contributors", contributors);
    f("not_contributors", not_contributors);
    f("totalScore", totalScore);
    // TeamFestivals::state measures the total against these targets, not against those in the
    // rules.
    f("targets", targets);
}

void DojoCupRules::Fields(JsonFields& f) {
    TeamEventRules::Fields(f);
    f("teamGoldRewards", teamGoldRewards);
}

void DojoCupEntry::Fields(JsonFields& f) {
    f("teamID", teamID);
    f("teamName", teamName);
    f("emblem", emblem);
    f("totalScore", totalScore);
}

void DojoCupTeam::Fields(JsonFields& f) {
    DojoCupEntry::Fields(f);
    f("set_date", set_date);
}

// Only the player's own team carries its members; the teams in the table have just the entry and a
// date.
void DojoCupMyTeam::Fields(JsonFields& f) {
    DojoCupEntry::Fields(f);
    f("contributors", contributors);
    f("not_contributors", not_contributors);
}

// False also when the record has no myTeam, so a false answer does not prove that the player has
// contributed.
bool DojoCupData::amINotContributor() const { return myTeam && NamesMe(myTeam->not_contributors); }

void DojoCupData::Fields(JsonFields& f) {
    EventRecord::Fields(f);
    f("_id", _id);
    f("myTeam", myTeam);
    f("teams", teams);
    f("totalScore", totalScore);
}

}  // namespace kio::inline Pellucor::inline Cloud
