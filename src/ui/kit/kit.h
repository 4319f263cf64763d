// Everything a builder needs; see docs/ui.md. Each piece is a new last child of `parent`, and takes its natural size
// along any axis that the placement neither sizes nor stretches.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/groups.h"
#include "engine/canvas/image.h"
#include "engine/engine.h"
#include "engine/text/text.h"
#include "ui/buttons/button_extended.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/bars.h"
#include "ui/kit/buttons.h"
#include "ui/kit/labels.h"
#include "ui/kit/pictures.h"
#include "ui/kit/screens.h"
#include "ui/kit/titles.h"
#include "ui/popups/popup.h"
