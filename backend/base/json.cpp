/*
 * Implements Json as a handle to a shared, constant nlohmann value. Copying a handle or reading a
 * member shares the tree, while building an object or array copies the values put into it. Nothing
 * changes a tree once it is owned, so With returns a new one. The readers are lenient: a wrong
 * type or a missing name gives null, zero or empty in place of an exception.
 */
#include "base/json.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace kio::backend {
namespace {

using Value = nlohmann::ordered_json;

// Copying and writing recurse, and an ordered object finds its keys by a linear search.
constexpr int kMaxDepth = 32;
// One count covers the whole document: {"a":{"b":1}} has two objects and two keys and so counts 4.
constexpr int kMaxKeysAndObjects = 8000;

}  // namespace

// Default values share a single null, which saves an allocation for each. It also keeps `value_`
// from being an empty pointer, which the readers below dereference without a test.
Json::Json() {
    static const auto null = std::make_shared<const Value>();
    value_ = null;
}
Json::Json(bool value) : Json(Own(Value(value))) {}
Json::Json(int value) : Json(Own(Value(value))) {}
Json::Json(int64_t value) : Json(Own(Value(value))) {}
// Without this overload a string literal would convert to bool, since C++ prefers that to building
// a string_view or string.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const std::string& value) : Json(Own(Value(value))) {}
Json::Json(const Json&) = default;
Json& Json::operator=(const Json&) = default;
Json::~Json() = default;

Json::Json(const std::vector<Json>& items) {
    Value array = Value::array();
    for (const Json& item : items) array.push_back(*item.value_);
    *this = Own(std::move(array));
}

Json Json::Own(Value&& value) {
    Json json;
    json.value_ = std::make_shared<const Value>(std::move(value));
    return json;
}

// The new pointer shares ownership of the parent's tree but points at the child. Nothing is
// copied, and even a small child keeps the whole document in memory.
Json Json::Child(const Value& child) const {
    Json json;
    json.value_ = std::shared_ptr<const Value>(value_, &child);
    return json;
}

Json Json::Object(Members members) { return Own(Value::object()).With(members); }

Json Json::Object(const std::vector<std::pair<std::string_view, Json>>& members) {
    Value object = Value::object();
    for (const auto& [name, member] : members) object[std::string(name)] = *member.value_;
    return Own(std::move(object));
}

// Works on a copy, so other handles to the same tree see no change. A name already present keeps
// its position and gets the new value; on null the first name creates an object.
Json Json::With(Members members) const {
    Value object = *value_;
    for (const auto& [name, member] : members) object[std::string(name)] = *member.value_;
    return Own(std::move(object));
}

std::optional<Json> Json::Parse(std::string_view text) {
    int count = 0;
    const auto guard = [&count](int depth, Value::parse_event_t event, Value&) {
        count += event == Value::parse_event_t::key || event == Value::parse_event_t::object_start;
        // Throwing ends the parse at once, whereas returning false would just discard the element
        // and read on. The catch below reports it as nullopt, the same as a syntax error.
        if (depth > kMaxDepth || count > kMaxKeysAndObjects) throw std::length_error("JSON too complex");
        return true;
    };
    try {
        return Own(Value::parse(text, guard));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const { return value_->dump(); }

bool Json::isNull() const { return value_->is_null(); }
bool Json::isFlag() const { return value_->is_boolean(); }
bool Json::isText() const { return value_->is_string(); }
bool Json::isObject() const { return value_->is_object(); }

bool Json::isInteger() const {
    // An unsigned number above INT64_MAX would turn negative when read as int64_t, so
    // 9223372036854775808 does not count as an integer and integer() answers 0. A number written
    // with a fraction, such as 1.0, is not one either.
    return value_->is_number_unsigned() ? value_->get<uint64_t>() <= INT64_MAX : value_->is_number_integer();
}

// Numbers count as flags because the database stores a flag as an integer, so a stored true comes
// back as 1.
bool Json::flag() const { return isFlag() ? value_->get<bool>() : integer() != 0; }
int64_t Json::integer() const { return isInteger() ? value_->get<int64_t>() : 0; }
// Null and empty text give the same result; a caller that must tell them apart has to ask isNull
// or isText first.
std::string Json::text() const { return isText() ? value_->get<std::string>() : std::string(); }

std::vector<Json> Json::items() const {
    std::vector<Json> result;
    if (!value_->is_array()) return result;
    for (const Value& item : *value_) result.push_back(Child(item));
    return result;
}

Json Json::operator[](std::string_view name) const {
    // On a value that is not an object find answers end(), so lookups can be chained through
    // absent members and finish as null.
    const auto found = value_->find(std::string(name));
    return found == value_->end() ? Json() : Child(*found);
}

bool IsUtf8(std::string_view text) {
    try {
        // Building the value accepts any bytes; it is dump() that throws a type_error when the
        // text is not valid UTF-8.
        Json(text).Dump();
        return true;
    } catch (const Value::type_error&) {
        return false;
    }
}

}  // namespace kio::backend
