#pragma once

#include <string_view>

#include "data/remote_config/remote_keys.h"

namespace kio {

class JsonFields;

namespace Rules {

/// Whether `count` falls on a step of `period`. Every count does for -1, and only 0 does for 0.
constexpr bool IsOnStep(int count, int period) {
    return period == -1 || (period == 0 ? count == 0 : count % period == 0);
}

/// The part of a `Rule` that does not depend on its record.
class RuleBase {
public:
    RuleBase(const RuleBase&) = delete;
    RuleBase& operator=(const RuleBase&) = delete;

    /// Replaces the record by its key's present value. A value that is unusable is logged and changes nothing.
    void Refresh();
    /// Replaces the record by the one in `text`. Throws, and changes nothing, if that is malformed or unusable.
    void Set(std::string_view text) { read_(text, record_); }

protected:
    using Reader = void (*)(std::string_view text, void*& record);

    constexpr RuleBase(RemoteConfigManager::TextKey key, Reader read) : key_(key), read_(read) {}
    void* record();

private:
    RemoteConfigManager::TextKey key_;
    Reader read_;
    void* record_ = nullptr;
};

/// Defined in rule_reader.h, which only the definitions of rules include.
template <class Record>
void ReadRule(std::string_view text, void*& record);

/// The record of one remote key: `Rules::gameEconomy->refillCost`. It is never empty: until `Rules::Init` has read
/// the key it holds the shipped default. Unless it is switched off, it has passed any `Validate` it has. Only
/// tests write to it.
template <class Record>
class Rule : public RuleBase {
public:
    constexpr explicit Rule(RemoteConfigManager::TextKey key) : RuleBase(key, ReadRule<Record>) {}

    Record* operator->() { return static_cast<Record*>(record()); }
    Record& operator*() { return *operator->(); }
};

}  // namespace Rules
}  // namespace kio
