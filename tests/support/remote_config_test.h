#pragma once

#include "data/remote_config/remote_config_manager.h"
#include "data/rules/rules.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "support/services_test.h"

namespace kio {

/// For tests of values that come from the server. The shipped rules need no set-up: a rule holds them from the start.
class RemoteConfigTest : public ServicesTest {
protected:
    /// What the next fetch brings.
    static void Serve(std::vector<JsonMember> values) {
        Files::Write(UserFolder::File("remote_config.json"), Json::Object(std::move(values)).Dump());
    }

    static void FetchAtStart() { Finish(RemoteConfigManager::InitAsync(FirebaseDefaultSO::Get())); }

    static void BuildRules() {
        FetchAtStart();
        Finish(Rules::Init(GeneralRulesSO::Get(), FirebaseDefaultSO::Get()));
    }

    static void FetchAgain() {
        RemoteConfigManager::FetchRemoteConfig();
        Finish(Wait(kNoHost, 10));
    }
};

}  // namespace kio
