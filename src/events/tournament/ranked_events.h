// The two score races among a group of players: the tournament of golden tiles and the badge run of won levels.
#pragma once

#include "events/common/event_entry.h"

namespace kio {

const EventEntry& TournamentEntry();
const EventEntry& BadgeRunEntry();

}  // namespace kio
