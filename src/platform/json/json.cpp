/*
 * Implements a JSON value as a type tag beside one field for each kind of content, with booleans
 * kept in the integer field. Fields that the type does not use stay at their defaults, which lets
 * equality compare them all. Lookups that fail return a shared null, so json["a"]["b"] needs no
 * checks on the way.
 */
#include "platform/json/json.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/immortal.h"
#include "platform/text/strings.h"

namespace kio {

// Defaulted here, like the copy, the move and the destructor, because `JsonMember` is still
// incomplete where the header declares the class.
Json::Json() = default;
Json::Json(std::nullptr_t) : Json() {}
Json::Json(Type type, std::int64_t integer) : type_(type), integer_(integer) {}
// A plain cast would turn 0.1f into 0.10000000149011612.
Json::Json(float value) : Json(WidenByDigits(value)) {}
Json::Json(double value) : type_(Type::Real), real_(value) {}
// Without this overload a literal would suit both string constructors equally and not compile.
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : type_(Type::String), text_(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that `json = json["child"]` does not read what it is destroying.
Json& Json::operator=(Json other) noexcept {
    type_ = other.type_;
    integer_ = other.integer_;
    real_ = other.real_;
    // The old content leaves in `other` and is destroyed with it, once this value is complete.
    text_.swap(other.text_);
    items_.swap(other.items_);
    members_.swap(other.members_);
    return *this;
}

Json Json::Object() { return {Type::Object, 0}; }

Json Json::Object(std::vector<JsonMember> members) {
    Json object = Object();
    object.members_ = std::move(members);
    return object;
}

Json Json::Array() { return {Type::Array, 0}; }

Json Json::Array(std::initializer_list<Json> items) {
    Json array = Array();
    array.items_ = items;
    return array;
}

std::optional<std::int64_t> Json::Whole() const {
    if (type_ == Type::Integer) return integer_;
    // 3.0 gives 3 and 3.5 gives nothing. NaN fails the comparison with itself, and the bound keeps
    // out infinity and 2^63, whose cast would be undefined.
    if (type_ == Type::Real && real_ == std::trunc(real_) && std::abs(real_) < 0x1p63) {
        return static_cast<std::int64_t>(real_);
    }
    return std::nullopt;
}

bool Json::AsBool(bool fallback) const { return isBool() ? integer_ != 0 : fallback; }

int Json::AsInt(int fallback) const {
    const auto whole = Whole();
    // 3000000000 is whole but too large for an int, so it gives the fallback here and itself from
    // `AsInt64`.
    return whole && std::in_range<int>(*whole) ? static_cast<int>(*whole) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const { return Whole().value_or(fallback); }

float Json::AsFloat(float fallback) const { return static_cast<float>(AsDouble(fallback)); }

double Json::AsDouble(double fallback) const {
    if (type_ == Type::Integer) return static_cast<double>(integer_);
    return type_ == Type::Real ? real_ : fallback;
}

std::string Json::AsString(std::string_view fallback) const { return isString() ? text_ : std::string(fallback); }

// At most one of the two lists is filled, so the sum is the count of either; a scalar has 0.
std::size_t Json::size() const { return items_.size() + members_.size(); }

const Json* Json::Find(std::string_view name) const {
    // A linear search, in which the first of several equal names wins.
    for (const JsonMember& member : members_) {
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view name) { return const_cast<Json*>(std::as_const(*this).Find(name)); }

const Json& Json::operator[](std::string_view name) const {
    const Json* found = Find(name);
    return found ? *found : Immortal<const Json>();
}

const Json& Json::operator[](std::size_t index) const {
    return index < items_.size() ? items_[index] : Immortal<const Json>();
}

Json& Json::Set(std::string_view name, Json value) {
    // Whatever a value of another type held is dropped here.
    if (!isObject()) *this = Object();
    if (Json* found = Find(name)) {
        *found = std::move(value);
    } else {
        members_.push_back({std::string(name), std::move(value)});
    }
    return *this;
}

Json& Json::Add(Json item) {
    if (!isArray()) *this = Array();
    items_.push_back(std::move(item));
    return *this;
}

bool Json::Remove(std::string_view name) {
    const auto found = std::ranges::find(members_, name, &JsonMember::name);
    if (found == members_.end()) return false;
    members_.erase(found);
    return true;
}

bool Json::operator==(const Json& other) const {
    // 1 equals 1.0 because both are compared as doubles, but true does not equal 1.
    if (type_ != other.type_) return isNumber() && other.isNumber() && AsDouble() == other.AsDouble();
    if (!isObject()) {
        return integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ && items_ == other.items_;
    }
    // Without the size check, {"a":1} would equal {"a":1,"b":2}.
    return size() == other.size() && std::ranges::all_of(members_, [&](const JsonMember& member) {
               const Json* twin = other.Find(member.name);
               return twin && *twin == member.value;
           });
}

}  // namespace kio
