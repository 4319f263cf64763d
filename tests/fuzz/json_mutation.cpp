/*
 * Changes one spot of a JSON tree and hands back a new tree, leaving the given one as it was.
 * Mutated picks an entry of an object or array and, most of the time, calls itself on that entry's
 * value, so the change sinks towards the leaves. There AwkwardValue swaps the value for one from
 * its fixed lists.
 */
#include "fuzz/json_mutation.h"

namespace kio::fuzz {
namespace {

int IndexIn(const Json& list, RandomGenerator& random) { return random.Range(0, static_cast<int>(list.size())); }

/// Mostly of the same type, which has the best chance of being accepted.
Json AwkwardValue(const Json& old, RandomGenerator& random) {
    static const Json numbers = Json::Parse(R"([0, 1, -1, 2, 3, 7, 30, 100, 5000, 1000000000, 2147483646, 2147483647,
        -2147483648, 4294967296, 9223372036854775807, -9223372036854775808, 0.5, 1e-30, 3e38, -1e308])");
    static const Json texts = Json::Parse(R"(["", "me", "bo", "T", "7", "-1", "nan", "{0}{9}", "<size=900%>", "../x",
        "\u0000", "0001-01-01T00:00:00+14:00", "9999-12-31T23:59:59.9999999Z", "2026-03-11T10:00:00Z",
        "2026-03-11T10:30:00", "2026-03-10T00:00:00-12:00"])");
    static const Json others =
        Json::Parse(R"([null, true, false, [], {}, [null], [[]], [{}], [-1], {"99": -1}, 0, ""])");

    // Range leaves out its upper bound, so this holds for four draws in five.
    const bool sameType = random.Range(0, 5) > 0;
    if (sameType && old.isBool()) return !old.AsBool();
    // Null, arrays and objects have no list of their own and take from `others` even when sameType
    // is true.
    const Json& choices = sameType && old.isNumber() ? numbers : sameType && old.isString() ? texts : others;
    return choices.items()[IndexIn(choices, random)];
}

template <class Entry>
std::vector<Entry> MutatedEntries(std::vector<Entry> entries, RandomGenerator& random, auto valueOf) {
    // Needs at least one entry, which Mutated ensures by handling a size of 0 itself.
    const auto chosen = entries.begin() + random.Range(0, static_cast<int>(entries.size()));
    // Three of the 24 draws change this level; the other 21 go one level down.
    switch (random.Range(0, 24)) {
        case 0: entries.erase(chosen); break;
        // In an object the copy has the same key as its source.
        case 1: entries.push_back(Entry(*chosen)); break;
        case 2: valueOf(*chosen) = AwkwardValue(valueOf(*chosen), random); break;
        default: valueOf(*chosen) = Mutated(valueOf(*chosen), random);
    }
    return entries;
}

}  // namespace

Json Mutated(const Json& json, RandomGenerator& random) {
    if (json.size() == 0) return AwkwardValue(json, random);
    if (json.isObject()) {
        return Json::Object(MutatedEntries(json.members(), random, [](JsonMember& m) -> Json& { return m.value; }));
    }
    Json array = Json::Array();
    for (Json& item : MutatedEntries(json.items(), random, [](Json& i) -> Json& { return i; })) {
        array.Add(std::move(item));
    }
    return array;
}

}  // namespace kio::fuzz
