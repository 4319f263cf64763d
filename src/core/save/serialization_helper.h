#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/save/envelope.h"
#include "platform/json/json_fields.h"

namespace kio::Orvel::OrvelLibs::Utils {

/// Records to JSON, plain or in the envelope, and back. Empty text stands for no record. Reading throws CodecError or
/// JsonError, and leaves it to the caller what becomes of an unreadable save.
template <class T>
struct SerializationHelper {
    static std::string SerializeAsJson(const T& objectToSerialize) { return ToJsonText(objectToSerialize); }

    static std::string CompressAndEncryptData(std::string_view serializedData, PassPhraseSetting phrase = {}) {
        return SealEnvelope(serializedData, phrase);
    }

    static std::string Serialize(const T* objectToSerialize, bool encrypt, PassPhraseSetting phrase = {}) {
        if (!objectToSerialize) return {};
        const std::string json = SerializeAsJson(*objectToSerialize);
        return encrypt ? CompressAndEncryptData(json, phrase) : json;
    }

    static std::unique_ptr<T> Deserialize(std::string_view data, bool decrypt, PassPhraseSetting phrase = {}) {
        return FromJson<std::unique_ptr<T>>(Parse(data, decrypt, phrase));
    }

    /// Keeps what fits: a member of the wrong shape reads as its default, and `misfit` names the first such. Throws
    /// only for text that cannot be opened or parsed, or whose root is not a record.
    static std::unique_ptr<T> DeserializeTolerantly(std::string_view data, bool decrypt, std::string& misfit,
                                                    PassPhraseSetting phrase = {}) {
        const Json json = Parse(data, decrypt, phrase);
        try {
            return FromJson<std::unique_ptr<T>>(json);
        } catch (const JsonError& error) {
            misfit = error.what();
        }
        return FromJson<std::unique_ptr<T>>(json, JsonMode::Lenient);
    }

    /// Nested records are filled in place, and members that the text lacks keep their values.
    static void DeserializeInto(std::string_view data, T& objectToLoadInto, bool decrypt,
                                PassPhraseSetting phrase = {}) {
        Populate(Parse(data, decrypt, phrase), objectToLoadInto);
    }

    static void CloneObject(T& objectToFill, const T* objectToBeClonned) {
        if (objectToBeClonned) Populate(ToJson(*objectToBeClonned), objectToFill);
    }

private:
    static Json Parse(std::string_view data, bool decrypt, PassPhraseSetting phrase) {
        return FromJsonText<Json>(decrypt ? OpenEnvelope(data, phrase) : std::string(data));
    }
};

/// The usual case: in the envelope.
namespace SerializationExtensions {

template <class T>
std::string Serialize(const T& value) {
    return SerializationHelper<T>::Serialize(&value, true);
}

template <class T>
std::unique_ptr<T> Deserialize(std::string_view data) {
    return SerializationHelper<T>::Deserialize(data, true);
}

}  // namespace SerializationExtensions
}  // namespace kio::Orvel::OrvelLibs::Utils
