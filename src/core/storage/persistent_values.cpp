#include "core/storage/persistent_values.h"

#include "engine/base/log.h"
#include "platform/storage/prefs.h"

namespace kio {

void PlayerPrefsExtended::SetBool(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

bool PlayerPrefsExtended::GetBool(std::string_view key, bool defaultValue) {
    return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsExtended::SetDateTime(std::string_view key, DateTime value) { Prefs::SetString(key, value.ToString()); }

DateTime PlayerPrefsExtended::GetDateTime(std::string_view key, DateTime defaultValue) {
    const auto wholeSeconds =
        DateTime::FromTicks(defaultValue.ticks() - defaultValue.ticks() % TimeSpan::kTicksPerSecond);
    return DateTime::ParseIso(Prefs::GetString(key)).value_or(wholeSeconds);
}

DateTime PlayerPrefsExtended::GetDateTime(std::string_view key) {
    const auto date = DateTime::ParseIso(Prefs::GetString(key));
    if (!date) Fail("The preference " + std::string(key) + " holds no date");
    return *date;
}

int PersistentInt::Value() const { return Prefs::GetInt(name, defaultValue); }

void PersistentInt::SetValue(int value) const {
    Prefs::SetInt(name, value);
    if (saveOnSet) Prefs::Save();
}

bool PersistentBool::Value() const { return PlayerPrefsExtended::GetBool(name, defaultValue); }

void PersistentBool::SetValue(bool value) const {
    PlayerPrefsExtended::SetBool(name, value);
    if (saveOnSet) Prefs::Save();
}

}  // namespace kio
