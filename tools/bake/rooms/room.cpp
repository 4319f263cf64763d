/*
 * Turns the XML description of a room into drawings, a JSON layout, and the costs and needs of its
 * objects. The constructor of RoomReader walks the layers in document order and gathers sprites,
 * icons and previews as nodes. Finish then draws them, because each sheet also takes in the room's
 * own parts, which may stand after the layers that use them. Finish moves the room out, so it is
 * to be called once. RoomTables joins the costs and needs of several rooms.
 */
#include "bake/rooms/room.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace kio::bake {
namespace {

using nlohmann::json;

// previews_ holds two pictures and then one for each look, so the two must change together.
constexpr int kLooks = 3;
/// The picture reaches beyond the 1080 x 1920 canvas, whose top left corner is the origin, to cover any screen.
constexpr float kLeft = -180, kTop = -300, kWidth = 1440, kHeight = 2520;
constexpr float kMiniScale = 0.45f;
constexpr float kIconSide = 186, kSwatchSide = 160;
constexpr std::string_view kImageTags[] = {"piece", "shadow", "extra", "tint"};
constexpr std::string_view kShadowPart = "room_shadow";

float Number(const Node& node, std::string_view name, std::string_view fallback = "0") {
    return static_cast<float>(ToNumber(node.Get(name, fallback)));
}

/// Of a list with a word for each look, or one for all.
std::string WordFor(int look, std::string_view list) {
    const auto words = Words(list);
    if (words.size() != 1 && words.size() != kLooks) Reject("\"{}\" needs one word or {}", list, kLooks);
    // One word serves each look, since look % 1 is 0; with three, look 2 takes the third.
    return words[look % words.size()];
}

/// What an element shows in one look: its part if it names one, and otherwise its children as they stand.
Node Art(const Node& element, int look, const std::string& tint = "#fff") {
    Node art{"with", {{"look", FromNumber(look)}, {"tint", tint}}, element.children};
    if (const std::string* parts = element.Find("part")) {
        // The call keeps the element's other attributes, and only the part is narrowed to one
        // look: "a b c" in look 1 draws b.
        Node call = element;
        call.tag = "draw";
        call.Set("part", WordFor(look, *parts));
        art.children = {call};
    }
    return art;
}

Node SpriteOf(std::string name, std::vector<Node> art) { return {"sprite", {{"name", name}}, std::move(art)}; }

/// Passes over dependants. Null when there is none.
const Node* FirstOwn(const std::vector<Node>& nodes, std::string_view tag) {
    const auto matches = [&](const Node& node) { return node.tag == tag && !node.Find("follows"); };
    const auto found = std::find_if(nodes.begin(), nodes.end(), matches);
    return found == nodes.end() ? nullptr : &*found;
}

/// An object's images from back to front, beginning with the shadows that its pieces ask for.
std::vector<Node> ImagesOf(const Node& layer) {
    if (layer.tag == "scenery") return {layer};
    std::vector<Node> shadows, images;
    for (const Node& child : layer.children) {
        if (child.tag.empty() || child.tag == "icon") continue;
        if (std::ranges::count(kImageTags, child.tag) == 0) Reject("unknown <{}>", child.tag);
        images.push_back(child);
        if (!child.Find("shadow")) continue;
        shadows.push_back({"shadow", {{"part", std::string(kShadowPart)}, {"r", child.Get("shadow")}}});
        for (const char* name : {"x", "y", "scale"}) {
            if (child.Find(name)) shadows.back().Set(name, child.Get(name));
        }
    }
    // These shadows go before all other images, so they cannot cover a neighbouring piece. If one
    // of a sofa's two pieces asks for a shadow, sofa0 is the shadow, and sofa1 and sofa2 are the
    // pieces.
    images.insert(images.begin(), shadows.begin(), shadows.end());
    return images;
}

class RoomReader {
public:
    RoomReader(const Node& root, const Library& library) : order_(Words(root.Get("order"))), library_(library) {
        room_.costs.resize(order_.size());
        room_.needs.resize(order_.size());
        for (const Node& child : root.children) {
            if (child.tag == "scenery" || child.tag == "object") {
                Within(child.Get("name"), [&] { AddLayer(child); });
            } else {
                ownParts_.push_back(child);
            }
        }
        // A cost still at 0 means that no object set it, so a real cost must be at least 1; a
        // fraction such as 0.5 is cut to 0 and rejected.
        for (std::size_t item = 0; item < order_.size(); ++item) {
            if (room_.costs[item] <= 0) Reject("\"{}\" needs an <object> with a cost", order_[item]);
        }
    }

