#pragma once

#include <optional>
#include <string>

namespace kio {

/// The parts of an absolute address that a client connects by.
struct Url {
    /// None when it is malformed or names no scheme and host.
    static std::optional<Url> Parse(const std::string& text);

    bool isLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "::1"; }

    /// In lower case.
    std::string scheme;
    /// An IPv6 address comes without its brackets.
    std::string host;
    /// Empty when the address gives none.
    std::string port;
    /// The host and port as the address writes them.
    std::string authority;
    /// The path and query, still encoded.
    std::string target;
};

}  // namespace kio
