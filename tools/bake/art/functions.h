#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kio::bake {

/// The gradients and filters that formulas have asked for: SVG text by id.
using Definitions = std::map<std::string, std::string>;

/// Every value in a formula is text; these convert the ones that are numbers.
double ToNumber(std::string_view value);
std::string FromNumber(double number);

/// Calls one of the functions listed in docs/assets.md.
std::string CallFunction(std::string_view name, const std::vector<std::string>& arguments, Definitions& definitions);

}  // namespace kio::bake
