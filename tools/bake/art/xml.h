#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kio::bake {

/// An XML element, or a run of text when `tag` is empty.
struct Node {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Node> children;
    std::string text;

    const std::string* Find(std::string_view name) const;
    std::string Get(std::string_view name, std::string_view fallback = "") const;
    void Set(std::string_view name, std::string value);
};

Node ParseXml(std::string_view source);
void WriteXml(const Node& node, std::string& out);

}  // namespace kio::bake
