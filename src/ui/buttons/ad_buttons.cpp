#include "ui/buttons/ad_buttons.h"

#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "engine/object/object.h"
#include "services/ads/ad_manager.h"

namespace kio {

void AdIcon::Start() {
    Services::timer->OneSecond.Add(this, &AdIcon::Refresh);
    Refresh();
}

void AdIcon::Refresh() {
    const bool ready = Services::adManager && Services::adManager->isRewardedReady();
    readyGO->SetActive(ready);
    loadingGO->SetActive(!ready);
}

}  // namespace kio
