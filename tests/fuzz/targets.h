#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace kio::fuzz {

/// One way in for data from outside. Refusing an input is fine. A sanitizer's report, a hang, an exception out of
/// `run`, or one that ends a flow of the game, is a finding.
struct Target {
    std::string_view name;
    std::vector<std::string> (*seeds)();
    void (*run)(const std::string& input);
};

std::vector<Target> PlayerTargets();
std::vector<Target> ContentTargets();
std::vector<Target> ServerTargets();

/// The items of the array in `seeds/<name>.json`.
std::vector<Json> SeedFile(std::string_view name);

}  // namespace kio::fuzz
