#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/json/json.h"
#include "platform/text/enum_names.h"

// How each type is written and read. Include json_fields.h to use them.
//
//   bool, numbers, std::string   also read from one another's text: "5" is 5, and 5 is "5"
//   enum class                   written as its number, and as its name where it is a key; read from either
//   DateTime                     ISO text
//   Vec2, Vec3, Color            {"x","y"}, {"x","y","z"}, {"r","g","b","a"}; a colour also from "#RRGGBB[AA]"
//   optional, smart pointers     null when empty; an existing value is filled in place
//   lists, sets, std::array      replaced by what is read
//   maps                         merged key by key; keys are texts, integers or enumerations
//   Json                         as it is
//   records                      through `void Fields(JsonFields&)`
//
// Null empties an optional, a pointer or a Json, and leaves anything else as it was.

namespace kio {

class DateTime;
class JsonFields;
struct Color;
struct Vec2;
struct Vec3;

enum class JsonMode {
    /// Whatever does not fit is a JsonError that names the member.
    Strict,
    /// A misshapen member keeps its value, and a misshapen or null row is skipped. Only the root must fit.
    Lenient,
};

/// Specialise for a type with a form of its own: `static Json Write(const T&)`, and
/// `static void Read(const Json&, T&, JsonMode)`, which throws JsonError and sees null only if `kNullable` is declared.
template <class T>
struct JsonTraits;

/// A type's traits with the type erased, which keeps the logic out of the templates.
struct JsonCodec {
    Json (*write)(const void* value);
    void (*read)(const Json& json, void* value, JsonMode mode);
    bool nullable;
};

template <class T>
inline constexpr JsonCodec kJsonCodec{
    [](const void* value) { return JsonTraits<T>::Write(*static_cast<const T*>(value)); },
    [](const Json& json, void* value, JsonMode mode) { JsonTraits<T>::Read(json, *static_cast<T*>(value), mode); },
    requires {JsonTraits<T>::kNullable;
}  // namespace kio
}
;

namespace json_detail {

using Describe = void (*)(void* record, JsonFields& fields);

Json ParseOrNull(std::string_view text);
[[noreturn]] void FailInFile(std::string_view fileName, const JsonError& error);
void Read(const Json& json, void* value, const JsonCodec& codec, JsonMode mode);
/// Reads an entry of a list or map; false if a lenient reader is to skip it.
bool ReadRow(const Json& json, std::string_view label, void* value, const JsonCodec& codec, JsonMode mode);
Json WriteRecord(void* record, Describe describe);
void ReadRecord(const Json& json, void* record, Describe describe, JsonMode mode);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
std::int64_t ReadEnum(const Json& json, const EnumTable& names, std::int64_t min, std::int64_t max);
const std::vector<Json>& ItemsOf(const Json& json);
const std::vector<JsonMember>& MembersOf(const Json& json);

template <class T>
inline constexpr std::int64_t kMin = std::numeric_limits<T>::min();
template <class T>
inline constexpr std::int64_t kMax = sizeof(T) < 8 ? std::numeric_limits<T>::max() : INT64_MAX;

template <class T>
concept Record = requires(T& record, JsonFields& fields) { record.Fields(fields); };
template <class T>
concept Map = !Record<T> && requires { typename T::mapped_type; };
template <class T>
concept List =
    !Record<T> && !Map<T> && requires(T& list, T::value_type item) { list.insert(list.end(), std::move(item)); };

template <class T>
struct Compiled {
    static Json Write(const T& value);
    static void Read(const Json& json, T& value, JsonMode mode);
};

template <class Holder, class T>
struct Nullable {
    static constexpr bool kNullable = true;
    static Json Write(const Holder& holder) { return holder ? JsonTraits<T>::Write(*holder) : Json(); }
    static void Read(const Json& json, Holder& holder, JsonMode mode) {
        if (json.isNull()) return holder.reset();
        if (holder) return JsonTraits<T>::Read(json, *holder, mode);
        if constexpr (std::same_as<Holder, std::optional<T>>) {
            holder.emplace();
        } else if constexpr (std::same_as<Holder, std::shared_ptr<T>>) {
            holder = std::make_shared<T>();
        } else {
            holder = std::make_unique<T>();
        }
        try {
            JsonTraits<T>::Read(json, *holder, mode);
        } catch (const JsonError&) {
            holder.reset();
            throw;
        }
    }
};

template <class Items>
Json WriteItems(const Items& items) {
    Json array = Json::Array();
    for (const auto& item : items) array.Add(JsonTraits<typename Items::value_type>::Write(item));
    return array;
}

}  // namespace json_detail

// clang-format off
template <> struct JsonTraits<bool> : json_detail::Compiled<bool> {};
template <> struct JsonTraits<float> : json_detail::Compiled<float> {};
template <> struct JsonTraits<double> : json_detail::Compiled<double> {};
template <> struct JsonTraits<std::string> : json_detail::Compiled<std::string> {};
template <> struct JsonTraits<DateTime> : json_detail::Compiled<DateTime> {};
template <> struct JsonTraits<Vec2> : json_detail::Compiled<Vec2> {};
template <> struct JsonTraits<Vec3> : json_detail::Compiled<Vec3> {};
template <> struct JsonTraits<Color> : json_detail::Compiled<Color> {};
template <> struct JsonTraits<Json> : json_detail::Compiled<Json> { static constexpr bool kNullable = true; };
template <class T> struct JsonTraits<std::optional<T>> : json_detail::Nullable<std::optional<T>, T> {};
template <class T> struct JsonTraits<std::shared_ptr<T>> : json_detail::Nullable<std::shared_ptr<T>, T> {};
template <class T> struct JsonTraits<std::unique_ptr<T>> : json_detail::Nullable<std::unique_ptr<T>, T> {};
// clang-format on

template <std::integral T>
struct JsonTraits<T> {
    static Json Write(T value) { return value; }
    static void Read(const Json& json, T& value, JsonMode) {
        value = static_cast<T>(json_detail::ReadInteger(json, json_detail::kMin<T>, json_detail::kMax<T>));
    }
};

template <Enumeration T>
struct JsonTraits<T> {
    using Number = std::underlying_type_t<T>;
    static Json Write(T value) { return static_cast<Number>(value); }
    static void Read(const Json& json, T& value, JsonMode) {
        using namespace json_detail;
        value = static_cast<T>(ReadEnum(json, EnumTable::Of<T>(), kMin<Number>, kMax<Number>));
    }
};

template <json_detail::Record T>
struct JsonTraits<T> {
    static Json Write(const T& record) { return json_detail::WriteRecord(const_cast<T*>(&record), Describe); }
    static void Read(const Json& json, T& record, JsonMode mode) {
        json_detail::ReadRecord(json, &record, Describe, mode);
    }
    static void Describe(void* record, JsonFields& fields) { static_cast<T*>(record)->Fields(fields); }
};

template <json_detail::List T>
struct JsonTraits<T> {
    static Json Write(const T& list) { return json_detail::WriteItems(list); }
    static void Read(const Json& json, T& list, JsonMode mode) {
        using Item = T::value_type;
        const auto& rows = json_detail::ItemsOf(json);
        list.clear();
        for (const Json& row : rows) {
            Item item{};
            if (json_detail::ReadRow(row, "[]", &item, kJsonCodec<Item>, mode))
                list.insert(list.end(), std::move(item));
        }
    }
};

template <class T, std::size_t Size>
struct JsonTraits<std::array<T, Size>> {
    static Json Write(const std::array<T, Size>& array) { return json_detail::WriteItems(array); }
    static void Read(const Json& json, std::array<T, Size>& array, JsonMode mode) {
        const auto& rows = json_detail::ItemsOf(json);
        for (std::size_t i = 0; i < Size && i < rows.size(); ++i) {
            json_detail::ReadRow(rows[i], "[]", &array[i], kJsonCodec<T>, mode);
        }
    }
};

template <json_detail::Map T>
struct JsonTraits<T> {
    using Key = T::key_type;
    using Value = T::mapped_type;

    static Json Write(const T& map) {
        std::vector<JsonMember> members;
        for (const auto& [key, value] : map) members.push_back({NameOf(key), JsonTraits<Value>::Write(value)});
        return Json::Object(std::move(members));
    }

    static void Read(const Json& json, T& map, JsonMode mode) {
        for (const auto& [name, row] : json_detail::MembersOf(json)) {
            Key key{};
            if (!json_detail::ReadRow(name, "{key}", &key, kJsonCodec<Key>, mode)) continue;
            const auto [entry, isNew] = map.try_emplace(key);
            if (!json_detail::ReadRow(row, "{}", &entry->second, kJsonCodec<Value>, mode) && isNew) map.erase(entry);
        }
    }

    static std::string NameOf(const Key& key) {
        if constexpr (Enumeration<Key>) {
            return EnumName(key);
        } else if constexpr (std::integral<Key>) {
            return std::to_string(key);
        } else {
            return key;
        }
    }
};

}  // namespace kio
