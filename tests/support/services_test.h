#pragma once

#include "app/scenes/scenes.h"
#include "core/library/thread_dispatcher.h"
#include "core/localization/strings.h"
#include "core/services/component_event_emitter.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "engine/canvas/camera.h"
#include "platform/device/device.h"
#include "platform/random/random.h"
#include "platform/time/clock.h"
#include "support/engine_test.h"
#include "support/temp_user_folder.h"
#include "ui/loading/loading_screen.h"

namespace kio {

/// The global managers, alive and started, without the start-up sequence: offline, in English, in a new user folder,
/// with a camera, a seeded random source, a device clock that moves only by `Clock::Advance`, and no server time.
class ServicesTest : public EngineTest {
protected:
    /// A Wednesday.
    static inline const DateTime kNow{2026, 3, 11, 10, 0, 0};

    ServicesTest() {
        Clock::SetUtcOffset(TimeSpan::Zero());
        Clock::UseVirtual(kNow);
        Random::Seed(1);
        Device::SetOffline(true);
        Strings::SetCurLang(Strings::Language::EN);

        ComponentEventEmitter::Init();
        ThreadDispatcher::Init();
        SceneRoot().AddChild("Camera").Add<Camera>();
        Instantiate(BuildGlobalManagers, SceneRoot());
        PersistentRoot().GetInChildren<LoadingScreen>()->object().DestroyNow();
        StepFrame();
    }

    /// As if the server had just answered.
    static void SetServerTime(DateTime now = kNow) { Services::timer->SetFetchedDate(now); }

    TempUserFolder userFolder;
};

}  // namespace kio
