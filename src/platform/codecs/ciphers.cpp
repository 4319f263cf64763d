#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <utility>

#include "platform/codecs/codecs.h"

namespace kio {
namespace {

constexpr std::size_t kKeyBytes = 16;
constexpr std::size_t kBlockBytes = 8;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(bool succeeded, const char* message) {
    if (succeeded) return;
    ERR_clear_error();
    throw CodecError(message);
}

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
    std::string digest(EVP_MD_size(algorithm), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr), "digest unavailable");
    return digest;
}

std::string TripleDes(std::string_view bytes, std::string_view key, bool encrypt) {
    Require(key.size() == kKeyBytes, "a Triple-DES key has 16 bytes");
    Require(std::in_range<int>(bytes.size() + kBlockBytes), "too much data for Triple-DES");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_des_ede_ecb(), nullptr, In(key), nullptr, encrypt),
            "Triple-DES unavailable");

    std::string result(bytes.size() + kBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    Require(EVP_CipherUpdate(cipher.get(), Out(result), &body, In(bytes), static_cast<int>(bytes.size())) &&
                EVP_CipherFinal_ex(cipher.get(), Out(result) + body, &tail),
            "damaged Triple-DES data, or the wrong key");
    result.resize(body + tail);
    return result;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }

std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }

std::string TripleDesEncrypt(std::string_view bytes, std::string_view key) { return TripleDes(bytes, key, true); }

std::string TripleDesDecrypt(std::string_view bytes, std::string_view key) { return TripleDes(bytes, key, false); }

}  // namespace kio
