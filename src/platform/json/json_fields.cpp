/*
 * Runs a record's `Fields` in either direction. `WriteRecord` passes no source, so `Visit`
 * collects members into a new object; `ReadRecord` passes the object, and `Visit` fills the record
 * in place. Errors gain a label at each level as they rise.
 */
#include "platform/json/json_fields.h"

#include <fmt/core.h>

#include "engine/base/immortal.h"
#include "platform/text/strings.h"

namespace kio {
namespace {

[[noreturn]] void FailInside(std::string_view label, const JsonError& error) {
    // A bad number in a list reads "players: []: level: expected a whole number".
    throw JsonError(fmt::format("{}: {}", label, error.what()));
}

}  // namespace

// Starting from an object makes a record without members {} instead of null.
JsonFields::JsonFields(const Json* source, JsonMode mode) : source_(source), mode_(mode), written_(Json::Object()) {}

const Json& JsonFields::source() const { return source_ ? *source_ : Immortal<const Json>(); }

void JsonFields::Visit(std::string_view name, void* value, const JsonCodec& codec, Rule rule) {
    if (!reading()) {
        written_.Set(name, codec.write(value));
        return;
    }
    const Json* member = source_->Find(name);
    const JsonMode mode = rule == Rule::Lenient ? JsonMode::Lenient : mode_;
    try {
        // Null counts as absent here, even for a type that accepts null.
        if (rule == Rule::Required && (!member || member->isNull())) throw JsonError("missing");
        if (member) json_detail::Read(*member, value, codec, mode);
    } catch (const JsonError& error) {
        // A required member throws even for a lenient reader, so the record around it fails as a
        // whole.
        if (mode == JsonMode::Strict || rule == Rule::Required) FailInside(name, error);
    }
}

void json_detail::FailInFile(std::string_view fileName, const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", fileName, error.what()));
}

Json json_detail::ParseOrNull(std::string_view text) { return IsBlank(text) ? Json() : Json::Parse(text); }

void json_detail::Read(const Json& json, void* value, const JsonCodec& codec, JsonMode mode) {
    // Null stops here for types that cannot hold it, and the value stays as it was.
    if (codec.nullable || !json.isNull()) codec.read(json, value, mode);
}

bool json_detail::ReadRow(const Json& json, std::string_view label, void* value, const JsonCodec& codec,
                          JsonMode mode) {
    // A strict reader goes on with null: in a list of ints it becomes a 0.
    if (mode == JsonMode::Lenient && json.isNull()) return false;
    try {
        Read(json, value, codec, mode);
        return true;
    } catch (const JsonError& error) {
        if (mode == JsonMode::Strict) FailInside(label, error);
        return false;
    }
}

Json json_detail::WriteRecord(void* record, Describe describe) {
    JsonFields fields(nullptr, JsonMode::Strict);
    describe(record, fields);
    // A member is not moved on return by itself; without this the whole tree would be copied.
    return std::move(fields.written_);
}

void json_detail::ReadRecord(const Json& json, void* record, Describe describe, JsonMode mode) {
    if (!json.isObject()) throw JsonError("expected an object");
    JsonFields fields(&json, mode);
    describe(record, fields);
}

}  // namespace kio
