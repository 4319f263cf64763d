#pragma once

#include "core/designer/designer_asset.h"
#include "core/tween/tween_data.h"

namespace kio {

struct PopupSettings : DesignerAsset<PopupSettings> {
    TweenDataFloat panelOpenTD;
    TweenDataFloat panelCloseTD;
    TweenDataFloat bgOpenAlphaTD;
    TweenDataFloat bgCloseAlphaTD;

    void Fields(JsonFields& f);
};

/// One animation that several screens share: "scale_in", "scale_out".
struct TweenDataFloatSO : DesignerAsset<TweenDataFloatSO> {
    TweenDataFloat data;

    void Fields(JsonFields& f);
};

/// The slide of the rows of rankings and member lists.
struct TweenDataPlayerSlideSO : DesignerAsset<TweenDataPlayerSlideSO> {
    TweenDataFloat slideInTD;
    TweenDataFloat slideOutTD;
    /// Seconds between two rows.
    float slideDelay = 0.05f;

    void Fields(JsonFields& f);
};

}  // namespace kio
