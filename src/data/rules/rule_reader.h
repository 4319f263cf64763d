// How rule records are read and checked. Only the files that define them include this.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/designer/startup_assets.h"
#include "data/rewards/reward.h"
#include "data/rules/rule.h"
#include "platform/json/json_fields.h"

namespace kio::Rules {

/// The assets given to `Init`, and until then the shipped ones.
struct Sources {
    GeneralRulesSO generalRulesSO = GeneralRulesSO::Get();
    std::map<std::string, std::string> firebaseDefaults = FirebaseDefaultSO::Get().GetDictionary();
};

Sources& sources();
const std::string& DefaultOf(RemoteConfigManager::TextKey key);

/// The level identifiers by level number. Throws when the shipped file is unreadable or names no level.
const std::vector<std::string>& LevelOrder();

/// Hands the key's value to a service that keeps its own rules, which throws if it cannot use them. That is logged,
/// and it gets the shipped default instead.
void Provide(RemoteConfigManager::TextKey key, const std::function<void(const std::string&)>& provideRules);

// What a record's `Validate` is made of: each throws when the record would break one of its readers.

void Require(bool holds, std::string_view problem);
void RequirePositive(std::span<const int> counts);
void RequireRewards(std::span<const Reward> rewards, std::size_t atLeast = 1);

template <Enumeration E>
void RequireKnown(E value) {
    Require(ParseEnum<E>(EnumName(value)).has_value(), EnumName(value) + " is not a known kind");
}

template <Enumeration Key, class Value>
void RequireEveryKey(const std::map<Key, Value>& table) {
    for (const Key key : EnumValues<Key>()) Require(table.contains(key), "a table lacks " + EnumName(key));
}

/// A feature that is switched off needs no tables: {"enabled": false} must not bring back the shipped, enabled record.
template <class Record>
bool IsSwitchedOff(const Record& record) {
    if constexpr (requires { record.enabled; }) return !record.enabled;
    return false;
}

/// Throws when the text is malformed, holds no record or holds one that fails its `Validate`.
template <class Record>
Record ParseRule(std::string_view text) {
    auto record = FromJsonText<std::optional<Record>>(text);
    Require(record.has_value(), "it is empty");
    if constexpr (requires { record->Validate(); }) {
        if (!IsSwitchedOff(*record)) record->Validate();
    }
    return std::move(*record);
}

template <class Record>
void ReadRule(std::string_view text, void*& record) {
    // Replaced in place and never freed, so that a reference to a record cannot dangle.
    if (record) {
        *static_cast<Record*>(record) = ParseRule<Record>(text);
    } else {
        record = new Record(ParseRule<Record>(text));
    }
}

}  // namespace kio::Rules
