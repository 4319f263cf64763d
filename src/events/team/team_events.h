// The team festival and the team cup on home: their tables for the shared home entry and join popup.
#pragma once

#include "events/common/event_entry.h"

namespace kio {

const EventEntry& TeamFestivalEntry();
const EventEntry& TeamCupEntry();

/// Whether the button of one team event gives way to the other: while the other waits to be claimed, only a claim
/// that ends no later keeps its button, and neither shows until both have been heard from and the team is connected.
bool TeamEventGivesWay(EventPhase own, EventPhase other, std::optional<DateTime> ownEnd,
                       std::optional<DateTime> otherEnd, bool teamsConnected);

}  // namespace kio
