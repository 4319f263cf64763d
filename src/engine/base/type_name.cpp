/*
 * Demangles a type's name and strips namespaces from it, starting from the raw name when
 * demangling fails.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

namespace kio {

std::string TypeName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);

    for (const std::string_view noise : {"kio::", "(anonymous namespace)::"}) {
        // Searching until none is left reaches template arguments too: kio::Ref<kio::Shop> becomes
        // Ref<Shop>.
        for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise)) name.erase(at, noise.size());
    }
    return name;
}

}  // namespace kio
