/*
 * Loads a settings file when its name is first asked for and keeps the object for the rest of the
 * run. Override changes the kept object in place, so later calls of Get see the new member.
 */
#include "platform/storage/settings.h"

#include <fmt/core.h>

#include <map>

#include "engine/assets/assets.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace kio {
namespace {

struct Cache {
    // Map entries do not move when others are added, so references from Get stay valid.
    std::map<std::string, Json, std::less<>> byName;
};

Json& Load(std::string_view name) {
    auto& cache = Immortal<Cache>().byName;
    if (const auto found = cache.find(name); found != cache.end()) return found->second;

    const std::string path = fmt::format("settings/{}.json", name);
    std::optional<Json> settings = Json::TryParse(Assets::ReadText(path));
    Check(settings && settings->isObject(), path + " is not a JSON object");
    return cache.emplace(name, std::move(*settings)).first->second;
}

}  // namespace

const Json& Settings::Get(std::string_view name) { return Load(name); }

void Settings::Override(std::string_view name, std::string_view member, Json value) {
    Load(name).Set(member, std::move(value));
}

}  // namespace kio
