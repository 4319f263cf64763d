#pragma once

#include "engine/base/callback.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class JuicyButton;
class UIBar;
class UISkin;

/// A button that pays out after several rewarded ads.
class MultipleAdButton : public Component {
public:
    Ref<UIBar> bar;
    Ref<JuicyButton> button;
    /// Look 0 has the bar; look 1 is for a single ad.
    Ref<UISkin> skin;

    /// `onSingleAdWatched` follows every ad, but only when there are several to watch.
    void Init(int adCount, Action onAdsWatched, Action onSingleAdWatched = {});

    void Start() override;

private:
    /// Nothing while an earlier ad is still under way.
    void ShowAd();
    Task<> WatchAd();

    Task<> ad_;
    int adCountTotal_ = 0;
    int adCountCur_ = 0;
    Action onAdsWatched_;
    Action onSingleAdWatched_;
};

/// Shows whether a rewarded ad is ready.
class AdIcon : public Component {
public:
    Ref<Object> readyGO;
    Ref<Object> loadingGO;

    void Start() override;

private:
    void Refresh();
};

}  // namespace kio