    Room Finish() {
        // The small set is copied before the icons join sprites, which keeps it free of them. A
        // scale of .85 becomes 0.3825 there.
        room_.miniSprites = room_.sprites = Drawings(sprites_);
        for (Drawing& drawing : room_.miniSprites) drawing.scale *= kMiniScale;
        for (Drawing& icon : Drawings(icons_)) room_.sprites.push_back(std::move(icon));
        room_.previews = Drawings(previews_);
        room_.layout = json{{"layers", layers_}}.dump();
        return std::move(room_);
    }

private:
    int IndexOf(const std::string& name) const {
        const auto found = std::find(order_.begin(), order_.end(), name);
        if (found == order_.end()) Reject("\"{}\" is not in the room's order", name);
        return static_cast<int>(found - order_.begin());
    }

    void AddLayer(const Node& source) {
        const std::string name = source.Get("name");
        const int item = source.tag == "object" ? IndexOf(name) : -1;
        json layer{{"name", name}, {"item", item}, {"images", json::array()}};
        const std::vector<Node> images = ImagesOf(source);
        for (const Node& image : images) {
            layer["images"].push_back(AddImage(image, fmt::format("{}{}", name, layer["images"].size())));
            AddToPreviews(image, item);
        }
        if (item >= 0) {
            AddPrice(source, item);
            AddIcons(source, images, layer);
            layer["clip"] = source.Get("clip", "drop");
        }
        layers_.push_back(std::move(layer));
    }

    // Needing only earlier objects rules out cycles, and leaves the first one free.
    void AddPrice(const Node& object, int item) {
        if (room_.costs[item] != 0) Reject("there are two objects of that name");
        room_.costs[item] = static_cast<int>(Number(object, "cost"));
        for (const std::string& needed : Words(object.Get("needs"))) {
            // In the order "rug sofa lamp", sofa is 1 and may need rug, which is 0, but neither
            // itself nor lamp.
            if (IndexOf(needed) >= item) Reject("it needs \"{}\", which does not come before it", needed);
            room_.needs[item].push_back(IndexOf(needed));
        }
    }

    json AddImage(const Node& image, const std::string& name) {
        const bool varies = image.tag == "piece";
        // u and v place the point within the picture as fractions, with v pointing up. The middle
        // of the canvas, 540 960, gives 0.5 and 0.5 and so position 0, 0; the canvas corner 0 0
        // gives u = 0.125 and position -540, 960.
        const float u = (Number(image, "x") - kLeft) / kWidth, v = 1 - (Number(image, "y") - kTop) / kHeight;
        json entry{{"role", varies || image.tag == "tint" ? image.tag : "plain"},
                   {"position", {{"x", (u - 0.5f) * kWidth}, {"y", (v - 0.5f) * kHeight}}}};
        if (image.Find("follows") || image.tag == "tint") entry["follows"] = IndexOf(image.Get("follows"));
        for (int look = 0; look < kLooks; ++look) {
            if (image.tag == "tint") entry["colors"].push_back(WordFor(look, image.Get("colors")));
            // A tint needs its colour for each look, so this must come after the line that gathers
            // them. Images other than pieces have a single sprite, made in look 0.
            if (look > 0 && !varies) continue;
            // The reference lasts until the next emplace_back, which may move the nodes.
            Node& sprite = sprites_.emplace_back(SpriteOf(fmt::format("{}_{}", name, look), {Art(image, look)}));
            sprite.Set("data-trim", "1");
            sprite.Set("data-pivot", fmt::format("{} {}", u, v));
            sprite.Set("data-scale", image.Get("resolution", varies || image.tag == "scenery" ? ".85" : ".3"));
            entry["sprites"].push_back(sprite.Get("name"));
        }
        return entry;
    }

