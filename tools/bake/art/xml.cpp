/*
 * Reads XML into a tree of Node values and writes such a tree back. ParseXml feeds the source to
 * expat, whose callbacks keep the open elements on a stack: Open pushes one, AddText adds to the
 * innermost, and Close moves the finished one into its parent. A node without a tag is a run of
 * text.
 */
#include "bake/art/xml.h"

#include <expat.h>

#include <memory>

#include "bake/support.h"

namespace kio::bake {
namespace {

/// The elements that are open, outermost first.
using Stack = std::vector<Node>;

void Open(void* stack, const char* tag, const char** attributes) {
    Node& node = static_cast<Stack*>(stack)->emplace_back(Node{.tag = tag});
    for (; *attributes; attributes += 2) node.attributes.emplace_back(attributes[0], attributes[1]);
}

void Close(void* data, const char*) {
    auto& stack = *static_cast<Stack*>(data);
    Node node = std::move(stack.back());
    stack.pop_back();
    // Blank text is dropped only now, since a run of text may still grow until its element closes.
    std::erase_if(node.children, [](const Node& child) {
        return child.tag.empty() && child.text.find_first_not_of(" \t\r\n") == std::string::npos;
    });
    stack.back().children.push_back(std::move(node));
}

void AddText(void* stack, const char* text, int length) {
    auto& children = static_cast<Stack*>(stack)->back().children;
    // Expat may deliver one run of text in several pieces, which are joined here.
    if (children.empty() || !children.back().tag.empty()) children.emplace_back();
    children.back().text.append(text, length);
}

void WriteEscaped(std::string_view text, std::string& out) {
    for (const char c : text) {
        // A single quote can stay as it is, since WriteXml puts attributes in double quotes.
        switch (c) {
            case '<': out += "&lt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
}

}  // namespace

const std::string* Node::Find(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

std::string Node::Get(std::string_view name, std::string_view fallback) const {
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

void Node::Set(std::string_view name, std::string value) {
    // A replaced attribute moves to the end, and just one of that name is left.
    std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == name; });
    attributes.emplace_back(name, std::move(value));
}

Node ParseXml(std::string_view source) {
    const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate("UTF-8"), XML_ParserFree);
    // The stack starts with a nameless node, so that Close finds a parent even for the root, which
    // becomes its first child.
    Stack stack(1);
    XML_SetUserData(parser.get(), &stack);
    XML_SetElementHandler(parser.get(), Open, Close);
    XML_SetCharacterDataHandler(parser.get(), AddText);
    if (XML_Parse(parser.get(), source.data(), static_cast<int>(source.size()), true) != XML_STATUS_OK) {
        Reject("line {}: {}", XML_GetCurrentLineNumber(parser.get()), XML_ErrorString(XML_GetErrorCode(parser.get())));
    }
    return std::move(stack.front().children.front());
}

void WriteXml(const Node& node, std::string& out) {
    // Attributes of a text node are not written; MakeSilhouette sets some on its way down the
    // tree.
    if (node.tag.empty()) return WriteEscaped(node.text, out);
    out += '<' + node.tag;
    for (const auto& [name, value] : node.attributes) {
        out += ' ' + name + "=\"";
        WriteEscaped(value, out);
        out += '"';
    }
    out += '>';
    for (const Node& child : node.children) WriteXml(child, out);
    out += "</" + node.tag + '>';
}

}  // namespace kio::bake
