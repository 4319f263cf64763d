#pragma once

#include "core/tween/tween_data.h"
#include "engine/engine.h"

namespace kio {

class Canvas;
class Text;

/// Counts the golden tiles or the pearls that a level has given so far, as "2/6".
class Gameplay_GoldenTilePanel : public Component {
public:
    Ref<Canvas> canvas;
    /// What scales in and out.
    Ref<Object> content;
    TweenDataFloat showTD;
    TweenDataFloat hideTD;
    Ref<Text> amountText;
    /// Where the flights end.
    Ref<Object> goldenTileIcon;

    /// With a total of 0 it never shows.
    Ref<Gameplay_GoldenTilePanel> Init(int goldenTileCount);
    void SetGoldenCount(int goldenCount);
    void Show() { ScaleBy(showTD); }
    void Hide() { ScaleBy(hideTD); }
    /// Gives up its place on the screen at once, and ends with the frame.
    void Remove();

    /// What a sprite must be scaled by to match the icon.
    Vec2 iconScale() const;

private:
    void ScaleBy(const TweenDataFloat& scale);

    int goldenTileCount_ = 0;
};

/// A collected shell or pearl on its way to the counter.
class Gameplay_GoldenTileCollectFx : public Component {
public:
    TweenDataVector3 moveTD;
    /// The trail, which outlives it.
    Ref<Object> particles;

    float moveDuration() const { return moveTD.dur; }
    /// Flies there, and destroys itself.
    Task<> Go(Vec3 targetPos);
    /// The whole flight, with its sounds.
    Task<> Collect(Vec2 from, Vec2 targetPos, Vec2 targetScale, Action onComplete);
};

}  // namespace kio
