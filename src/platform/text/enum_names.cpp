/*
 * Cuts the member names of an enum out of text written by the compiler. The constructor walks the
 * list once, counting values up from `first`, and NameOf and Find then search the entries.
 */
#include "platform/text/enum_names.h"

#include "platform/text/strings.h"

namespace kio {

// The spelling ends in "[Values = <(kio::Dir)-1, kio::Dir::Down, kio::Dir::Left, (kio::Dir)2>]".
EnumTable::EnumTable(std::string_view spelling, int first) {
    spelling = spelling.substr(spelling.find("= <") + 3);
    std::int64_t value = first;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; depth >= 0; ++i) {
        const char c = spelling[i];
        depth += (c == '<' || c == '(') - (c == '>' || c == ')');
        // A comma inside brackets does not end an item. The closing ">" takes the depth to -1,
        // which ends both the last item and the loop.
        if (depth > 0 || (depth == 0 && c != ',')) continue;

        const std::string_view item = spelling.substr(start, i - start);
        const std::string_view name = item.substr(item.find_last_of(":) ") + 1);
        // "(kio::Dir)2" leaves "2": a bare number means that no member has this value.
        if (!ParseInt(name)) entries_.push_back({value, name});
        ++value;
        start = i + 1;
    }
}

std::string EnumTable::NameOf(std::int64_t value) const {
    for (const Entry& entry : entries_) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(value);
}

std::optional<std::int64_t> EnumTable::Find(std::string_view name) const {
    std::optional<std::int64_t> inOtherCase;
    for (const Entry& entry : entries_) {
        if (entry.name == name) return entry.value;
        // Only remembered, since an exact match may still follow.
        if (!inOtherCase && EqualsIgnoreCase(entry.name, name)) inOtherCase = entry.value;
    }
    return inOtherCase;
}

}  // namespace kio
