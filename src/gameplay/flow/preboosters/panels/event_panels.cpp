/*
 * Joins the race strips' templates and the win-streak strip's into one list; the streak strip goes
 * last, so the races come before it in turn.
 */
#include "gameplay/flow/preboosters/panels/event_panels.h"

#include "gameplay/flow/preboosters/panels/path_of_success_panel.h"
#include "gameplay/flow/preboosters/panels/race_panels.h"

namespace kio {

std::vector<PreboosterPopup_BottomPanel::Template> EventPanelTemplates() {
    std::vector<PreboosterPopup_BottomPanel::Template> templates = RaceStripTemplates();
    templates.push_back({BuildPathOfSuccessPanel, &PreboostersPopup_PathOfSuccess::CanShow});
    return templates;
}

}  // namespace kio
