#pragma once

#include <string>
#include <typeinfo>

namespace kio {

/// A type's name as the source writes it, without our namespace.
std::string TypeName(const std::type_info& type);

}  // namespace kio
