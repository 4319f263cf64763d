#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kio {

/// Text that is not JSON, or JSON that does not fit the type it is read into. It never quotes the data.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonMember;

/// A JSON value. Objects keep their members in order. Looking never throws: what is not there reads as null.
class Json {
public:
    enum class Type : std::uint8_t { Null, Bool, Integer, Real, String, Array, Object };

    /// Text nested deeper than this is refused.
    static constexpr int kMaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    template <std::integral T>
    Json(T value) : Json(std::same_as<T, bool> ? Type::Bool : Type::Integer, static_cast<std::int64_t>(value)) {}
    /// Written with the few digits that the float needs: 0.1f is 0.1.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// `Json::Object({{"score", 3}, {"tags", Json::Array({"a", "b"})}})`.
    static Json Object();
    static Json Object(std::vector<JsonMember> members);
    static Json Array();
    static Json Array(std::initializer_list<Json> items);

    /// Throws JsonError.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact unless `indented`. Bad UTF-8 is written as U+FFFD, and a number that is not finite as null.
    std::string Dump(bool indented = false) const;

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Real; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    /// The value, or `fallback` when it is of another type or, for integers, not a whole number in range.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    /// Empty unless this is an array.
    const std::vector<Json>& items() const { return items_; }
    /// Empty unless this is an object.
    const std::vector<JsonMember>& members() const { return members_; }
    std::size_t size() const;

    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Json& operator[](std::string_view name) const;
    const Json& operator[](std::size_t index) const;

    /// Adds or replaces a member, first making this an object if it is not one. Returns this.
    Json& Set(std::string_view name, Json value);
    /// Appends an item, first making this an array if it is not one. Returns this.
    Json& Add(Json item);
    bool Remove(std::string_view name);

    /// Member order does not count, and 1 equals 1.0.
    bool operator==(const Json& other) const;

private:
    Json(Type type, std::int64_t integer);
    std::optional<std::int64_t> Whole() const;

    Type type_ = Type::Null;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    std::vector<Json> items_;
    std::vector<JsonMember> members_;
};

struct JsonMember {
    std::string name;
    Json value;
};

}  // namespace kio
