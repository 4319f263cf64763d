/*
 * Names the JSON keys of the popup, shared-animation and row-slide settings, and instantiates
 * their loaders for code that includes only the headers.
 */
#include "core/designer/motion_assets.h"

#include "core/designer/asset_reader.h"

namespace kio {

void PopupSettings::Fields(JsonFields& f) {
    f("panelOpenTD", panelOpenTD);
    f("panelCloseTD", panelCloseTD);
    f("bgOpenAlphaTD", bgOpenAlphaTD);
    f("bgCloseAlphaTD", bgCloseAlphaTD);
}

// The tween sits under a "data" key, not at the top level of the file.
void TweenDataFloatSO::Fields(JsonFields& f) { f("data", data); }

void TweenDataPlayerSlideSO::Fields(JsonFields& f) {
    f("slideInTD", slideInTD);
    f("slideOutTD", slideOutTD);
    f("slideDelay", slideDelay);
}

template struct DesignerAsset<PopupSettings>;
template struct DesignerAsset<TweenDataFloatSO>;
template struct DesignerAsset<TweenDataPlayerSlideSO>;

}  // namespace kio
