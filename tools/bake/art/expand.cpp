/*
 * Rewrites a tree of custom elements into plain SVG nodes. Expand gathers the document's own parts
 * and values and hands the root to Expander::Add, which calls itself for the children. Values
 * travel down in a Context, whose Scope links to the ones around it, and finished nodes are
 * appended to an output list. Children are expanded before Draw, Outline, Clip or Emoji wraps
 * them, whereas loops, conditions and `with` start from the raw ones.
 */
#include "bake/art/expand.h"

#include <algorithm>
#include <array>

#include "bake/art/emoji.h"
#include "bake/support.h"

namespace kio::bake {
namespace {

// Draw refuses a call at this depth, so a part that draws itself has to stop through an `if`
// before then.
constexpr int kMaxDepth = 64;
/// The attributes of `<draw>` that place the part instead of being passed to it.
constexpr std::array<std::string_view, 9> kPlacement{"part", "x",       "y",      "scale",    "rotate",
                                                     "flip", "opacity", "filter", "transform"};

using Nodes = std::vector<Node>;

double Number(const Node& node, std::string_view name, std::string_view fallback) {
    return ToNumber(node.Get(name, fallback));
}

/// The group that puts its children where the attributes of `element` say.
Node Placed(const Node& element) {
    const double scale = Number(element, "scale", "1");
    Node group{.tag = "g"};
    // SVG applies this list from right to left: the element's own transform first, then scale and
    // flip, then the rotation, then the move. A flip negates only the horizontal scale.
    group.Set("transform", fmt::format("translate({} {}) rotate({}) scale({} {}) {}", Number(element, "x", "0"),
                                       Number(element, "y", "0"), Number(element, "rotate", "0"),
                                       IsTrue(element.Get("flip")) ? -scale : scale, scale, element.Get("transform")));
    // MakeSilhouette reads this back to undo the scale. A flip does not change it.
    group.Set("data-zoom", FromNumber(scale));
    for (const char* name : {"opacity", "filter"}) {
        if (const std::string* value = element.Find(name)) group.Set(name, *value);
    }
    return group;
}

/// Paints the shapes in one colour, grown by `grow` on every side.
void MakeSilhouette(Node& node, const std::string& color, double grow, double strokeWidth = 0) {
    // Strokes are scaled along with their group, so the growth is divided by the same factor: 5
    // inside a scale of 2 becomes 2.5, which is drawn as 5 again.
    grow /= Number(node, "data-zoom", "1");
    if (node.Find("stroke-width")) strokeWidth = Number(node, "stroke-width", "");
    // What is clipped lies inside a shape that is drawn anyway, and what is translucent or blurred is not solid.
    std::erase_if(node.children, [](const Node& child) {
        return child.tag == "clipPath" || child.tag == "image" || child.Find("clip-path") || child.Find("opacity");
    });
    if (node.Find("fill") && node.Get("fill") != "none") node.Set("fill", color);
    node.Set("stroke", color);
    // A stroke straddles the edge of its shape, so growing by 5 takes 10 more of width.
    node.Set("stroke-width", FromNumber(strokeWidth + 2 * grow));
    for (Node& child : node.children) MakeSilhouette(child, color, grow, strokeWidth);
}

class Expander {
public:
    Expander(const Library& own, const Library& shared, Definitions& definitions)
        : own_(own), shared_(shared), definitions_(definitions) {}

    /// Where a node is being expanded: the values in force and what `<slot/>` stands for.
    struct Context {
        const Scope& scope;
        const Nodes* slot = nullptr;
        int depth = 0;

        Context With(const Scope& inner) const { return {inner, slot, depth}; }
    };

    void Add(const Node& node, const Context& at, Nodes& out) {
        const std::string& tag = node.tag;
        if (tag == "part" || tag == "values") return;
        // CSS passes through untouched, as its braces would be read as formulas.
        if (tag == "style") return out.push_back(node);
        if (tag == "with") return With(node, at, out);

        Node element{.tag = tag, .text = Substitute(node.text, at.scope, definitions_)};
        for (const auto& [name, value] : node.attributes) {
            element.attributes.emplace_back(name, Substitute(value, at.scope, definitions_));
        }
        // From here on `element` has the substituted attributes and `node` the raw children, which
        // a loop expands afresh in each round.
        if (tag == "repeat") return Repeat(element, node, at, out);
        if (tag == "each") return Each(element, node, at, out);
        // The children of a false test are not expanded at all, which is what lets a recursive
        // part end.
        if (tag == "if") return IsTrue(element.Get("test")) ? AddChildren(node, at, out) : void();
        // These nodes were already expanded where the part was called, so they have used the
        // caller's values and not the part's.
        if (tag == "slot") return at.slot ? void(out.insert(out.end(), at.slot->begin(), at.slot->end())) : void();

        AddChildren(node, at, element.children);
        out.push_back(tag == "draw"      ? Draw(element, at)
                      : tag == "outline" ? Outline(std::move(element))
                      : tag == "clip"    ? Clip(std::move(element))
                      : tag == "emoji"   ? Emoji(element)
                                         : std::move(element));
    }

private:
    void AddChildren(const Node& node, const Context& at, Nodes& out) {
        for (const Node& child : node.children) Add(child, at, out);
    }

