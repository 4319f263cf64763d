#pragma once

#include <string>
#include <string_view>
#include <vector>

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

/// The items of the array in `seeds/<name>.json`: a text as it is, anything else as JSON.
std::vector<std::string> SeedFile(std::string_view name);

}  // namespace kio::fuzz
