/*
 * Reads rule records from remote text and falls back to shipped defaults, with exceptions as the
 * signal that a value is unusable. Refresh passes the key's text through TryRead to Set, whose
 * reader parses and validates before it touches the record. A rule accessed before any successful
 * read fills itself from DefaultOf.
 */
#include "data/rules/rule_reader.h"

#include <fmt/core.h>

#include "core/log/jvx_debug.h"
#include "engine/assets/assets.h"
#include "engine/base/immortal.h"

namespace kio::Rules {
namespace {

bool TryRead(RemoteConfigManager::TextKey key, const std::function<void(const std::string&)>& read) {
    try {
        read(key());
        return true;
    } catch (const std::exception& error) {
        JVXDebug::LogError(fmt::format("The remote value of {} is unusable: {}", key.name, error.what()));
        return false;
    }
}

}  // namespace

// Init assigns over the whole struct, so a reference from DefaultOf must not be kept across that
// call.
Sources& sources() { return Immortal<Sources>(); }

const std::string& DefaultOf(RemoteConfigManager::TextKey key) {
    return sources().firebaseDefaults.at(std::string(key.name));
}

const std::vector<std::string>& LevelOrder() {
    // A throw leaves the static uninitialized, so the next call reads the file again. After a
    // success the list is never freed and references to it stay valid.
    static const auto* const order = [] {
        constexpr const char* kFile = "level_order.json";
        auto levels = FromJsonFile<std::vector<std::string>>(Assets::ReadText(kFile), kFile);
        if (levels.empty()) throw JsonError(fmt::format("{}: it names no level", kFile));
        return new auto(std::move(levels));
    }();
    return *order;
}

bool IsLevelOrderReadable() {
    try {
        LevelOrder();
        return true;
    } catch (const std::exception& error) {
        JVXDebug::LogError(fmt::format("The installation is damaged: {}", error.what()));
        return false;
    }
}

void RuleBase::Refresh() {
    TryRead(key_, [this](const std::string& text) { Set(text); });
}

// The shipped default is parsed outside TryRead, so a failure there reaches whoever accessed the
// rule.
void* RuleBase::record() {
    if (!record_) Set(DefaultOf(key_));
    return record_;
}

void Provide(RemoteConfigManager::TextKey key, const std::function<void(const std::string&)>& provideRules) {
    // The fallback call is not caught: a service that also refuses the default makes Provide
    // throw.
    if (!TryRead(key, provideRules)) provideRules(DefaultOf(key));
}

void Require(bool holds, std::string_view problem) {
    if (!holds) throw JsonError(std::string(problem));
}

void RequirePositive(std::span<const int> counts) {
    for (const int count : counts) Require(count > 0, "a count is not above zero");
}

// A value of 0 is accepted; only negative ones throw.
void RequireRewards(std::span<const Reward> rewards, std::size_t atLeast) {
    Require(rewards.size() >= atLeast, "rewards are missing");
    for (const Reward& reward : rewards) {
        RequireKnown(reward.reward);
        Require(reward.value >= 0, "a reward is negative");
    }
}

}  // namespace kio::Rules
