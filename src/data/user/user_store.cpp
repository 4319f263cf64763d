/*
 * Holds the current player record in one `Store`, saves it as encrypted text in the preferences,
 * and uploads or deletes its cloud copy. A load goes through `Read`, which puts unreadable text
 * aside, and the result becomes current through `SetUser`, which moves the running countdowns from
 * the old record to the new. A save stamps the record, writes it locally and then uploads it,
 * unless a deletion is pending.
 */
#include "data/user/user.h"

#include <utility>

#include "cloud/cloudsave/cloud_save.h"
#include "core/log/jvx_debug.h"
#include "core/save/serialization_helper.h"
#include "core/time/timer_manager.h"
#include "engine/base/immortal.h"
#include "platform/codecs/codecs.h"
#include "platform/storage/prefs.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"
#include "services/analytics/analytics_manager.h"

namespace kio {
namespace {

using Serializer = Orvel::OrvelLibs::Utils::SerializationHelper<User>;

/// Where versions before the envelope kept the record, as plain JSON.
constexpr const char* kPlainKey = "user";

struct Store {
    std::shared_ptr<User> current;
    /// Flows and screens may still refer to these. Only a cloud copy or a deletion adds one.
    std::vector<std::shared_ptr<User>> replaced;
    bool isInitialized = false;
    Task<bool> deletion;
};

Store& store() { return Immortal<Store>(); }

/// The next save overwrites the original, and someone may yet be able to repair it.
void KeepAside(const char* key, const std::string& text, const std::exception& error) {
    std::string aside;
    int number = 0;
    // A slot will do when it is missing, since the default answered is then `text` itself, or when
    // it already holds this very text. With other text under number 1 the copy goes to number 2,
    // while the same damaged save read again reuses its slot.
    do {
        aside = Format("{0}.unreadable-{1}", key, ++number);
    } while (Prefs::GetString(aside, text) != text);
    Prefs::SetString(aside, text);
    Prefs::Save();
    JVXDebug::LogError(Format("The saved player is unreadable, and kept as \"{0}\": {1}", aside, error.what()));
}

std::unique_ptr<User> Read(const char* key, bool decrypt) {
    const std::string text = Prefs::GetString(key);
    try {
        std::string misfit;
        auto user = Serializer::DeserializeTolerantly(text, decrypt, misfit);
        if (!misfit.empty()) {
            JVXDebug::LogError(
                Format("A member of the saved player is unreadable, and it and any other such member "
                       "start afresh: {0}",
                       misfit));
        }
        return user;
    } catch (const CodecError& error) {
        KeepAside(key, text, error);
    } catch (const JsonError& error) {
        KeepAside(key, text, error);
    }
    return nullptr;
}

}  // namespace

User& User::cur() {
    // `LoadUserLocal` answers a record in every case, so the dereference below has one.
    if (!store().current) SetUser(LoadUserLocal());
    return *store().current;
}

void User::SetUser(std::shared_ptr<User> newUser) {
    // The old record stops counting before the new one starts, so setting the same record again
    // leaves it counting. Keeping it in `replaced` is what holds references from `cur` valid.
    if (auto old = std::exchange(store().current, newUser)) {
        old->SetCounting(false);
        store().replaced.push_back(std::move(old));
    }
    if (newUser) newUser->SetCounting(true);
}

void User::SetCounting(bool counting) {
    for (auto& [prebooster, value] : preboosterData.infinitePreboosters) value.SetCounting(counting);
    rewardMultiplierData.value.SetCounting(counting);
}

void User::Init() {
    AnalyticsManager::LogCrashlytics("Initializing user.");
    // A second call must end here: another timer would take two seconds off the durations for each
    // one that passes.
    if (std::exchange(store().isInitialized, true)) {
        AnalyticsManager::LogCrashlytics("User is already initialized. Aborting initialization.");
        return;
    }
    TimerManager::OneSecondStatic.Add(kForever, &User::DecreaseDurations);
    AnalyticsManager::LogCrashlytics("user initialized.");
}

bool User::isInitialized() { return store().isInitialized; }

void User::DecreaseDurations() {
    // Looked up at each tick, so one timer serves every replacement. Going through `cur` could
    // load a save from inside the timer.
    User* user = store().current.get();
    if (!user) return;
    user->infiniteBoosterData.DecreaseInfiniteBoosterDurationsOneSecond();
    user->infiniteLifeData.DecreaseInfiniteLifeDurationsOneSecond();
}

Task<> User::SaveUser(bool localOnly, SaveDate date) {
    AnalyticsManager::LogCrashlytics("Save User called");
    if (!store().current) co_return;
    if (date == SaveDate::Now) cur().saveDate = Clock::UtcNow();
    SaveUserLocal(cur());
    if (!localOnly) co_await SaveUserCloud();
}

void User::SaveUserLocal(const User& user) {
    Prefs::SetString(userPlayerPrefsKey, Serializer::Serialize(&user, true));
    Prefs::SaveInBackground();
}

std::shared_ptr<User> User::LoadUserLocal() {
    if (!Prefs::HasKey(userPlayerPrefsKey)) {
        // The plain text is rewritten under the encrypted key and read back from there. Its own
        // key is deleted only after that reading succeeds, so a failed one leaves the plain copy
        // in place.
        if (const auto plain = Read(kPlainKey, false)) SaveUserLocal(*plain);
    }
    std::shared_ptr<User> user = Read(userPlayerPrefsKey, true);
    if (!user) return std::make_shared<User>();
    Prefs::DeleteKey(kPlainKey);
    return user;
}

Task<bool> User::SaveUserCloud() {
    // An upload that overtook the deletion would bring the account back.
    if (store().deletion.pending()) co_return false;
    co_return co_await CloudSave::SaveUserData(Serializer::SerializeAsJson(cur()));
}

Task<bool> User::DeleteUser() {
    // The server first: the request names the identity that the preferences hold.
    store().deletion = CloudSave::DeleteUserData();
    // A copy of the task, because another call may replace the one in the store during the wait.
    const Task<bool> deletion = store().deletion;
    if (!co_await deletion) co_return false;
    SetUser(nullptr);
    Prefs::DeleteAll();
    Prefs::Save();
    co_return true;
}

}  // namespace kio
