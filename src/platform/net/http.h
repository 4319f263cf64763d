#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/task/task.h"

namespace kio {

struct HttpRequest {
    enum class Method { Get, Post };

    /// http or https. The path is sent as written: "." and ".." are not resolved.
    std::string url;
    Method method = Method::Get;
    /// Of a POST, sent as it is. It has no content type unless a header gives one.
    std::string body;
    /// A later header replaces an earlier one of the same name.
    std::vector<std::pair<std::string, std::string>> headers;
    /// For the whole exchange, in real time. Zero or less means the default.
    double timeoutSeconds = kDefaultTimeoutSeconds;
    /// A longer answer counts as no answer.
    std::size_t maxBodyBytes = 16 << 20;

    static constexpr double kDefaultTimeoutSeconds = 30;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int status = 0;
    std::string body;
    /// Set when the status is 0, or 400 and above. It never quotes the address or headers, which may hold secrets.
    std::optional<std::string> error;
};

namespace Http {

/// Works in the background, and completes on the main thread: never inside this call, never with an exception.
/// Redirects are handed back, not followed. An https peer is verified against the system's certificates, or those
/// in the file that SSL_CERT_FILE names.
Task<HttpResponse> Send(HttpRequest request);

}  // namespace Http
}  // namespace kio
