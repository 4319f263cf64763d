#pragma once

#include <vector>

#include "gameplay/flow/preboosters/preboosters_popup.h"

namespace kio {

/// Every strip the default popup may show, in the order in which they take turns.
std::vector<PreboosterPopup_BottomPanel::Template> EventPanelTemplates();

}  // namespace kio
