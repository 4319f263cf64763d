#pragma once

#include <string_view>

namespace kio {

class JsonFields;

/// A record that is a member of `assets/settings/cloud.json`.
class SettingsAsset {
public:
    virtual ~SettingsAsset() = default;
    virtual void Fields(JsonFields& f) = 0;
    /// Once, after it has been read.
    virtual void OnInitialize() {}

protected:
    /// A checked error when the settings lack it, unless it has defaults of its own.
    void Load(std::string_view name, bool required = true);
};

/// The one record of type `T`, read at first use from the member `T::kName`. A record whose type names its own
/// defaults (a service's `kEndpoint`) needs no member. Only tests write to it.
template <class T>
class SingletonSettingsAsset : public SettingsAsset {
public:
    static T& Instance() {
        static T instance = [] {
            T record;
            record.Load(T::kName, !requires { T::kEndpoint; });
            return record;
        }();
        return instance;
    }
};

}  // namespace kio
