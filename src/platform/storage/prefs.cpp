/*
 * Holds the preferences as one JSON object in memory and writes it out on request. Reads and
 * changes go through Current, which loads the file at first use and again when the user folder has
 * changed. SaveInBackground hands a finished text to a task that first waits for the task before
 * it. WaitForWrites collects the last result, and Save and Load call it before they touch the
 * file.
 */
#include "platform/storage/prefs.h"

#include <fmt/core.h>

#include <future>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"

namespace kio {
namespace {

struct Store {
    std::string folder;
    std::string file;
    Json values;
    bool changed = false;
    /// An unusable file is still in place, and must not be written over.
    bool damagedFileInPlace = false;
};

/// The last background write, which follows those before it. Not immortal: its destructor holds up the exit.
std::future<bool>& LastWrite() {
    static std::future<bool> write;
    return write;
}

std::string TextOf(const Store& store) { return store.values.Dump(true) + "\n"; }

// Takes the first free number: with "prefs.json.damaged-1" present, the file becomes
// "prefs.json.damaged-2". A file that has vanished in the meantime also counts as out of the way.
bool KeepAside(const std::string& file) {
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", file, number);
        if (!Files::Exists(aside)) return Files::Rename(file, aside) || !Files::Exists(file);
    }
}

Store Load() {
    // A background write may still be on its way to this file, and reading before it ends would
    // bring back old values.
    Prefs::WaitForWrites();
    Store store{UserFolder::Path(), UserFolder::File("prefs.json"), Json::Object()};
    if (!Files::Exists(store.file)) return store;

    std::optional<Json> stored = Json::TryParse(Files::Read(store.file).value_or(""));
    if (stored && stored->isObject()) {
        store.values = std::move(*stored);
    } else {
        Log::Warning(fmt::format("{} is damaged: keeping it aside and starting afresh", store.file));
        store.damagedFileInPlace = !KeepAside(store.file);
    }
    return store;
}

Store& Current() {
    auto& store = Immortal<Store>();
    // A new user folder replaces the whole store, so changes meant for the old one must be saved
    // before the path is set.
    if (store.file.empty() || store.folder != UserFolder::Path()) store = Load();
    return store;
}

void Put(std::string_view key, Json value) {
    Store& store = Current();
    const Json& old = store.values[key];
    // Setting the same value again leaves the store unchanged and so costs no write.
    if (old.type() == value.type() && old == value) return;
    store.values.Set(key, std::move(value));
    store.changed = true;
}

}  // namespace

bool Prefs::HasKey(std::string_view key) { return Current().values.Has(key); }

int Prefs::GetInt(std::string_view key, int fallback) { return Current().values[key].AsInt(fallback); }

float Prefs::GetFloat(std::string_view key, float fallback) { return Current().values[key].AsFloat(fallback); }

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Current().values[key].AsString(fallback);
}

void Prefs::SetInt(std::string_view key, int value) { Put(key, value); }

void Prefs::SetFloat(std::string_view key, float value) { Put(key, value); }

void Prefs::SetString(std::string_view key, std::string_view value) { Put(key, value); }

void Prefs::DeleteKey(std::string_view key) {
    Store& store = Current();
    // Or-ed in, so that removing an absent key does not hide earlier unsaved changes.
    store.changed |= store.values.Remove(key);
}

void Prefs::DeleteAll() {
    Store& store = Current();
    store.values = Json::Object();
    store.changed = true;
}

bool Prefs::Save() {
    // Comes before the test of `changed`, because a failed background write sets that flag again.
    // The other way round, Save would answer true for values that never reached the disk.
    WaitForWrites();
    Store& store = Current();
    if (!store.changed) return true;
    if (store.damagedFileInPlace && !KeepAside(store.file)) {
        Log::Error(fmt::format("Could not save: the damaged {} cannot be moved aside", store.file));
        return false;
    }
    store.damagedFileInPlace = false;
    store.changed = !Files::Write(store.file, TextOf(store));
    return !store.changed;
}

void Prefs::SaveInBackground() {
    Store& store = Current();
    if (!store.changed || store.damagedFileInPlace) {
        Save();
        return;
    }
    // Cleared in advance, so that changes made during the write are noticed. WaitForWrites sets it
    // again if the write fails.
    store.changed = false;
    auto write = [earlier = std::move(LastWrite()), file = store.file, text = TextOf(store)]() mutable {
        // The earlier result is dropped: every text holds the whole store, so the last write alone
        // decides what is on the disk.
        if (earlier.valid()) earlier.get();
        return Files::Write(file, text);
    };
    LastWrite() = std::async(std::launch::async, std::move(write));
}

void Prefs::WaitForWrites() {
    // `get` leaves the future invalid, so a result is taken once and a second call returns
    // immediately.
    if (LastWrite().valid() && !LastWrite().get()) Immortal<Store>().changed = true;
}

void Prefs::Reload() { Immortal<Store>() = Load(); }

}  // namespace kio