    void AddIcons(const Node& object, const std::vector<Node>& images, json& layer) {
        // A piece is required even when the object brings its own icon, and dependants do not
        // count.
        const Node *piece = FirstOwn(images, "piece"), *own = FirstOwn(object.children, "icon");
        if (!piece) Reject("it has no <piece>");
        const auto swatch = Words(object.Get("swatch"));
        if (!swatch.empty() && swatch.size() != 3) Reject("swatch takes three numbers");
        const float side = swatch.empty() ? kIconSide : kSwatchSide;
        layer["iconSize"] = {{"x", side}, {"y", side}};
        for (int look = 0; look < kLooks; ++look) {
            Node art = Art(own ? *own : *piece, look);
            // An icon of its own is drawn about the origin, which is too near the picture's corner.
            if (own) art = {"g", {{"transform", "translate(540 960)"}}, {art}};
            if (!swatch.empty()) {
                // The three numbers are left, top and side, so the window is square. A side of 120
                // gives corners of radius 20.
                Node window{"rect", {{"x", swatch[0]}, {"y", swatch[1]}, {"width", swatch[2]}, {"height", swatch[2]}}};
                window.Set("rx", FromNumber(ToNumber(swatch[2]) / 6));
                window.Set("fill", "#f7ebd0");
                art = {"clip", {}, {window, art}};
            }
            Node& icon = icons_.emplace_back(SpriteOf(fmt::format("{}_icon{}", object.Get("name"), look), {art}));
            icon.Set("data-fit", FromNumber(side));
            layer["icons"].push_back(icon.Get("name"));
        }
    }

    void AddToPreviews(const Node& image, int item) {
        const auto show = [&](Node& preview, int look) {
            preview.children.push_back(Art(image, look, WordFor(look, image.Get("colors", "#fff"))));
        };
        // Scenery has item -1, so it passes both tests. With five objects, 5 / 2 is 2 and the
        // half-done picture adds items 0 and 1. std::ssize keeps the comparison signed; an
        // unsigned size would turn -1 into a huge number.
        if (item < 0) show(previews_[0], 0);
        if (item < std::ssize(order_) / 2) show(previews_[1], 0);
        for (int look = 0; look < kLooks; ++look) show(previews_[2 + look], look);
    }

    std::vector<Drawing> Drawings(const std::vector<Node>& sprites) const {
        // The room's own parts come first, ahead of the sprites that may call them.
        Node sheet{"svg", {{"viewBox", fmt::format("{} {} {} {}", kLeft, kTop, kWidth, kHeight)}}, ownParts_};
        sheet.children.insert(sheet.children.end(), sprites.begin(), sprites.end());
        return ReadDrawings(sheet, "", 1, library_);
    }

    const std::vector<std::string> order_;
    // Not owned; the library must outlive the reader.
    const Library& library_;
    std::vector<Node> ownParts_;
    std::vector<Node> sprites_;
    std::vector<Node> icons_;
    // AddToPreviews finds these by index, so their order matters.
    std::vector<Node> previews_{SpriteOf("bare", {}), SpriteOf("half", {}), SpriteOf("look0", {}),
                                SpriteOf("look1", {}), SpriteOf("look2", {})};
    json layers_ = json::array();
    Room room_;
};

}  // namespace

Room ReadRoom(std::string_view source, const Library& library) {
    return RoomReader(ParseXml(source), library).Finish();
}

Files RoomTables(const std::map<int, Room>& roomsById) {
    // Rooms 1 and 3 give four rows, of which 0 and 2 stay empty arrays, so that an identifier is
    // also the row's index.
    const std::size_t rows = roomsById.empty() ? 0 : roomsById.rbegin()->first + 1;
    json costs(rows, json::array()), needs(rows, json::array());
    for (const auto& [id, room] : roomsById) {
        costs[id] = room.costs;
        needs[id] = room.needs;
    }
    return {{"DecorationCosts.json", costs.dump()}, {"DecorationRules.json", needs.dump()}};
}

}  // namespace kio::bake
