#pragma once

#include "engine/object/component.h"

namespace kio {

/// Shows the open option page over the download tools. Its corner button, or opening a page, unfolds it.
class DebugPanel : public Component {
public:
    Ref<Object> panel;
    Ref<Object> page;

    void Toggle();
    void Start() override;

private:
    void ShowOpenPage();
};

/// The panel and the guide shapes. The game has it only when started with `--debug`.
Ref<DebugPanel> BuildDebugLayer(Object& parent);

}  // namespace kio
