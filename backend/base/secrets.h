#pragma once

#include <string>
#include <string_view>

namespace kio::backend {

/// 32 hex digits that nobody can guess: for tokens and the ids of new records.
std::string NewId();

/// The SHA-256 digest in hex, which is what the database keeps of a token.
std::string Digest(std::string_view secret);

/// Compares in a time that says nothing of where the two differ.
bool IsSameSecret(std::string_view given, std::string_view expected);

}  // namespace kio::backend
