/*
 * Takes a panel from opening to its end: Open starts the tweens and hands out a task, Close stops
 * them and destroys the object, and OnDestroy completes the task.
 */
#include "ui/widgets/event_info_panel.h"

#include "core/audio/audio_manager.h"
#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/object/object.h"
#include "ui/buttons/button_extended.h"
#include "ui/popups/popup.h"

namespace kio {

void EventInfoPanel::Start() { button->onClick.Add(this, &EventInfoPanel::Close); }

Task<bool> EventInfoPanel::Open() {
    promise_ = Promise<bool>(this);
    Popup::BringToFront(*canvas);
    Services::backButtonManager->Listen(this);

    Tweens::Kill(this);
    TweenUtils::DOColorAlpha(bg, bgShowTD).SetTag(this);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const AudioClip sound = i < itemAppearAudios.size() ? itemAppearAudios[i] : AudioClip();
        TweenUtils::DOScale(items[i], showTD.StartingAt(0).EndingAt(1))
            .SetDelay(bgShowTD.dur + showTD.dur * static_cast<float>(i))
            .OnPlay(this, [sound] { AudioManagerExtension::Play(sound); })
            .SetTag(this);
    }
    return promise_.task();
}

void EventInfoPanel::Close() {
    Services::backButtonManager->Unlisten(this);
    Tweens::Kill(this);
    DestroyObject();
}

// Resolving here and not in Close also frees the waiting caller when something else destroys the
// panel.
void EventInfoPanel::OnDestroy() { promise_.Resolve(true); }

}  // namespace kio
