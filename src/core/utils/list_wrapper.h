#pragma once

#include <vector>

#include "platform/json/json_fields.h"

namespace kio {

/// A list as a record of its own.
template <class T>
struct ListWrapper {
    std::vector<T> List;

    T& operator[](int index) { return List.at(index); }
    const T& operator[](int index) const { return List.at(index); }
    void Fields(JsonFields& f) { f("List", List); }
};

}  // namespace kio
