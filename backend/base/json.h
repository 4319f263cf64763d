#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kio::backend {

/// An immutable JSON value, cheap to copy: request bodies, answers, database rows and bound parameters alike.
/// Reading never fails: a missing member is null, and a value of another type reads as 0, "" or no items.
class Json {
public:
    using Members = std::initializer_list<std::pair<std::string_view, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(const char* value);
    Json(std::string_view value);
    Json(const std::string& value);
    Json(const std::vector<Json>& items);
    Json(const Json&);
    Json& operator=(const Json&);
    ~Json();

    static Json Object(Members members);
    static Json Object(const std::vector<std::pair<std::string_view, Json>>& members);

    /// Nothing for a text that is not JSON, or is nested or branched beyond anything the game sends.
    static std::optional<Json> Parse(std::string_view text);
    std::string Dump() const;

    bool isNull() const;
    bool isFlag() const;
    bool isInteger() const;
    bool isText() const;
    bool isObject() const;

    /// True for `true` and for a non-zero integer, which is how the database keeps flags.
    bool flag() const;
    int64_t integer() const;
    std::string text() const;
    std::vector<Json> items() const;
    Json operator[](std::string_view name) const;

    /// A copy of this object with the members replaced or appended.
    Json With(Members members) const;

private:
    static Json Own(nlohmann::ordered_json&& value);
    Json Child(const nlohmann::ordered_json& child) const;

    std::shared_ptr<const nlohmann::ordered_json> value_;
};

bool IsUtf8(std::string_view text);

}  // namespace kio::backend
