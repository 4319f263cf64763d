/*
 * Lifts a popup to the system layer and adds two components to it: one halts play, the other takes
 * the back key again whenever something else holds it.
 */
#include "services/house/system_screen.h"

#include "core/services/services.h"
#include "engine/canvas/canvas.h"
#include "engine/object/object.h"
#include "gameplay/board/root/halts_play.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

class KeepsBackKey : public Component {
public:
    Ref<Popup> popup;

    void Update() override {
        BackButtonManager& back = *Services::backButtonManager;
        if (!popup->isOpen() || back.GetActiveListener() == popup.get()) return;
        // Registered anew, as the latest listener, rather than twice.
        back.Unlisten(popup.get());
        back.Listen(popup.get());
    }
};

}  // namespace

void MakeSystemScreen(Popup& popup) {
    popup.canvas->sortingLayer = SortingLayer::System;
    popup.object().Add<HaltsPlay>();
    popup.object().Add<KeepsBackKey>()->popup = &popup;
}

}  // namespace kio
