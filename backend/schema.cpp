/*
 * Holds the database layout as one script and runs it on a database that has none yet. Most rows
 * hang on a player or a team through foreign keys. A life request and an unclaimed gift hang on
 * the membership instead, so they go when their player leaves the team, while received lives hang
 * on the player and stay. The people view has a row for every player, with null team columns for
 * one without a team; team_summaries joins the members and so leaves out a team that has none.
 */
#include "schema.h"

#include <stdexcept>

#include "base/database.h"

namespace kio::backend {
namespace {

// Must equal the number that the last line of the script writes to user_version. If only this
// constant became 2, a new database would be stamped 1 and refused at the next start. If the
// tables changed and neither number did, an older database would pass the check and then fail in
// the first query that names a new column.
constexpr int kVersion = 1;

// Times are milliseconds since 1970. Deleting a player or a team takes all that hangs on it.
constexpr Sql kSchema = R"(
CREATE TABLE players (
    id TEXT PRIMARY KEY,
    nickname TEXT,                              -- null until the profile is created
    icon INTEGER NOT NULL DEFAULT 0,
    country TEXT,
    nickname_changes INTEGER NOT NULL DEFAULT 0,
    level INTEGER NOT NULL DEFAULT 1,           -- the last one reported, by a save or a team request
    saved_level INTEGER,                        -- what the leaderboards rank
    season INTEGER NOT NULL DEFAULT 0,
    premium_type INTEGER NOT NULL DEFAULT 0,
    gifted_season INTEGER NOT NULL DEFAULT 0,   -- the best pass that was already celebrated with a gift
    gifted_type INTEGER NOT NULL DEFAULT 0,
    life_requested_at INTEGER NOT NULL DEFAULT 0,
    seen_at INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX players_by_level ON players (saved_level);

CREATE TABLE rivals (
    player_id TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
    levels_per_day INTEGER NOT NULL,
    first_level INTEGER NOT NULL,
    seeded_at INTEGER NOT NULL
);

CREATE TABLE saves (
    player_id TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
    data TEXT NOT NULL
);

CREATE TABLE sign_ins (
    provider TEXT,
    sign_in_id TEXT,
    player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    PRIMARY KEY (provider, sign_in_id)
);

CREATE TABLE teams (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    description TEXT NOT NULL,
    emblem INTEGER NOT NULL,
    is_closed INTEGER NOT NULL,
    required_level INTEGER NOT NULL,
    country TEXT,
    created_at INTEGER NOT NULL
);

CREATE TABLE members (
    player_id TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
    team_id TEXT NOT NULL REFERENCES teams ON DELETE CASCADE,
    role INTEGER NOT NULL,
    donations INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX members_by_team ON members (team_id);

CREATE TABLE kicks (
    team_id TEXT REFERENCES teams ON DELETE CASCADE,
    player_id TEXT REFERENCES players ON DELETE CASCADE,
    PRIMARY KEY (team_id, player_id)
);

CREATE TABLE join_requests (
    team_id TEXT REFERENCES teams ON DELETE CASCADE,
    player_id TEXT REFERENCES players ON DELETE CASCADE,
    date INTEGER NOT NULL,
    PRIMARY KEY (team_id, player_id)
);

CREATE TABLE messages (
    id INTEGER PRIMARY KEY,
    team_id TEXT NOT NULL REFERENCES teams ON DELETE CASCADE,
    author_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    subject_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    message TEXT NOT NULL
);
CREATE INDEX messages_by_team ON messages (team_id);

CREATE TABLE life_requests (
    player_id TEXT PRIMARY KEY REFERENCES members ON DELETE CASCADE,
    total INTEGER NOT NULL,
    date INTEGER NOT NULL
);

CREATE TABLE donations (
    requester_id TEXT REFERENCES life_requests ON DELETE CASCADE,
    donator_id TEXT,
    PRIMARY KEY (requester_id, donator_id)
);

CREATE TABLE lives (
    id TEXT PRIMARY KEY,
    player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    sender_id TEXT REFERENCES players ON DELETE SET NULL,
    date INTEGER NOT NULL
);

CREATE TABLE gifts (
    id TEXT PRIMARY KEY,
    team_id TEXT NOT NULL REFERENCES teams ON DELETE CASCADE,
    buyer_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    premium_type INTEGER NOT NULL,
    date INTEGER NOT NULL
);

CREATE TABLE unclaimed_gifts (
    gift_id TEXT REFERENCES gifts ON DELETE CASCADE,
    player_id TEXT REFERENCES members ON DELETE CASCADE,
    PRIMARY KEY (gift_id, player_id)
);

CREATE TABLE rooms (
    id TEXT PRIMARY KEY,
    event TEXT NOT NULL,
    stage INTEGER NOT NULL,
    opened_at INTEGER NOT NULL,
    ends_at INTEGER NOT NULL
);
CREATE INDEX rooms_by_event ON rooms (event, ends_at);

-- A team keeps its place and its total in a room when members leave, and even when it is dissolved.
CREATE TABLE room_teams (
    room_id TEXT REFERENCES rooms,
    team_id TEXT,
    name TEXT NOT NULL,
    emblem INTEGER NOT NULL,
    total INTEGER NOT NULL DEFAULT 0,
    set_at INTEGER NOT NULL,
    PRIMARY KEY (room_id, team_id)
);

CREATE TABLE entries (
    room_id TEXT REFERENCES rooms,
    team_id TEXT,                               -- empty in the solo events
    player_id TEXT REFERENCES players ON DELETE CASCADE,
    joined_at INTEGER NOT NULL,
    set_at INTEGER NOT NULL,
    score INTEGER NOT NULL DEFAULT 0,
    start_level INTEGER NOT NULL DEFAULT 0,
    failed INTEGER NOT NULL DEFAULT 0,
    first_total INTEGER,                        -- the team's total before the first contribution; null without one
    claimed_chests INTEGER NOT NULL DEFAULT 0,  -- a bit for each
    claimed INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (room_id, team_id, player_id)
);
CREATE INDEX entries_by_player ON entries (player_id);

CREATE TABLE analytics (id INTEGER PRIMARY KEY, device_id TEXT NOT NULL, date INTEGER NOT NULL, event TEXT NOT NULL);

CREATE TABLE reporters (device_id TEXT PRIMARY KEY, token_digest TEXT);

CREATE TABLE progress (
    device_id TEXT REFERENCES reporters,
    level_type INTEGER,
    report TEXT NOT NULL,
    PRIMARY KEY (device_id, level_type)
);

-- A player with what others see beside the name.
CREATE VIEW people AS
    SELECT players.*, members.team_id, members.role, members.donations, members.rowid AS seniority,
           teams.name AS team_name, teams.emblem AS team_emblem, rivals.player_id IS NOT NULL AS is_rival
    FROM players
    LEFT JOIN members ON members.player_id = players.id
    LEFT JOIN teams ON teams.id = members.team_id
    LEFT JOIN rivals ON rivals.player_id = players.id;

CREATE VIEW team_summaries AS
    SELECT teams.*, COUNT(*) AS member_count, MIN(SUM(players.level), 2147483647) AS score,
           SUM(members.donations) AS donations, COUNT(*) - COUNT(rivals.player_id) AS real_members,
           COALESCE(teams.country, MAX(CASE members.role WHEN 2 THEN players.country END)) AS ranked_country
    FROM teams
    JOIN members ON members.team_id = teams.id
    JOIN players ON players.id = members.player_id
    LEFT JOIN rivals ON rivals.player_id = players.id
    GROUP BY teams.id;

PRAGMA user_version = 1;
)";

}  // namespace

// Call this before any other query, since the rest of the back-end expects the tables and views to
// be there. The ON DELETE clauses in the script, on which leaving and dissolving a team rely, take
// effect in SQLite only while the connection has foreign keys switched on.
void PrepareSchema(Database& db) {
    // SQLite reports 0 for a database in which user_version was never set, and that includes an
    // empty new file.
    const int64_t version = db.Value("PRAGMA user_version").integer();
    // The CREATE statements have no IF NOT EXISTS, so the script cannot run twice on one database.
    // It sets the version as its last step, and the next start then finds 1 and leaves the tables
    // alone.
    if (version == 0) return db.RunScript(kSchema);
    // An older and a newer layout both end here, because nothing converts one into the other.
    // Stopping at the start keeps queries from running against tables of a different shape.
    if (version != kVersion) throw std::runtime_error("the database was written by another version of the back-end");
}

}  // namespace kio::backend
