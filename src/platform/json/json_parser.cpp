/*
 * Turns JSON text into a `Json` tree without building the library's own document first.
 * `sax_parse` calls the builder for each token, and a method that returns false stops the parse.
 * Finished values go through `Put`, which hangs them on the innermost open container or makes them
 * the root. `Parse` and `TryParse` differ only in how they report a failure.
 */
#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/json/json.h"

namespace kio {
namespace {

/// Builds the tree from the library's parse events, which dictate the names of these methods.
class TreeBuilder {
public:
    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) {
        // Above 9223372036854775807 a number no longer fits the signed type and becomes a real,
        // which can cost its last digits.
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }

    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_array() { return Close(std::move(open_.back().array)); }
    // The null stands where an array would be, and tells `Put` that this container is an object.
    bool start_object(std::size_t) { return Open(nullptr); }
    bool end_object() { return Close(Json::Object(std::move(open_.back().members))); }

    /// Of two members with one name the later value wins.
    bool key(std::string& name) {
        // In {"a":1,"b":2,"a":3} the third call finds place 0 again, so "a" stays first and its
        // value is overwritten with 3. `try_emplace` copies the name, which leaves it free to be
        // moved into the new member.
        Container& object = open_.back();
        const auto [place, isNew] = object.places.try_emplace(name, object.members.size());
        if (isNew) object.members.push_back({std::move(name), nullptr});
        object.current = place->second;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const std::exception&) {
        error = fmt::format("malformed JSON at byte {}", position);
        return false;
    }

    Json root;
    std::string error;

private:
    struct Container {
        Json array;
        std::vector<JsonMember> members;
        std::map<std::string, std::size_t> places;
        std::size_t current = 0;
    };

    bool Open(Json array) {
        // Checked before the push, so exactly `kMaxDepth` containers can be open at once.
        if (open_.size() == Json::kMaxDepth) {
            error = "JSON nested too deeply";
            return false;
        }
        open_.push_back({std::move(array)});
        return true;
    }

    bool Close(Json value) {
        open_.pop_back();
        return Put(std::move(value));
    }

    bool Put(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (Container& parent = open_.back(); parent.array.isArray()) {
            parent.array.Add(std::move(value));
        } else {
            parent.members[parent.current].value = std::move(value);
        }
        return true;
    }

    std::vector<Container> open_;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) throw JsonError(builder.error);
    return std::move(builder.root);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.root);
}

}  // namespace kio
