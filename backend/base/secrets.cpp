/*
 * Makes random ids, hashes secrets and compares them through OpenSSL, with ids and digests written
 * as lower-case hex.
 */
#include "base/secrets.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <span>
#include <stdexcept>

namespace kio::backend {
namespace {

std::string Hex(std::span<const unsigned char> bytes) {
    std::string text;
    // The padding keeps a byte at two digits: 10 becomes "0a", so 16 bytes give 32 digits.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

}  // namespace

std::string NewId() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no source of random numbers");
    return Hex(bytes);
}

std::string Digest(std::string_view secret) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest);
    return Hex(digest);
}

bool IsSameSecret(std::string_view given, std::string_view expected) {
    // CRYPTO_memcmp reads the same length from both texts, so the sizes must match first.
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

}  // namespace kio::backend
