#pragma once

#include "data/user/user.h"
#include "platform/json/json_fields.h"
#include "support/services_test.h"

namespace kio {

/// Counts the raisings of an event.
struct Heard : Tracked {
    explicit Heard(Event<>& event) {
        event.Add(this, [this] { ++times; });
    }
    int times = 0;
};

class UserTest : public ServicesTest {
protected:
    static User& user() { return User::cur(); }

    /// Makes the record in that JSON the current one.
    static User& Load(std::string_view json) {
        User::SetUser(FromJsonText<std::shared_ptr<User>>(json));
        return user();
    }

    /// What a save and a new start would leave of the current record.
    static User& Reload() { return Load(ToJsonText(user())); }

    static TimeSpan Hours(double count) { return TimeSpan::FromHours(count); }
    static TimeSpan Minutes(double count) { return TimeSpan::FromMinutes(count); }
};

}  // namespace kio
