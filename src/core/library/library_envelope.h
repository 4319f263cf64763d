// The library's own envelope: the format of core/save, under another pass phrase.
#pragma once

#include "core/save/serialization_helper.h"
#include "engine/base/log.h"

namespace kio::ZedarIvuzar::OrvelLibs::Utilities {

namespace Envelope = Orvel::OrvelLibs::Utils;
namespace GZip = Envelope::GZip;

inline constexpr Envelope::PassPhraseSetting kPassPhrase{"libraryPassPhrase"};

namespace Crypto {
inline std::string Encrypt(std::string_view value) { return Envelope::Crypto::Encrypt(value, kPassPhrase); }
inline std::string Decrypt(std::string_view value) { return Envelope::Crypto::Decrypt(value, kPassPhrase); }
}  // namespace Crypto

namespace SerializationHelper {

inline std::string CompressAndEncryptData(std::string_view text) { return Envelope::SealEnvelope(text, kPassPhrase); }

template <class T>
std::string SerializeAsJson(const T& object) {
    return ToJsonText(object);
}

template <class T>
std::string Serialize(const T* object, bool encrypt) {
    return Envelope::SerializationHelper<T>::Serialize(object, encrypt, kPassPhrase);
}

/// Empty text is a checked error.
template <class T>
std::unique_ptr<T> Deserialize(std::string_view dataToDeserialize, bool decrypt) {
    Check(!dataToDeserialize.empty(), "dataToDeserialize cannot be null or empty!");
    return Envelope::SerializationHelper<T>::Deserialize(dataToDeserialize, decrypt, kPassPhrase);
}

template <class T>
void DeserializeInto(std::string_view text, T& object, bool decrypt) {
    Envelope::SerializationHelper<T>::DeserializeInto(text, object, decrypt, kPassPhrase);
}

template <class T>
void CloneObject(T& objectToFill, const T* objectToBeClonned) {
    Envelope::SerializationHelper<T>::CloneObject(objectToFill, objectToBeClonned);
}

}  // namespace SerializationHelper

namespace SerializationExtensions {

template <class T>
std::string Serialize(const T& value) {
    return SerializationHelper::Serialize(&value, true);
}

template <class T>
std::unique_ptr<T> Deserialize(std::string_view data) {
    return SerializationHelper::Deserialize<T>(data, true);
}

}  // namespace SerializationExtensions
}  // namespace kio::ZedarIvuzar::OrvelLibs::Utilities
