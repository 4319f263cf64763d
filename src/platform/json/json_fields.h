#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.h"
#include "platform/json/json_codecs.h"

namespace kio {

/// The list of a record's members, which serves both reading and writing. A record has a public
///
///     void Fields(JsonFields& f) {
///         Base::Fields(f);
///         f("level", level);
///     }
///
/// best defined in a .cpp: the record's header then needs only `class JsonFields;`. Reading fills the record in
/// place: unknown members are ignored and absent ones keep their values. json_codecs.h lists the member types.
class JsonFields {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(name, &value, kJsonCodec<T>, Rule::Plain);
    }

    /// A map that holds exactly the stored entries after reading, instead of having them merged into its own.
    template <class Map>
    void Replace(std::string_view name, Map& map) {
        if (reading() && source()[name].isObject()) map.clear();
        (*this)(name, map);
    }

    /// A member without which the whole record is misshapen, even to a lenient reader (which then skips the row).
    template <class T>
    void Required(std::string_view name, T& value) {
        Visit(name, &value, kJsonCodec<T>, Rule::Required);
    }

    /// A member that is read leniently whatever the caller asked for.
    template <class T>
    void Lenient(std::string_view name, T& value) {
        Visit(name, &value, kJsonCodec<T>, Rule::Lenient);
    }

    /// For work after reading: `if (f.reading()) RebuildIndex();`. While writing, `Fields` must change nothing.
    bool reading() const { return source_ != nullptr; }
    /// The object being read; null while writing.
    const Json& source() const;

private:
    enum class Rule { Plain, Required, Lenient };

    friend Json json_detail::WriteRecord(void*, json_detail::Describe);
    friend void json_detail::ReadRecord(const Json&, void*, json_detail::Describe, JsonMode);

    JsonFields(const Json* source, JsonMode mode);
    void Visit(std::string_view name, void* value, const JsonCodec& codec, Rule rule);

    const Json* source_;
    JsonMode mode_;
    Json written_;
};

template <class T>
Json ToJson(const T& value) {
    return JsonTraits<T>::Write(value);
}

template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Dump();
}

/// Reads into an existing value. Throws JsonError, which may leave it partly filled.
template <class T>
void Populate(const Json& json, T& value, JsonMode mode = JsonMode::Strict) {
    json_detail::Read(json, &value, kJsonCodec<T>, mode);
}

/// Reads over the defaults of a new `T`. Throws JsonError.
template <class T>
T FromJson(const Json& json, JsonMode mode = JsonMode::Strict) {
    T value{};
    Populate(json, value, mode);
    return value;
}

/// None for null and for what does not fit.
template <class T>
std::optional<T> TryFromJson(const Json& json, JsonMode mode = JsonMode::Strict) {
    try {
        return FromJson<std::optional<T>>(json, mode);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Throws JsonError. Blank text counts as null, so read a `std::optional` or a pointer where either means "none".
template <class T>
T FromJsonText(std::string_view text, JsonMode mode = JsonMode::Strict) {
    return FromJson<T>(json_detail::ParseOrNull(text), mode);
}

/// As `FromJsonText`, for the text of a file: every error it throws begins with the file's name.
template <class T>
T FromJsonFile(std::string_view text, std::string_view fileName, JsonMode mode = JsonMode::Strict) {
    try {
        return FromJsonText<T>(text, mode);
    } catch (const JsonError& error) {
        json_detail::FailInFile(fileName, error);
    }
}

/// None for blank text, for null, and for text that is malformed or does not fit.
template <class T>
std::optional<T> TryFromJsonText(std::string_view text, JsonMode mode = JsonMode::Strict) {
    return TryFromJson<T>(Json::TryParse(text).value_or(nullptr), mode);
}

}  // namespace kio
