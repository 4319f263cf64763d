#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// Bytes travel in strings. Whatever decodes throws CodecError for input that it cannot take.

namespace kio {

class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The standard alphabet, padded, on one line.
std::string Base64Encode(std::string_view bytes);
/// Skips white space.
std::string Base64Decode(std::string_view text);
/// Two lower-case digits a byte.
std::string HexEncode(std::string_view bytes);

inline constexpr std::size_t kMaxDecompressedBytes = 32 << 20;

std::string GzipCompress(std::string_view bytes);
/// Also refuses data that would grow beyond `maxBytes`.
std::string GzipDecompress(std::string_view bytes, std::size_t maxBytes = kMaxDecompressedBytes);

/// The 16-byte digest. Fit for deriving the save's key, not for telling whether data was tampered with.
std::string Md5(std::string_view bytes);
/// The 32-byte digest.
std::string Sha256(std::string_view bytes);

/// Two-key Triple-DES (a key of 16 bytes) in ECB mode with PKCS#7 padding.
std::string TripleDesEncrypt(std::string_view bytes, std::string_view key);
std::string TripleDesDecrypt(std::string_view bytes, std::string_view key);

}  // namespace kio
