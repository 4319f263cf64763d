#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <vector>

#include "platform/time/date_time.h"

namespace kio {
class JsonFields;
}

namespace kio::inline Pellucor::inline Cloud {

/// How the rules of every event begin.
struct EventRules {
    bool enabled = true;
    int showAfterLevel = 0;

    void Fields(JsonFields& f);
};

/// Rules that pay by place, from 0. A place past the end of `rewards` earns nothing.
template <class Prize>
struct PrizeRules : EventRules {
    std::vector<Prize> rewards;

    void Fields(std::same_as<JsonFields> auto& f) {
        EventRules::Fields(f);
        f("rewards", rewards);
    }
};

/// What the record of every event has. One without an `endDate` is malformed.
struct EventRecord {
    DateTime endDate;

    /// Both are false while the server's time is unknown.
    bool isOver() const;
    bool isActive() const;
    void Fields(JsonFields& f);
};

/// A player's row as the server holds it.
struct EventRow {
    std::string id;
    std::string name;
    int icon = 0;

    bool isMe() const;
    void Fields(JsonFields& f);
};

/// A row that, when it is the player's own, shows what this device knows, so that a change is seen at once.
struct EventPlayer : EventRow {
    int premiumType = 0;

    std::string Name() const;
    int Icon() const;
    int PremiumType() const;
    void Fields(JsonFields& f);
};

/// The id of the player's own rows.
std::string MyRowId();

/// The player's own among the rows, or null. The id is read once, since a ranking may hold ten thousand rows.
template <class Rows>
auto* FindMe(Rows& rows) {
    const std::string me = MyRowId();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const EventRow& row) { return row.id == me; });
    return found == rows.end() ? nullptr : &*found;
}

/// The players that the server has put together.
template <class Row>
struct EventGroup : EventRecord {
    std::string _id;
    std::vector<Row> users;

    const Row* Me() const { return FindMe(users); }
    void Fields(std::same_as<JsonFields> auto& f) {
        EventRecord::Fields(f);
        f("_id", _id);
        f("users", users);
    }
};

/// The finishing order of a race: the higher score first, and of equal scores the one that was set earlier.
template <class Row, class Score>
std::vector<const Row*> RaceOrder(const std::vector<Row>& rows, Score scoreOf, DateTime Row::* setDate) {
    std::vector<const Row*> order;
    for (const Row& row : rows) order.push_back(&row);
    std::stable_sort(order.begin(), order.end(), [&](const Row* a, const Row* b) {
        return scoreOf(*a) != scoreOf(*b) ? scoreOf(*a) > scoreOf(*b) : a->*setDate < b->*setDate;
    });
    return order;
}

/// Levels won between the two, up to `goal`.
int LevelsWon(int startLevel, int level, int goal);

}  // namespace kio::inline Pellucor::inline Cloud