    void With(const Node& node, const Context& at, Nodes& out) {
        Scope scope{&at.scope};
        // The right side is evaluated first, so x='{x+1}' reads the outer x, and the attributes
        // after it see the new one.
        for (const auto& [name, value] : node.attributes) scope.values[name] = Substitute(value, scope, definitions_);
        AddChildren(node, at.With(scope), out);
    }

    void Repeat(const Node& loop, const Node& body, const Context& at, Nodes& out) {
        Scope scope{&at.scope};
        for (int i = 0, count = static_cast<int>(Number(loop, "count", "")); i < count; ++i) {
            scope.values[loop.Get("var", "i")] = FromNumber(i);
            AddChildren(body, at.With(scope), out);
        }
    }

    void Each(const Node& loop, const Node& body, const Context& at, Nodes& out) {
        const auto names = Words(loop.Get("var"));
        std::string table = loop.Get("in");
        // Semicolons just become spaces, and the cells are cut into rows by the number of names:
        // "x y" with "1 2; 3 4" gives 1 and 2, then 3 and 4.
        std::replace(table.begin(), table.end(), ';', ' ');
        const auto cells = Words(table);
        if (names.empty() || cells.size() % names.size()) Reject("<each var=\"{}\"> has a short row", loop.Get("var"));

        Scope scope{&at.scope};
        for (std::size_t row = 0; row < cells.size() / names.size(); ++row) {
            scope.values["index"] = FromNumber(row);
            for (std::size_t i = 0; i < names.size(); ++i) scope.values[names[i]] = cells[row * names.size() + i];
            AddChildren(body, at.With(scope), out);
        }
    }

    Node Draw(const Node& call, const Context& at) {
        const std::string id = call.Get("part");
        const Library& library = own_.parts.contains(id) ? own_ : shared_;
        if (!library.parts.contains(id)) Reject("unknown part \"{}\"", id);
        if (at.depth == kMaxDepth) Reject("parts draw each other without end");
        const Node& part = library.parts.at(id);

        return Within(id, [&] {
            Scope scope{&at.scope};
            for (const auto& [name, value] : call.attributes) {
                if (std::find(kPlacement.begin(), kPlacement.end(), name) == kPlacement.end())
                    scope.values[name] = value;
            }
            for (const auto& [name, fallback] : part.attributes) {
                // Only the call's own attributes replace a default; a value of the same name
                // further out does not. Defaults are taken in order, so one may use those before
                // it.
                if (!scope.values.contains(name)) scope.values.emplace(name, Substitute(fallback, scope, definitions_));
            }
            Node group = Placed(call);
            AddChildren(part, {scope, &call.children, at.depth + 1}, group.children);
            return group;
        });
    }

    static Node Outline(Node element) {
        Node content{.tag = "g", .children = std::move(element.children)};
        Node rim = content;
        MakeSilhouette(rim, element.Get("color", "#2b3a55"), Number(element, "width", "5"));
        rim.Set("stroke-linejoin", "round");

        Node group = Placed(element);
        if (const std::string* drop = element.Find("drop")) {
            // The list is painted in order: the lowered copy of the rim, then the rim, then the
            // content on top.
            group.children.emplace_back(rim).Set("transform", fmt::format("translate(0 {})", *drop));
        }
        group.children.push_back(std::move(rim));
        group.children.push_back(std::move(content));
        return group;
    }

    Node Clip(Node element) {
        Nodes& children = element.children;
        if (children.empty()) Reject("<clip> has no shape");
        // The counter belongs to one Expander, so it starts again with each expansion.
        const std::string id = fmt::format("clip{}", ++clips_);
        Node group = Placed(element);
        // The first child is used twice, once drawn as it is and once as the clip path for the
        // rest.
        group.children = {children.front(), Node{"clipPath", {{"id", id}}, {children.front()}}};
        children.erase(children.begin());
        group.children.push_back({"g", {{"clip-path", fmt::format("url(#{})", id)}}, std::move(children)});
        return group;
    }

    static Node Emoji(const Node& element) {
        const double size = Number(element, "size", "128");
        // The picture is centred on the origin of its group: a size of 128 puts the corner at -64.
        const std::string side = FromNumber(size), corner = FromNumber(-size / 2), url = EmojiUrl(element.Get("char"));
        Node group = Placed(element);
        group.children = {{"image", {{"x", corner}, {"y", corner}, {"width", side}, {"height", side}, {"href", url}}}};
        return group;
    }

    const Library& own_;
    const Library& shared_;
    Definitions& definitions_;
    int clips_ = 0;
};

}  // namespace

void Library::Add(const Node& document) {
    for (const Node& child : document.children) {
        if (child.tag == "part" && !parts.emplace(child.Get("id"), child).second) {
            Reject("there are two parts \"{}\"", child.Get("id"));
        }
        // `insert` keeps what is there, so the first value of a name wins. Values are stored as
        // written, without evaluating formulas in them.
        if (child.tag == "values") constants.values.insert(child.attributes.begin(), child.attributes.end());
    }
}

Node Expand(const Node& document, const Library& shared, Definitions& definitions) {
    Library own{.constants = {&shared.constants}};
    own.Add(document);
    Nodes expanded;
    Expander(own, shared, definitions).Add(document, {own.constants}, expanded);
    return std::move(expanded.at(0));
}

}  // namespace kio::bake
