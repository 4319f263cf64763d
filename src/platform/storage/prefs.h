#pragma once

#include <string>
#include <string_view>

/// The preference store: "prefs.json" in the user folder, one flat object. Changes stay in memory until `Save`.
/// A key that is absent, or holds another type, reads as the fallback. A damaged file is kept beside it as
/// "prefs.json.damaged-N", and the store starts empty. Main thread only.
namespace kio::Prefs {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Puts any changes on the disk. A failure is logged, answers false, and leaves them for the next try.
bool Save();
/// The same without waiting for the disk, which can take longer than a frame when it is busy. Writes keep their order.
void SaveInBackground();
/// Until those writes have ended. Saving, reloading and the end of the process wait by themselves.
void WaitForWrites();
/// Forgets unsaved changes and reads the file again, as a new run would.
void Reload();

}  // namespace kio::Prefs
