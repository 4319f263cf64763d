/*
 * Packs text for saving and unpacks it again. SealEnvelope compresses, then encrypts, and
 * OpenEnvelope undoes the steps in reverse order. Each step ends in Base64, so its output is plain
 * text that the next one can take.
 */
#include "core/save/envelope.h"

#include "engine/base/log.h"
#include "platform/codecs/codecs.h"
#include "platform/storage/settings.h"

namespace kio::Orvel::OrvelLibs::Utils {
namespace {

/// The mode and the padding are fixed, so the key is all there is to set up.
std::string GetTripleDESCryptoServiceProvider(PassPhraseSetting setting) {
    // The phrase is looked up on every call; an empty one is refused, rather than used to derive a
    // key.
    const std::string phrase = Settings::Get("save")[setting.name].AsString();
    if (phrase.empty()) Fail("The save settings have no " + std::string(setting.name));
    return Md5(phrase);
}

}  // namespace

std::string GZip::CompressData(std::string_view text) { return text.empty() ? "" : Base64Encode(GzipCompress(text)); }

std::string GZip::DecompressData(std::string_view text) {
    return text.empty() ? "" : GzipDecompress(Base64Decode(text));
}

std::string Crypto::Encrypt(std::string_view value, PassPhraseSetting phrase) {
    return Base64Encode(TripleDesEncrypt(value, GetTripleDESCryptoServiceProvider(phrase)));
}

std::string Crypto::Decrypt(std::string_view value, PassPhraseSetting phrase) {
    return TripleDesDecrypt(Base64Decode(value), GetTripleDESCryptoServiceProvider(phrase));
}

std::string SealEnvelope(std::string_view text, PassPhraseSetting phrase) {
    // Compression has to come first, since encrypted bytes hardly shrink. Crypto has no check for
    // empty text, so it is handled here.
    return text.empty() ? "" : Crypto::Encrypt(GZip::CompressData(text), phrase);
}

std::string OpenEnvelope(std::string_view envelope, PassPhraseSetting phrase) {
    return envelope.empty() ? "" : GZip::DecompressData(Crypto::Decrypt(envelope, phrase));
}

}  // namespace kio::Orvel::OrvelLibs::Utils
