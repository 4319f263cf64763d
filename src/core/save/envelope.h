#pragma once

#include <string>
#include <string_view>

// The envelope of saved data: Base64(TripleDES(Base64(gzip(JSON)))). Opening anything else throws CodecError.

namespace kio::Orvel::OrvelLibs::Utils {

/// Which member of the "save" settings holds the pass phrase. Changing a phrase makes its envelopes unreadable.
struct PassPhraseSetting {
    std::string_view name = "saveDataPassPhrase";
};

/// Text to the Base64 of its gzip stream, and back. Empty text stays empty.
namespace GZip {
std::string CompressData(std::string_view text);
std::string DecompressData(std::string_view text);
}  // namespace GZip

/// Text to the Base64 of its cipher, and back. The key is the MD5 digest of the pass phrase.
namespace Crypto {
std::string Encrypt(std::string_view value, PassPhraseSetting phrase = {});
std::string Decrypt(std::string_view value, PassPhraseSetting phrase = {});
}  // namespace Crypto

/// Both steps. Empty text stays empty.
std::string SealEnvelope(std::string_view text, PassPhraseSetting phrase = {});
std::string OpenEnvelope(std::string_view envelope, PassPhraseSetting phrase = {});

}  // namespace kio::Orvel::OrvelLibs::Utils
