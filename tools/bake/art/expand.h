#pragma once

#include <map>
#include <string>

#include "bake/art/formula.h"
#include "bake/art/xml.h"

namespace kio::bake {

/// What drawings can refer to: parts by id, and named values such as the palette.
struct Library {
    std::map<std::string, Node> parts;
    Scope constants;

    /// Takes the `<part>` and `<values>` children of a document.
    void Add(const Node& document);
};

/// Turns a document with parts, loops and formulas into plain SVG. Its own parts hide those of `shared`.
Node Expand(const Node& document, const Library& shared, Definitions& definitions);

}  // namespace kio::bake
