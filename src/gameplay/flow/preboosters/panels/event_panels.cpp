#include "gameplay/flow/preboosters/panels/event_panels.h"

#include "gameplay/flow/preboosters/panels/path_of_success_panel.h"

namespace kio {

std::vector<PreboosterPopup_BottomPanel::Template> EventPanelTemplates() {
    return {
        {BuildPathOfSuccessPanel, &PreboostersPopup_PathOfSuccess::CanShow},
    };
}

}  // namespace kio
