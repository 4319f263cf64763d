/*
 * Turns one parsed SVG source into drawings, each with a self-contained SVG text and its size,
 * pivot, border and flags. ReadDrawings expands the source, which also fills the definitions, and
 * only then looks for sprites; without any, the whole source is one drawing. ReadDrawing then
 * writes out the sprite's content together with the definitions it refers to.
 */
#include "bake/art/drawing.h"

#include "bake/support.h"

namespace kio::bake {
namespace {

std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : Words(text)) numbers.push_back(ToNumber(word));
    return numbers;
}

Insets ReadBorder(std::string_view text) {
    const auto n = Numbers(text);
    if (n.size() != 1 && n.size() != 2 && n.size() != 4) Reject("data-border takes one, two or four numbers");
    // Missing numbers repeat the given ones: "4" gives 4 on all sides, and "4 8" gives 4, 8, 4, 8.
    // An empty text has no numbers and is rejected above, which also keeps the modulo from
    // dividing by zero.
    return {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

// Collects in document order without testing `node` itself. It does not look inside sprites, so a
// search for "defs" from the root leaves out those a sprite will write with its own children.
void FindAll(const Node& node, std::string_view tag, std::vector<const Node*>& found) {
    for (const Node& child : node.children) {
        if (child.tag == tag) found.push_back(&child);
        if (child.tag != "sprite") FindAll(child, tag, found);
    }
}

std::string UsedDefinitions(std::string_view content, const Definitions& definitions) {
    constexpr std::string_view kReference = "url(#";
    Definitions used;
    for (std::size_t at = 0; (at = content.find(kReference, at)) != std::string_view::npos;) {
        at += kReference.size();
        const auto found = definitions.find(std::string(content.substr(at, content.find(')', at) - at)));
        // An unknown name is passed over, since the content may define it itself. A definition
        // used several times is written once, because the map keeps one entry per name.
        if (found != definitions.end()) used.insert(*found);
    }
    std::string text;
    for (const auto& entry : used) text += entry.second;
    return text;
}

/// A sprite takes the attributes that it lacks from the root of its sheet.
Drawing ReadDrawing(const Node& sprite, const Node& root, float scale, const Definitions& definitions) {
    const auto get = [&](std::string_view name, std::string_view fallback = "") {
        return sprite.Get(name, root.Get(name, fallback));
    };
    const auto box = Numbers(get("viewBox", "0 0 0 0"));
    const auto pivot = Numbers(get("data-pivot", "0.5 0.5"));
    if (box.size() != 4 || pivot.size() != 2) Reject("viewBox takes four numbers and data-pivot two");

    // Width and height come from the viewBox unless given. With neither, they are 0 and the
    // drawing is rejected below.
    Drawing drawing{
        .size = Vec2(ToNumber(get("width", FromNumber(box[2]))), ToNumber(get("height", FromNumber(box[3])))),
        .pivot = {pivot[0], pivot[1]},
        .border = ReadBorder(get("data-border", "0")),
        .scale = scale * static_cast<float>(ToNumber(get("data-scale", "1"))),
        .fit = static_cast<float>(ToNumber(get("data-fit", "0"))),
        .trims = IsTrue(get("data-trim")),
        .repeats = IsTrue(get("data-repeat")),
    };
    const auto [width, height] = drawing.size;
    if (width <= 0 || height <= 0) Reject("it needs a width and a height");
    // Opposite borders may meet but not overlap, so a middle of zero width is allowed.
    if (drawing.border.left + drawing.border.right > width || drawing.border.top + drawing.border.bottom > height) {
        Reject("its border is larger than it is");
    }

    std::string content;
    std::vector<const Node*> sharedDefs;
    // When the root is itself the sprite, its defs are among its children and would be written
    // twice.
    if (&sprite != &root) FindAll(root, "defs", sharedDefs);
    for (const Node* defs : sharedDefs) WriteXml(*defs, content);
    for (const Node& child : sprite.children) WriteXml(child, content);

    // Matters where no viewBox is given: a centered 100 by 60 drawing gets "-50 -30 100 60", which
    // puts 0, 0 in its middle.
    const Vec2 corner = get("data-origin") == "center" ? -drawing.size / 2 : Vec2{};
    drawing.svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='{}' "
        "preserveAspectRatio='none' stroke-linejoin='round' stroke-linecap='round'><defs>{}</defs>{}</svg>",
        get("viewBox", fmt::format("{} {} {} {}", corner.x, corner.y, width, height)),
        UsedDefinitions(content, definitions), content);
    return drawing;
}

}  // namespace

std::vector<Drawing> ReadDrawings(const Node& source, const std::string& name, float scale, const Library& shared) {
    Definitions definitions;
    // The sprites below are pointers into this tree, so it has to outlive the loop.
    const Node root = Expand(source, shared, definitions);
    std::vector<const Node*> sprites;
    FindAll(root, "sprite", sprites);
    if (sprites.empty()) sprites.push_back(&root);

    std::vector<Drawing> drawings;
    for (const Node* sprite : sprites) {
        // Falls back to the name of the source, so a source with several sprites has to name them;
        // two without names would clash when the atlas is read.
        const std::string spriteName = sprite->Get("name", name);
        drawings.push_back(Within(spriteName, [&] { return ReadDrawing(*sprite, root, scale, definitions); }));
        drawings.back().name = spriteName;
    }
    return drawings;
}

}  // namespace kio::bake
