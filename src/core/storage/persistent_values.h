// Typed values that live in the preference store.
#pragma once

#include <string>
#include <string_view>

#include "platform/time/date_time.h"

namespace kio {

/// Flags are stored as 1 and 0; dates as "yyyy-MM-dd HH:mm:ss", without fraction or zone.
namespace PlayerPrefsExtended {

void SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key, bool defaultValue = false);
void SetDateTime(std::string_view key, DateTime value);
/// The default when the key is absent or its text unreadable.
DateTime GetDateTime(std::string_view key, DateTime defaultValue);
/// A checked error when the key holds no date.
DateTime GetDateTime(std::string_view key);

}  // namespace PlayerPrefsExtended

struct PersistentInt {
    std::string name;
    int defaultValue = 0;
    /// Writes the store to the disk at each change.
    bool saveOnSet = false;

    int Value() const;
    void SetValue(int value) const;
};

struct PersistentBool {
    std::string name;
    bool defaultValue = false;
    bool saveOnSet = false;

    bool Value() const;
    void SetValue(bool value) const;
};

struct PersistentDateTime {
    std::string key;
    DateTime defaultValue;

    DateTime Value() const { return PlayerPrefsExtended::GetDateTime(key, defaultValue); }
    void SetValue(DateTime value) const { PlayerPrefsExtended::SetDateTime(key, value); }
};

}  // namespace kio
