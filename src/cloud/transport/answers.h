#pragma once

#include <memory>
#include <optional>

#include "cloud/transport/cloud_utils.h"
#include "platform/json/json_fields.h"

namespace kio::inline Pellucor::inline Cloud {

/// The record in a 200; none for any other answer, and for a body that is empty, null or not that record.
template <class Record>
std::optional<Record> RecordOf(const pCloudUtils::HTTPResponse& response, JsonMode mode = JsonMode::Lenient) {
    return response.ok() ? TryFromJsonText<Record>(response.body(), mode) : std::nullopt;
}

template <class Record>
Task<std::optional<Record>> AwaitRecord(Task<pCloudUtils::HTTPResponse> request) {
    co_return RecordOf<Record>(co_await request);
}

/// For answers in which nothing is a result too: an empty or null 200 gives an empty pointer, and only a failure none.
template <class Record>
std::optional<std::shared_ptr<Record>> NullableRecordOf(const pCloudUtils::HTTPResponse& response, JsonMode mode) {
    if (!response.ok()) return std::nullopt;
    try {
        return FromJsonText<std::shared_ptr<Record>>(response.body(), mode);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace kio::inline Pellucor::inline Cloud
